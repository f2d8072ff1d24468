// The beat timer: precise, running from construction, and an interval of
// 60000 / tempo within the metronome's range whatever tempo arrives.
#include "AppTestMain.h"
#include "music/metronome/Metronome.h"
#include "music/metronome/Metronome_p.h"

using namespace QMMusic;

class TestMetronomeTimer : public QObject
{
    Q_OBJECT
private slots:
    void startsAtOnce();
    void interval_data();
    void interval();
};

// The timer runs from construction as a precise timer, with the interval of the slowest tempo.
void TestMetronomeTimer::startsAtOnce()
{
    Metronome m;
    QTimer& timer = MetronomeTestAccess::timer(m);
    QVERIFY(timer.isActive());
    QCOMPARE(timer.timerType(), Qt::PreciseTimer);
    QCOMPARE(timer.interval(), 1578);
}

void TestMetronomeTimer::interval_data()
{
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("interval");
    // Rows follow 60000 / tempo truncated: 120 gives 500, 208 gives 288 from 288.46, 38 gives 1578
    // from 1578.9; 0 and -5 get the slowest interval and 1000 the fastest.
    QTest::newRow("slowest") << 38 << 1578;
    QTest::newRow("120") << 120 << 500;
    QTest::newRow("fastest") << 208 << 288;
    QTest::newRow("zero") << 0 << 1578;
    QTest::newRow("negative") << -5 << 1578;
    QTest::newRow("label fallback") << 1000 << 288;
}

void TestMetronomeTimer::interval()
{
    QFETCH(int, tempo);
    QFETCH(int, interval);
    Metronome m;
    // The slot is called by name through the meta-object; invokeMethod returns false if no such
    // slot takes an int.
    QVERIFY(QMetaObject::invokeMethod(&m, "slotTickIntervalChanged", Q_ARG(int, tempo)));
    QTimer& timer = MetronomeTestAccess::timer(m);
    QCOMPARE(timer.interval(), interval);
    // A new interval leaves the timer running and precise.
    QVERIFY(timer.isActive());
    QCOMPARE(timer.timerType(), Qt::PreciseTimer);
}

TV_TEST_MAIN_APP(TestMetronomeTimer)
#include "tst_metronome_timer.moc"
