// Behaviour that depends on a fresh process: the first-run test, the log
// file of the protocol handler (whose fatal message ends the process) and
// the language taken from the system locale. Each case starts the helper
// program with its own clean home folder.
#include "TestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// Each case starts the helper binary with a fresh temporary home and reads its standard output and
// the files it leaves behind.
class TestAppProcess : public QObject
{
    Q_OBJECT
private slots:
    void firstRunThenSecond();
    void protocolHandler_data();
    void protocolHandler();
    void protocolFatalAborts();
    void languageFromLocale_data();
    void languageFromLocale();

private:
    // A run that did not finish in time reports exit code -1, a crash exit and no output.
    struct Run
    {
        int exitCode;
        QProcess::ExitStatus status;
        QString output;
    };
    static Run start(const QString& home, const QStringList& args, const QStringList& extraEnv = {});
};

TestAppProcess::Run TestAppProcess::start(const QString& home, const QStringList& args, const QStringList& extraEnv)
{
    QProcess process;
    QProcessEnvironment env = TvTest::homeEnvironment(home);
    // Each extra entry is split at its first "=": section(1) keeps the rest, so a value may itself
    // contain "=".
    for (const QString& pair : extraEnv)
        env.insert(pair.section('=', 0, 0), pair.section('=', 1));
    process.setProcessEnvironment(env);
    process.start(TvTest::helperPath("helper/Tempovisor"), args);
    // Gives the helper 30 s before the run counts as failed.
    if (!process.waitForFinished(30000))
        return {-1, QProcess::CrashExit, QString()};
    return {process.exitCode(), process.exitStatus(), QString::fromUtf8(process.readAllStandardOutput())};
}

void TestAppProcess::firstRunThenSecond()
{
    QTemporaryDir home;
    // The first start in an empty home reports a first run and creates the work folder under that
    // home.
    const Run first = start(home.path(), {"firstrun"});
    QCOMPARE(first.exitCode, 0);
    QVERIFY2(first.output.contains("firstRun=1"), qPrintable(first.output));
    QVERIFY(first.output.contains("work=" + home.path() + "/Tempovisor/"));
    QVERIFY(QFileInfo(home.path() + "/Tempovisor").isDir());

    // The same home on a second start reports no first run, so the state outlives the process.
    const Run second = start(home.path(), {"firstrun"});
    QVERIFY2(second.output.contains("firstRun=0"), qPrintable(second.output));
}

void TestAppProcess::protocolHandler_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("label");
    QTest::newRow("debug") << "debug" << " Debug: ";
    QTest::newRow("warning") << "warning" << " Warning: ";
    QTest::newRow("critical") << "critical" << " Critical: ";
    // An info message writes nothing, but the log file must still exist and be empty.
    QTest::newRow("info writes nothing") << "info" << "";
}

void TestAppProcess::protocolHandler()
{
    QFETCH(QString, type);
    QFETCH(QString, label);
    QTemporaryDir home;
    const Run run = start(home.path(), {"protocol", type, "x", "f"});
    QCOMPARE(run.exitCode, 0);
    QFile log(home.path() + "/.local/share/Tobrine/Tempovisor/protocol.log");
    QVERIFY2(log.open(QIODevice::ReadOnly | QIODevice::Text), "the log file is created even when nothing is written");
    const QString text = QString::fromUtf8(log.readAll());
    if (label.isEmpty()) {
        QVERIFY(text.isEmpty());
        return;
    }
    // The whole file must be one line: day.month.two-digit-year, a dash, hours:minutes, the type
    // label, then the message text and file joined by ", ".
    const QRegularExpression line("^(\\d\\d\\.\\d\\d\\.\\d\\d-\\d\\d:\\d\\d)" + QRegularExpression::escape(label)
                                  + "x, f\\n$");
    const QRegularExpressionMatch match = line.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    // A two-digit year parses as 19yy, hence the extra hundred years. One day either way tolerates
    // a run across midnight.
    const QDate stamped = QDate::fromString(match.captured(1).left(8), "dd.MM.yy").addYears(100);
    QVERIFY(qAbs(stamped.daysTo(QDate::currentDate())) <= 1);

    // A second message is appended, not written over the first.
    start(home.path(), {"protocol", type, "y", "g"});
    log.seek(0);
    // Two newlines prove the second message was appended after the first.
    QCOMPARE(QString::fromUtf8(log.readAll()).count('\n'), 2);
}

void TestAppProcess::protocolFatalAborts()
{
    QTemporaryDir home;
    const Run run = start(home.path(), {"protocol", "fatal", "boom", "core.cpp"});
    // The fatal message must end the process as a crash before the helper prints its support line,
    // yet the log line ending " Fatal: boom, core.cpp" must already be written.
    QCOMPARE(run.status, QProcess::CrashExit);
    QVERIFY2(!run.output.contains("support="), "the process must end before returning from the handler");
    QFile log(home.path() + "/.local/share/Tobrine/Tempovisor/protocol.log");
    QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
    QVERIFY(QString::fromUtf8(log.readAll()).endsWith(" Fatal: boom, core.cpp\n"));
}

void TestAppProcess::languageFromLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    // Only the language part of the locale counts: de_DE gives de, pt_BR gives pt, en_GB gives en.
    QTest::newRow("de_DE") << "de_DE.UTF-8" << "de";
    QTest::newRow("pt_BR") << "pt_BR.UTF-8" << "pt";
    QTest::newRow("en_GB") << "en_GB.UTF-8" << "en";
}

void TestAppProcess::languageFromLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QTemporaryDir home;
    // Both LC_ALL and LANG carry the locale under test.
    const Run first = start(home.path(), {"language"}, {"LC_ALL=" + locale, "LANG=" + locale});
    QVERIFY2(first.output.contains("language=" + code + "\n"), qPrintable(first.output));
    QVERIFY2(first.output.contains("stored=" + code + "\n"), qPrintable(first.output));
    // From then on the stored code decides, whatever the locale says.
    const Run second = start(home.path(), {"language"}, {"LC_ALL=ru_RU.UTF-8", "LANG=ru_RU.UTF-8"});
    QVERIFY2(second.output.contains("language=" + code + "\n"), qPrintable(second.output));
}

TV_TEST_MAIN_CORE(TestAppProcess)
#include "tst_appprocess.moc"
