/*
 * Keeps a line from monotonic nanoseconds to stream frames, moved by points that are never early.
 * addPoint restarts the line when it is unlocked, after restartAtNextPoint, or when a point falls
 * more than m_resetFrames below it. Otherwise it tracks each segment's highest point. closeSegment
 * then moves the line onto that point: fully during warm-up, and afterwards through a second-order
 * loop that also corrects the rate.
 */
#include "QMMultiMedia/ClockFilter.h"

#include <algorithm>
#include <cmath>

namespace QMMultiMedia {

namespace {

constexpr qint64 kMs = 1000000;
constexpr qint64 kWarmUpNs = 500 * kMs;
constexpr qint64 kWarmUpSegmentNs = 50 * kMs;
// After the warm-up the loop narrows over this long.
constexpr qint64 kNarrowingNs = 4000 * kMs;
constexpr double kFirstSegmentNs = 100 * kMs;
constexpr double kLastSegmentNs = 500 * kMs;
constexpr double kFirstBandwidthHz = 1.0;
constexpr double kLastBandwidthHz = 0.05;
// No device runs this far off its nominal rate; a rate learnt beyond it
// would be the loop chasing noise.
constexpr double kMaxRateError = 0.005;

// How far into the narrowing the line is, 0 to 1.
double narrowed(qint64 ageNs)
{
    // Age 0.5 s gives 0 and 4.5 s gives 1; at 2.5 s it is 0.5.
    return std::clamp(double(ageNs - kWarmUpNs) / double(kNarrowingNs), 0.0, 1.0);
}

} // namespace

ClockFilter::ClockFilter(double nominalRate, qint64 resetFrames)
    : m_nominalRate(nominalRate)
    , m_resetFrames(resetFrames)
    , m_rate(nominalRate)
{
}

double ClockFilter::frameAt(qint64 atNs) const
{
    // At 48000 frames per second, 10 ms after the anchor is 480 frames on.
    return m_frame + m_rate * double(atNs - m_atNs) * 1e-9;
}

// m_rate is left alone, so a learnt rate survives a pause.
void ClockFilter::restart(qint64 atNs, qint64 frame)
{
    m_locked = true;
    m_restartPending = false;
    m_atNs = atNs;
    m_frame = double(frame);
    m_lockedNs = atNs;
    m_segmentNs = atNs;
    m_segmentBest = 0;
    m_segmentBestNs = atNs;
    m_segmentHasPoint = true;
}

void ClockFilter::addPoint(qint64 atNs, qint64 frame)
{
    if (!m_locked || m_restartPending) {
        restart(atNs, frame);
        return;
    }
    // Positive means the stream stands further on than the line predicts.
    const double above = double(frame) - frameAt(atNs);
    if (above < -double(m_resetFrames)) {
        restart(atNs, frame);
        return;
    }
    const qint64 age = atNs - m_lockedNs;
    if (age < kWarmUpNs && above > 0) {
        // Warming up: the line goes through the earliest point seen.
        m_frame = double(frame);
        m_atNs = atNs;
        m_segmentBest = 0;
        m_segmentBestNs = atNs;
        m_segmentHasPoint = true;
    } else if (!m_segmentHasPoint || above > m_segmentBest) {
        m_segmentBest = above;
        m_segmentBestNs = atNs;
        m_segmentHasPoint = true;
    }
    const double x = narrowed(age);
    // 50 ms while warming up, then 100 ms growing to 500 ms.
    const double segmentNs = age < kWarmUpNs ? double(kWarmUpSegmentNs)
                                             : kFirstSegmentNs + (kLastSegmentNs - kFirstSegmentNs) * x;
    if (double(atNs - m_segmentNs) >= segmentNs)
        closeSegment(atNs);
}

void ClockFilter::closeSegment(qint64 atNs)
{
    const qint64 age = m_segmentBestNs - m_lockedNs;
    const double error = m_segmentBest;
    const double base = frameAt(m_segmentBestNs);
    if (age < kWarmUpNs) {
        m_frame = base + error;
    } else {
        const double x = narrowed(age);
        // Example: 1 Hz over a 0.1 s segment gives wt ≈ 0.628, a ≈ 0.889 and b ≈ 0.395, so a
        // 2-frame error adds about 7.9 frames per second to the rate.
        const double bandwidth = kFirstBandwidthHz * std::pow(kLastBandwidthHz / kFirstBandwidthHz, x);
        const double seconds = double(atNs - m_segmentNs) * 1e-9;
        const double wt = 2 * M_PI * bandwidth * seconds;
        const double a = std::min(1.0, std::sqrt(2.0) * wt);
        const double b = wt * wt;
        m_frame = base + a * error;
        // At 48000 nominal, the rate stays within 47760 to 48240.
        m_rate = std::clamp(m_rate + b * error / seconds, m_nominalRate * (1 - kMaxRateError),
                            m_nominalRate * (1 + kMaxRateError));
    }
    // The line is anchored at the best point's time, and the next segment starts empty.
    m_atNs = m_segmentBestNs;
    m_segmentNs = atNs;
    m_segmentHasPoint = false;
    m_segmentBest = 0;
}

} // namespace QMMultiMedia
