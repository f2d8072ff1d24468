#pragma once

// A stand-in for the sound backends of the native player: it records every
// call and reports durations, states and errors when a test asks, or by a
// small script. Installed through the player's backend factory.

#include "QMMultiMedia/NativeAudioPlayer_p.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QTimer>

namespace QMMultiMedia {

// One recorded call of the fake backend.
struct FakeAudioCall
{
    QString operation; // "load", "play", "pause", "stop", "volume", "position"
    QString path;
    int volume;
    qint64 requestTime; // the sound's due time in force, 0 when none
    quint64 backend;    // which backend was called: its serial number
};

class FakeAudioBackend : public AudioBackend
{
    Q_OBJECT
public:
    explicit FakeAudioBackend(QObject* parent);
    ~FakeAudioBackend() override;

    // Makes every new player use fake backends; uninstall() restores the
    // real ones and resets the script and the records.
    static void install();
    static void uninstall();
    static QList<FakeAudioCall>& calls();
    static QList<FakeAudioBackend*> live();
    static FakeAudioBackend* last();
    // Script for new loads: report this duration (queued) and the loaded
    // status; -1 reports nothing. With autoFinish, a playing media reaches
    // its end after that duration.
    static void setScript(qint64 durationMs, bool autoFinish);
    // Paths whose load reports an error (queued).
    static QSet<QString>& failingPaths();

    void load(const QString& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    void setVolume(int volume) override;
    void setPosition(qint64 position) override;
    qint64 position() const override { return m_position; }
    QMediaPlayer::State state() const override { return m_state; }
    QMediaPlayer::MediaStatus mediaStatus() const override { return m_status; }
    // Like the clip path, a sound asked for ahead is recorded at once with
    // its time; unless told otherwise, as the media player is.
    bool keepsRequestTime() const override;
    static void setKeepsRequestTime(bool keeps);

    QString path() const { return m_path; }
    int volume() const { return m_volume; }
    quint64 serial() const { return m_serial; }
    void reportDuration(qint64 duration);
    void reportStatus(QMediaPlayer::MediaStatus status);
    void reportError();
    // Plays to the end: stopped state, then status 7.
    void finish();

private:
    void record(const QString& operation);

    const quint64 m_serial;
    QString m_path;
    int m_volume = 50;
    qint64 m_position = 0;
    QMediaPlayer::State m_state = QMediaPlayer::StoppedState;
    QMediaPlayer::MediaStatus m_status = QMediaPlayer::NoMedia;
    QTimer m_endTimer;
};

} // namespace QMMultiMedia
