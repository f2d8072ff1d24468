#pragma once

#include <QAudioFormat>
#include <QIODevice>
#include <QObject>
#include <QVector>

namespace QMMusic {

class ChromaticTuner;
class ChromaticTunerView;

// The write-only device that captured sound is pushed into. It keeps the
// sound as mono values at 44 100 a second, and every 8191 values runs the
// pitch detector and tells the last visible view what it found.
class AudioInfo : public QIODevice
{
    Q_OBJECT
public:
    static constexpr int kStoreSize = 8192;

    AudioInfo(const QAudioFormat& format, QObject* parent);
    ~AudioInfo() override;

    void start();
    void stop();
    void setA4(const double& a4);
    // A view that is a QObject leaves the list when it is destroyed.
    void addView(ChromaticTunerView* view);

    qint64 readData(char* data, qint64 maxlen) override;
    qint64 writeData(const char* data, qint64 len) override;

    static int convertSamples(const int* samples, double* out, int n);

signals:
    void update();
    void newdata(QString nearestNote, int nOctaveNumber, float fCents, float fFrequency);

private:
    struct View
    {
        ChromaticTunerView* view;
        QObject* object; // null for a view that is no QObject
    };

    // Reads one sample of the format at p, scaled to +-1; false for a
    // sample format that is not read.
    bool formatReadable() const;
    double readSample(const char* p) const;
    void storeResampled(double value);
    void store(double value);
    void runBlock();
    ChromaticTunerView* chosenView() const;

    QAudioFormat m_format;
    ChromaticTuner* m_tuner;
    QVector<View> m_views;

    bool m_readable = false;
    int m_bytesPerSample = 0;
    int m_frameBytes = 0;
    // Linear interpolation from the capture rate to 44 100 values a second:
    // the step in captured frames per stored value, the position of the
    // next stored value after the previous frame, and that frame's value.
    double m_step = 1;
    double m_position = 0;
    double m_previous = 0;
    bool m_havePrevious = false;

    double m_samples[kStoreSize] = {};
    double m_buffer[kStoreSize] = {};
    int m_index = 0;
    int m_peak = 0;
};

} // namespace QMMusic
