/*
 * Reads an AIFF file's header to learn where its audio lies and in what format. open clears the
 * file record, opens the stream and calls parse. parse walks the FORM chunk list: COMM fills
 * settings() and a frame count, SSND fills the data offset and size, and COMT fills the comment.
 * Each body is read through a ChunkReader, and the walk then seeks past the padded body, never
 * beyond the file's end. If parse fails, the stream is dropped; if it succeeds, the stream is
 * rewound. The final sample count is fixed only after the walk, from the audio actually present.
 */
#include "QMMultiMedia/_KelAudio/Common/AiffInput.h"

#include "MTools/Base64.h"
#include "QMMultiMedia/_KelAudio/Common/ByteFields.h"
#include "QMMultiMedia/_KelAudio/Common/ChunkReader.h"
#include "QMMultiMedia/_KelAudio/Common/SampleConversion.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace QMMultiMedia {

namespace {

// Upper bound, in Hz, of the rates parse accepts.
const double HighestRate = 768000.0;

// Decodes a big-endian unsigned field of width bytes at offset; the callers only pass bytes that a
// successful take has filled that far.
quint32 field(const QByteArray& bytes, int offset, int width)
{
    return ByteFields::read(reinterpret_cast<const unsigned char*>(bytes.constData()) + offset, width, false);
}

bool supportedBits(int bits)
{
    return bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

AiffInput::AiffInput() = default;
AiffInput::~AiffInput() = default;

const char* AiffInput::className() const
{
    return "AiffInput";
}

const char* AiffInput::extensions()
{
    return "aif aiff";
}

quint16 AiffInput::fileSampleFormat()
{
    switch (settings().bitsPerSample()) {
    case 8:
        return Settings::FormatS8;
    case 16:
        return Settings::FormatS16BE;
    case 24:
        return Settings::FormatS24BE;
    default:
        return Settings::FormatQuery;
    }
}

// The record is cleared first so that a failed or repeated open keeps nothing from an earlier
// file.
bool AiffInput::open(const char* path)
{
    m_fileInfo.setDataOffset(0);
    m_fileInfo.setDataSize(0);
    m_fileInfo.setComment(QString());
    m_stream = path ? std::fopen(path, "rb") : nullptr;
    if (!m_stream)
        return false;
    if (!parse()) {
        dropStream();
        return false;
    }
    // parse leaves the stream after the last chunk it visited, so it is rewound before success is
    // reported.
    rewind();
    return true;
}

bool AiffInput::parse()
{
    char header[8];
    char type[4];
    if (readChunkHeader(header, true) != 1 || std::memcmp(header, "FORM", 4) != 0)
        return false;
    if (readWord(type) != 1 || std::memcmp(type, "AIFF", 4) != 0)
        return false;

    const qint64 length = streamLength();
    // Re-reads the header array on each call, so after every readChunkHeader it gives the size of
    // the chunk just read. For FORM, a size of 1001 gives 1001 + 1 - 4 = 998 bytes of chunks after
    // the type word.
    auto sizeOf = [&header] { return ByteFields::read(reinterpret_cast<const unsigned char*>(header) + 4, 4, true); };
    // Counted as an unsigned 32-bit number: chunks that overrun the FORM
    // size make the walk go on to the end of the file.
    quint32 remaining = quint32(qint64(sizeOf()) + (sizeOf() & 1) - 4);
    bool haveFormat = false;
    bool haveSound = false;
    // Set to false when the file ends while more chunk headers are still expected.
    bool walkEnded = true;
    // Frame count from COMM, kept for the final sample count when the walk is cut short.
    quint64 framesOfFormat = 0;
    // Only a remainder larger than one 8-byte chunk header can hold another chunk.
    while (remaining > 8) {
        if (readChunkHeader(header, true) != 1) {
            // The file ends inside the chunk list: what was found stands.
            walkEnded = false;
            break;
        }
        const qint64 size = sizeOf();
        const qint64 paddedSize = size + (size & 1);
        // The header and padded body are subtracted: a remainder of 998 and an 18-byte COMM leave
        // 972.
        remaining = quint32(qint64(remaining) - 8 - paddedSize);
        // The body start is kept so the seek at the end of the loop lands after the chunk, however
        // much of it the branch read.
        const qint64 bodyStart = streamPosition();
        ChunkReader body(m_stream, size);
        QByteArray bytes;
        if (std::memcmp(header, "COMM", 4) == 0) {
            // COMM must hold 18 bytes: channels (2), frames (4), bits (2) and the 10-byte extended
            // rate at offset 8. A shorter body fails the open.
            if (!body.take(18, bytes))
                return false;
            const int channels = int(field(bytes, 0, 2));
            framesOfFormat = field(bytes, 2, 4);
            settings().setChannels(channels);
            settings().setBitsPerSample(int(field(bytes, 6, 2)));
            // fileSampleFormat reads the bit count set on the line above, so this order matters.
            settings().setFormat(fileSampleFormat());
            const double rate = extendedToDouble(bytes.constData() + 8);
            // Not a number, infinity and rates below 1 Hz or above any
            // real converter describe no playable audio.
            if (!(rate >= 1.0 && rate <= HighestRate))
                return false;
            // The rate is truncated: 44100.7 becomes 44100.
            settings().setSampleRate(int(rate));
            // A provisional count, replaced after the walk.
            m_fileInfo.setNumberOfSamples(framesOfFormat * quint64(channels));
            haveFormat = true;
        } else if (std::memcmp(header, "SSND", 4) == 0) {
            // The sound must start inside the chunk and the file.
            const qint64 present = body.remaining();
            // present is measured before the offset and block-size words are taken, so it still
            // counts their 8 bytes.
            if (!body.take(8, bytes))
                return false;
            const qint64 offset = field(bytes, 0, 4);
            // With present 1000, an offset of 992 is accepted (no audio left) and 993 is refused.
            if (offset > present - 8)
                return false;
            const qint64 firstSound = bodyStart + 8 + offset;
            m_fileInfo.setDataOffset(quint64(firstSound - 4));
            // A cut recording keeps the audio it holds.
            m_fileInfo.setDataSize(quint64(present - 8 - offset));
            haveSound = true;
        } else if (std::memcmp(header, "COMT", 4) == 0) {
            // Following the AIFF comment layout, a nonzero comment count is needed; then the first
            // comment's time stamp and marker (6 bytes) are skipped and its 2-byte text length is
            // read.
            if (body.take(2, bytes) && field(bytes, 0, 2) != 0 && body.take(6, bytes) && body.take(2, bytes)) {
                // The text length is clipped to what the chunk still holds inside the file.
                const qint64 textLength = std::min<qint64>(field(bytes, 0, 2), body.remaining());
                if (textLength > 0 && body.take(textLength, bytes))
                    m_fileInfo.setComment(MTools::stringFromBytes(bytes.constData(), bytes.size()));
            }
        }
        // Seeks to the padded end of the body, clamped to the file length. This skips unread bytes
        // and the pad byte; a failed seek fails the open.
        if (fseeko(m_stream, std::min(bodyStart + paddedSize, length), SEEK_SET) != 0)
            return false;
    }

    const int bits = settings().bitsPerSample();
    if (!haveFormat || !haveSound || !supportedBits(bits) || settings().channels() == 0)
        return false;
    // bits is 8, 16, 24 or 32 here, so the divisor is at least 1: 1000 data bytes at 16 bits give
    // 500 samples.
    const quint64 present = dataSize() / quint64(bits / 8);
    // An unfinished walk keeps the count of the format chunk, but never
    // more than the audio present.
    m_fileInfo.setNumberOfSamples(walkEnded ? present
                                            : std::min(present, framesOfFormat * quint64(settings().channels())));
    return true;
}

} // namespace QMMultiMedia
