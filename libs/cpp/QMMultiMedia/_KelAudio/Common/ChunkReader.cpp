/*
 * ChunkReader clamps a chunk's declared size to the bytes left in the file when it is constructed.
 * After any over-long or short read, it reports nothing more to read, so later takes fail.
 * skipRest seeks to the clamped end.
 */
#include "QMMultiMedia/_KelAudio/Common/ChunkReader.h"

#include <algorithm>

namespace QMMultiMedia {

ChunkReader::ChunkReader(FILE* stream, qint64 size) : m_stream(stream)
{
    const qint64 start = ftello(stream);
    // Declared size 100 with 40 bytes left in the file gives remaining 40 and an end at start +
    // 40.
    m_remaining = std::min(std::max<qint64>(size, 0), bytesLeft(stream));
    m_end = start + m_remaining;
}

// The stream is put back where it was; a failed tell or seek gives 0.
qint64 ChunkReader::bytesLeft(FILE* stream)
{
    const qint64 position = ftello(stream);
    if (position < 0 || fseeko(stream, 0, SEEK_END) != 0)
        return 0;
    const qint64 end = ftello(stream);
    fseeko(stream, position, SEEK_SET);
    return std::max<qint64>(end - position, 0);
}

bool ChunkReader::take(qint64 count, QByteArray& bytes)
{
    // Asking for more than remains also ends reading, so later calls fail.
    if (count < 0 || count > m_remaining) {
        m_remaining = 0;
        return false;
    }
    bytes.resize(int(count));
    const size_t got = std::fread(bytes.data(), 1, size_t(count), m_stream);
    m_remaining -= qint64(got);
    if (got != size_t(count)) {
        m_remaining = 0;
        return false;
    }
    return true;
}

bool ChunkReader::takeRest(QByteArray& bytes)
{
    return m_remaining > 0 && take(m_remaining, bytes);
}

void ChunkReader::skipRest()
{
    fseeko(m_stream, m_end, SEEK_SET);
    m_remaining = 0;
}

} // namespace QMMultiMedia
