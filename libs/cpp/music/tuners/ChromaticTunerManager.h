#pragma once

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

class QAudioInput;
class QIODevice;

namespace QMMusic {

class AudioInfo;
class CaptureSource;
class ChromaticTunerView;

// The process-wide capture: made on the first instance() call, it listens
// to the default input until the application ends and hands each reading
// to the last visible registered view.
class ChromaticTunerManager : public QObject
{
    Q_OBJECT
public:
    static ChromaticTunerManager* instance();

    explicit ChromaticTunerManager(QObject* parent);

    void initializeAudio();
    void createAudioInput();
    void setA4(const double& a4);
    void addView(ChromaticTunerView* view);

    AudioInfo* audioInfo() const { return m_audioInfo; }

public slots:
    // Pull-mode transfer; nothing provides a pull source, so it does nothing.
    void readMore();

private:
    QAudioDeviceInfo m_device;
    AudioInfo* m_audioInfo = nullptr;
    QAudioFormat m_format;
    QAudioInput* m_audioInput = nullptr;
    QIODevice* m_input = nullptr;
    QByteArray m_buffer;
    CaptureSource* m_source = nullptr;
};

} // namespace QMMusic
