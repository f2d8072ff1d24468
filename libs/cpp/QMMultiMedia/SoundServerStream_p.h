#pragma once

// The clip mixer's stream straight to the desktop's sound server
// (PulseAudio, or PipeWire speaking its protocol). Unlike the toolkit's audio
// output it keeps a small server-side buffer full, rendering each time the
// server asks for more, so the moments it is asked follow the server's clock
// closely and sounds are placed to the frame of what the user hears.

#include "QMMultiMedia/ClipMixerCore.h"

#include <pulse/sample.h>

#include <memory>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace QMMultiMedia {

class SoundServerStream
{
public:
    // Connects and starts playing silence; null when no server answers. The
    // core must outlive the stream. The client library's own thread renders:
    // it is the core's render thread.
    static std::unique_ptr<SoundServerStream> open(ClipMixerCore* core, const char* clientName);
    // Stops; what is still buffered plays out.
    ~SoundServerStream();

    // From request to sound: the buffer, one request, and headroom for a
    // late caller.
    static constexpr int kLatencyMs = 110;

private:
    explicit SoundServerStream(ClipMixerCore* core);
    bool connect(const char* clientName, const pa_sample_spec& format);
    // The server's thread, when the server asks for bytes.
    void write(size_t bytes);
    static void onWrite(pa_stream* stream, size_t bytes, void* self);
    static void onUnderflow(pa_stream* stream, void* self);
    static void onStateChange(pa_stream* stream, void* self);
    static void onContextChange(pa_context* context, void* self);

    ClipMixerCore* m_core;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    size_t m_frameBytes = 0;
    bool m_closing = false;       // under the loop's lock
    bool m_priorityAsked = false; // server's thread only
};

} // namespace QMMultiMedia
