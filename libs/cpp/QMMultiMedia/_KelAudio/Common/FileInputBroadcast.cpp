// The file input's Broadcast Wave record and what it tells: frame rate, scene and take.
#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

#include <QFile>

namespace QMMultiMedia {

MTools::SharedHandle<EBUInfo> FileInput::ebuInfo()
{
    return m_ebuInfo;
}

void FileInput::saveEbuInfo(const char* path)
{
    if (!m_ebuInfo.isNull() && m_ebuInfo.get() && path)
        m_ebuInfo.get()->save(QFile::decodeName(path));
}

void FileInput::loadEbuInfo(const char* path)
{
    if (m_ebuInfo.isNull() || !m_ebuInfo.get())
        m_ebuInfo = MTools::SharedHandle<EBUInfo>(new EBUInfo);
    if (path)
        m_ebuInfo.get()->load(QFile::decodeName(path));
}

// These and the timecode texts ask the virtual fileInfo and ebuInfo, which a
// wrapping input hands on to the reader it wraps.
float FileInput::frameRate()
{
    MTools::SharedHandle<EBUInfo> record = ebuInfo();
    return record.isNull() || !record.get() ? 0.0f : record.get()->fps();
}

QString FileInput::scene()
{
    MTools::SharedHandle<EBUInfo> record = ebuInfo();
    return record.isNull() || !record.get() ? QString() : record.get()->scene();
}

QString FileInput::take()
{
    MTools::SharedHandle<EBUInfo> record = ebuInfo();
    return record.isNull() || !record.get() ? QString() : record.get()->take();
}

} // namespace QMMultiMedia
