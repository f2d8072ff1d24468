#pragma once

// The bytes of written chunks: what a writer puts on a fresh stream, and
// little-endian fields within them.
#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

namespace ChunkBytes {

inline quint32 le(const QByteArray& bytes, int offset, int width)
{
    quint32 value = 0;
    for (int b = 0; b < width && offset + b < bytes.size(); ++b)
        value |= quint32(quint8(bytes.at(offset + b))) << (8 * b);
    return value;
}

// Everything a stream holds, from its start.
inline QByteArray allOf(FILE* stream)
{
    std::fflush(stream);
    std::rewind(stream);
    QByteArray bytes;
    char block[4096];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, stream)) > 0)
        bytes.append(block, int(got));
    return bytes;
}

template <typename Write>
QByteArray written(Write write)
{
    FILE* stream = std::tmpfile();
    write(stream);
    const QByteArray bytes = allOf(stream);
    std::fclose(stream);
    return bytes;
}

} // namespace ChunkBytes
