#pragma once

// The mixing core of the low-latency clip path. It knows nothing about audio
// devices: the stream calls render() for each block it needs, with the
// monotonic time of the call, and the core places every voice at the stream
// frame that corresponds to the moment its sound was asked for, plus one
// constant latency. Requests may come from any thread; render() runs on the
// stream's thread.

#include "QMMultiMedia/ClockFilter.h"

#include <QtGlobal>

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

namespace QMMultiMedia {

// A decoded clip in the stream format: interleaved 16-bit samples.
struct ClipData
{
    std::vector<qint16> samples;
    int channels = 2;
    int sampleRate = 44100;
    qint64 frames() const { return channels ? qint64(samples.size()) / channels : 0; }
    qint64 durationMs() const { return sampleRate ? frames() * 1000 / sampleRate : 0; }
};
using ClipPtr = std::shared_ptr<const ClipData>;

// The one clock that request stamps and render calls are measured on.
inline qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class ClipMixerCore
{
public:
    struct Event
    {
        enum Kind { Ended, Late };
        Kind kind;
        quint64 voice;
    };

    ClipMixerCore(int sampleRate, int channels, qint64 latencyFrames);

    int sampleRate() const { return m_rate; }
    int channels() const { return m_channels; }

    // Requests, from any thread; they take effect at the next render().
    // stampNs is the monotonic time of the request; offsetFrames the clip
    // frame to start from; gain 0..1.
    void start(quint64 voice, ClipPtr clip, qint64 stampNs, qint64 offsetFrames, float gain);
    void stop(quint64 voice);
    void setGain(quint64 voice, float gain);
    void setLatencyFrames(qint64 frames);

    // Renders the next frames (interleaved, channels() per frame) for a block
    // asked for at monotonic time nowNs, and appends what happened to events.
    // The stream is taken to need its next frame at nowNs plus the latency.
    void render(qint16* out, int frames, qint64 nowNs, std::vector<Event>* events);
    // The same for a stream that keeps its own clock (see clockPoint).
    void render(qint16* out, int frames, std::vector<Event>* events);
    // Tells the core where the stream stands: the stream frame `frame` goes
    // out at monotonic time atNs. A device that reports when frames are
    // heard gives that time; one that reports only its free space is kept
    // full and gives the time of each write, the fill being part of the
    // latency. Each sound is placed `latency` after its request on the
    // filtered line through the points (see ClockFilter): devices report in
    // steps and threads wake late, so a point lies at or below the truth. A
    // point more than a whole latency below the line (the device ran dry
    // and paused) restarts it.
    void clockPoint(qint64 atNs, qint64 frame);

    // Render-thread state, for tests and diagnostics.
    qint64 framesRendered() const { return m_rendered; }
    qint64 fittedFrame(qint64 stampNs) const;
    qint64 latencyFrames() const;
    int activeVoices() const { return int(m_voices.size()); }
    int lateVoices() const { return m_late; }

private:
    struct Command
    {
        enum Kind { Start, Stop, Gain } kind;
        quint64 voice;
        ClipPtr clip;
        qint64 stampNs;
        qint64 offsetFrames;
        float gain;
    };
    struct Voice
    {
        quint64 id;
        ClipPtr clip;
        qint64 startFrame; // stream frame at which clip frame `offset` plays
        qint64 offset;
        float gain;
        qint64 stampNs;  // of the request
        bool waiting;    // not begun, and may still follow the clock
    };

    void applyCommands(std::vector<Event>* events);
    void replaceWaitingVoices(qint64 blockStart);

    const int m_rate;
    const int m_channels;

    mutable std::mutex m_lock;
    std::vector<Command> m_queue;
    qint64 m_latency;

    // Render thread only.
    std::vector<Command> m_pending;
    std::vector<Voice> m_voices;
    std::vector<float> m_mix;
    qint64 m_rendered = 0;
    int m_late = 0;
    ClockFilter m_clock;
    qint64 m_latencyFrames = 0;
};

} // namespace QMMultiMedia
