#include "QMMultiMedia/_KelAudio/Common/FileInfo.h"

#include <QDebug>

namespace QMMultiMedia {

FileInfo::FileInfo() : m_url(QString()) {}

FileInfo::FileInfo(const FileInfo& other) = default;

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

void FileInfo::print() const
{
    qDebug() << "----- File Info Begin ------";
    qDebug() << "URI Path = " << m_url;
    qDebug().noquote() << "Comment = " << m_comment;
    qDebug() << "Data Offset = " << m_dataOffset;
    qDebug() << "Number Of Samples = " << m_numberOfSamples;
    qDebug() << "File Size = " << m_fileSize;
    qDebug() << "Data Size = " << m_dataSize;
    qDebug() << "Size Offset = " << m_sizeOffset;
    qDebug() << "Compression = " << m_compression;
    qDebug() << "----- File Info End ------";
}

} // namespace QMMultiMedia
