#pragma once

// Records the test sound server's null sink through its monitor, for tests
// that check what a player really made heard: 16-bit mono at 44100 Hz.

#include <QByteArray>
#include <QObject>
#include <QProcess>

#include <vector>

namespace TvTest {

class NullSinkRecorder : public QObject
{
    Q_OBJECT
public:
    static constexpr int SampleRate = 44100;

    NullSinkRecorder() = default;
    ~NullSinkRecorder() override;

    // Starts a silent sound that keeps the sink's monitor running and the
    // recorder, and returns once data flows. Fails the test when pacat or
    // parec is missing.
    void start();
    // Stops both.
    void stop();

    // Where the recording stands now, in bytes: what is heard afterwards
    // follows it.
    qint64 mark() const { return m_recorded.size(); }
    // Everything recorded so far, 16-bit little-endian samples.
    const QByteArray& recorded() const { return m_recorded; }

    // Waits until at least two seconds were recorded since mark and then
    // gives what was heard from where it first rises above -40 dBFS, as
    // samples from -1 to 1. Fails the test when less than 0.8 s of sound
    // was heard.
    void heardSince(qint64 mark, std::vector<float>* heard);

private:
    QProcess m_keepAlive;
    QProcess m_recorder;
    QByteArray m_recorded;
};

} // namespace TvTest
