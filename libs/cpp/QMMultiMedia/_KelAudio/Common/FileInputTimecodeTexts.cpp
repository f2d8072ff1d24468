// The file input's timecode texts, at the Broadcast Wave record's frame rate.
#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

#include "QMMultiMedia/_KelAudio/Common/ProductionParameters.h"

#include <algorithm>
#include <cmath>

namespace QMMultiMedia {

namespace {

// The bext record's time reference, or 0 without a record; it is added to positions measured in
// sample frames.
double timeReferenceOf(MTools::SharedHandle<EBUInfo> record)
{
    return record.isNull() || !record.get() ? 0.0 : double(record.get()->timeReference());
}

} // namespace

QString FileInput::durationTimecode()
{
    // At least one channel, so a header claiming none divides by 1: 96000 samples over 2 channels
    // give 48000 frames.
    const int width = std::max(1, channels());
    const double frames = std::trunc(double(float(fileInfo()->numberOfSamples()) / float(width)));
    return ProductionParameters::timecodeTextAt(frames, frameRate(), sampleRate());
}

QString FileInput::startTimecode()
{
    // The start is the time reference alone.
    return ProductionParameters::timecodeTextAt(timeReferenceOf(ebuInfo()), frameRate(), sampleRate());
}

QString FileInput::endTimecode()
{
    const int width = std::max(1, channels());
    const double frames = std::trunc(double(float(fileInfo()->numberOfSamples()) / float(width)));
    return ProductionParameters::timecodeTextAt(timeReferenceOf(ebuInfo()) + frames, frameRate(), sampleRate());
}

QString FileInput::absoluteTimecodeAt(qint64 samplePosition)
{
    // Absolute: the position is offset by the recording's time reference.
    return ProductionParameters::timecodeTextAt(timeReferenceOf(ebuInfo()) + double(samplePosition), frameRate(),
                                                sampleRate());
}

QString FileInput::timecodeAt(qint64 samplePosition)
{
    // Relative: position 0 is the file's start, whatever the time reference.
    return ProductionParameters::timecodeTextAt(double(samplePosition), frameRate(), sampleRate());
}

} // namespace QMMultiMedia
