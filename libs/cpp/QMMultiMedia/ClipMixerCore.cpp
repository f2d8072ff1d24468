#include "QMMultiMedia/ClipMixerCore.h"

#include <algorithm>
#include <cmath>

namespace QMMultiMedia {

ClipMixerCore::ClipMixerCore(int sampleRate, int channels, qint64 latencyFrames)
    : m_rate(sampleRate)
    , m_channels(channels)
    , m_latency(latencyFrames)
    , m_clock(sampleRate, latencyFrames)
    , m_latencyFrames(latencyFrames)
{
}

void ClipMixerCore::start(quint64 voice, ClipPtr clip, qint64 stampNs, qint64 offsetFrames, float gain)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_queue.push_back({Command::Start, voice, std::move(clip), stampNs, offsetFrames, gain});
}

void ClipMixerCore::stop(quint64 voice)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_queue.push_back({Command::Stop, voice, nullptr, 0, 0, 0});
}

void ClipMixerCore::setGain(quint64 voice, float gain)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_queue.push_back({Command::Gain, voice, nullptr, 0, 0, gain});
}

void ClipMixerCore::setLatencyFrames(qint64 frames)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_latency = frames;
}

qint64 ClipMixerCore::latencyFrames() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_latency;
}

void ClipMixerCore::clockPoint(qint64 atNs, qint64 frame)
{
    m_clock.addPoint(atNs, frame);
}

qint64 ClipMixerCore::fittedFrame(qint64 stampNs) const
{
    if (!m_clock.isLocked())
        return m_rendered;
    return qint64(std::llround(m_clock.frameAt(stampNs)));
}

void ClipMixerCore::applyCommands(std::vector<Event>* events)
{
    qint64 latency;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_pending.swap(m_queue);
        latency = m_latency;
    }
    m_latencyFrames = latency;
    m_clock.setResetFrames(latency);
    for (Command& c : m_pending) {
        auto it = std::find_if(m_voices.begin(), m_voices.end(),
                               [&](const Voice& v) { return v.id == c.voice; });
        switch (c.kind) {
        case Command::Start: {
            if (it != m_voices.end())
                m_voices.erase(it);
            if (!c.clip || c.offsetFrames >= c.clip->frames()) {
                events->push_back({Event::Ended, c.voice});
                break;
            }
            qint64 at = fittedFrame(c.stampNs) + latency;
            bool waiting = true;
            if (at < m_rendered) {
                // Asked for too late to keep its place: start at once.
                at = m_rendered;
                waiting = false;
                ++m_late;
                events->push_back({Event::Late, c.voice});
            }
            m_voices.push_back({c.voice, std::move(c.clip), at, std::max<qint64>(0, c.offsetFrames),
                                std::clamp(c.gain, 0.0f, 1.0f), c.stampNs, waiting});
            break;
        }
        case Command::Stop:
            if (it != m_voices.end())
                m_voices.erase(it);
            break;
        case Command::Gain:
            if (it != m_voices.end())
                it->gain = std::clamp(c.gain, 0.0f, 1.0f);
            break;
        }
    }
    m_pending.clear();
}

void ClipMixerCore::replaceWaitingVoices(qint64 blockStart)
{
    // A voice that has not begun follows the clock as it learns more: a
    // device that ran dry since the voice was placed plays every later frame
    // that much later.
    for (Voice& v : m_voices) {
        if (!v.waiting)
            continue;
        if (v.startFrame < blockStart) {
            v.waiting = false;
            continue;
        }
        v.startFrame = std::max(blockStart, fittedFrame(v.stampNs) + m_latencyFrames);
    }
}

void ClipMixerCore::render(qint16* out, int frames, qint64 nowNs, std::vector<Event>* events)
{
    if (frames <= 0)
        return;
    clockPoint(nowNs, m_rendered);
    render(out, frames, events);
}

void ClipMixerCore::render(qint16* out, int frames, std::vector<Event>* events)
{
    if (frames <= 0)
        return;
    applyCommands(events);
    replaceWaitingVoices(m_rendered);

    const size_t count = size_t(frames) * size_t(m_channels);
    m_mix.assign(count, 0.0f);
    const qint64 blockStart = m_rendered;
    const qint64 blockEnd = blockStart + frames;

    for (auto it = m_voices.begin(); it != m_voices.end();) {
        const ClipData& clip = *it->clip;
        const qint64 clipFrames = clip.frames();
        const qint64 from = std::max(blockStart, it->startFrame);
        // Stream frame just past the voice's last clip frame.
        const qint64 end = it->startFrame + (clipFrames - it->offset);
        const qint64 to = std::min(blockEnd, end);
        const float gain = it->gain / 32768.0f;
        for (qint64 f = from; f < to; ++f) {
            const qint16* src = clip.samples.data() + (it->offset + f - it->startFrame) * clip.channels;
            float* dst = m_mix.data() + (f - blockStart) * m_channels;
            for (int c = 0; c < m_channels; ++c)
                dst[c] += src[clip.channels == m_channels ? c : 0] * gain;
        }
        if (end <= blockEnd) {
            events->push_back({Event::Ended, it->id});
            it = m_voices.erase(it);
        } else {
            ++it;
        }
    }

    for (size_t i = 0; i < count; ++i) {
        const long s = std::lround(m_mix[i] * 32768.0f);
        out[i] = qint16(std::clamp<long>(s, -32768, 32767));
    }
    m_rendered = blockEnd;
}

} // namespace QMMultiMedia
