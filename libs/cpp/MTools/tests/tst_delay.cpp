#include "MTools/Delay.h"
#include "TestSupport.h"

#include <QElapsedTimer>

class TestDelay : public QObject
{
    Q_OBJECT
private slots:
    void zeroReturns_data();
    void zeroReturns();
    void unblockEndsOnlyTheRunningWait();
    void waitKeepsEventsFlowing();
};

void TestDelay::zeroReturns_data()
{
    QTest::addColumn<bool>("object");
    QTest::newRow("Delay::wait") << true;
    QTest::newRow("wait") << false;
}

// A wait of 0 ms returns once the event loop has run: what was posted
// before it has been delivered, and no deadline of its own held it up (the
// bound only catches a wait that hangs on a timer).
void TestDelay::zeroReturns()
{
    QFETCH(bool, object);
    bool delivered = false;
    QMetaObject::invokeMethod(this, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    MTools::Delay delay;
    QElapsedTimer clock;
    clock.start();
    if (object)
        delay.wait(0);
    else
        MTools::wait(0);
    const qint64 took = clock.elapsed();
    QVERIFY(delivered);
    QVERIFY2(took < 1000, qPrintable(QString::number(took)));
}

void TestDelay::unblockEndsOnlyTheRunningWait()
{
    MTools::Delay delay;
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(20, &delay, &MTools::Delay::slotUnblock);
    delay.wait(300);
    QVERIFY2(clock.elapsed() < 300, qPrintable(QString::number(clock.elapsed())));

    // The first wait's deadline at 300 ms must not end this one.
    clock.restart();
    delay.wait(1000);
    QVERIFY2(clock.elapsed() >= 990, qPrintable(QString::number(clock.elapsed())));
}

void TestDelay::waitKeepsEventsFlowing()
{
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(5);
    QElapsedTimer clock;
    clock.start();
    MTools::wait(50);
    const qint64 waited = clock.elapsed();
    ticker.stop();
    QVERIFY2(waited >= 50, qPrintable(QString::number(waited)));
    QVERIFY2(ticks >= 2, qPrintable(QString::number(ticks)));

    MTools::Delay delay;
    ticks = 0;
    ticker.start(5);
    delay.wait(50);
    ticker.stop();
    QVERIFY2(ticks >= 2, qPrintable(QString::number(ticks)));
}

TV_TEST_MAIN_CORE(TestDelay)
#include "tst_delay.moc"
