// Sound files dropped into the resources folder or picked by the user are
// read by the clip path's wave reader: any bytes must be refused or decoded
// without reading past the buffer, and what decodes must convert.
#include "QMMultiMedia/ClipWav.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QMMultiMedia::ClipWavInfo info;
    std::vector<float> samples;
    if (!QMMultiMedia::decodeClipWav(bytes, &info, &samples))
        return 0;
    if (qint64(samples.size()) != info.frames * info.channels)
        std::abort();
    for (float v : samples) {
        if (!(v >= -1.0f && v < 1.0f))
            std::abort();
    }
    if (QMMultiMedia::convertClip(samples, info.channels, info.sampleRate, 44100, 2).empty())
        std::abort();
    return 0;
}
