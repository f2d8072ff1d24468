/*
 * Gives each test process a temporary home and XDG folders, and builds matching folders for the
 * child processes it starts. It also captures desktop links, drives modal dialogs from a timer and
 * ends the process without static teardown. The process-wide home is made on the first
 * isolateEnvironment call and reused afterwards; that call must come before the application object
 * so Qt reads the redirected variables.
 */
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define TV_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TV_LEAK_CHECK 1
#endif
#endif
#ifdef TV_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace TvTest {

namespace {
// Allocated once and never deleted, so the folder survives until the process ends.
QTemporaryDir* home = nullptr;
}

QString isolateEnvironment()
{
    // Later calls reuse the first folder and change no variable.
    if (!home) {
        home = new QTemporaryDir(QDir::tempPath() + "/tvtest-XXXXXX");
        const QString root = home->path();
        QDir(root).mkpath("home/.config");
        QDir(root).mkpath("home/.local/share");
        QDir(root).mkpath("home/.cache");
        qputenv("HOME", (root + "/home").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (root + "/home/.config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (root + "/home/.local/share").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (root + "/home/.cache").toLocal8Bit());
        qunsetenv("XDG_DOCUMENTS_DIR");
        // A platform the caller already chose is kept; only an unset or empty one becomes
        // offscreen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return isolatedHome();
}

QString isolatedHome()
{
    // Empty until isolateEnvironment has run.
    return home ? home->path() + "/home" : QString();
}

QProcessEnvironment homeEnvironment(const QString& home)
{
    // Starts from this process's variables so everything else passes through, and unlike
    // isolateEnvironment it always forces offscreen.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

QString sourceDir()
{
    return QString::fromLocal8Bit(qgetenv("TV_SOURCE_DIR"));
}

static const char* const kSchemes[] = {"http", "https", "mailto", "file"};

LinkCatcher::LinkCatcher(QObject* parent)
    : QObject(parent)
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

LinkCatcher::~LinkCatcher()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void LinkCatcher::open(const QUrl& url)
{
    urls.append(url);
}

void whenModal(std::function<void(QWidget*)> action, int timeoutMs)
{
    // Parented to the application so it outlives the caller and keeps firing inside the dialog's
    // nested exec() loop.
    auto* timer = new QTimer(QCoreApplication::instance());
    auto waited = std::make_shared<int>(0);
    timer->setInterval(20);
    // waited is shared across ticks; each adds 20, so with the default 5000 ms the timer gives up
    // on tick 251, when 5020 > 5000.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, waited, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        *waited += timer->interval();
        // The timer is stopped before action runs, so action runs at most once even if it opens
        // another modal dialog.
        if (modal) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (*waited > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

QString helperPath(const QString& relative)
{
    return QCoreApplication::applicationDirPath() + "/" + relative;
}

QMap<QString, QString> runHelper(const QString& relative, const QMap<QString, QString>& environment, int* exitCode,
                                 int timeoutMs)
{
    // A fresh home for each call, removed on return, after the helper has ended.
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment env = homeEnvironment(home.path());
    // Entries given here override the home variables set above.
    for (auto it = environment.begin(); it != environment.end(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    process.start(helperPath(relative), QStringList());
    QMap<QString, QString> values;
    if (!process.waitForFinished(timeoutMs)) {
        // Killed and reaped before the home folder is removed.
        process.kill();
        process.waitForFinished();
        *exitCode = -1;
        return values;
    }
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines)
        values.insert(line.section('=', 0, 0), line.section('=', 1));
    return values;
}

void endProcess(int code)
{
    // Flushes every C stream, since _Exit skips the flushing that exit would do.
    std::fflush(nullptr);
#ifdef TV_LEAK_CHECK
    // The leak check otherwise runs from the exit handlers skipped here.
    __lsan_do_leak_check();
#endif
    std::_Exit(code);
}

} // namespace TvTest
