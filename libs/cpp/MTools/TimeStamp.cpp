/*
 * Formats the current local time and converts positions between samples at two rates and video
 * frames. Every conversion widens its operands to long double and passes the result through
 * toPosition. toPosition truncates toward zero and turns NaN or anything outside qint64 into the
 * lowest qint64. A zero divisor is answered with 0 before any division.
 */
#include "MTools/TimeStamp.h"

#include <QDateTime>

#include <cmath>
#include <limits>

namespace MTools {

QString currentTimeStamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return QString::asprintf("%04d-%02d-%02d_%02d:%02d:%02d:%03d", date.year(), date.month(), date.day(),
                             time.hour(), time.minute(), time.second(), time.msec());
}

namespace {

using Extended = long double;

qint64 toPosition(Extended value)
{
    const Extended truncated = std::trunc(value);
    // 2^63 is exact in every floating type.
    const Extended limit = Extended(9223372036854775808.0);
    // Written as !(in range) so that NaN takes this branch. The upper bound is exclusive because
    // 2^63 itself does not fit.
    if (!(truncated >= -limit && truncated < limit))
        return std::numeric_limits<qint64>::min();
    return qint64(truncated);
}

// Samples at rate B as samples at rate C, truncated.
qint64 toRateC(qint64 samples, int rateB, int rateC)
{
    if (rateB == 0)
        return 0;
    if (rateB == rateC)
        return samples;
    // Example: 44100 samples at B = 44100 become 48000 at C = 48000.
    return toPosition(Extended(samples) * rateC / rateB);
}

} // namespace

qint64 convertToSamples(qint64 value, int unit, float frameRate, int rateB, int rateC)
{
    switch (unit) {
    case PositionVideoFrames:
        if (frameRate == 0.0f)
            return 0;
        // Example: 50 frames at 25 per second with C = 48000 give 96000 samples.
        return toPosition(Extended(value) * rateC / frameRate);
    case PositionOtherRate:
        return toRateC(value, rateB, rateC);
    default:
        return value;
    }
}

qint64 convertFromSamples(qint64 value, int unit, float frameRate, int rateB, int rateC)
{
    switch (unit) {
    case PositionVideoFrames:
        if (rateC == 0)
            return 0;
        return toPosition(Extended(value) * frameRate / rateC);
    case PositionOtherRate:
        if (rateC == 0)
            return 0;
        if (rateB == rateC)
            return value;
        return toPosition(Extended(value) * rateB / rateC);
    default:
        return value;
    }
}

qint64 samplesToFrames(qint64 samples, float frameRate, int rateB, int rateC)
{
    if (rateC == 0)
        return 0;
    const qint64 atC = toRateC(samples, rateB, rateC);
    // The sentinel is passed on as it is, because scaling it would turn it into an
    // ordinary-looking frame count.
    if (atC == std::numeric_limits<qint64>::min())
        return atC;
    return toPosition(Extended(atC) * frameRate / rateC);
}

qint64 framesToSamples(qint64 frames, float frameRate, int rateB, int rateC)
{
    if (rateC == 0 || frameRate == 0.0f)
        return 0;
    const qint64 atC = toPosition(Extended(frames) * rateC / frameRate);
    // Equal rates need no second step, and the sentinel is passed on unscaled.
    if (rateB == rateC || atC == std::numeric_limits<qint64>::min())
        return atC;
    return toPosition(Extended(atC) * rateB / rateC);
}

qint64 frameAtSample(qint64 position, float frameRate, quint32 rate)
{
    if (rate == 0 || frameRate == 0.0f)
        return 0;
    // Example: sample 96000 at rate 48000 and 25 frames per second is frame 50.
    return toPosition(Extended(frameRate) * position / rate);
}

qint64 sampleAtFrame(qint64 position, float frameRate, quint32 rate)
{
    if (frameRate == 0.0f)
        return 0;
    // Divides before multiplying; a rate of 0 gives 0 through the product.
    return toPosition(Extended(position) / frameRate * rate);
}

} // namespace MTools
