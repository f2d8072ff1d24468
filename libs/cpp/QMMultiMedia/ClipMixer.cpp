#include "QMMultiMedia/ClipMixer_p.h"
#include "QMMultiMedia/ClipWav.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer_p.h"
#include "QMMultiMedia/SoundServerStream_p.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSocketNotifier>
#include <QTimer>

namespace QMMultiMedia {

namespace {

ClipMixer* g_mixer = nullptr;
constexpr int kStreamRate = 44100;
constexpr int kStreamChannels = 2;
constexpr int kMinLatencyMs = 30;
constexpr int kBufferMs = 30;
constexpr int kFeedMs = 3;
constexpr int kMaxFeedFrames = 1 << 16;
constexpr int kSilentBlockFrames = 4096;

} // namespace

// Lives on the mixer's thread and owns the audio output there.
class MixerStream : public QObject
{
    Q_OBJECT
public:
    MixerStream(const QAudioDeviceInfo& device, const QAudioFormat& format, ClipMixerCore* core)
        : m_deviceInfo(device)
        , m_format(format)
        , m_core(core)
    {
    }

public slots:
    void open()
    {
        const int bytesPerFrame = m_format.channelCount() * 2;
        // Every buffer the stream fills is made here, once.
        m_block.resize(kMaxFeedFrames * bytesPerFrame);
        m_scratch.resize(size_t(kSilentBlockFrames) * size_t(m_format.channelCount()));
        if (!m_deviceInfo.isNull()) {
            m_output = new QAudioOutput(m_deviceInfo, m_format, this);
            m_output->setCategory(QStringLiteral("game"));
            m_output->setBufferSize(m_format.sampleRate() * kBufferMs / 1000 * bytesPerFrame);
            // Pushed, not pulled: the output's own pull takes one period per
            // wake-up, so a late wake-up (a busy machine) leaves the buffer
            // short for good and every later sound plays that much late.
            // Filling whatever is free on each of our wake-ups recovers at
            // once, and keeps the buffer's fill steady for the clock.
            m_sink = m_output->start();
        }
        if (!m_output || !m_sink || m_output->error() != QAudio::NoError
            || m_output->state() == QAudio::StoppedState) {
            // No device to play on: keep time anyway, so that clips still
            // end when they would have.
            delete m_output;
            m_output = nullptr;
            m_sink = nullptr;
            m_silentClock.start();
            m_silentTimer = new QTimer(this);
            connect(m_silentTimer, &QTimer::timeout, this, [this] { renderSilently(); });
            m_silentTimer->start(10);
            m_core->setLatencyFrames(qMax<qint64>(m_format.sampleRate() / 50,
                                                  m_format.sampleRate() * kMinLatencyMs / 1000));
            return;
        }
        // A full buffer plays out in bufferSize; one more period covers the
        // device's granularity.
        const qint64 aheadFrames = (m_output->bufferSize() + m_output->periodSize()) / bytesPerFrame;
        m_core->setLatencyFrames(qMax<qint64>(aheadFrames, m_format.sampleRate() * kMinLatencyMs / 1000));
        m_feedTimer = new QTimer(this);
        m_feedTimer->setTimerType(Qt::PreciseTimer);
        connect(m_feedTimer, &QTimer::timeout, this, [this] { feed(); });
        m_feedTimer->start(kFeedMs);
        feed();
    }

    void close()
    {
        delete m_feedTimer;
        m_feedTimer = nullptr;
        if (m_output) {
            m_output->stop();
            delete m_output;
            m_output = nullptr;
            m_sink = nullptr;
        }
        delete m_silentTimer;
        m_silentTimer = nullptr;
    }

private:
    // Fills the device's free space: first what it did not take last time,
    // then new frames.
    void feed()
    {
        if (!m_output || !m_sink)
            return;
        const int bytesPerFrame = m_format.channelCount() * 2;
        qint64 free = m_output->bytesFree();
        if (m_unwrittenBytes > 0) {
            const qint64 written = m_sink->write(m_block.constData() + m_unwrittenFrom, qMin<qint64>(free, m_unwrittenBytes));
            if (written > 0) {
                m_unwrittenFrom += int(written);
                m_unwrittenBytes -= int(written);
                free -= written;
            }
        }
        if (m_unwrittenBytes == 0 && free >= bytesPerFrame) {
            const int frames = int(qMin<qint64>(free / bytesPerFrame, kMaxFeedFrames));
            const int bytes = frames * bytesPerFrame;
            m_core->render(reinterpret_cast<qint16*>(m_block.data()), frames);
            const qint64 written = qMax<qint64>(0, m_sink->write(m_block.constData(), bytes));
            m_unwrittenFrom = int(written);
            m_unwrittenBytes = bytes - int(written);
        }
        m_core->clockPoint(monotonicNs(), m_core->framesRendered() - m_unwrittenBytes / bytesPerFrame);
    }

    void renderSilently()
    {
        const qint64 due = m_silentClock.nsecsElapsed() * m_format.sampleRate() / 1000000000LL;
        qint64 frames = due - m_core->framesRendered();
        while (frames > 0) {
            const int block = int(qMin<qint64>(frames, kSilentBlockFrames));
            m_core->render(m_scratch.data(), block, monotonicNs());
            frames -= block;
        }
    }

    QAudioDeviceInfo m_deviceInfo;
    QAudioFormat m_format;
    ClipMixerCore* m_core;
    QAudioOutput* m_output = nullptr;
    QIODevice* m_sink = nullptr;
    QTimer* m_feedTimer = nullptr;
    QByteArray m_block;
    int m_unwrittenFrom = 0; // what the device did not take of m_block
    int m_unwrittenBytes = 0;
    QTimer* m_silentTimer = nullptr;
    QElapsedTimer m_silentClock;
    std::vector<qint16> m_scratch;
};

QAudioDeviceInfo ClipMixer::outputDevice()
{
    // Qt's PulseAudio plugin and its ALSA plugin may both answer for the
    // default output; the ALSA one can bypass the sound server the rest of
    // the desktop plays through, so the sound server's default sink (the
    // first device it lists) wins whenever it runs.
    auto usable = [](const QAudioDeviceInfo& device) {
        return !device.isNull() && !device.deviceName().isEmpty()
            && device.realm() != QLatin1String("alsa");
    };
    const QAudioDeviceInfo preferred = QAudioDeviceInfo::defaultOutputDevice();
    if (usable(preferred))
        return preferred;
    const auto devices = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
    for (const QAudioDeviceInfo& device : devices) {
        if (usable(device))
            return device;
    }
    return preferred;
}

ClipMixer* ClipMixer::instance()
{
    if (!g_mixer) {
        g_mixer = new ClipMixer;
        qAddPostRoutine(&ClipMixer::shutdown);
    }
    return g_mixer;
}

bool ClipMixer::exists()
{
    return g_mixer != nullptr;
}

ClipMixer::ClipMixer()
{
    // The stream thread wakes this thread when it has something to say.
    if (m_signal.fd() >= 0) {
        m_wake = new QSocketNotifier(m_signal.fd(), QSocketNotifier::Read, this);
        connect(m_wake, &QSocketNotifier::activated, this, &ClipMixer::drainEvents);
    } else {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, &ClipMixer::drainEvents);
        poll->start(20);
    }
    // The sound server first: it takes the mixer's own format and says when
    // a frame is heard. The toolkit's output, whose devices take a while to
    // ask, serves where there is none.
    if (qEnvironmentVariableIsEmpty("TEMPOVISOR_CLIP_OUTPUT")) {
        m_core.reset(new ClipMixerCore(kStreamRate, kStreamChannels, kStreamRate * kMinLatencyMs / 1000));
        m_core->setEventSignal(&m_signal);
        m_server = SoundServerStream::open(m_core.get(), qPrintable(QCoreApplication::applicationName()));
        if (m_server)
            return;
    }
    const QAudioDeviceInfo device = outputDevice();
    QAudioFormat format;
    format.setSampleRate(kStreamRate);
    format.setChannelCount(kStreamChannels);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    if (!device.isNull() && !device.isFormatSupported(format)) {
        const QAudioFormat nearest = device.nearestFormat(format);
        // Only the sample rate and channel count may differ from what the
        // mixer renders.
        if (nearest.sampleSize() == 16 && nearest.sampleType() == QAudioFormat::SignedInt
            && nearest.byteOrder() == QAudioFormat::LittleEndian && nearest.channelCount() >= 1
            && nearest.channelCount() <= 2 && nearest.sampleRate() >= 8000) {
            format = nearest;
        }
    }
    m_core.reset(new ClipMixerCore(format.sampleRate(), format.channelCount(),
                                   format.sampleRate() * kMinLatencyMs / 1000));
    m_core->setEventSignal(&m_signal);
    m_stream = new MixerStream(device, format, m_core.get());
    m_stream->moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("ClipMixer"));
    m_thread.start(QThread::TimeCriticalPriority);
    QMetaObject::invokeMethod(m_stream, "open", Qt::QueuedConnection);
}

ClipMixer::~ClipMixer()
{
    // Before the signal it watches goes.
    delete m_wake;
}

void ClipMixer::shutdown()
{
    ClipMixer* mixer = g_mixer;
    if (!mixer)
        return;
    g_mixer = nullptr;
    mixer->m_server.reset();
    if (mixer->m_thread.isRunning()) {
        QMetaObject::invokeMethod(mixer->m_stream, "close", Qt::BlockingQueuedConnection);
        mixer->m_thread.quit();
        mixer->m_thread.wait();
    }
    delete mixer->m_stream;
    delete mixer;
    ClipCache::instance().clear();
}

quint64 ClipMixer::start(ClipPtr clip, qint64 offsetFrames, float gain, ClipBackend* owner)
{
    const qint64 due = SoundRequestTime::current();
    const qint64 stamp = due > 0 ? due : monotonicNs();
    const quint64 voice = m_nextVoice++;
    m_owners.insert(voice, owner);
    m_core->start(voice, std::move(clip), stamp, offsetFrames, gain);
    return voice;
}

void ClipMixer::stop(quint64 voice)
{
    m_owners.remove(voice);
    m_core->stop(voice);
}

void ClipMixer::setGain(quint64 voice, float gain)
{
    m_core->setGain(voice, gain);
}

void ClipMixer::drainEvents()
{
    m_signal.clear();
    ClipMixerCore::Event event;
    while (m_core->nextEvent(&event)) {
        if (event.kind == ClipMixerCore::Event::Late) {
            ++m_late;
            continue;
        }
        const QPointer<ClipBackend> owner = m_owners.take(event.voice);
        if (owner)
            owner->voiceEnded(event.voice);
    }
}

// ------------------------------------------------------------------- cache

ClipCache& ClipCache::instance()
{
    static ClipCache cache;
    return cache;
}

void ClipCache::clear()
{
    m_entries.clear();
    m_bytes = 0;
}

ClipPtr ClipCache::load(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < 12 || info.size() > kMaxClipFileBytes)
        return nullptr;
    const QString key = info.absoluteFilePath() + QLatin1Char('\n') + QString::number(info.size())
        + QLatin1Char('\n') + QString::number(info.lastModified().toMSecsSinceEpoch());
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->key == key) {
            m_entries.splice(m_entries.begin(), m_entries, it);
            return m_entries.front().clip;
        }
    }

    QFile file(path);
    ClipPtr clip;
    ClipWavInfo wav;
    std::vector<float> samples;
    if (file.open(QIODevice::ReadOnly) && decodeClipWav(file.readAll(), &wav, &samples)) {
        ClipMixer* mixer = ClipMixer::instance();
        auto data = std::make_shared<ClipData>();
        data->channels = mixer->channels();
        data->sampleRate = mixer->sampleRate();
        data->samples = convertClip(samples, wav.channels, wav.sampleRate, data->sampleRate, data->channels);
        clip = std::move(data);
    }
    // Files that are no clips are remembered too, so they are not read again.
    const qint64 bytes = clip ? qint64(clip->samples.size() * sizeof(qint16)) : 0;
    m_entries.push_front({key, clip, bytes});
    m_bytes += bytes;
    while (m_entries.size() > 1 && (m_bytes > kLimitBytes || m_entries.size() > 512)) {
        m_bytes -= m_entries.back().bytes;
        m_entries.pop_back();
    }
    return clip;
}

} // namespace QMMultiMedia

#include "ClipMixer.moc"
