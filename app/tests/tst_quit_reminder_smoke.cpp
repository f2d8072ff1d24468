// The quit-time reminder in a whole program run, in its own process: a due
// reminder is shown and dismissed without hanging the exit, and switched
// off reminders leave the count alone.
#include "TestSupport.h"

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

class TestQuitReminderSmoke : public QObject
{
    Q_OBJECT
private slots:
    void dueReminderIsDismissed();
    void switchedOffLeavesTheCount();

private:
    static QMap<QString, QString> run(const QString& which, int* exitCode);
};

QMap<QString, QString> TestQuitReminderSmoke::run(const QString& which, int* exitCode)
{
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    env.insert("XDG_DATA_HOME", home.path() + "/.local/share");
    env.insert("XDG_CACHE_HOME", home.path() + "/.cache");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TV_REMINDER_CASE", which);
    process.setProcessEnvironment(env);
    process.start(TvTest::helperPath("reminderhelper"), QStringList());
    QMap<QString, QString> values;
    if (!process.waitForFinished(60000)) {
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

void TestQuitReminderSmoke::dueReminderIsDismissed()
{
    int exitCode = 0;
    const QMap<QString, QString> v = run("due", &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(v.value("reminder"), QString("QMWidgets::RateAppStoreDialog"));
    QCOMPARE(v.value("count"), QString("3"));
    QCOMPARE(v.value("auto"), QString("true"));
    QCOMPARE(v.value("result"), QString("0"));
}

void TestQuitReminderSmoke::switchedOffLeavesTheCount()
{
    int exitCode = 0;
    const QMap<QString, QString> v = run("off", &exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY(!v.contains("reminder"));
    QCOMPARE(v.value("count"), QString("5"));
    QCOMPARE(v.value("auto"), QString("false"));
}

TV_TEST_MAIN_CORE(TestQuitReminderSmoke)
#include "tst_quit_reminder_smoke.moc"
