// The file input's construction, opening and debug output. Its other jobs
// lie in the FileInput*.cpp files beside this one: stream access, samples,
// peaks, envelope files, the Broadcast Wave record, timecode texts (and the
// linear timecode), the temporary folder and the registry of inputs.
#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

#include "QMMultiMedia/_KelAudio/Common/AudioFilesLogging.h"
#include "QMMultiMedia/_KelAudio/Common/FileInputShared.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>

namespace QMMultiMedia {

namespace {

// A file shorter than this holds no audio worth opening.
const qint64 MinimumFileSize = 40;

} // namespace

// ---- BaseInput --------------------------------------------------------------

BaseInput::BaseInput() = default;
BaseInput::~BaseInput() = default;

const char* BaseInput::className() const
{
    return "BaseInput";
}

void BaseInput::print()
{
    qCDebug(lcAudioFiles) << "Name = " << className();
    settings().print();
}

quint16 BaseInput::fileSampleFormat()
{
    return quint16(settings().format());
}

// ---- FileInput: construction ----------------------------------------------------

FileInput::FileInput() : m_peakVector(new PeakVector)
{
    FileInputShared::registerInput(this);
}

FileInput::~FileInput()
{
    close();
    FileInputShared::unregisterInput(this);
}

const char* FileInput::className() const
{
    return "FileInput";
}

quint16 FileInput::fileSampleFormat()
{
    return BaseInput::fileSampleFormat();
}

const char* FileInput::extensions()
{
    return "";
}

// ---- Opening --------------------------------------------------------------------

bool FileInput::hasValidExtension(const char* path)
{
    const QByteArray name(path ? path : "");
    const QList<QByteArray> endings = QByteArray(extensions()).toLower().split(' ');
    for (const QByteArray& ending : endings) {
        if (name.endsWith(ending))
            return true;
    }
    return false;
}

bool FileInput::openFile(const char* path, bool skipExtensionCheck)
{
    if (!path || (!skipExtensionCheck && !hasValidExtension(path)))
        return false;
    const QFileInfo info(QFile::decodeName(path));
    if (!info.isFile() || info.size() < MinimumFileSize)
        return false;
    close();
    forgetFile();
    if (!open(path))
        return false;
    m_dataEnd = firstAudioByte() + qint64(dataSize());
    m_fileInfo.setUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    return true;
}

void FileInput::forgetFile()
{
    // What was learnt about the previous file does not describe the next.
    m_ebuInfo.release();
    m_envelope.release();
    m_ltcDecoder.release();
    m_peakVector.get()->clear();
    m_peakCache.clear();
    m_envelopeChunkStart = -1;
    m_dataEnd = 0;
    m_lastReadEnd = 0;
}

void FileInput::dropStream()
{
    if (m_stream)
        std::fclose(m_stream);
    m_stream = nullptr;
}

FileInfo* FileInput::fileInfo()
{
    return &m_fileInfo;
}

// ---- Debug output ---------------------------------------------------------------

void FileInput::print()
{
    qCDebug(lcAudioFiles) << "========== Input Info Begin =========";
    qCDebug(lcAudioFiles) << "File Pointer = " << static_cast<void*>(m_stream);
    BaseInput::print();
    m_fileInfo.print();
    if (!m_ebuInfo.isNull() && m_ebuInfo.get())
        m_ebuInfo.get()->print();
    if (!m_envelope.isNull() && m_envelope.get())
        m_envelope.get()->print();
    if (!m_ltcDecoder.isNull() && m_ltcDecoder.get())
        m_ltcDecoder.get()->print();
    qCDebug(lcAudioFiles) << "----------- TimeCode Begin ----------";
    qCDebug(lcAudioFiles) << "FPS=" << frameRate();
    qCDebug(lcAudioFiles).noquote() << "START=" + startTimecode();
    qCDebug(lcAudioFiles).noquote() << "END=" + endTimecode();
    qCDebug(lcAudioFiles).noquote() << "DURATION=" + durationTimecode();
    qCDebug(lcAudioFiles) << "----------- TimeCode End ----------";
    qCDebug(lcAudioFiles) << "========== Input Info End =========";
}

} // namespace QMMultiMedia
