/*
 * Turns captured bytes written into this device into mono values at 44 100 a second and feeds
 * blocks of them to the pitch detector. writeData cuts the bytes into frames, readSample scales
 * each channel to about ±1, and the channels are averaged. storeResampled interpolates to 44 100
 * Hz, and store gathers the values and the block's peak until runBlock hands the block to one
 * chosen view.
 */
#include "music/tuners/AudioInfo.h"
#include "music/tuners/TunersLogging.h"

#include "music/tuners/ChromaticTuner.h"
#include "music/tuners/ChromaticTunerView.h"

#include <QFrame>
#include <QtEndian>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace QMMusic {

namespace {

const double kRate = 44100;
// Below this peak, on the 16-bit scale (about -64 dB), a block is silence.
const int kSilencePeak = 20;

template <typename T>
T load(const char* p, bool little)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return little ? qFromLittleEndian(value) : qFromBigEndian(value);
}

} // namespace

AudioInfo::AudioInfo(const QAudioFormat& format, QObject* parent)
    : QIODevice(parent)
    , m_format(format)
    , m_tuner(new ChromaticTuner)
{
    // Negative sizes from an unset format clamp to 0, which writeData treats as unusable; 16-bit
    // stereo gives 2 bytes per sample and 4 per frame.
    m_bytesPerSample = qMax(0, format.sampleSize() / 8);
    m_frameBytes = m_bytesPerSample * qMax(0, format.channelCount());
    m_readable = formatReadable();
    // Captured frames per stored value: 48 000 Hz gives about 1.088, and 22 050 Hz gives 0.5.
    if (format.sampleRate() > 0)
        m_step = format.sampleRate() / kRate;
}

AudioInfo::~AudioInfo()
{
    delete m_tuner;
}

void AudioInfo::start()
{
    open(QIODevice::WriteOnly);
}

void AudioInfo::stop()
{
    close();
}

void AudioInfo::setA4(const double& a4)
{
    m_tuner->setA4(a4);
}

void AudioInfo::addView(ChromaticTunerView* view)
{
    if (!view)
        return;
    QObject* object = dynamic_cast<QObject*>(view);
    m_views.append({view, object});
    if (object) {
        // The connection is tied to this device's lifetime. remove_if drops every entry with that
        // object, so a view added twice leaves entirely, while views without a QObject stay
        // listed.
        connect(object, &QObject::destroyed, this, [this, object] {
            m_views.erase(std::remove_if(m_views.begin(), m_views.end(),
                                         [object](const View& v) { return v.object == object; }),
                          m_views.end());
        });
    }
}

qint64 AudioInfo::readData(char* data, qint64 maxlen)
{
    Q_UNUSED(data)
    Q_UNUSED(maxlen)
    return 0;
}

int AudioInfo::convertSamples(const int* samples, double* out, int n)
{
    // 65536 * 2^-31 is 1/32768, so 16384 becomes 0.5.
    for (int i = n - 1; i >= 0; --i)
        out[i] = samples[i] * 65536.0 * std::ldexp(1.0, -31);
    return 0;
}

bool AudioInfo::formatReadable() const
{
    if (m_format.sampleRate() <= 0)
        return false;
    switch (m_format.sampleType()) {
    case QAudioFormat::SignedInt:
        return m_format.sampleSize() == 8 || m_format.sampleSize() == 16 || m_format.sampleSize() == 32;
    case QAudioFormat::UnSignedInt:
        return m_format.sampleSize() == 8 || m_format.sampleSize() == 16;
    case QAudioFormat::Float:
        return m_format.sampleSize() == 32;
    case QAudioFormat::Unknown:
        break;
    }
    return false;
}

double AudioInfo::readSample(const char* p) const
{
    const bool little = m_format.byteOrder() == QAudioFormat::LittleEndian;
    switch (m_format.sampleType()) {
    case QAudioFormat::SignedInt:
        if (m_bytesPerSample == 1)
            return static_cast<qint8>(*p) / 128.0;
        if (m_bytesPerSample == 2)
            return load<qint16>(p, little) / 32768.0;
        return load<qint32>(p, little) / 2147483648.0;
    case QAudioFormat::UnSignedInt:
        if (m_bytesPerSample == 1)
            return (static_cast<quint8>(*p) - 128) / 128.0;
        return (load<quint16>(p, little) - 32768) / 32768.0;
    case QAudioFormat::Float: {
        // Loaded as an integer so the byte swap applies, then its bits are read as a float, with
        // no clamping.
        const quint32 bits = load<quint32>(p, little);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    case QAudioFormat::Unknown:
        break;
    }
    return 0;
}

qint64 AudioInfo::writeData(const char* data, qint64 len)
{
    if (!m_readable || m_frameBytes <= 0) {
        // Static, so the warning appears once per process across all instances, and never for a
        // zero frame size; the whole length is still reported as written.
        static bool warned = false;
        if (!warned && m_frameBytes > 0) {
            qCWarning(lcTuners, "Capture format not supported: %d-bit samples of type %d at %d Hz",
                     m_format.sampleSize(), int(m_format.sampleType()), m_format.sampleRate());
            warned = true;
        }
        return len;
    }
    const int channels = m_format.channelCount();
    const qint64 frames = len / m_frameBytes;
    for (qint64 t = 0; t < frames; ++t) {
        const char* frame = data + t * m_frameBytes;
        double sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += readSample(frame + c * m_bytesPerSample);
        // Channels are averaged: stereo samples 0.5 and -0.1 store 0.2.
        storeResampled(sum / channels);
    }
    return len;
}

void AudioInfo::storeResampled(double value)
{
    if (m_format.sampleRate() == int(kRate)) {
        store(value);
        return;
    }
    if (!m_havePrevious) {
        store(value);
        m_previous = value;
        m_position = m_step;
        m_havePrevious = true;
        return;
    }
    // The previous frame sits at 0 and this one at 1.
    while (m_position <= 1) {
        store(m_previous + (value - m_previous) * m_position);
        m_position += m_step;
    }
    // At 22 050 Hz the step is 0.5: position 0.5 stores the midpoint and 1.0 stores the new frame,
    // then 1.5 - 1 leaves 0.5 for the next frame. At 48 000 Hz some frames store nothing.
    m_position -= 1;
    m_previous = value;
}

void AudioInfo::store(double value)
{
    // Once 8191 values are held the block runs, and this value starts the next block at index 0.
    if (m_index > kStoreSize - 2)
        runBlock();
    m_samples[m_index++] = value;
    const double magnitude = std::fabs(value) * 32768;
    // The peak is kept on the 16-bit scale and capped at 1e9, so the int conversion stays in range
    // for large float input.
    if (magnitude > m_peak)
        m_peak = int(std::min(magnitude, 1e9));
}

ChromaticTunerView* AudioInfo::chosenView() const
{
    ChromaticTunerView* chosen = nullptr;
    for (const View& v : m_views) {
        auto* frame = qobject_cast<QFrame*>(v.object);
        // A later match replaces an earlier one, so the last view that is visible or not a QFrame
        // wins; with none, detection is skipped.
        if (!frame || frame->isVisible())
            chosen = v.view;
    }
    return chosen;
}

void AudioInfo::runBlock()
{
    m_index = 0;
    std::copy(std::begin(m_samples), std::end(m_samples), std::begin(m_buffer));
    ChromaticTunerView* view = chosenView();
    if (view) {
        // Silence clears the view without running detection; a block where the detector names no
        // note leaves the view as it was.
        if (m_peak < kSilencePeak) {
            view->clearNote();
        } else {
            m_tuner->detectNote(m_buffer);
            if (!m_tuner->noteName().isEmpty())
                view->showNote(m_tuner->noteName(), m_tuner->octave(), m_tuner->frequency(),
                               float(m_tuner->deviation() / 1.3));
        }
    }
    // Reset for every block, even when no view was chosen.
    m_peak = 0;
}

} // namespace QMMusic
