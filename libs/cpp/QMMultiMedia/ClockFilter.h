#pragma once

// Where a sound stream stands: a filtered line from the monotonic clock to
// stream frames, fed with points (time, frame) that a stream measures as it
// goes. A point says "frame f goes out at time t" and may come late, never
// early: a thread learns that a write went through only when it wakes up,
// and a device that reports in steps reports the step's start. So the line
// follows the earliest points, and a point that comes late moves it little.
//
// The points are gathered in segments; each segment gives its earliest
// point, measured against the line as it stands. For the first half
// second (or after a restart) the line simply goes through the earliest
// point of each 50 ms segment at the nominal rate, and rises at once to a
// point above it. After that a second-order loop (a delay-locked loop, as
// sound servers keep their clocks) takes the segments' earliest points,
// and learns the stream's true rate as well as its place. Its bandwidth
// starts at 1 Hz and narrows to 0.05 Hz over four seconds while the
// segments grow from 100 to 500 ms: a narrow loop fed with each half
// second's earliest point places sounds within a few hundredths of a
// millisecond of a line whose points scatter by milliseconds, and a rate a
// few hundred parts per million off the nominal one is learnt on the way.
//
// A point more than resetFrames below the line means the stream ran dry
// and paused: every later frame goes out that much later, so the line
// starts again from that point, keeping the rate it has learnt. A stream
// that is told it ran dry says so, and the line starts again from the next
// point whatever its distance.
//
// Not thread-safe: one thread feeds and reads it. It allocates nothing.

#include <QtGlobal>

namespace QMMultiMedia {

class ClockFilter
{
public:
    ClockFilter(double nominalRate, qint64 resetFrames);

    void setResetFrames(qint64 frames) { m_resetFrames = frames; }
    void addPoint(qint64 atNs, qint64 frame);
    // The stream paused: the line starts again from the next point, and
    // stands as it is until then.
    void restartAtNextPoint() { m_restartPending = true; }

    bool isLocked() const { return m_locked; }
    // The stream frame that goes out at atNs; meaningful once locked.
    double frameAt(qint64 atNs) const;
    // Frames per second, as learnt.
    double rate() const { return m_rate; }

private:
    void restart(qint64 atNs, qint64 frame);
    void closeSegment(qint64 atNs);

    const double m_nominalRate;
    qint64 m_resetFrames;
    bool m_locked = false;
    bool m_restartPending = false;
    // The line: frame m_frame at m_atNs, m_rate frames per second.
    qint64 m_atNs = 0;
    double m_frame = 0;
    double m_rate;
    qint64 m_lockedNs = 0;   // when the line last started
    qint64 m_segmentNs = 0;  // when the current segment started
    double m_segmentBest = 0; // its earliest point's distance above the line
    qint64 m_segmentBestNs = 0;
    bool m_segmentHasPoint = false;
};

} // namespace QMMultiMedia
