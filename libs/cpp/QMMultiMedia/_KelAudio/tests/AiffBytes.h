#pragma once

// AIFF files built byte by byte (big-endian fields, odd chunks padded), so
// that tests can state every field, including the wrong ones.
#include <QByteArray>
#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace AiffBytes {

inline QByteArray be(quint64 value, int width)
{
    QByteArray bytes(width, '\0');
    for (int b = 0; b < width; ++b)
        bytes[width - 1 - b] = char((value >> (8 * b)) & 0xFF);
    return bytes;
}

// An IEEE 754 80-bit extended number, most significant byte first, with
// NaN and the infinities.
inline QByteArray extended(double value)
{
    quint16 signAndExponent = std::signbit(value) ? 0x8000 : 0;
    quint64 mantissa = 0;
    if (std::isnan(value)) {
        signAndExponent |= 0x7FFF;
        mantissa = 0xC000000000000000ull;
    } else if (std::isinf(value)) {
        signAndExponent |= 0x7FFF;
        mantissa = 0x8000000000000000ull;
    } else if (value != 0.0) {
        int exponent = 0;
        const double fraction = std::frexp(std::fabs(value), &exponent); // 0.5 <= fraction < 1
        signAndExponent |= quint16(16383 + exponent - 1);
        mantissa = quint64(std::ldexp(fraction, 64));
    }
    return be(signAndExponent, 2) + be(mantissa, 8);
}

// A chunk: identifier, size (the body's unless given) and body, padded to
// even length.
inline QByteArray chunk(const char* id, const QByteArray& body, qint64 size = -1)
{
    QByteArray bytes(id, 4);
    bytes += be(quint32(size < 0 ? body.size() : size), 4);
    bytes += body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

inline QByteArray comm(int channels, quint32 frames, int bits, double rate)
{
    return chunk("COMM", be(quint16(channels), 2) + be(frames, 4) + be(quint16(bits), 2) + extended(rate));
}

inline QByteArray ssnd(const QByteArray& sound, quint32 offset = 0)
{
    return chunk("SSND", be(offset, 4) + be(0, 4) + QByteArray(int(offset), '\x55') + sound);
}

// A comment chunk with one comment (or none).
inline QByteArray comt(const QByteArray& text, int count = 1)
{
    QByteArray body = be(quint16(count), 2);
    if (count > 0)
        body += be(0x12345678, 4) + be(0, 2) + be(quint16(text.size()), 2) + text;
    return chunk("COMT", body);
}

// "FORM", its size (that of the chunks unless given), the form type and the
// chunks.
inline QByteArray form(const QByteArray& chunks, qint64 size = -1, const char* type = "AIFF")
{
    return QByteArray("FORM") + be(quint32(size < 0 ? chunks.size() + 4 : size), 4) + QByteArray(type, 4) + chunks;
}

// Big-endian samples of a given width from left-justified values.
inline QByteArray samples(const std::vector<int>& values, int bits)
{
    QByteArray bytes;
    for (int v : values)
        bytes += be(quint32(v) >> (32 - bits), bits / 8);
    return bytes;
}

} // namespace AiffBytes
