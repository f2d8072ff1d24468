#pragma once

#include "QMMultiMedia/_KelAudio/Common/PeakVector.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace QMMultiMedia {

// The peak envelope chunk ("levl"): per block of samples and channel, the
// magnitudes of the two peaks as unsigned 8-bit (format 1) or 16-bit
// (format 2) values, behind a 128-byte header. Envelope files hold exactly
// one such chunk. Messages go to the standard error stream.
class EBUEnvelope
{
public:
    static const int HeaderSize = 128;
    // Peak values written per block of the stream.
    static const int WriteBlock = 2048;

    EBUEnvelope();
    EBUEnvelope(const EBUEnvelope& other) = default;
    EBUEnvelope& operator=(const EBUEnvelope& other) = default;
    virtual ~EBUEnvelope();

    void setVersion(int value) { m_version = value; }
    void setFormat(int value) { m_format = value; }
    void setPointsPerValue(int value) { m_pointsPerValue = value; }
    void setBlockSize(int value) { m_blockSize = value; }
    void setPeakChannels(int value) { m_peakChannels = value; }
    void setNumPeakFrames(int value) { m_numPeakFrames = value; }
    void setPosPeakOfPeaks(int value) { m_posPeakOfPeaks = value; }
    void setOffsetToPeaks(int value) { m_offsetToPeaks = value; }
    void setChunkSize(int value) { m_chunkSize = value; }
    // Keeps 28 characters, padding with blanks.
    void setTimeStamp(const QString& text);

    int version() const { return m_version; }
    int format() const { return m_format; }
    int pointsPerValue() const { return m_pointsPerValue; }
    int blockSize() const { return m_blockSize; }
    int peakChannels() const { return m_peakChannels; }
    int numPeakFrames() const { return m_numPeakFrames; }
    int posPeakOfPeaks() const { return m_posPeakOfPeaks; }
    int offsetToPeaks() const { return m_offsetToPeaks; }
    int chunkSize() const { return m_chunkSize; }
    QString timeStamp() const { return m_timeStamp; }

    // Bytes of one peak value in the given format.
    static int valueBytes(int format) { return format == 2 ? 2 : 1; }

    // Writes a whole chunk of the peaks (magnitudes clamped to 0..1). Only
    // formats 1 and 2 are written; any other gives a message and nothing.
    void writeTo(FILE* stream, PeakVector& peaks, const int& format);
    void save(const QString& path, PeakVector& peaks, int format);
    // Reads the header after the 8-byte chunk header; values the stream
    // lacks read as 0 and the time stamp stays as it was.
    void readFrom(FILE* stream);
    // Reads the header of an envelope file.
    void load(const QString& path);

    void print() const;

private:
    qint32 m_version = 0;
    qint32 m_format = 0;
    qint32 m_pointsPerValue = 0;
    qint32 m_blockSize = 0;
    qint32 m_peakChannels = 0;
    qint32 m_numPeakFrames = 0;
    qint32 m_posPeakOfPeaks = 0;
    qint32 m_offsetToPeaks = 0;
    qint32 m_chunkSize = 0;
    QString m_timeStamp;
    unsigned char m_reserved[60] = {};
};

} // namespace QMMultiMedia
