/*
 * Parses a WAVE file held in memory by walking its RIFF chunks. It keeps one fmt chunk and one
 * data chunk, refuses anything outside the accepted integer PCM shapes, and unpacks samples to
 * floats in -1..1. convertClip takes such floats to another rate and channel count by linear
 * interpolation, then rounds them to 16-bit.
 */
#include "QMMultiMedia/ClipWav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace QMMultiMedia {

namespace {

// Little-endian reads byte by byte, so no alignment is needed.
quint32 le32(const uchar* p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const uchar* p)
{
    return quint16(p[0] | p[1] << 8);
}

// The GUID tail shared by the standard wave sub-formats.
const uchar kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                  0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

} // namespace

bool decodeClipWav(const QByteArray& bytes, ClipWavInfo* info, std::vector<float>* samples)
{
    const qint64 size = bytes.size();
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
    // The RIFF size field at offset 4 is not compared with the buffer.
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return false;

    bool haveFormat = false;
    int channels = 0, rate = 0, bits = 0, blockAlign = 0;
    qint64 dataOffset = -1, dataBytes = 0;

    qint64 offset = 12;
    // Each chunk is an 8-byte header (id, little-endian length) followed by its body; fewer than 8
    // trailing bytes are ignored.
    while (offset + 8 <= size) {
        const uchar* head = data + offset;
        const qint64 length = le32(head + 4);
        const qint64 body = offset + 8;
        if (body + length > size)
            return false; // a chunk that runs past the end: truncated file
        if (std::memcmp(head, "fmt ", 4) == 0) {
            // A second fmt chunk is refused.
            if (length < 16 || haveFormat)
                return false;
            const uchar* f = data + body;
            const quint16 tag = le16(f);
            channels = le16(f + 2);
            rate = int(le32(f + 4));
            blockAlign = le16(f + 12);
            bits = le16(f + 14);
            // Extensible format: the extra size must be at least 22, the valid bits must not
            // exceed the container bits, and the sub-format must start with 1 and end in the
            // standard tail.
            if (tag == 0xFFFE) {
                if (length < 40 || le16(f + 16) < 22)
                    return false;
                const int validBits = le16(f + 18);
                if (validBits > bits || le16(f + 24) != 1
                    || std::memcmp(f + 26, kSubFormatTail, sizeof kSubFormatTail) != 0)
                    return false;
            } else if (tag != 1) {
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            // A second data chunk is refused.
            if (dataOffset >= 0)
                return false;
            dataOffset = body;
            dataBytes = length;
        }
        // Bodies are padded to even length: a 5-byte body puts the next chunk 6 bytes on.
        offset = body + length + (length & 1);
    }

    if (!haveFormat || dataOffset < 0)
        return false;
    // These checks follow the loop, so fmt may come after data.
    if (channels < 1 || channels > 2 || rate < 8000 || rate > 96000)
        return false;
    if (bits != 8 && bits != 16 && bits != 24)
        return false;
    // Stereo 24-bit needs 6. This also keeps the divisor below nonzero and the sample stride
    // packed.
    if (blockAlign != channels * bits / 8)
        return false;
    // A trailing partial frame is dropped.
    const qint64 frames = dataBytes / blockAlign;
    // At 48000 Hz, at most 480000 frames pass.
    if (frames < 1 || frames * 1000 > kMaxClipMs * rate)
        return false;

    if (info) {
        info->sampleRate = rate;
        info->channels = channels;
        info->bitsPerSample = bits;
        info->frames = frames;
    }
    if (samples) {
        const qint64 count = frames * channels;
        samples->resize(size_t(count));
        const uchar* p = data + dataOffset;
        float* out = samples->data();
        switch (bits) {
        case 8:
            for (qint64 i = 0; i < count; ++i)
                out[i] = (int(p[i]) - 128) / 128.0f;
            break;
        case 16:
            for (qint64 i = 0; i < count; ++i)
                out[i] = qint16(le16(p + 2 * i)) / 32768.0f;
            break;
        default:
            for (qint64 i = 0; i < count; ++i) {
                const uchar* s = p + 3 * i;
                // The three bytes go into the top of 32 bits so the sign lands in bit 31; the
                // arithmetic shift back keeps it, and the division is by 2^23.
                qint32 v = qint32(quint32(s[0]) << 8 | quint32(s[1]) << 16 | quint32(s[2]) << 24);
                out[i] = float(v >> 8) / 8388608.0f;
            }
            break;
        }
    }
    return true;
}

std::vector<qint16> convertClip(const std::vector<float>& samples, int channels, int rate,
                                int outRate, int outChannels)
{
    std::vector<qint16> out;
    // Bad arguments or less than one whole frame give an empty result.
    if (channels < 1 || rate < 1 || outRate < 1 || outChannels < 1)
        return out;
    const qint64 frames = qint64(samples.size()) / channels;
    if (frames < 1)
        return out;
    // Rounds up: 441 frames from 44100 to 48000 give exactly 480.
    const qint64 outFrames = std::max<qint64>(1, (frames * outRate + rate - 1) / rate);
    out.resize(size_t(outFrames * outChannels));

    auto sampleAt = [&](qint64 frame, int channel) {
        // Reading past the end repeats the last frame.
        frame = std::min(frame, frames - 1);
        if (channels == outChannels)
            return samples[size_t(frame * channels + channel)];
        if (channels == 1)
            return samples[size_t(frame)];
        // Several channels into fewer: the average of all of them.
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += samples[size_t(frame * channels + c)];
        return sum / channels;
    };
    // Source frames per output frame. At 44100 to 48000 the step is 0.91875, so output frame 2
    // sits at 1.8375 and takes 0.8375 of frame 2's distance from frame 1.
    const double step = double(rate) / outRate;
    for (qint64 i = 0; i < outFrames; ++i) {
        const double at = i * step;
        const qint64 base = qint64(at);
        const float frac = float(at - base);
        for (int c = 0; c < outChannels; ++c) {
            const float a = sampleAt(base, c);
            // At an exact source frame, base + 1 is not read.
            const float v = frac == 0.0f ? a : a + (sampleAt(base + 1, c) - a) * frac;
            const long s = std::lround(v * 32768.0f);
            out[size_t(i * outChannels + c)] = qint16(std::clamp<long>(s, -32768, 32767));
        }
    }
    return out;
}

} // namespace QMMultiMedia
