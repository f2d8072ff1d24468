/*
 * Converts samples through small shared loops that the public functions only parameterise.
 * convertFromFloat scales, offsets and clamps floats into integer values, while convertToFloat and
 * the bytes-to-float functions left-align a field in 32 bits and scale by 2^-31. pack and unpack
 * move values to and from fields of 1 to 4 bytes through ByteFields. extendedToDouble builds a
 * double from the sign bit, the 15-bit exponent and the 64-bit mantissa of an 80-bit extended
 * number.
 */
#include "QMMultiMedia/_KelAudio/Common/SampleConversion.h"

#include "QMMultiMedia/_KelAudio/Common/ByteFields.h"

#include <cmath>
#include <cstring>

namespace QMMultiMedia {

namespace {

// Scales each float sample, clamps it to [low, high] and truncates it toward
// zero.
template <typename Out>
int convertFromFloat(const float* source, Out* destination, int count, double scale, double offset,
                     double low, double high)
{
    // Selects rather than branches, so that the loop vectorises.
    for (int i = 0; i < count; ++i) {
        // The offset 1.0 moves unsigned kinds onto 0..2 before scaling: for U8, -1.0 gives 0, 0.0
        // gives 128 and 1.0 gives 256, clamped to 255.
        const double v = (double(source[i]) + offset) * scale;
        const double clamped = v > high ? high : (v < low ? low : v);
        // v == v is false only for NaN, which thus becomes 0; the conversion to Out truncates
        // toward zero, so a scaled 1.5 gives 1 and -1.5 gives -1.
        destination[i] = Out(v == v ? clamped : 0.0);
    }
    return 0;
}

// Left-aligns a field of the given width (after removing the unsigned
// offset) in unsigned arithmetic and takes the 32 bits as signed.
int convertToFloat(const int* source, float* destination, int count, int shift, quint32 offset)
{
    const double scale = 1.0 / 2147483648.0;
    for (int i = 0; i < count; ++i) {
        // Subtracting in unsigned arithmetic wraps instead of overflowing. For s8, a zero-extended
        // 255 shifts to 0xFF000000, which is -2^24 as signed and gives -1/128; for u8, 200 gives
        // (200 - 128) << 24, or 0.5625.
        const qint32 aligned = qint32((quint32(source[i]) - offset) << shift);
        destination[i] = float(double(aligned) * scale);
    }
    return 0;
}

int pack(const int* source, void* destination, int length, int width, bool littleEndian)
{
    unsigned char* out = static_cast<unsigned char*>(destination);
    // Only whole samples are written: length 7 at width 3 writes two samples and leaves the last
    // byte untouched.
    for (int i = 0; i < length / width; ++i)
        ByteFields::write(quint32(source[i]), out + i * width, width, littleEndian);
    return 0;
}

int unpack(const void* source, int* destination, int count, int width, bool littleEndian)
{
    const unsigned char* in = static_cast<const unsigned char*>(source);
    // Each field is read at i * width, so source must hold count * width bytes.
    for (int i = 0; i < count; ++i)
        destination[i] = int(ByteFields::read(in + i * width, width, littleEndian));
    return 0;
}

} // namespace

int floatToS8(const float* source, int* destination, int count)
{
    return convertFromFloat(source, destination, count, 128.0, 0.0, -127.0, 127.0);
}

int floatToU8(const float* source, int* destination, int count)
{
    return convertFromFloat(source, destination, count, 128.0, 1.0, 0.0, 255.0);
}

int floatToS16(const float* source, int* destination, int count)
{
    return convertFromFloat(source, destination, count, 32768.0, 0.0, -32767.0, 32767.0);
}

int floatToShort(const float* source, qint16* destination, int count)
{
    return convertFromFloat(source, destination, count, 32768.0, 0.0, -32767.0, 32767.0);
}

int floatToU16(const float* source, int* destination, int count)
{
    return convertFromFloat(source, destination, count, 32768.0, 1.0, 0.0, 65535.0);
}

int floatToS24(const float* source, int* destination, int count)
{
    return convertFromFloat(source, destination, count, 8388608.0, 0.0, -8388607.0, 8388607.0);
}

int floatToU24(const float* source, int* destination, int count)
{
    return convertFromFloat(source, destination, count, 8388608.0, 1.0, 0.0, 16777215.0);
}

int floatToS32(const float* source, int* destination, int count)
{
    // -2147483648 itself is in range: the 32-bit clamp is not symmetric.
    return convertFromFloat(source, destination, count, 2147483648.0, 0.0, -2147483648.0, 2147483647.0);
}

int s8ToFloat(const int* source, float* destination, int count)
{
    return convertToFloat(source, destination, count, 24, 0);
}

int u8ToFloat(const int* source, float* destination, int count)
{
    return convertToFloat(source, destination, count, 24, 128u);
}

int s16ToFloat(const int* source, float* destination, int count)
{
    return convertToFloat(source, destination, count, 16, 0);
}

int u16ToFloat(const int* source, float* destination, int count)
{
    return convertToFloat(source, destination, count, 16, 32768u);
}

int s24ToFloat(const int* source, float* destination, int count)
{
    return convertToFloat(source, destination, count, 8, 0);
}

int u24ToFloat(const int* source, float* destination, int count)
{
    return convertToFloat(source, destination, count, 8, 8388608u);
}

int s32ToFloat(const int* source, float* destination, int count)
{
    return convertToFloat(source, destination, count, 0, 0);
}

int u32ToFloat(const int* source, float* destination, int count)
{
    return convertToFloat(source, destination, count, 0, 2147483648u);
}

int packBytes8(const int* source, void* destination, int length)
{
    return pack(source, destination, length, 1, true);
}

int packBytes16(const int* source, void* destination, int length, bool littleEndian)
{
    return pack(source, destination, length, 2, littleEndian);
}

int packBytes24(const int* source, void* destination, int length)
{
    return pack(source, destination, length, 3, true);
}

int packBytes32(const int* source, void* destination, int length, bool littleEndian)
{
    return pack(source, destination, length, 4, littleEndian);
}

int unpackBytes8(const void* source, int* destination, int count)
{
    return unpack(source, destination, count, 1, true);
}

int unpackBytes16(const void* source, int* destination, int count, bool littleEndian)
{
    return unpack(source, destination, count, 2, littleEndian);
}

int unpackBytes24(const void* source, int* destination, int count, bool littleEndian)
{
    return unpack(source, destination, count, 3, littleEndian);
}

int unpackBytes32(const void* source, int* destination, int count, bool littleEndian)
{
    return unpack(source, destination, count, 4, littleEndian);
}

int bytes16ToFloat(const void* source, float* destination, int count, bool littleEndian)
{
    const unsigned char* in = static_cast<const unsigned char*>(source);
    for (int i = 0; i < count; ++i)
        destination[i] = float(qint16(quint16(ByteFields::read(in + 2 * i, 2, littleEndian))) / 32768.0);
    return 0;
}

int bytes24ToFloat(const void* source, float* destination, int count, bool littleEndian)
{
    const unsigned char* in = static_cast<const unsigned char*>(source);
    for (int i = 0; i < count; ++i)
        destination[i] = float(double(qint32(ByteFields::read(in + 3 * i, 3, littleEndian) << 8)) / 2147483648.0);
    return 0;
}

int bytes32ToFloat(const void* source, float* destination, int count, bool littleEndian)
{
    const unsigned char* in = static_cast<const unsigned char*>(source);
    for (int i = 0; i < count; ++i)
        destination[i] = float(double(qint32(ByteFields::read(in + 4 * i, 4, littleEndian))) / 2147483648.0);
    return 0;
}

int floatToFloat(const void* source, float* destination, int count, bool)
{
    // Copies count floats byte for byte; a count of 0 or less copies nothing.
    if (count > 0)
        std::memcpy(destination, source, size_t(count) * sizeof(float));
    return 0;
}

double extendedToDouble(const void* bytes)
{
    const unsigned char* b = static_cast<const unsigned char*>(bytes);
    // The top bit of the first byte is the sign; the other 15 bits form the exponent, biased by
    // 16383.
    const int exponent = ((b[0] & 0x7F) << 8) | b[1];
    const quint32 high = ByteFields::read(b + 2, 4, false);
    const quint32 low = ByteFields::read(b + 6, 4, false);
    double magnitude;
    // An all-zero exponent and mantissa is zero; the largest exponent gives infinity whatever the
    // mantissa holds.
    if (exponent == 0 && high == 0 && low == 0)
        magnitude = 0.0;
    else if (exponent == 0x7FFF)
        magnitude = HUGE_VAL;
    else
        magnitude = std::ldexp(double(high), exponent - 16383 - 31) + std::ldexp(double(low), exponent - 16383 - 63);
    return (b[0] & 0x80) ? -magnitude : magnitude;
}

} // namespace QMMultiMedia
