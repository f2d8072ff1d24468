#include "QMMultiMedia/_KelAudio/Common/WaveInput.h"

#include "QMMultiMedia/_KelAudio/Common/ByteFields.h"
#include "QMMultiMedia/_KelAudio/Common/ChunkReader.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <climits>
#include <cstring>

namespace QMMultiMedia {

namespace {

quint32 sizeField(const char header[8])
{
    return ByteFields::read(reinterpret_cast<const unsigned char*>(header) + 4, 4, true);
}

bool isPrintable(unsigned char byte)
{
    return byte >= 0x20 && byte < 0x7F;
}

} // namespace

WaveInput::WaveInput() = default;
WaveInput::~WaveInput() = default;

const char* WaveInput::className() const
{
    return "WaveInput";
}

const char* WaveInput::extensions()
{
    return "wav wave bwf";
}

quint16 WaveInput::fileSampleFormat()
{
    const int bits = bitsPerSample();
    switch (settings().format()) {
    case 1:
        if (bits == 8)
            return Settings::FormatU8;
        if (bits == 16 || bits == 32)
            return Settings::FormatS16LE;
        if (bits == 24)
            return Settings::FormatS24LE;
        return Settings::FormatQuery;
    case 257: return Settings::FormatMuLaw;
    case 258: return Settings::FormatALaw;
    case 259: return Settings::FormatImaAdpcm;
    default: return Settings::FormatQuery;
    }
}

bool WaveInput::open(const char* path)
{
    m_fileInfo.setComment(QString());
    m_fileInfo.setDataOffset(0);
    m_fileInfo.setDataSize(0);
    m_fileInfo.setNumberOfSamples(0);
    settings().setFormat(0);
    m_envelopeChunkStart = -1;
    close();
    m_stream = path ? std::fopen(path, "rb") : nullptr;
    if (!m_stream)
        return false;

    char header[8];
    if (readChunkHeader(header, false) != 1 || std::memcmp(header, "RIFF", 4) != 0
        || readWord(m_typeWord) != 1 || std::memcmp(m_typeWord, "WAVE", 4) != 0) {
        dropStream();
        return false;
    }
    const quint32 riffSize = sizeField(header);
    // A recording that was never closed has no sizes yet: it runs to the
    // end of the file.
    const bool toEndOfFile = riffSize == 0;
    const qint64 length = streamLength();
    const qint64 declared = toEndOfFile ? length - 8 : evenUp(riffSize);
    m_fileInfo.setFileSize(quint64(std::max<qint64>(declared, 0)));
    // Without a valid fmt chunk the samples cannot be told apart.
    if (!walkChunks(declared - 4, toEndOfFile) || dataOffset() == 0 || settings().format() != 1
        || bytesPerSample() == 0) {
        dropStream();
        return false;
    }
    m_fileInfo.setNumberOfSamples(dataSize() / quint64(bytesPerSample()));
    settings().setFormat(fileSampleFormat());
    // The data end must be known here already for rewind to hold.
    m_dataEnd = firstAudioByte() + qint64(dataSize());
    rewind();
    return true;
}

bool WaveInput::walkChunks(qint64 remaining, bool toEndOfFile)
{
    const qint64 length = streamLength();
    char header[8];
    // The walk ends where the RIFF size or the file ends, whichever is first.
    remaining = std::min(remaining, length - streamPosition());
    while (remaining > 7) {
        if (readChunkHeader(header, false) != 1)
            return false;
        std::memcpy(m_chunkId, header, 4);
        m_chunkSize = sizeField(header);
        const qint64 start = streamPosition();
        const qint64 present = std::min<qint64>(m_chunkSize, length - start);
        qint64 end = std::min(start + evenUp(m_chunkSize), length);
        if (std::memcmp(m_chunkId, "LIST", 4) == 0) {
            if (!readList(present))
                return false;
        } else if (std::memcmp(m_chunkId, "fmt ", 4) == 0 && settings().format() == 0) {
            if (!readFormat(present))
                return false;
        } else if (std::memcmp(m_chunkId, "data", 4) == 0 && dataOffset() == 0) {
            readData(m_chunkSize, toEndOfFile);
            end = streamPosition();
        } else if (std::memcmp(m_chunkId, "bext", 4) == 0) {
            readBroadcastRecord(present);
            end = streamPosition();
        } else if (std::memcmp(m_chunkId, "levl", 4) == 0) {
            readEnvelopeHeader(present);
        }
        if (end < 0 || fseeko(m_stream, off_t(end), SEEK_SET) != 0)
            return false;
        remaining = std::min(remaining - 8 - evenUp(m_chunkSize), length - end);
    }
    return true;
}

bool WaveInput::readFormat(qint64 size)
{
    if (size < 16)
        return false;
    settings().setFormat(readUInt16(m_stream, false));
    const int channels = readUInt16(m_stream, false);
    settings().setChannels(channels);
    settings().setSampleRate(int(readUInt32(m_stream, false)));
    readUInt32(m_stream, false); // byte rate, follows from the rest
    readUInt16(m_stream, false); // block align, likewise
    const int bits = readUInt16(m_stream, false);
    settings().setBitsPerSample(bits);
    // Integer PCM of whole bytes only.
    return settings().format() == 1 && channels > 0 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

void WaveInput::readData(quint32 size, bool toEndOfFile)
{
    const qint64 first = streamPosition();
    const qint64 length = streamLength();
    qint64 bytes = qint64(size);
    // An unfinished recording's data chunk says 0 and holds the rest.
    if (toEndOfFile && bytes == 0)
        bytes = length - first;
    if (first + evenUp(bytes) > length) {
        // Cut short: the audio present is kept.
        bytes = length - first;
        fseeko(m_stream, 0, SEEK_END);
    } else {
        fseeko(m_stream, off_t(first + evenUp(bytes)), SEEK_SET);
    }
    m_fileInfo.setDataSize(quint64(std::max<qint64>(bytes, 0)));
    m_fileInfo.setDataOffset(quint64(first - 4));
}

bool WaveInput::readList(qint64 size)
{
    if (size < 4)
        return true;
    if (readWord(m_typeWord) != 1)
        return false;
    if (std::memcmp(m_typeWord, "INFO", 4) != 0)
        return true;
    qint64 left = size - 4;
    char header[8];
    while (left >= 8) {
        if (readChunkHeader(header, false) != 1)
            return false;
        const qint64 subSize = sizeField(header);
        const qint64 inside = left - 8;
        const bool isComment = std::memcmp(header, "ICMT", 4) == 0;
        qint64 consumed = 0;
        if (isComment) {
            // The text present in the list; a size beyond it is not believed.
            QByteArray text;
            ChunkReader body(m_stream, std::min(subSize, inside));
            if (!body.takeRest(text) && subSize > 0 && inside > 0)
                return false;
            consumed = text.size();
            const int end = text.indexOf('\0');
            m_fileInfo.setComment(QString::fromLatin1(end < 0 ? text : text.left(end)));
        }
        // A sub-chunk running past its list ends the list.
        if (subSize > inside)
            break;
        if (fseeko(m_stream, off_t(evenUp(subSize) - consumed), SEEK_CUR) != 0)
            return false;
        left -= 8 + evenUp(subSize);
    }
    return true;
}

void WaveInput::readBroadcastRecord(qint64 size)
{
    EBUInfo* record = new EBUInfo;
    m_ebuInfo = MTools::SharedHandle<EBUInfo>(record);
    record->setChunkSize(int(std::min<qint64>(size, INT_MAX)));
    const qint64 start = streamPosition();
    record->readFrom(m_stream);
    fseeko(m_stream, off_t(start + size), SEEK_SET);
    if ((size & 1) == 0)
        return;
    // RIFF pads an odd body, but some writers leave the pad out: the byte
    // after the body is a pad only when it is 0 and the next chunk's
    // identifier follows it.
    unsigned char next[5];
    const bool padded = std::fread(next, 1, 5, m_stream) == 5 && next[0] == 0 && isPrintable(next[1])
                        && isPrintable(next[2]) && isPrintable(next[3]) && isPrintable(next[4]);
    fseeko(m_stream, off_t(start + size + (padded ? 1 : 0)), SEEK_SET);
}

void WaveInput::readEnvelopeHeader(qint64 size)
{
    EBUEnvelope* envelope = new EBUEnvelope;
    m_envelope = MTools::SharedHandle<EBUEnvelope>(envelope);
    envelope->setChunkSize(int(evenUp(size)));
    m_envelopeChunkStart = streamPosition() - 8;
    envelope->readFrom(m_stream);
}

} // namespace QMMultiMedia
