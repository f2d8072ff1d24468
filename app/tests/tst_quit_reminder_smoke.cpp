// The quit-time reminder in a whole program run, in its own process: a due
// reminder is shown and dismissed without hanging the exit, a termination
// signal ends the program without asking, and switched off reminders leave
// the count alone.
#include "TestSupport.h"

#include <QMap>

class TestQuitReminderSmoke : public QObject
{
    Q_OBJECT
private slots:
    void dueReminderIsDismissed();
    void terminationSignalAsksNothing();
    void terminationSignalEndsTheReminder();
    void switchedOffLeavesTheCount();

private:
    static QMap<QString, QString> run(const QString& which, int* exitCode);
};

QMap<QString, QString> TestQuitReminderSmoke::run(const QString& which, int* exitCode)
{
    return TvTest::runHelper("reminderhelper", {{"TV_REMINDER_CASE", which}}, exitCode, 60000);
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

// SIGTERM with the reminder due: no window comes up, the quit is not
// counted (the next ordinary quit still reminds), and the program ends.
void TestQuitReminderSmoke::terminationSignalAsksNothing()
{
    int exitCode = 0;
    const QMap<QString, QString> v = run("signal", &exitCode);
    QVERIFY2(!v.contains("reminder"), qPrintable(v.value("reminder")));
    QCOMPARE(exitCode, 0);
    QCOMPARE(v.value("result"), QString("0"));
    QCOMPARE(v.value("count"), QString("2"));
    QCOMPARE(v.value("auto"), QString("true"));
}

// SIGTERM while the reminder of an ordinary quit waits for an answer ends
// the program as well.
void TestQuitReminderSmoke::terminationSignalEndsTheReminder()
{
    int exitCode = 0;
    const QMap<QString, QString> v = run("signal-in-reminder", &exitCode);
    QCOMPARE(v.value("reminder"), QString("QMWidgets::RateAppStoreDialog"));
    QVERIFY(!v.contains("stuck"));
    QCOMPARE(exitCode, 0);
    QCOMPARE(v.value("result"), QString("0"));
    QCOMPARE(v.value("count"), QString("3"));
    QCOMPARE(v.value("auto"), QString("true"));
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
