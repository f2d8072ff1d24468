/*
 * Writes and reads a "levl" peak-envelope chunk. The chunk holds the identifier, nine
 * little-endian 32-bit header fields starting with the chunk size, a 28-byte time stamp and
 * reserved bytes, then min/max peak pairs scaled to 8 or 16 bits. save and load open the file and
 * delegate to writeTo and readFrom; readFrom expects the stream to be past the identifier and
 * chunk size.
 */
#include "QMMultiMedia/_KelAudio/Common/EBUEnvelope.h"

#include "MTools/Base64.h"
#include "MTools/TimeStamp.h"
#include "QMMultiMedia/_KelAudio/Common/AudioFilesLogging.h"
#include "QMMultiMedia/_KelAudio/Common/AudioIO.h"
#include "QMMultiMedia/_KelAudio/Common/ByteFields.h"
#include "QMMultiMedia/_KelAudio/Common/SampleConversion.h"

#include <QFile>

#include <cmath>

namespace QMMultiMedia {

namespace {

// Width in bytes of the time-stamp field.
const int TimeStampWidth = 28;

// A magnitude in 0..1 times the scale, truncated.
int scaled(float value, float scale)
{
    const float magnitude = std::fabs(value);
    if (!(magnitude > 0.0f))
        return 0;
    return int(std::min(magnitude, 1.0f) * scale);
}

} // namespace

EBUEnvelope::EBUEnvelope()
{
    setTimeStamp(QString());
}

EBUEnvelope::~EBUEnvelope() = default;

// Cuts the text to 28 characters or pads it with spaces: "abc" becomes "abc" followed by 25
// spaces.
void EBUEnvelope::setTimeStamp(const QString& text)
{
    m_timeStamp = text.left(TimeStampWidth).leftJustified(TimeStampWidth, ' ');
}

void EBUEnvelope::writeTo(FILE* stream, PeakVector& peaks, const int& format)
{
    if (format != 1 && format != 2) {
        std::fprintf(stderr, "Unknown envelopes creation format\n");
        return;
    }
    // Any format other than 1 or 2 returns before anything is written.
    const int bytes = valueBytes(format);
    m_version = 0;
    m_numPeakFrames = peaks.numberOfPeaks();
    m_peakChannels = peaks.numberOfChannels();
    m_format = format;
    m_pointsPerValue = 2;
    m_offsetToPeaks = HeaderSize;
    // With 2-byte values, 2 channels and 100 frames, this gives 120 + 800 = 920.
    m_chunkSize = qint32(120 + 2LL * bytes * m_peakChannels * m_numPeakFrames);

    // The written stamp is the current time padded with NUL bytes; m_timeStamp is neither used nor
    // updated here.
    QByteArray stamp = MTools::currentTimeStamp().toLatin1().left(TimeStampWidth);
    stamp.append(QByteArray(TimeStampWidth - stamp.size(), '\0'));
    const quint32 header[] = {quint32(m_chunkSize),   quint32(m_version),      quint32(m_format),
                              quint32(m_pointsPerValue), quint32(m_blockSize),  quint32(m_peakChannels),
                              quint32(m_numPeakFrames),  quint32(m_posPeakOfPeaks), quint32(m_offsetToPeaks)};
    // Each write runs only if all earlier ones succeeded, so the first failure abandons the chunk
    // before any peak data.
    bool written = stream && std::fwrite("levl", 1, 4, stream) == 4;
    for (quint32 value : header)
        written = written && writeUInt32(value, stream, false) == 1;
    written = written && std::fwrite(stamp.constData(), 1, TimeStampWidth, stream) == size_t(TimeStampWidth)
              && std::fwrite(m_reserved, 1, sizeof m_reserved, stream) == sizeof m_reserved;
    if (!written) {
        std::fprintf(stderr, "EBUEnvelope::save: header writing error\n");
        return;
    }

    // Full scale is 65535 for format 2 and 255 for format 1.
    const float scale = format == 2 ? 65535.0f : 255.0f;
    int values[WriteBlock];
    unsigned char packed[WriteBlock * 2];
    int count = 0;
    // Packs the buffered values and writes them. A failed write is reported, but the loop goes on,
    // and the count is reset either way.
    auto flush = [&]() {
        const int length = count * bytes;
        if (format == 2)
            packBytes16(values, packed, length, true);
        else
            packBytes8(values, packed, length);
        if (std::fwrite(packed, 1, size_t(length), stream) != size_t(length))
            std::fprintf(stderr, "EBUEnvelope::save: error while writing the peak data\n");
        count = 0;
    };
    for (int i = 0; i < m_numPeakFrames; ++i) {
        for (int k = 0; k < m_peakChannels; ++k) {
            // The growing access serves the first channels only; the rest
            // are written as silence.
            const PeakPair pair = k < PeakVector::MaxChannels ? peaks.peakAt(i, k) : PeakPair(0.0f, 0.0f);
            values[count++] = scaled(pair.first, scale);
            values[count++] = scaled(pair.second, scale);
            if (count == WriteBlock)
                flush();
        }
    }
    // Writes the last, partial block.
    if (count > 0)
        flush();
}

// The stream is closed after writeTo, whether or not the writes succeeded.
void EBUEnvelope::save(const QString& path, PeakVector& peaks, int format)
{
    FILE* stream = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!stream) {
        std::fprintf(stderr, "EBUEnvelope::save: file create error\n");
        return;
    }
    writeTo(stream, peaks, format);
    std::fclose(stream);
}

void EBUEnvelope::readFrom(FILE* stream)
{
    // The array starts zeroed, so a short read leaves the missing fields at 0.
    unsigned char header[HeaderSize - 8] = {};
    const size_t got = stream ? std::fread(header, 1, sizeof header, stream) : 0;
    qint32* const fields[] = {&m_version,      &m_format,        &m_pointsPerValue,
                              &m_blockSize,    &m_peakChannels,  &m_numPeakFrames,
                              &m_posPeakOfPeaks, &m_offsetToPeaks};
    // The eight fields after the chunk size are decoded little-endian, 32 bytes in all.
    for (int i = 0; i < 8; ++i)
        *fields[i] = qint32(ByteFields::read(header + 4 * i, 4, true));
    // The stamp is taken only when all 28 of its bytes were read; otherwise the previous stamp
    // stays.
    if (got >= 32 + size_t(TimeStampWidth))
        setTimeStamp(MTools::stringFromBytes(reinterpret_cast<const char*>(header + 32), TimeStampWidth));
}

void EBUEnvelope::load(const QString& path)
{
    FILE* stream = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!stream) {
        std::fprintf(stderr, "EBUEnvelope:load: file open error\n");
        return;
    }
    char identifier[4];
    // The identifier's value is not checked. The chunk size is read only when the identifier's 4
    // bytes were read, but readFrom runs either way.
    if (std::fread(identifier, 1, 4, stream) == 4)
        m_chunkSize = qint32(readUInt32(stream, false));
    readFrom(stream);
    std::fclose(stream);
}

// Writes to lcAudioFiles at debug level; the time stamp is printed unquoted.
void EBUEnvelope::print() const
{
    qCDebug(lcAudioFiles) << "----- EBU Envelope Begin ------";
    qCDebug(lcAudioFiles) << "Version = " << m_version;
    qCDebug(lcAudioFiles) << "Format = " << m_format;
    qCDebug(lcAudioFiles) << "PointsPerValue = " << m_pointsPerValue;
    qCDebug(lcAudioFiles) << "BlockSize = " << m_blockSize;
    qCDebug(lcAudioFiles) << "PeakChannels = " << m_peakChannels;
    qCDebug(lcAudioFiles) << "NumPeakFrames = " << m_numPeakFrames;
    qCDebug(lcAudioFiles) << "PosPeakOfPeaks = " << m_posPeakOfPeaks;
    qCDebug(lcAudioFiles) << "OffsetToPeaks = " << m_offsetToPeaks;
    qCDebug(lcAudioFiles) << "ChunkSize = " << m_chunkSize;
    qCDebug(lcAudioFiles).noquote() << "TimeStamp = " << m_timeStamp;
    qCDebug(lcAudioFiles) << "----- EBU Envelope End ------";
}

} // namespace QMMultiMedia
