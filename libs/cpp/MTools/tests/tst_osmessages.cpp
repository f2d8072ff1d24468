/*
 * Drives Os::messageHook with hand-built messages and counts, with QSignalSpy, the stand-by,
 * wake-up, logout and workspace signals of the Os singleton. init deletes the instance before
 * every test so each row starts with a fresh object, and cleanupTestCase deletes the last one. The
 * rows show that message 536 with wParam 4 enters stand-by at most once until a wParam 18 leaves
 * it. A wake-up is reported only after a stand-by, and message 22 reports a logout for any wParam.
 */
#include "MTools/Os.h"
#include "TestSupport.h"

#include <QSignalSpy>

#include <memory>

class TestOsMessages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void sequences_data();
    void sequences();
    void nullMessage();
    void destructorForgetsInstance();
    void cleanupTestCase();
};

namespace {
// Fills only the message number and wParam; the result is the hook's own return value, which these
// tests expect to be false.
bool send(quint32 number, quintptr wParam)
{
    Os::Message message;
    message.message = number;
    message.wParam = wParam;
    return Os::messageHook(&message);
}
} // namespace

// Every row starts without an Os object.
void TestOsMessages::init()
{
    delete Os::instance();
}

// Steps: "suspend" (536/4), "resume" (536/18), "logout:W" (22 with wParam
// W), "power:W" (536/W), "message:N" (N/0), and "instance", which creates the
// object (done before the first step when no step names it).
void TestOsMessages::sequences_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("standBy");
    QTest::addColumn<int>("wakeUp");
    QTest::addColumn<int>("logout");
    QTest::newRow("suspend twice") << QStringList{"suspend", "suspend"} << 1 << 0 << 0;
    QTest::newRow("resume alone") << QStringList{"resume"} << 0 << 0 << 0;
    QTest::newRow("suspend, resume, suspend") << QStringList{"suspend", "resume", "suspend"} << 2 << 1 << 0;
    QTest::newRow("resume twice after suspend") << QStringList{"suspend", "resume", "resume"} << 1 << 1 << 0;
    QTest::newRow("log-out, any wParam") << QStringList{"logout:0", "logout:1", "logout:4"} << 0 << 0 << 3;
    QTest::newRow("log-out keeps stand-by") << QStringList{"suspend", "logout:0", "suspend", "resume"} << 1 << 1 << 1;
    QTest::newRow("other power events") << QStringList{"power:7", "power:10", "power:0"} << 0 << 0 << 0;
    QTest::newRow("other messages") << QStringList{"message:15", "message:4", "message:18"} << 0 << 0 << 0;
    QTest::newRow("suspend before the object") << QStringList{"suspend", "instance", "resume"} << 0 << 0 << 0;
}

void TestOsMessages::sequences()
{
    QFETCH(QStringList, steps);
    QFETCH(int, standBy);
    QFETCH(int, wakeUp);
    QFETCH(int, logout);

    // The spies are made in create rather than up front, so a row with an "instance" step can send
    // messages before the object exists; they attach to whatever instance() returns at that
    // moment.
    std::unique_ptr<QSignalSpy> standBySpy, wakeUpSpy, logoutSpy, workspaceSpy;
    auto create = [&] {
        Os* os = Os::instance();
        standBySpy.reset(new QSignalSpy(os, &Os::atSwitchToStandBy));
        wakeUpSpy.reset(new QSignalSpy(os, &Os::atWakeUpFromStandBy));
        logoutSpy.reset(new QSignalSpy(os, &Os::atUserLogout));
        workspaceSpy.reset(new QSignalSpy(os, &Os::atWorkspaceChanged));
    };
    if (!steps.contains("instance"))
        create();

    for (const QString& step : steps) {
        const QString kind = step.section(':', 0, 0);
        // Steps without ':' give an empty section, which parses as 0.
        const quintptr value = step.section(':', 1, 1).toULongLong();
        bool result = false;
        if (kind == "instance")
            create();
        else if (kind == "suspend")
            result = send(536, 4);
        else if (kind == "resume")
            result = send(536, 18);
        else if (kind == "logout")
            result = send(22, value);
        else if (kind == "power")
            result = send(536, value);
        else if (kind == "message")
            result = send(quint32(value), 0);
        else
            QFAIL(qPrintable("unknown step " + step));
        QVERIFY(!result);
    }
    // "suspend twice" expects one stand-by because the second suspend arrives while already in
    // stand-by; in "suspend before the object" the early suspend is not seen, so the later resume
    // emits nothing.
    QCOMPARE(standBySpy->count(), standBy);
    QCOMPARE(wakeUpSpy->count(), wakeUp);
    QCOMPARE(logoutSpy->count(), logout);
    QCOMPARE(workspaceSpy->count(), 0);
}

void TestOsMessages::nullMessage()
{
    Os::instance();
    QVERIFY(!Os::messageHook(nullptr));
}

void TestOsMessages::destructorForgetsInstance()
{
    Os* first = Os::instance();
    // instance() keeps returning the same object until it is deleted.
    QCOMPARE(Os::instance(), first);
    send(536, 4);
    delete first;
    // A fresh object starts awake: a resume reports nothing.
    QSignalSpy wakeUp(Os::instance(), &Os::atWakeUpFromStandBy);
    send(536, 18);
    QCOMPARE(wakeUp.count(), 0);
    QVERIFY(!send(22, 0));
}

void TestOsMessages::cleanupTestCase()
{
    delete Os::instance();
}

TV_TEST_MAIN_CORE(TestOsMessages)
#include "tst_osmessages.moc"
