#pragma once

// Shared helpers for the Qt Test executables:
//  - every test process runs with its own temporary HOME and XDG folders, so
//    no test sees another's settings or the user's;
//  - links opened through QDesktopServices are captured, never launched;
//  - modal dialogs are driven from a timer while the test waits in exec().

#include <QApplication>
#include <QList>
#include <QMap>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>

namespace TvTest {

// Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME at a fresh
// temporary folder that lives until the process ends; call before any Qt
// application object exists. Returns the folder.
QString isolateEnvironment();
QString isolatedHome();

// The environment for a child process with its own home and XDG folders
// under home (offscreen platform), so it sees none of this process's files.
QProcessEnvironment homeEnvironment(const QString& home);

// The source tree, for tests that read fixture files.
QString sourceDir();

// Collects every URL opened through QDesktopServices::openUrl for the
// schemes http, https, mailto and file while it exists.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    explicit LinkCatcher(QObject* parent = nullptr);
    ~LinkCatcher() override;
    QList<QUrl> urls;
    void clear() { urls.clear(); }
public slots:
    void open(const QUrl& url);
};

// Runs action on the active modal widget as soon as one shows (polled every
// 20 ms, for at most timeoutMs); returns at once.
void whenModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);

// Path of a helper executable built beside the tests.
QString helperPath(const QString& relative);

// Runs a helper executable headless with its own fresh HOME and XDG
// folders and the extra environment given, and collects the "key=value"
// lines it writes to standard output. exitCode gets the helper's exit
// code, -1 when it did not finish within timeoutMs, -2 when it crashed.
QMap<QString, QString> runHelper(const QString& relative, const QMap<QString, QString>& environment,
                                 int* exitCode, int timeoutMs = 30000);

// Ends the process with code at once: standard streams are flushed (and, in
// the sanitizer build, leaks are checked), but no static destructor runs.
// For tests on the real sound server, called once the test run and its
// application object are gone: Qt 5's sound-server audio plugin frees its
// server connection from a static destructor while its event thread still
// runs, so a message arriving then (another client's stream starting or
// stopping, or the tail of this process's last capture) crashes a process
// whose tests all passed.
[[noreturn]] void endProcess(int code);

} // namespace TvTest

// main() for tests that need only the core event loop.
#define TV_TEST_MAIN_CORE(TestObject)                                         \
    int main(int argc, char** argv)                                           \
    {                                                                         \
        TvTest::isolateEnvironment();                                         \
        QCoreApplication app(argc, argv);                                     \
        TestObject tc;                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                            \
        return QTest::qExec(&tc, argc, argv);                                 \
    }

// main() for tests with widgets, pictures or fonts (offscreen platform).
#define TV_TEST_MAIN(TestObject)                                              \
    int main(int argc, char** argv)                                           \
    {                                                                         \
        TvTest::isolateEnvironment();                                         \
        QApplication app(argc, argv);                                         \
        TestObject tc;                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                            \
        return QTest::qExec(&tc, argc, argv);                                 \
    }

// main() for tests that play or capture through Qt's audio classes on the
// real sound server: the application object is set up by the statements
// given, and the process ends without static teardown (see endProcess).
#define TV_SOUND_TEST_MAIN_WITH(TestObject, ...)                              \
    int main(int argc, char** argv)                                           \
    {                                                                         \
        TvTest::isolateEnvironment();                                         \
        int code = 0;                                                         \
        {                                                                     \
            __VA_ARGS__                                                       \
            TestObject tc;                                                    \
            QTEST_SET_MAIN_SOURCE_PATH                                        \
            code = QTest::qExec(&tc, argc, argv);                             \
        }                                                                     \
        TvTest::endProcess(code);                                             \
    }

#define TV_SOUND_TEST_MAIN_CORE(TestObject)                                   \
    TV_SOUND_TEST_MAIN_WITH(TestObject, QCoreApplication app(argc, argv);)

#define TV_SOUND_TEST_MAIN(TestObject)                                        \
    TV_SOUND_TEST_MAIN_WITH(TestObject, QApplication app(argc, argv);)
