#pragma once

#include <QString>
#include <QtGlobal>

namespace MTools {

// The current local date and time to the millisecond:
// "yyyy-mm-dd_hh:mm:ss:zzz", for example 2024-03-05_17:08:09:042.
QString currentTimeStamp();

// Position conversions between sample counts at two sample rates (B, the
// other rate, and C) and video frames at a frame rate. Products and quotients
// are formed in extended precision and truncated toward zero; a result
// outside the 64-bit range (or not a number) gives the lowest 64-bit value.

// The unit of a position handed to convertToSamples / convertFromSamples.
enum PositionUnit {
    PositionSamples = 1,   // samples at rate C already
    PositionVideoFrames = 2,
    PositionOtherRate = 3, // samples at rate B
};

// A position in the given unit as samples at rate C.
qint64 convertToSamples(qint64 value, int unit, float frameRate, int rateB, int rateC);
// Samples at rate C as a position in the given unit.
qint64 convertFromSamples(qint64 value, int unit, float frameRate, int rateB, int rateC);
// Samples at rate B as video frames (through rate C).
qint64 samplesToFrames(qint64 samples, float frameRate, int rateB, int rateC);
// Video frames as samples at rate B (through rate C).
qint64 framesToSamples(qint64 frames, float frameRate, int rateB, int rateC);
// The video frame at a sample position; 0 when the rate or frame rate is 0.
qint64 frameAtSample(qint64 position, float frameRate, quint32 rate);
// The sample position of a video frame; 0 when the frame rate is 0.
qint64 sampleAtFrame(qint64 position, float frameRate, quint32 rate);

} // namespace MTools
