#pragma once

// The clip mixer's stream straight to the desktop's sound server
// (PulseAudio, or PipeWire speaking its protocol). Unlike the toolkit's audio
// output it keeps a small server-side buffer full from a thread of its own,
// so the moments its writes go through follow the server's clock closely
// and sounds are placed to the frame of what the user hears.

#include "QMMultiMedia/ClipMixerCore.h"

#include <pulse/sample.h>

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace QMMultiMedia {

class SoundServerStream
{
public:
    // Connects and starts playing silence; null when no server answers. The
    // core must outlive the stream; the stream's thread is its render thread.
    static std::unique_ptr<SoundServerStream> open(ClipMixerCore* core, const char* clientName);
    // Stops the thread; what is still buffered plays out.
    ~SoundServerStream();

    // From request to sound: the buffer plus headroom for a late caller.
    static constexpr int kLatencyMs = 70;

private:
    explicit SoundServerStream(ClipMixerCore* core);
    void run(pa_sample_spec sampleFormat, const std::string& clientName, std::promise<bool> connected);

    ClipMixerCore* m_core;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace QMMultiMedia
