#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

namespace QMMultiMedia {

// The bytes a chunk body of the given size takes in the file: a body of odd
// size is followed by one pad byte. Sizes are widened to 64 bits first, so
// the largest 32-bit size field does not wrap.
inline qint64 evenUp(qint64 size)
{
    return size + (size & 1);
}

// Reads the body of one chunk from a stream without trusting its size: a
// field is read only when it lies inside both the chunk and the file.
class ChunkReader
{
public:
    // The body starts at the stream's position; a negative size counts as 0.
    ChunkReader(FILE* stream, qint64 size);

    // Bytes of the body still to read (inside the file).
    qint64 remaining() const { return m_remaining; }
    // Reads count bytes; false (and nothing more to read) when they do not fit.
    bool take(qint64 count, QByteArray& bytes);
    // Reads what is left of the body; false when nothing is.
    bool takeRest(QByteArray& bytes);
    // Moves the stream to the end of the body, or of the file when that
    // comes first.
    void skipRest();

    // Bytes from the stream's position to the end of the file.
    static qint64 bytesLeft(FILE* stream);

private:
    FILE* m_stream;
    qint64 m_end;
    qint64 m_remaining;
};

} // namespace QMMultiMedia
