// The autostart entry is a desktop file in the user's configuration, which
// other programs (the desktop's session settings, the user's editor) may
// rewrite: any bytes must be read without reading past them, and the entry
// counts as set only when one of its lines gives a command.
#include "MTools/Os.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

// The configuration folder of a home of our own, so that no real autostart
// entry is read or overwritten.
QString entryPath()
{
    static const QString path = [] {
        QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/fuzz_autostartXXXXXX"));
        if (!mkdtemp(pattern.data()))
            std::abort();
        const QString folder = QFile::decodeName(pattern);
        qputenv("XDG_CONFIG_HOME", pattern);
        if (!QDir().mkpath(folder + QStringLiteral("/autostart")))
            std::abort();
        std::atexit([] { QDir(QFile::decodeName(qgetenv("XDG_CONFIG_HOME"))).removeRecursively(); });
        return folder + QStringLiteral("/autostart/App.desktop");
    }();
    return path;
}

// Whether a line holds "Exec=" followed by something other than blanks.
bool givesCommand(const QByteArray& bytes)
{
    for (const QByteArray& line : bytes.split('\n')) {
        const int at = line.indexOf("Exec=");
        if (at >= 0 && !line.mid(at + 5).trimmed().isEmpty())
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = entryPath();
    {
        // Rewritten in place: truncating to nothing first is slow where freed
        // blocks are discarded.
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite)
            || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)
            || !file.resize(qint64(size)))
            std::abort();
    }
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    if (isAutostartEntrySet() && !givesCommand(bytes))
        std::abort();
    return 0;
}
