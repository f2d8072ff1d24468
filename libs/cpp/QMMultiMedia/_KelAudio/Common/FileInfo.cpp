/*
 * Constructs, copies and logs the file facts record. Copy construction copies every member, while
 * assignment copies the comment and the counts but keeps the target's own location.
 */
#include "QMMultiMedia/_KelAudio/Common/FileInfo.h"

#include "QMMultiMedia/_KelAudio/Common/AudioFilesLogging.h"

namespace QMMultiMedia {

FileInfo::FileInfo() : m_url(QString()) {}

// The defaulted copy constructor copies the URL too, unlike operator= below.
FileInfo::FileInfo(const FileInfo& other) = default;

// Plain member copies, so self-assignment needs no check.
FileInfo& FileInfo::operator=(const FileInfo& other)
{
    m_comment = other.m_comment;
    m_dataOffset = other.m_dataOffset;
    m_numberOfSamples = other.m_numberOfSamples;
    m_fileSize = other.m_fileSize;
    m_dataSize = other.m_dataSize;
    m_sizeOffset = other.m_sizeOffset;
    m_compression = other.m_compression;
    return *this;
}

FileInfo::~FileInfo() = default;

// Logs the location, comment and every count through the audio files category.
void FileInfo::print() const
{
    qCDebug(lcAudioFiles) << "----- File Info Begin ------";
    qCDebug(lcAudioFiles) << "URI Path = " << m_url;
    qCDebug(lcAudioFiles).noquote() << "Comment = " << m_comment;
    qCDebug(lcAudioFiles) << "Data Offset = " << m_dataOffset;
    qCDebug(lcAudioFiles) << "Number Of Samples = " << m_numberOfSamples;
    qCDebug(lcAudioFiles) << "File Size = " << m_fileSize;
    qCDebug(lcAudioFiles) << "Data Size = " << m_dataSize;
    qCDebug(lcAudioFiles) << "Size Offset = " << m_sizeOffset;
    qCDebug(lcAudioFiles) << "Compression = " << m_compression;
    qCDebug(lcAudioFiles) << "----- File Info End ------";
}

} // namespace QMMultiMedia
