// The trainer pad: idle presses ignored, the order of what Start sends, one
// request per answer, results under the pressed key, counts kept after Stop,
// and a clock that shows the run's length.
#include "AppTestMain.h"
#include "music/notes/NotesLernStatistic.h"
#include "music/notes/NotesTrainerWidget.h"
#include "music/notes/NotesTrainerWidget_p.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using namespace QMMusic;

namespace {

// Key captions are "name\nother name", so matching on captionStart plus the newline makes "C" find
// the C key and not "C#".
QPushButton* key(NotesTrainerWidget& t, const QString& captionStart)
{
    for (QPushButton* b : t.findChildren<QPushButton*>())
        if (b->text().startsWith(captionStart + "\n"))
            return b;
    return nullptr;
}

QPushButton* startButton(NotesTrainerWidget& t)
{
    return t.findChild<QPushButton*>("RoundButton");
}

// The clock label is found by the black font markup its text starts with.
QLabel* clockLabel(NotesTrainerWidget& t)
{
    for (QLabel* l : t.findChildren<QLabel*>())
        if (l->text().startsWith("<FONT COLOR='black'>"))
            return l;
    return nullptr;
}

// The statistic is looked up as a child of the widget.
NotesLernStatistic* statistic(NotesTrainerWidget& t)
{
    return t.findChild<NotesLernStatistic*>();
}

} // namespace

class TestTrainer : public QObject
{
    Q_OBJECT
private slots:
    void builtIdle();
    void idlePressDoesNothing();
    void startOrder();
    void eachPressAsksOnce();
    void resultUnderPressedKey();
    void stopKeepsCounts();
    void clockShowsRunLength_data();
    void clockShowsRunLength();
    void clockRunsFromStart();
};

void TestTrainer::builtIdle()
{
    NotesTrainerWidget t;
    QCOMPARE(t.objectName(), QString("DecoratedNotesWidget"));
    QVERIFY(!t.isStarted());
    QCOMPARE(startButton(t)->text(), QString("Start"));
    QCOMPARE(clockLabel(t)->text(), QString("<FONT COLOR='black'><H3>00:00:00</H3></FONT>"));
    // The seven natural keys are named "Key" and the five black keys "Keyd".
    QCOMPARE(t.findChildren<QPushButton*>("Key").size(), 7);
    QCOMPARE(t.findChildren<QPushButton*>("Keyd").size(), 5);
    // A black key's second line is the flat spelling: the next letter followed by U+266D.
    QCOMPARE(key(t, "C#")->text(), QString("C#\nD") + QChar(0x266D));
    for (QPushButton* k : t.findChildren<QPushButton*>("Key") + t.findChildren<QPushButton*>("Keyd")) {
        // Every key is disabled until Start and has a fixed 44 by 44 size.
        QVERIFY(!k->isEnabled());
        QCOMPARE(k->size(), QSize(44, 44));
    }
}

void TestTrainer::idlePressDoesNothing()
{
    NotesTrainerWidget t;
    t.setNote("C4", 0);
    QSignalSpy next(&t, &NotesTrainerWidget::needNextNote);
    // The slot itself, as the keys are disabled while idle.
    t.slotCClicked();
    QCOMPARE(next.count(), 0);
    QCOMPARE(statistic(t)->right() + statistic(t)->wrong(), 0);
    QVERIFY(statistic(t)->results().isEmpty());
}

void TestTrainer::startOrder()
{
    NotesTrainerWidget t;
    NotesLernStatistic* s = statistic(t);
    // A previous run's counts, to see when they are cleared.
    s->addRight();
    s->addResult("C", {1, 0});
    QStringList events;
    connect(&t, &NotesTrainerWidget::needNextNote, [&] {
        events << QString("next with %1 answers").arg(s->right() + s->wrong());
    });
    connect(&t, &NotesTrainerWidget::trainingStarted, [&](bool started) {
        events << QString("started %1 with %2 answers").arg(started).arg(s->right() + s->wrong());
    });
    QTest::mouseClick(startButton(t), Qt::LeftButton);
    // Start asks for the first note while the old count (1) is still there, and clears the counts
    // before it announces the start.
    QCOMPARE(events, QStringList({"next with 1 answers", "started 1 with 0 answers"}));
    QVERIFY(t.isStarted());
    QCOMPARE(startButton(t)->text(), QString("Stop"));
    QVERIFY(s->results().isEmpty());
    QVERIFY(key(t, "C")->isEnabled());

    events.clear();
    QTest::mouseClick(startButton(t), Qt::LeftButton);
    // Stop only announces the stop; it asks for no note.
    QCOMPARE(events, QStringList({"started 0 with 0 answers"}));
    QVERIFY(!t.isStarted());
    QCOMPARE(startButton(t)->text(), QString("Start"));
    QVERIFY(!key(t, "C")->isEnabled());
}

void TestTrainer::eachPressAsksOnce()
{
    NotesTrainerWidget t;
    QTest::mouseClick(startButton(t), Qt::LeftButton);
    // The board answers each request with the next note, at once.
    const QStringList notes = {"D4", "E4", "F4", "G4"};
    int given = 0;
    t.setNote("C4", 0);
    QSignalSpy next(&t, &NotesTrainerWidget::needNextNote);
    // The handler sets the next note from the list. QStringList::value returns an empty string
    // past the end.
    connect(&t, &NotesTrainerWidget::needNextNote, [&] { t.setNote(notes.value(given++), 0); });
    // A key answers when the mouse button goes down.
    QTest::mousePress(key(t, "C"), Qt::LeftButton);
    QCOMPARE(next.count(), 1);
    QTest::mouseRelease(key(t, "C"), Qt::LeftButton);
    QCOMPARE(next.count(), 1);
    // After the right C answer, D4 is current, so pressing E is wrong; the handler then sets E4,
    // so the second E is right. That gives 3 requests, 2 right and 1 wrong.
    QTest::mouseClick(key(t, "E"), Qt::LeftButton); // D asked: wrong
    QTest::mouseClick(key(t, "E"), Qt::LeftButton); // E asked: right
    QCOMPARE(next.count(), 3);
    QCOMPARE(statistic(t)->right(), 2);
    QCOMPARE(statistic(t)->wrong(), 1);
}

void TestTrainer::resultUnderPressedKey()
{
    NotesTrainerWidget t;
    QTest::mouseClick(startButton(t), Qt::LeftButton);
    t.setNote("D4", 0);
    QTest::mouseClick(key(t, "C"), Qt::LeftButton);
    QCOMPARE(statistic(t)->results().size(), 1);
    // Results are keyed by the pressed key's name and hold a pair of right and wrong counts: C
    // pressed for D4 gives (0, 1).
    QCOMPARE(statistic(t)->results().value("C"), qMakePair(0, 1));
    // An empty note counts wrong for every key.
    t.setNote("", 0);
    QTest::mouseClick(key(t, "C"), Qt::LeftButton);
    QCOMPARE(statistic(t)->results().value("C"), qMakePair(0, 2));
    // B3 with sign 1 is B sharp, which sounds as C, so the C key counts right: (1, 2).
    t.setNote("B3", 1);
    QTest::mouseClick(key(t, "C"), Qt::LeftButton);
    QCOMPARE(statistic(t)->results().value("C"), qMakePair(1, 2));
}

void TestTrainer::stopKeepsCounts()
{
    NotesTrainerWidget t;
    QTest::mouseClick(startButton(t), Qt::LeftButton);
    t.setNote("A4", 0);
    QTest::mouseClick(key(t, "A"), Qt::LeftButton);
    // The note is set again by hand because no handler answers needNextNote in this test.
    t.setNote("A4", 0);
    QTest::mouseClick(key(t, "A#"), Qt::LeftButton);
    QTest::mouseClick(startButton(t), Qt::LeftButton);
    QCOMPARE(statistic(t)->right(), 1);
    QCOMPARE(statistic(t)->wrong(), 1);
    // Results stay after Stop: A right once and A# wrong once.
    QCOMPARE(statistic(t)->results().value("A"), qMakePair(1, 0));
    QCOMPARE(statistic(t)->results().value("A#"), qMakePair(0, 1));
    // The next run starts from nothing.
    QTest::mouseClick(startButton(t), Qt::LeftButton);
    // A new Start clears both counts and the results.
    QCOMPARE(statistic(t)->right() + statistic(t)->wrong(), 0);
    QVERIFY(statistic(t)->results().isEmpty());
}

void TestTrainer::clockShowsRunLength_data()
{
    // The elapsed time is in milliseconds.
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<QString>("shown");
    // 3723000 ms is 3600000 + 120000 + 3000, which shows as 01:02:03.
    QTest::newRow("1h 2m 3s") << qint64(3723000) << "01:02:03";
    // Milliseconds are dropped, not rounded, so 999 ms still shows 00:00:00.
    QTest::newRow("just under a second") << qint64(999) << "00:00:00";
    QTest::newRow("a long run") << qint64(23 * 3600000 + 59 * 60000 + 59999) << "23:59:59";
}

void TestTrainer::clockShowsRunLength()
{
    QFETCH(qint64, elapsed);
    QFETCH(QString, shown);
    NotesTrainerWidget t;
    // The clock reads this lambda instead of the real time, so each row controls what the display
    // shows.
    NotesTrainerClock::setElapsedSource(t, [&] { return elapsed; });
    QTest::mouseClick(startButton(t), Qt::LeftButton);
    const QString expected = "<FONT COLOR='black'><H3>" + shown + "</H3></FONT>";
    // QTRY_COMPARE waits for the clock timer to tick and update the label.
    QTRY_COMPARE(clockLabel(t)->text(), expected);
    // Stop leaves the last time shown, and so does the next Start until the
    // clock ticks.
    QTest::mouseClick(startButton(t), Qt::LeftButton);
    QTest::mouseClick(startButton(t), Qt::LeftButton);
    // No tick has happened since the restart, so the label still shows the earlier run's time.
    QCOMPARE(clockLabel(t)->text(), expected);
}

void TestTrainer::clockRunsFromStart()
{
    // The real clock: a run started a moment ago shows no time yet, whatever
    // the time of day.
    NotesTrainerWidget t;
    QTest::mouseClick(startButton(t), Qt::LeftButton);
    // Forcing a tick right after Start measures only a moment, which shows as zero.
    t.slotTimeOut();
    QCOMPARE(clockLabel(t)->text(), QString("<FONT COLOR='black'><H3>00:00:00</H3></FONT>"));
}

TV_TEST_MAIN_APP(TestTrainer)
#include "tst_trainer.moc"
