#include "QMMultiMedia/SoundServerStream_p.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <pthread.h>
#include <sched.h>

namespace QMMultiMedia {

namespace {
// What the server keeps buffered, and how much it asks for at a time. The
// buffer rides out the server itself: its requests for more pass through a
// thread that is not real-time, and with half this buffer the test server
// ran dry about once a minute, cutting into a sound each time. Sounds that
// are asked for ahead of their time (the metronome's, a beat ahead) do not
// wait for it. Small requests keep the clock points close together and
// true to the server's clock: with requests of 3 ms or more the beats
// scattered by a millisecond on the test server.
constexpr int kBufferMs = 80;
constexpr int kRequestMs = 2;

} // namespace

std::unique_ptr<SoundServerStream> SoundServerStream::open(ClipMixerCore* core, const char* clientName)
{
    pa_sample_spec format;
    format.format = PA_SAMPLE_S16LE;
    format.rate = uint32_t(core->sampleRate());
    format.channels = uint8_t(core->channels());
    if (!pa_sample_spec_valid(&format))
        return nullptr;
    // Everything the server's thread reads is in place before it starts.
    core->setLatencyFrames(qint64(core->sampleRate()) * kLatencyMs / 1000);
    std::unique_ptr<SoundServerStream> stream(new SoundServerStream(core));
    stream->m_frameBytes = pa_frame_size(&format);
    if (!stream->connect(clientName, format))
        return nullptr;
    return stream;
}

SoundServerStream::SoundServerStream(ClipMixerCore* core)
    : m_core(core)
{
}

bool SoundServerStream::connect(const char* clientName, const pa_sample_spec& format)
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return false;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), clientName);
    if (!m_context)
        return false;
    pa_context_set_state_callback(m_context, &SoundServerStream::onContextChange, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        return false;
    pa_threaded_mainloop_lock(m_loop);
    if (pa_threaded_mainloop_start(m_loop) < 0) {
        pa_threaded_mainloop_unlock(m_loop);
        return false;
    }
    bool ok = false;
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY) {
            ok = true;
            break;
        }
        if (!PA_CONTEXT_IS_GOOD(state))
            break;
        pa_threaded_mainloop_wait(m_loop);
    }
    if (ok) {
        m_stream = pa_stream_new(m_context, "clips", &format, nullptr);
        ok = m_stream != nullptr;
    }
    if (ok) {
        pa_stream_set_state_callback(m_stream, &SoundServerStream::onStateChange, this);
        pa_stream_set_write_callback(m_stream, &SoundServerStream::onWrite, this);
        pa_stream_set_underflow_callback(m_stream, &SoundServerStream::onUnderflow, this);
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(pa_usec_to_bytes(kBufferMs * 1000, &format));
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(pa_usec_to_bytes(kRequestMs * 1000, &format));
        attr.fragsize = uint32_t(-1);
        // The buffer is the whole way to the device: the server sets the
        // device's own latency to fit, and keeps it there.
        ok = pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) >= 0;
    }
    while (ok) {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        if (state == PA_STREAM_READY)
            break;
        if (!PA_STREAM_IS_GOOD(state))
            ok = false;
        else
            pa_threaded_mainloop_wait(m_loop);
    }
    pa_threaded_mainloop_unlock(m_loop);
    return ok;
}

SoundServerStream::~SoundServerStream()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    m_closing = true;
    if (m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY) {
        // What is still buffered plays out.
        auto done = [](pa_stream*, int, void* loop) {
            pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
        };
        if (pa_operation* drained = pa_stream_drain(m_stream, done, m_loop)) {
            while (pa_operation_get_state(drained) == PA_OPERATION_RUNNING
                   && pa_stream_get_state(m_stream) == PA_STREAM_READY)
                pa_threaded_mainloop_wait(m_loop);
            pa_operation_unref(drained);
        }
    }
    if (m_stream) {
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

void SoundServerStream::onContextChange(pa_context*, void* self)
{
    pa_threaded_mainloop_signal(static_cast<SoundServerStream*>(self)->m_loop, 0);
}

void SoundServerStream::onStateChange(pa_stream*, void* self)
{
    pa_threaded_mainloop_signal(static_cast<SoundServerStream*>(self)->m_loop, 0);
}

void SoundServerStream::onUnderflow(pa_stream*, void* self)
{
    // The server ran out of our frames and waits for more: every frame from
    // here on is heard that much later. Sounds placed on the old line would
    // come early by the pause, which may be shorter than the latency and so
    // look like scatter to the clock filter.
    static_cast<SoundServerStream*>(self)->m_core->clockPaused();
}

void SoundServerStream::onWrite(pa_stream*, size_t bytes, void* self)
{
    static_cast<SoundServerStream*>(self)->write(bytes);
}

void SoundServerStream::write(size_t bytes)
{
    if (!m_priorityAsked) {
        // A sound thread that waits behind busy ones lets the server run
        // dry, and every sound after that plays late. Real-time scheduling,
        // where the system grants it, keeps it ahead; the thread spends its
        // time waiting.
        m_priorityAsked = true;
        sched_param priority{};
        priority.sched_priority = sched_get_priority_min(SCHED_FIFO);
        pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);
    }
    if (m_closing)
        return;
    // The server asks for what it played since it last asked, so what it
    // still holds is the buffer less the request: the last frame written so
    // far is heard that long from now. A request that reaches this thread
    // late lies below that line, which the clock filter ignores. The
    // server's own latency reports would say more, but they are extrapolated
    // between its rare updates and wander by a millisecond. The point comes
    // before rendering, so that the sounds about to start are placed on the
    // freshest line.
    const qint64 heldNs = qint64(kBufferMs) * 1000000 - qint64(pa_bytes_to_usec(bytes, pa_stream_get_sample_spec(m_stream))) * 1000;
    m_core->clockPoint(monotonicNs() + heldNs, m_core->framesRendered());
    while (bytes >= m_frameBytes) {
        // The server's own memory: nothing is allocated or copied here.
        void* data = nullptr;
        size_t room = bytes;
        if (pa_stream_begin_write(m_stream, &data, &room) < 0 || !data || room < m_frameBytes)
            return;
        const size_t frames = room / m_frameBytes;
        m_core->render(static_cast<qint16*>(data), int(frames));
        if (pa_stream_write(m_stream, data, frames * m_frameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        bytes -= frames * m_frameBytes;
    }
}

} // namespace QMMultiMedia
