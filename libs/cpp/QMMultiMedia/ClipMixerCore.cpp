/*
 * Mixes clip voices into interleaved 16-bit output on a render thread, driven by commands from a
 * control thread. start, stop and setGain queue commands into a fixed ring, and spill into a
 * backlog deque when the ring is full. Each render block applies the queued commands and re-places
 * voices that have not begun, using the clock filter. It then sums the live voices into a float
 * buffer and converts that to 16-bit. Ended, Late and Released events come back through a second
 * ring, and nextEvent drops the control side's clip reference once a voice is gone.
 */
#include "QMMultiMedia/ClipMixerCore.h"
#include "QMMultiMedia/EventSignal.h"

#include <algorithm>
#include <cmath>

namespace QMMultiMedia {

ClipMixerCore::ClipMixerCore(int sampleRate, int channels, qint64 latencyFrames)
    : m_rate(sampleRate)
    , m_channels(channels)
    , m_latency(latencyFrames)
    , m_mix(size_t(kMaxBlockFrames) * size_t(std::max(channels, 1)))
    , m_latencyFrames(latencyFrames)
    , m_clock(sampleRate, latencyFrames)
{
    m_controlThread.check();
}

ClipMixerCore::~ClipMixerCore()
{
    m_controlThread.check();
}

// ----------------------------------------------------------- control thread

void ClipMixerCore::send(const Command& command)
{
    // Older backlog goes first. While anything stays backlogged, a new command joins its tail
    // instead of the ring, so commands reach the render thread in the order they were sent.
    flushBacklog();
    if (!m_backlog.empty() || !m_commands.push(command))
        m_backlog.push_back(command);
}

void ClipMixerCore::flushBacklog()
{
    // Moves commands front first, stopping at the first one that does not fit.
    while (!m_backlog.empty() && m_commands.push(m_backlog.front()))
        m_backlog.pop_front();
}

void ClipMixerCore::start(quint64 voice, ClipPtr clip, qint64 stampNs, qint64 offsetFrames, float gain)
{
    m_controlThread.check();
    // Only the raw pointer crosses to the render thread; the shared pointer stays here.
    const ClipData* data = clip.get();
    // Kept until the render thread says the voice is gone.
    m_clips[voice] = std::move(clip);
    send({Command::Start, voice, data, stampNs, offsetFrames, gain});
}

void ClipMixerCore::stop(quint64 voice)
{
    m_controlThread.check();
    send({Command::Stop, voice, nullptr, 0, 0, 0});
}

void ClipMixerCore::setGain(quint64 voice, float gain)
{
    m_controlThread.check();
    send({Command::Gain, voice, nullptr, 0, 0, gain});
}

bool ClipMixerCore::nextEvent(Event* event)
{
    m_controlThread.check();
    // Render blocks may have freed ring slots since the last send.
    flushBacklog();
    Event e;
    while (m_events.pop(&e)) {
        // A Late voice still plays, so its clip stays; Ended and Released both mean the voice is
        // gone.
        if (e.kind != Event::Late)
            m_clips.erase(e.voice);
        // Released is consumed silently and the loop goes on, so callers see only Ended and Late.
        if (e.kind != Event::Released) {
            *event = e;
            return true;
        }
    }
    return false;
}

// ------------------------------------------------------------ render thread

qint64 ClipMixerCore::framesRendered() const
{
    m_renderThread.check();
    return m_rendered;
}

int ClipMixerCore::activeVoices() const
{
    m_renderThread.check();
    return m_voiceCount;
}

void ClipMixerCore::clockPoint(qint64 atNs, qint64 frame)
{
    m_renderThread.check();
    m_clock.addPoint(atNs, frame);
}

void ClipMixerCore::clockPaused()
{
    m_renderThread.check();
    m_dry.fetch_add(1, std::memory_order_relaxed);
    m_clock.restartAtNextPoint();
}

qint64 ClipMixerCore::fittedFrame(qint64 stampNs) const
{
    m_renderThread.check();
    // Until the filter has its first point, the next frame to render is the answer.
    if (!m_clock.isLocked())
        return m_rendered;
    return qint64(std::llround(m_clock.frameAt(stampNs)));
}

void ClipMixerCore::report(Event::Kind kind, quint64 voice)
{
    // Room was made sure of before; see applyCommands and renderBlock.
    if (m_events.push({kind, voice}))
        m_reported = true;
}

int ClipMixerCore::findVoice(quint64 id) const
{
    for (int i = 0; i < m_voiceCount; ++i) {
        if (m_voices[size_t(i)].id == id)
            return i;
    }
    return -1;
}

void ClipMixerCore::dropVoice(int index, Event::Kind kind)
{
    report(kind, m_voices[size_t(index)].id);
    // Shifts later voices down one slot, keeping the array packed in start order, so loops that
    // drop at index i must not advance i.
    std::copy(m_voices.begin() + index + 1, m_voices.begin() + m_voiceCount, m_voices.begin() + index);
    --m_voiceCount;
}

void ClipMixerCore::startVoice(const Command& c)
{
    // Restarting a live id releases the old voice first.
    const int existing = findVoice(c.voice);
    if (existing >= 0)
        dropVoice(existing, Event::Released);
    // A null clip, an offset at or past the clip's end, or a full table ends the request at once.
    if (!c.clip || c.offsetFrames >= c.clip->frames() || m_voiceCount == kMaxVoices) {
        report(Event::Ended, c.voice);
        return;
    }
    // Example: with latency 1024 and a fitted frame of 9000, at is 10024; if 12000 frames are
    // already rendered, the voice starts at 12000 and is reported Late.
    qint64 at = fittedFrame(c.stampNs) + m_latencyFrames;
    bool waiting = true;
    if (at < m_rendered) {
        // Asked for too late to keep its place: start at once.
        at = m_rendered;
        waiting = false;
        m_late.fetch_add(1, std::memory_order_relaxed);
        report(Event::Late, c.voice);
    }
    m_voices[size_t(m_voiceCount++)] = {c.voice,  c.clip,   at,      std::max<qint64>(0, c.offsetFrames),
                                        std::clamp(c.gain, 0.0f, 1.0f), c.stampNs, waiting, false};
}

void ClipMixerCore::applyCommands()
{
    // Read once per block, so every voice placed in this block uses the same latency, and the
    // filter's restart threshold follows it.
    m_latencyFrames = m_latency.load(std::memory_order_relaxed);
    m_clock.setResetFrames(m_latencyFrames);
    // A command reports at most two events; what finds no room for them
    // waits in the ring for the next block.
    Command c;
    while (m_events.freeSlots() >= 2 && m_commands.pop(&c)) {
        const int index = findVoice(c.voice);
        switch (c.kind) {
        case Command::Start:
            startVoice(c);
            break;
        // Stop or Gain for an unknown id does nothing.
        case Command::Stop:
            if (index >= 0)
                dropVoice(index, m_voices[size_t(index)].ended ? Event::Ended : Event::Released);
            break;
        case Command::Gain:
            if (index >= 0)
                m_voices[size_t(index)].gain = std::clamp(c.gain, 0.0f, 1.0f);
            break;
        }
    }
}

void ClipMixerCore::replaceWaitingVoices(qint64 blockStart)
{
    // A voice that has not begun follows the clock as it learns more: a
    // device that ran dry since the voice was placed plays every later frame
    // that much later.
    for (int i = 0; i < m_voiceCount; ++i) {
        Voice& v = m_voices[size_t(i)];
        if (!v.waiting)
            continue;
        // Its start lies before this block, so it has begun sounding and is pinned from now on.
        if (v.startFrame < blockStart) {
            v.waiting = false;
            continue;
        }
        // Never placed before blockStart, so re-placement cannot move a voice into frames already
        // out.
        v.startFrame = std::max(blockStart, fittedFrame(v.stampNs) + m_latencyFrames);
    }
}

void ClipMixerCore::render(qint16* out, int frames, qint64 nowNs)
{
    if (frames <= 0)
        return;
    // The point (nowNs, next frame) goes in before mixing, so voices started in this call are
    // placed on the updated line.
    clockPoint(nowNs, framesRendered());
    render(out, frames);
}

void ClipMixerCore::render(qint16* out, int frames)
{
    m_renderThread.check();
    m_reported = false;
    while (frames > 0) {
        // Passes of at most kMaxBlockFrames fit m_mix; the signal is raised at most once per call.
        const int block = std::min(frames, kMaxBlockFrames);
        renderBlock(out, block);
        out += size_t(block) * size_t(m_channels);
        frames -= block;
    }
    if (m_reported && m_signal)
        m_signal->raise();
}

void ClipMixerCore::renderBlock(qint16* out, int frames)
{
    applyCommands();
    // Runs after applyCommands, so voices started in this block are re-placed too.
    replaceWaitingVoices(m_rendered);

    const size_t count = size_t(frames) * size_t(m_channels);
    std::fill_n(m_mix.begin(), count, 0.0f);
    const qint64 blockStart = m_rendered;
    const qint64 blockEnd = blockStart + frames;

    for (int i = 0; i < m_voiceCount; ++i) {
        Voice& v = m_voices[size_t(i)];
        if (v.ended)
            continue;
        const ClipData& clip = *v.clip;
        const qint64 clipFrames = clip.frames();
        const qint64 from = std::max(blockStart, v.startFrame);
        // Stream frame just past the voice's last clip frame.
        const qint64 end = v.startFrame + (clipFrames - v.offset);
        const qint64 to = std::min(blockEnd, end);
        // Dividing by 32768 maps 16-bit samples into -1..1 in the same multiply.
        const float gain = v.gain / 32768.0f;
        for (qint64 f = from; f < to; ++f) {
            const qint16* src = clip.samples.data() + (v.offset + f - v.startFrame) * clip.channels;
            float* dst = m_mix.data() + (f - blockStart) * m_channels;
            for (int c = 0; c < m_channels; ++c)
                dst[c] += src[clip.channels == m_channels ? c : 0] * gain;
        }
        if (end <= blockEnd)
            v.ended = true;
    }
    // Voices that played out go once their event finds room; until then
    // they only wait, silent.
    for (int i = 0; i < m_voiceCount;) {
        if (m_voices[size_t(i)].ended && m_events.freeSlots() > 0)
            dropVoice(i, Event::Ended);
        else
            ++i;
    }

    for (size_t i = 0; i < count; ++i) {
        const long s = std::lround(m_mix[i] * 32768.0f);
        // Voices summing past full scale are clamped rather than wrapped.
        out[i] = qint16(std::clamp<long>(s, -32768, 32767));
    }
    m_rendered = blockEnd;
}

} // namespace QMMultiMedia
