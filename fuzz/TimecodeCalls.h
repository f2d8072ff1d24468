#pragma once

// The timecode questions every file-input fuzzer asks of an opened input:
// the texts from the bext record and the linear-timecode lookups, the
// lookup by a text taken from the fuzzed bytes.
#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The last bytes of a fuzzed file as a timecode text: the end of a file is
// mostly samples, which mutations change without the file being refused.
inline QString timecodeTextOf(const uint8_t* data, size_t size)
{
    const size_t length = std::min<size_t>(size, 16);
    return QString::fromLatin1(reinterpret_cast<const char*>(data + size - length), int(length));
}

inline void askTimecodes(QMMultiMedia::FileInput& input, const QString& text)
{
    input.startTimecode();
    input.endTimecode();
    input.durationTimecode();
    input.checkLtcChannel(-1);
    input.ltcAt(100);
    input.frameOfTimecodeText(text);
    input.ltcTimecodeText(100, true);
}
