#pragma once

#include <QtGlobal>

// Unsigned fields of 1 to 4 bytes in either byte order, shared by the stream
// readers and writers and the sample packers.
namespace QMMultiMedia {
namespace ByteFields {

inline quint32 read(const unsigned char* bytes, int width, bool littleEndian)
{
    quint32 value = 0;
    for (int b = 0; b < width; ++b)
        value |= quint32(bytes[b]) << (8 * (littleEndian ? b : width - 1 - b));
    return value;
}

inline void write(quint32 value, unsigned char* bytes, int width, bool littleEndian)
{
    for (int b = 0; b < width; ++b)
        bytes[b] = static_cast<unsigned char>(value >> (8 * (littleEndian ? b : width - 1 - b)));
}

} // namespace ByteFields
} // namespace QMMultiMedia
