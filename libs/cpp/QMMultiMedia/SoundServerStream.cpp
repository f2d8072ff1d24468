#include "QMMultiMedia/SoundServerStream_p.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <future>
#include <pthread.h>
#include <sched.h>

namespace QMMultiMedia {

namespace {
// What the server keeps buffered, and how much is rendered at a time. Small
// blocks keep the clock points close together. The buffer rides out the
// server itself: its requests for more pass through a thread that is not
// real-time, and with half this buffer a test server ran dry a few times a
// minute.
constexpr int kBufferMs = 40;
constexpr int kBlockMs = 2;

} // namespace

std::unique_ptr<SoundServerStream> SoundServerStream::open(ClipMixerCore* core, const char* clientName)
{
    pa_sample_spec sampleFormat;
    sampleFormat.format = PA_SAMPLE_S16LE;
    sampleFormat.rate = uint32_t(core->sampleRate());
    sampleFormat.channels = uint8_t(core->channels());
    if (!pa_sample_spec_valid(&sampleFormat))
        return nullptr;
    // Everything the thread reads is in place before it starts.
    core->setLatencyFrames(qint64(core->sampleRate()) * kLatencyMs / 1000);
    std::unique_ptr<SoundServerStream> stream(new SoundServerStream(core));
    std::promise<bool> connected;
    std::future<bool> answer = connected.get_future();
    stream->m_thread = std::thread(
        [s = stream.get(), sampleFormat, name = std::string(clientName), connected = std::move(connected)]() mutable {
            s->run(sampleFormat, name, std::move(connected));
        });
    if (!answer.get()) {
        stream->m_thread.join();
        return nullptr;
    }
    return stream;
}

SoundServerStream::SoundServerStream(ClipMixerCore* core)
    : m_core(core)
{
}

SoundServerStream::~SoundServerStream()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void SoundServerStream::run(pa_sample_spec sampleFormat, const std::string& clientName, std::promise<bool> connected)
{
    // A sound thread that waits behind busy ones lets the server run dry,
    // and every sound after that plays late. Real-time scheduling, where the
    // system grants it, keeps it ahead; the thread spends its time waiting.
    // The client library's own thread, which carries the server's requests
    // for more, is started from here so that it inherits the same
    // scheduling: a write can only go through once that thread has run.
    sched_param priority{};
    priority.sched_priority = sched_get_priority_min(SCHED_FIFO);
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);

    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(pa_usec_to_bytes(kBufferMs * 1000, &sampleFormat));
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(pa_usec_to_bytes(kBlockMs * 1000, &sampleFormat));
    attr.fragsize = uint32_t(-1);
    int error = 0;
    pa_simple* c = pa_simple_new(nullptr, clientName.c_str(), PA_STREAM_PLAYBACK, nullptr, "clips", &sampleFormat,
                                 nullptr, &attr, &error);
    connected.set_value(c != nullptr);
    if (!c)
        return;

    const int frames = m_core->sampleRate() * kBlockMs / 1000;
    std::vector<qint16> block(size_t(frames) * size_t(m_core->channels()));
    while (!m_stop) {
        m_core->render(block.data(), frames);
        // Blocks until the server has room: this paces the loop.
        if (pa_simple_write(c, block.data(), block.size() * sizeof(qint16), &error) < 0)
            break;
        // The server took room from the buffer when it played the frames
        // ahead of it, so once a write had to wait, the buffer is full and
        // the last frame written is heard one buffer from now. Writes that
        // found room at once lie below that line, which the fit ignores. The
        // server's own latency reports would say more, but they are
        // extrapolated between its rare updates and wander by a millisecond.
        m_core->clockPoint(monotonicNs() + qint64(kBufferMs) * 1000000, m_core->framesRendered());
    }
    // What is still buffered plays out.
    pa_simple_drain(c, &error);
    pa_simple_free(c);
}

} // namespace QMMultiMedia
