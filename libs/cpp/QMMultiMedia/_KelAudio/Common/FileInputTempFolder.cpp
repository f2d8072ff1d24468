// The folder of envelope files and audio scratch files.
#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

#include "QMMultiMedia/_KelAudio/Common/FileInputShared.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

namespace QMMultiMedia {

namespace {

QString& tempFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void FileInput::setTempDir(const QString& folder)
{
    tempFolder() = folder;
}

// A folder set through setTempDir wins; otherwise the per-user cache location is used, remembered
// only once its folder exists, and returned even when making it failed.
QString FileInput::tempDir()
{
    if (tempFolder().isEmpty()) {
        // Per user: the files kept here are trusted when read back.
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        if (!cache.isEmpty() && FileInputShared::makePrivateFolder(cache))
            tempFolder() = cache;
        return cache;
    }
    return tempFolder();
}

QString FileInput::audioTempDir()
{
    return tempDir() + "/AudioTemp/";
}

// Makes the scratch folder and names the file after the URL path with '/' and ':' turned into '_'.
QString FileInput::tempFilePath()
{
    const QString folder = audioTempDir();
    FileInputShared::makePrivateFolder(folder);
    QString location = fileInfo()->url().path(QUrl::FullyDecoded);
    location.replace('/', '_').replace(':', '_');
    return folder + location;
}

namespace FileInputShared {

// An existing folder returns true with its permissions untouched; only the last folder of a new
// path gets owner-only permissions, not parents made by mkpath.
bool makePrivateFolder(const QString& path)
{
    QDir dir(path);
    if (dir.exists())
        return true;
    if (!QDir().mkpath(path))
        return false;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

} // namespace FileInputShared

} // namespace QMMultiMedia
