#pragma once

// The timecode questions every file-input fuzzer asks of an opened input:
// the texts from the bext record and the linear-timecode lookups.
#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

#include <QString>

inline void askTimecodes(QMMultiMedia::FileInput& input)
{
    input.startTimecode();
    input.endTimecode();
    input.durationTimecode();
    input.checkLtcChannel(-1);
    input.ltcAt(100);
    input.frameOfTimecodeText(QStringLiteral("00:00:01:00"));
    input.ltcTimecodeText(100, true);
}
