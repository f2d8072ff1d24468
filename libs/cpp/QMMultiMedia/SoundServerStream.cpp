#include "QMMultiMedia/SoundServerStream_p.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <pthread.h>
#include <sched.h>

namespace QMMultiMedia {

namespace {
// What the server keeps buffered, and how much is rendered at a time. Small
// blocks keep the clock points close together; the buffer rides out a
// thread that is woken a little late.
constexpr int kBufferMs = 20;
constexpr int kBlockMs = 2;

pa_simple* connection(void* p)
{
    return static_cast<pa_simple*>(p);
}
} // namespace

std::unique_ptr<SoundServerStream> SoundServerStream::open(ClipMixerCore* core, const char* clientName,
                                                           Deliver deliver)
{
    pa_sample_spec sampleFormat;
    sampleFormat.format = PA_SAMPLE_S16LE;
    sampleFormat.rate = uint32_t(core->sampleRate());
    sampleFormat.channels = uint8_t(core->channels());
    if (!pa_sample_spec_valid(&sampleFormat))
        return nullptr;
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(pa_usec_to_bytes(kBufferMs * 1000, &sampleFormat));
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(pa_usec_to_bytes(kBlockMs * 1000, &sampleFormat));
    attr.fragsize = uint32_t(-1);
    int error = 0;
    pa_simple* c = pa_simple_new(nullptr, clientName, PA_STREAM_PLAYBACK, nullptr, "clips", &sampleFormat, nullptr,
                                 &attr, &error);
    if (!c)
        return nullptr;
    core->setLatencyFrames(qint64(core->sampleRate()) * kLatencyMs / 1000);
    core->setClockWindowNs(qint64(kBufferMs) * 1000000);
    std::unique_ptr<SoundServerStream> stream(new SoundServerStream(core, c, std::move(deliver)));
    stream->m_thread = std::thread([s = stream.get()] { s->run(); });
    return stream;
}

SoundServerStream::SoundServerStream(ClipMixerCore* core, void* connection, Deliver deliver)
    : m_core(core)
    , m_connection(connection)
    , m_deliver(std::move(deliver))
{
}

SoundServerStream::~SoundServerStream()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    int error = 0;
    pa_simple_drain(connection(m_connection), &error);
    pa_simple_free(connection(m_connection));
}

void SoundServerStream::run()
{
    // A sound thread that waits behind busy ones lets the server run dry,
    // and every sound after that plays late. Real-time scheduling, where the
    // system grants it, keeps it ahead; the thread spends its time waiting.
    sched_param priority{};
    priority.sched_priority = sched_get_priority_min(SCHED_FIFO);
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);

    const int frames = m_core->sampleRate() * kBlockMs / 1000;
    std::vector<qint16> block(size_t(frames) * size_t(m_core->channels()));
    std::vector<ClipMixerCore::Event> events;
    while (!m_stop) {
        int error = 0;
        // The server's own account of when the next frame written is heard.
        const pa_usec_t latency = pa_simple_get_latency(connection(m_connection), &error);
        if (latency != pa_usec_t(-1))
            m_core->clockPoint(monotonicNs() + qint64(latency) * 1000, m_core->framesRendered());
        events.clear();
        m_core->render(block.data(), frames, &events);
        if (!events.empty())
            m_deliver(events);
        // Blocks until the server has room: this paces the loop.
        if (pa_simple_write(connection(m_connection), block.data(), block.size() * sizeof(qint16), &error) < 0)
            break;
    }
}

} // namespace QMMultiMedia
