#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace QMMultiMedia {

// The Broadcast Wave extension chunk ("bext", version 1 with the UMID) and
// the production conventions of new recordings: originator, origination
// date and time, a description of key=value lines and the coding history.
// Texts are written as Latin-1, "?" standing for other characters, so what
// is written reads back unchanged.
class EBUInfo
{
public:
    // Body size without the coding history.
    static const int FixedSize = 602;

    EBUInfo();
    // Time reference halves and the production frame rate; the description
    // holds the speed line.
    EBUInfo(quint32 timeReferenceLow, quint32 timeReferenceHigh, float fps);
    // Copying leaves chunkSize out.
    EBUInfo(const EBUInfo& other);
    EBUInfo& operator=(const EBUInfo& other);
    virtual ~EBUInfo();

    // Text setters pad with NULs to the field's width; longer texts are kept
    // whole and cut only when written.
    void setDescription(const QString& text);
    void setOriginator(const QString& text);
    void setOriginatorReference(const QString& text);
    void setOriginationDate(const QString& text);
    void setOriginationTime(const QString& text);
    void setTimeReferenceLow(quint32 value) { m_timeReferenceLow = value; }
    void setTimeReferenceHigh(quint32 value) { m_timeReferenceHigh = value; }
    void setTimeReference(const quint64& value);
    void setVersion(int version) { m_version = version; }
    // Indexes outside 0..63 change nothing.
    void setUmidByte(int index, int value);
    void setChunkSize(int size) { m_chunkSize = size; }
    void setCodingHistory(const QString& text) { m_codingHistory = text; }

    QString description() const { return m_description; }
    QString originator() const { return m_originator; }
    QString originatorReference() const { return m_originatorReference; }
    QString originationDate() const { return m_originationDate; }
    QString originationTime() const { return m_originationTime; }
    QString codingHistory() const { return m_codingHistory; }
    quint32 timeReferenceLow() const { return m_timeReferenceLow; }
    quint32 timeReferenceHigh() const { return m_timeReferenceHigh; }
    quint64 timeReference() const { return (quint64(m_timeReferenceHigh) << 32) | m_timeReferenceLow; }
    int version() const { return m_version; }
    // 0 for indexes outside 0..63.
    int umidByte(int index) const;
    unsigned char* umidBytes() { return m_umid; }
    unsigned char* reservedBytes() { return m_reserved; }
    float fps() const { return m_fps; }
    int chunkSize() const { return m_chunkSize; }
    // The chunk size written: the fixed part and the coding history.
    int size() const;

    // The whole chunk, header included; false at the first failed write.
    bool writeTo(FILE* stream) const;
    // Reads a body of chunkSize bytes whose header the caller has read.
    // Fields that do not fit in the chunk or the file keep their values; the
    // stream is left after the chunk (or at the end of the file).
    void readFrom(FILE* stream);
    // A file holding this one chunk.
    void save(const QString& path) const;
    void load(const QString& path);

    // What every new recording gets: originator, reference, version 1, the
    // current date and time, the description and a coding-history line.
    void setNewRecordingDefaults(const QString& path, int sampleRate, int bitsPerSample, int channels);
    void buildDescription(const QString& path);
    // Appends "A=PCM,F=<rate>,W=<bits>,M=<mode>,T=" and CR LF.
    void appendCodingHistory(int sampleRate, int bitsPerSample, int channels);

    QString scene() const { return QString(); }
    QString take() const { return QString(); }
    QString userBits() const { return QString(); }
    // Eight lines of eight hexadecimal bytes.
    QString umidText() const;
    void print() const;

private:
    QString m_description;
    QString m_originator;
    QString m_originatorReference;
    QString m_originationDate;
    QString m_originationTime;
    quint32 m_timeReferenceLow = 0;
    quint32 m_timeReferenceHigh = 0;
    qint32 m_version = 0;
    unsigned char m_umid[64];
    unsigned char m_reserved[190];
    QString m_codingHistory;
    qint32 m_chunkSize = 0;
    float m_fps = -1.0f;
};

} // namespace QMMultiMedia
