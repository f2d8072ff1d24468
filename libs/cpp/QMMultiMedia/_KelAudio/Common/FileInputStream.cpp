// The file input's raw stream: chunk headers, words, positions and seeks.
#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

#include <algorithm>
#include <cstdio>

namespace QMMultiMedia {

// Returns -1 without a stream, 0 on a short read and 1 on success; swap reverses the four size
// bytes of the header in place.
int FileInput::readChunkHeader(char header[8], bool swap)
{
    if (!m_stream)
        return -1;
    if (std::fread(header, 1, 8, m_stream) != 8)
        return 0;
    if (swap) {
        std::swap(header[4], header[7]);
        std::swap(header[5], header[6]);
    }
    return 1;
}

int FileInput::readWord(char destination[4])
{
    if (!m_stream)
        return -1;
    return std::fread(destination, 1, 4, m_stream) == 4 ? 1 : 0;
}

qint64 FileInput::streamPosition() const
{
    return m_stream ? qint64(ftello(m_stream)) : -1;
}

// Finds the length by seeking to the end and back, so the position is unchanged; -1 when there is
// no stream or the position or end seek fails.
qint64 FileInput::streamLength() const
{
    if (!m_stream)
        return -1;
    const qint64 here = ftello(m_stream);
    if (here < 0 || fseeko(m_stream, 0, SEEK_END) != 0)
        return -1;
    const qint64 length = ftello(m_stream);
    fseeko(m_stream, here, SEEK_SET);
    return length;
}

int FileInput::seekByte(int position)
{
    if (!m_stream)
        return -1;
    return seekData(position);
}

// Positions are counted from firstAudioByte, so offset 0 is the first audio byte; fseeko's result
// is returned as is.
int FileInput::seekData(qint64 position)
{
    if (!m_stream)
        return -1;
    // Before the first audio byte lie the container's own fields.
    if (position < 0)
        return -1;
    return fseeko(m_stream, off_t(firstAudioByte() + position), SEEK_SET);
}

int FileInput::rewind()
{
    return seekByte(0);
}

int FileInput::tellByte()
{
    if (!m_stream)
        return -1;
    // Counted from the first audio byte, while position() below gives the absolute file offset.
    return int(qint64(ftello(m_stream)) - firstAudioByte());
}

int FileInput::position()
{
    return m_stream ? int(ftello(m_stream)) : -1;
}

int FileInput::flush()
{
    return m_stream ? std::fflush(m_stream) : -1;
}

// m_stream is cleared before fclose, so every later call sees no stream even if closing fails.
int FileInput::close()
{
    if (!m_stream)
        return 0;
    FILE* stream = m_stream;
    m_stream = nullptr;
    return std::fclose(stream);
}

FILE* FileInput::file()
{
    return m_stream;
}

} // namespace QMMultiMedia
