/*
 * Supplies the capture source that records from an input device into a given sink. The constructor
 * picks the device and settles the format: 44 100 Hz stereo 16-bit signed little-endian PCM, or
 * the device's nearest match. start then creates a QAudioInput that pushes captured bytes into the
 * sink.
 */
#include "music/tuners/CaptureSource_p.h"
#include "music/tuners/TunersLogging.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QDebug>

namespace QMMusic {

namespace {

// Qt's ALSA plugin can answer for the default input and bypass the sound
// server the rest of the desktop records through; the server's first
// device wins whenever it runs.
QAudioDeviceInfo inputDevice()
{
    // Usable means non-null, named and outside the alsa realm; the default is returned even when
    // no device qualifies.
    auto usable = [](const QAudioDeviceInfo& device) {
        return !device.isNull() && !device.deviceName().isEmpty() && device.realm() != QLatin1String("alsa");
    };
    const QAudioDeviceInfo preferred = QAudioDeviceInfo::defaultInputDevice();
    if (usable(preferred))
        return preferred;
    const auto devices = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    for (const QAudioDeviceInfo& device : devices) {
        if (usable(device))
            return device;
    }
    return preferred;
}

class AudioInputSource : public CaptureSource
{
    Q_OBJECT
public:
    explicit AudioInputSource(QObject* parent)
        : CaptureSource(parent)
        , m_device(inputDevice())
    {
        qCDebug(lcTuners) << "!!!DEvice:" << m_device.deviceName();
        const auto devices = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
        for (const QAudioDeviceInfo& device : devices)
            qCDebug(lcTuners) << "@@@InputDevice:" << device.deviceName();

        m_format.setSampleRate(44100);
        m_format.setChannelCount(2);
        m_format.setSampleSize(16);
        m_format.setSampleType(QAudioFormat::SignedInt);
        m_format.setByteOrder(QAudioFormat::LittleEndian);
        m_format.setCodec(QStringLiteral("audio/pcm"));
        if (!m_device.isFormatSupported(m_format)) {
            qCWarning(lcTuners) << "Default format not supported - trying to use nearest";
            // The nearest format may differ in rate, channels or sample type; format() reports the
            // one actually used.
            m_format = m_device.nearestFormat(m_format);
        }
    }

    QAudioFormat format() const override { return m_format; }

    void start(QIODevice* sink) override
    {
        m_input = new QAudioInput(m_device, m_format, this);
        // Push mode: the input, owned by this source, writes into sink, which must already be open
        // for writing.
        m_input->start(sink);
        m_input->setVolume(1.0);
    }

private:
    QAudioDeviceInfo m_device;
    QAudioFormat m_format;
    QAudioInput* m_input = nullptr;
};

} // namespace

CaptureSource* createAudioInputSource(QObject* parent)
{
    return new AudioInputSource(parent);
}

} // namespace QMMusic

#include "AudioInputSource.moc"
