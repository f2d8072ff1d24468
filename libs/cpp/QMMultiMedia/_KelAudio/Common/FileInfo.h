#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>

namespace QMMultiMedia {

// What an input or output knows about the file it works on: its location,
// its comment and the byte and sample counts found while parsing or kept up
// to date while writing.
class FileInfo
{
public:
    FileInfo();
    FileInfo(const FileInfo& other);
    // Copies the comment and the counts; the location stays as it was.
    FileInfo& operator=(const FileInfo& other);
    virtual ~FileInfo();

    void setUrl(const QUrl& url) { m_url = url; }
    void setComment(const QString& comment) { m_comment = comment; }
    void setDataOffset(quint64 value) { m_dataOffset = value; }
    void setNumberOfSamples(quint64 value) { m_numberOfSamples = value; }
    void setFileSize(quint64 value) { m_fileSize = value; }
    void setDataSize(quint64 value) { m_dataSize = value; }
    void setSizeOffset(quint64 value) { m_sizeOffset = value; }
    void setCompression(quint64 value) { m_compression = value; }

    const QUrl& url() const { return m_url; }
    QString& comment() { return m_comment; }
    const QString& comment() const { return m_comment; }
    // Position of the size field in front of the audio data.
    quint64 dataOffset() const { return m_dataOffset; }
    // Samples of all channels.
    quint64 numberOfSamples() const { return m_numberOfSamples; }
    quint64 fileSize() const { return m_fileSize; }
    quint64 dataSize() const { return m_dataSize; }
    // Position of the container's size field, patched at close.
    quint64 sizeOffset() const { return m_sizeOffset; }
    quint64 compression() const { return m_compression; }

    void print() const;

private:
    QUrl m_url;
    QString m_comment;
    quint64 m_dataOffset = 0;
    quint64 m_numberOfSamples = 0;
    quint64 m_fileSize = 0;
    quint64 m_dataSize = 0;
    quint64 m_sizeOffset = 0;
    quint64 m_compression = 0;
};

} // namespace QMMultiMedia
