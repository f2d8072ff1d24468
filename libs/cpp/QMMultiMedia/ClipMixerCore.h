#pragma once

// The mixing core of the low-latency clip path. It knows nothing about audio
// devices: the stream calls render() for each block it needs, and the core
// places every voice at the stream frame that corresponds to the moment its
// sound was asked for, plus one constant latency.
//
// Threads. Every method belongs to one of two threads, checked in Debug
// builds:
//  - the control thread, which asks for sounds (the interface thread):
//    start, stop, setGain, nextEvent, and the destructor once the render
//    thread has ended;
//  - the render thread, the stream's own: render, clockPoint, clockPaused,
//    framesRendered, fittedFrame, activeVoices.
// setEventSignal is called before the render thread starts; latencyFrames,
// setLatencyFrames, lateVoices and dryRuns may be called from anywhere.
// Requests reach the render thread through one fixed-size ring and what it
// saw comes back through another. The render thread takes no lock,
// allocates nothing, frees nothing and posts no events: a clip stays owned
// by the control side until the render thread reports that its voice is
// gone, and the render thread only raises the event signal.

#include "QMMultiMedia/ClockFilter.h"
#include "QMMultiMedia/SpscRing.h"
#include "QMMultiMedia/ThreadRole.h"

#include <QtGlobal>

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace QMMultiMedia {

class EventSignal;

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
        enum Kind { Ended, Late, Released };
        Kind kind;
        quint64 voice;
    };

    // Voices that may sound at once; a request beyond them ends at once.
    static constexpr int kMaxVoices = 64;
    // The most frames one pass mixes; longer blocks take several passes.
    static constexpr int kMaxBlockFrames = 4096;

    ClipMixerCore(int sampleRate, int channels, qint64 latencyFrames);
    ~ClipMixerCore();
    ClipMixerCore(const ClipMixerCore&) = delete;
    ClipMixerCore& operator=(const ClipMixerCore&) = delete;

    int sampleRate() const { return m_rate; }
    int channels() const { return m_channels; }

    // Control thread. Requests take effect at the next render(). stampNs is
    // the monotonic time the sound belongs to (it may lie ahead); offsetFrames
    // the clip frame to start from; gain 0..1. Voice ids are never reused.
    void start(quint64 voice, ClipPtr clip, qint64 stampNs, qint64 offsetFrames, float gain);
    void stop(quint64 voice);
    void setGain(quint64 voice, float gain);
    // Control thread: the next thing the render thread reported, Ended or
    // Late; false when there is none. Clips of voices that are gone are
    // released here.
    bool nextEvent(Event* event);
    // Before the render thread starts: raised whenever events wait.
    void setEventSignal(EventSignal* signal) { m_signal = signal; }

    void setLatencyFrames(qint64 frames) { m_latency.store(frames, std::memory_order_relaxed); }
    qint64 latencyFrames() const { return m_latency.load(std::memory_order_relaxed); }
    int lateVoices() const { return m_late.load(std::memory_order_relaxed); }
    // How often the stream said it ran dry.
    int dryRuns() const { return m_dry.load(std::memory_order_relaxed); }

    // Render thread. Renders the next frames (interleaved, channels() per
    // frame) for a block asked for at monotonic time nowNs: the stream is
    // taken to need its next frame at nowNs plus the latency.
    void render(qint16* out, int frames, qint64 nowNs);
    // The same for a stream that keeps its own clock (see clockPoint).
    void render(qint16* out, int frames);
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
    // The stream ran dry and paused for however long: the line starts
    // again from the next clock point.
    void clockPaused();

    // Render-thread state, for tests and diagnostics.
    qint64 framesRendered() const;
    qint64 fittedFrame(qint64 stampNs) const;
    int activeVoices() const;

private:
    struct Command
    {
        enum Kind { Start, Stop, Gain } kind;
        quint64 voice;
        const ClipData* clip;
        qint64 stampNs;
        qint64 offsetFrames;
        float gain;
    };
    struct Voice
    {
        quint64 id;
        const ClipData* clip;
        qint64 startFrame; // stream frame at which clip frame `offset` plays
        qint64 offset;
        float gain;
        qint64 stampNs; // of the request
        bool waiting;   // not begun, and may still follow the clock
        bool ended;     // played out; goes once its event is out
    };

    void send(const Command& command);
    void flushBacklog();
    void renderBlock(qint16* out, int frames);
    void applyCommands();
    void startVoice(const Command& command);
    void dropVoice(int index, Event::Kind kind);
    int findVoice(quint64 id) const;
    void replaceWaitingVoices(qint64 blockStart);
    void report(Event::Kind kind, quint64 voice);

    const int m_rate;
    const int m_channels;
    ThreadRole m_controlThread{"ClipMixerCore control thread"};
    ThreadRole m_renderThread{"ClipMixerCore render thread"};
    std::atomic<qint64> m_latency;
    std::atomic<int> m_late{0};
    std::atomic<int> m_dry{0};
    EventSignal* m_signal = nullptr;
    SpscRing<Command, 256> m_commands;
    SpscRing<Event, 256> m_events;

    // Control thread only.
    std::unordered_map<quint64, ClipPtr> m_clips;
    std::deque<Command> m_backlog; // what did not fit into the ring

    // Render thread only.
    std::array<Voice, kMaxVoices> m_voices;
    int m_voiceCount = 0;
    std::vector<float> m_mix; // sized once, for kMaxBlockFrames
    qint64 m_rendered = 0;
    qint64 m_latencyFrames = 0;
    bool m_reported = false; // events went out during this render()
    ClockFilter m_clock;
};

} // namespace QMMultiMedia
