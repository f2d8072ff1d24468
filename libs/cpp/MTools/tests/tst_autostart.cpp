/*
 * Checks the autostart helpers against a desktop entry file under the test's isolated XDG config
 * home. It covers the entry's exact four lines, repeated writes and removals, an entry whose Exec
 * value is only blanks, how a program path is quoted for Exec, and the platform library name and
 * scale factor.
 */
#include "MTools/Os.h"
#include "TestSupport.h"

#include <QFile>
#include <QStandardPaths>

class TestAutostart : public QObject
{
    Q_OBJECT
private slots:
    void entryLifecycle();
    void emptyExecIsNotAnEntry();
    void execQuoting_data();
    void execQuoting();
    void platformNames();
};

namespace {
QString entryPath()
{
    // Built from XDG_CONFIG_HOME, the same variable the helpers' target folder is expected to
    // follow; entryLifecycle checks that it lies inside the isolated home.
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/App.desktop";
}
} // namespace

void TestAutostart::entryLifecycle()
{
    // The entry path must lie inside the isolated home before anything is written, so no real
    // user's autostart folder is touched.
    QVERIFY(entryPath().startsWith(TvTest::isolatedHome()));
    QVERIFY(!isAutostartEntrySet());

    setAutostartEntry(true);
    QFile file(entryPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Empty parts are skipped, so the trailing newline adds no final empty line to the comparison.
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    file.close();
    const QString program = QCoreApplication::applicationFilePath();
    // The Exec check below assumes an absolute program path.
    QVERIFY(program.startsWith('/'));
    QCOMPARE(lines, QStringList({"[Desktop Entry]", "Type=Application", "Name=" + QCoreApplication::applicationName(),
                                 "Exec=" + autostartExecText(program)}));
    QVERIFY(lines.last().startsWith("Exec=\"/"));
    QVERIFY(isAutostartEntrySet());

    // Writing again replaces the entry.
    setAutostartEntry(true);
    QVERIFY(isAutostartEntrySet());

    // Removing twice must stay harmless: the second call finds no file and the state stays unset.
    setAutostartEntry(false);
    QVERIFY(!QFile::exists(entryPath()));
    QVERIFY(!isAutostartEntrySet());
    setAutostartEntry(false);
    QVERIFY(!isAutostartEntrySet());
}

void TestAutostart::emptyExecIsNotAnEntry()
{
    setAutostartEntry(true);
    QFile file(entryPath());
    // Replaces the written entry with one whose Exec value is only blanks; that alone must make
    // the entry count as unset.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Desktop Entry]\nType=Application\nName=Tempovisor\nExec=  \n");
    file.close();
    QVERIFY(!isAutostartEntrySet());
    // Removes the entry so later functions start without one.
    setAutostartEntry(false);
}

void TestAutostart::execQuoting_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/opt/tv/Tempovisor" << "\"/opt/tv/Tempovisor\"";
    QTest::newRow("blank") << "/opt/my apps/Tempovisor" << "\"/opt/my apps/Tempovisor\"";
    QTest::newRow("double quote") << "/opt/a\"b/Tempovisor" << "\"/opt/a\\\\\"b/Tempovisor\"";
    QTest::newRow("dollar") << "/opt/$HOME/Tempovisor" << "\"/opt/\\\\$HOME/Tempovisor\"";
    QTest::newRow("backquote") << "/opt/`id`/Tempovisor" << "\"/opt/\\\\`id\\\\`/Tempovisor\"";
    QTest::newRow("backslash") << "/opt/a\\b/Tempovisor" << "\"/opt/a\\\\\\\\b/Tempovisor\"";
    QTest::newRow("percent") << "/opt/100%/Tempovisor" << "\"/opt/100%%/Tempovisor\"";
}

void TestAutostart::execQuoting()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(autostartExecText(program), exec);
}

void TestAutostart::platformNames()
{
    QCOMPARE(Os::libraryFileName("foo"), QStringLiteral("libfoo.so"));
    // An empty name is not special-cased; the prefix and suffix still surround it.
    QCOMPARE(Os::libraryFileName(""), QStringLiteral("lib.so"));
    QCOMPARE(Os::screenScaleFactor(), 1.0);
}

TV_TEST_MAIN_CORE(TestAutostart)
#include "tst_autostart.moc"
