// Linux stand-ins for the desktop calls of Os: the freedesktop file-manager
// interface over D-Bus, shared-library names, and a per-user XDG autostart
// entry in place of a machine-wide start-up list.
#include "MTools/Os.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

constexpr int kLaunchTimeoutMs = 3000;

bool runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start();
    if (!process.waitForStarted(kLaunchTimeoutMs))
        return false;
    const int left = kLaunchTimeoutMs - int(clock.elapsed());
    if (left <= 0 || !process.waitForFinished(left)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

Os::Launcher& launcher()
{
    static Os::Launcher current;
    return current;
}

QString autostartFilePath()
{
    // The entry keeps the value name the start-up list has always used.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/App.desktop");
}

} // namespace

bool Os::showInFileManager(const QString& path)
{
    QString cleaned = path;
    cleaned.replace(QLatin1String("//"), QLatin1String("/"));
    // dbus-send splits array items at commas.
    QByteArray uri = QUrl::fromLocalFile(QFileInfo(cleaned).absoluteFilePath()).toEncoded();
    uri.replace(',', "%2C");
    const QStringList arguments = {
        QStringLiteral("--session"),
        QStringLiteral("--print-reply"),
        QStringLiteral("--reply-timeout=2000"),
        QStringLiteral("--dest=org.freedesktop.FileManager1"),
        QStringLiteral("--type=method_call"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1.ShowItems"),
        QStringLiteral("array:string:") + QString::fromLatin1(uri),
        QStringLiteral("string:"),
    };
    const Launcher launch = launcher();
    const bool shown = launch ? launch(QStringLiteral("dbus-send"), arguments)
                              : runProgram(QStringLiteral("dbus-send"), arguments);
    if (shown)
        return true;
    // No file-manager service: open the folder itself. A local-file URL
    // keeps names with '#', '?' or '%' intact.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void Os::setLauncher(const Launcher& launch)
{
    launcher() = launch;
}

double Os::screenScaleFactor()
{
    return 1.0;
}

QString Os::libraryFileName(const QString& baseName)
{
    return QStringLiteral("lib") + baseName + QStringLiteral(".so");
}

QString autostartExecText(const QString& program)
{
    // Quoted argument rules of the desktop-entry format first, then the
    // general string escape of its values (every backslash doubled); "%"
    // would start a field code.
    QString quoted;
    quoted.reserve(program.size() + 8);
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    quoted.replace(QLatin1String("%"), QLatin1String("%%"));
    return quoted;
}

void setAutostartEntry(bool on)
{
    const QString path = autostartFilePath();
    if (!on) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=")
                         + QCoreApplication::applicationName() + QStringLiteral("\nExec=")
                         + autostartExecText(QCoreApplication::applicationFilePath()) + QLatin1Char('\n');
    file.write(text.toUtf8());
    file.commit();
}

bool isAutostartEntrySet()
{
    QFile file(autostartFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith("Exec=") && !trimmed.mid(5).trimmed().isEmpty())
            return true;
    }
    return false;
}
