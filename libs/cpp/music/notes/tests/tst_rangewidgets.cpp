// The fret range widgets: which handle a press takes, where the handles
// stop, what a drag reports and how a release snaps, fret clicks, stored
// ranges put on the shown frets, the fret buttons' names and the strings
// row's selection.
#include "AppTestMain.h"
#include "music/notes/FretboardRangeWidget.h"
#include "music/notes/FretsBar.h"
#include "music/notes/RangeBar.h"
#include "music/notes/StringsRangeWidget.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

using namespace QMMusic;

using Pair = QPair<int, int>;
// Registers the pair type so it can be a QTest data column and a QFETCH target.
Q_DECLARE_METATYPE(Pair)

namespace {

// A move with the left button held (the bar does not track the mouse).
void dragTo(QWidget* w, int x)
{
    // Y is fixed at 20, inside the 40-pixel bar. The global point comes from the same X, so both
    // positions agree.
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 20), QPointF(w->mapToGlobal(QPoint(x, 20))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

Pair last(const QSignalSpy& spy)
{
    // No range can be (-100, -100), so a signal that never came fails the comparison instead of
    // reading an empty spy.
    if (spy.isEmpty())
        return {-100, -100};
    // The two integers of the latest emission.
    return {spy.last().at(0).toInt(), spy.last().at(1).toInt()};
}

QList<QAbstractButton*> fretButtons(QWidget* w)
{
    QList<QAbstractButton*> buttons;
    // Keeps only children named Fret1, Fret2 or Fret3, in findChildren order; the tests treat that
    // order as the fret index.
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->objectName().startsWith("Fret"))
            buttons << b;
    return buttons;
}

QStringList numberLabels(QWidget* w)
{
    QStringList texts;
    // Collects every label's text, including the fret numbers the range widget shows.
    for (QLabel* l : w->findChildren<QLabel*>())
        texts << l->text();
    return texts;
}

QString number(int n)
{
    // The HTML the range widget's number labels are compared against.
    return "<CENTER><H1>" + QString::number(n) + "</H1></CENTER>";
}

} // namespace

class TestRangeWidgets : public QObject
{
    Q_OBJECT
private slots:
    void drags_data();
    void drags();
    void dragReportsTruncatedAndReleaseSnaps();
    void fretClicks_data();
    void fretClicks();
    void setPositionsKeepsRangeOnFrets_data();
    void setPositionsKeepsRangeOnFrets();
    void startsOnFirstTwelve();
    void hiddenFretsFollowRange();
    void fretNames();
    void stringsSelection();
};

void TestRangeWidgets::drags_data()
{
    QTest::addColumn<int>("frets"); // 0: not set
    QTest::addColumn<Pair>("start");
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("moveX");
    // In a 440-pixel bar each fret takes 20 pixels, so fret n's handle sits on pixel 20n and the
    // right handle can go no further than pixel 420, fret 21.
    QTest::addColumn<Pair>("moved");
    // Handles on pixels 0 and 200: a press at 100 is midway.
    QTest::newRow("midway takes left") << 0 << Pair(0, 10) << 100 << 100 << Pair(5, 10);
    // The left handle on pixel 0 is nearer a press at 10. Dragged to 400, it stops at fret 10, one
    // short of the right handle on 11.
    QTest::newRow("left stops before right") << 0 << Pair(0, 11) << 10 << 400 << Pair(10, 11);
    // A press at 200 is nearer the right handle on 220 than the left on 80. Dragged to 0, it stops
    // at 5, one past the left handle on 4.
    QTest::newRow("right stops after left") << 0 << Pair(4, 11) << 200 << 0 << Pair(4, 5);
    QTest::newRow("left stops at 0") << 0 << Pair(3, 11) << 60 << -50 << Pair(0, 11);
    // Pixel 1000 is past the bar, so the handle stops at pixel 420, fret 21.
    QTest::newRow("right stops at width - 20") << 0 << Pair(0, 11) << 220 << 1000 << Pair(0, 21);
    // With 8 frets set, the right handle stops on fret 7 instead of following pixel 400 to fret
    // 20.
    QTest::newRow("right stops on last shown fret") << 8 << Pair(0, 5) << 100 << 400 << Pair(0, 7);
}

void TestRangeWidgets::drags()
{
    QFETCH(int, frets);
    QFETCH(Pair, start);
    QFETCH(int, pressX);
    QFETCH(int, moveX);
    QFETCH(Pair, moved);
    RangeBar bar;
    // This size alone sets the 20-pixel fret spacing the data rows rely on.
    bar.resize(440, 40);
    if (frets)
        bar.setFretsCount(frets);
    bar.setPositions(start.first, start.second);
    QSignalSpy movedSpy(&bar, &RangeBar::postionsMoved);
    QSignalSpy changedSpy(&bar, &RangeBar::postionsChanged);
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(pressX, 20));
    // A press by itself emits neither signal.
    QCOMPARE(movedSpy.count() + changedSpy.count(), 0);
    dragTo(&bar, moveX);
    // While dragging, only postionsMoved reports. postionsChanged comes once, on release, with the
    // same pair.
    QCOMPARE(last(movedSpy), moved);
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(moveX, 20));
    QCOMPARE(changedSpy.count(), 1);
    QCOMPARE(last(changedSpy), moved);
}

void TestRangeWidgets::dragReportsTruncatedAndReleaseSnaps()
{
    RangeBar bar;
    bar.resize(440, 40);
    bar.setPositions(0, 11);
    QSignalSpy movedSpy(&bar, &RangeBar::postionsMoved);
    QSignalSpy changedSpy(&bar, &RangeBar::postionsChanged);
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(0, 20));
    dragTo(&bar, 39);
    // 39 / 20 is 1.95, which the report truncates to fret 1 instead of rounding to 2.
    QCOMPARE(last(movedSpy), Pair(1, 11));
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(39, 20));
    // The release reports fret 1 as well and puts the handle on pixel 20.
    QCOMPARE(last(changedSpy), Pair(1, 11));
    // Snapped to pixel 20, the left handle is farther from x 129 than the
    // right one on pixel 220; left on pixel 39 it would be nearer.
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(129, 20));
    dragTo(&bar, 129);
    // 129 is 109 pixels from 20 and 91 from 220, so the right handle moves: 129 / 20 truncates to
    // 6.
    QCOMPARE(last(movedSpy), Pair(1, 6));
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(129, 20));
}

void TestRangeWidgets::fretClicks_data()
{
    QTest::addColumn<int>("fret");
    QTest::addColumn<Pair>("reported");
    // Starting from the range 0 to 11, fret 3 moves the left end and fret 9 moves the right end.
    QTest::newRow("3 moves left") << 3 << Pair(3, 11);
    QTest::newRow("9 moves right") << 9 << Pair(0, 9);
}

void TestRangeWidgets::fretClicks()
{
    QFETCH(int, fret);
    QFETCH(Pair, reported);
    // Shown and exposed so the button clicks reach their buttons.
    FretboardRangeWidget w("guitar");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy spy(&w, &FretboardRangeWidget::postionsChanged);
    QAbstractButton* button = fretButtons(&w).at(fret);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!spy.isEmpty());
    // Every emission is checked, not just the last, so a wrong pair in between also fails.
    for (const QList<QVariant>& emission : spy)
        QCOMPARE(Pair(emission.at(0).toInt(), emission.at(1).toInt()), reported);
    // The click's own toggle does not last: only frets outside are checked.
    for (int i = 0; i < 22; ++i)
        QCOMPARE(fretButtons(&w).at(i)->isChecked(), i < reported.first || i > reported.second);
}

void TestRangeWidgets::setPositionsKeepsRangeOnFrets_data()
{
    QTest::addColumn<int>("frets"); // 0: not set
    QTest::addColumn<Pair>("given");
    QTest::addColumn<Pair>("kept");
    // Reversed ends are swapped, and ends are clamped to 0 and 21. A one-fret range grows to two
    // frets, towards the left on the last fret. With seven frets the right end stops at 6.
    QTest::newRow("2, 7") << 0 << Pair(2, 7) << Pair(2, 7);
    QTest::newRow("reversed") << 0 << Pair(9, 2) << Pair(2, 9);
    QTest::newRow("far outside") << 0 << Pair(-3, 99) << Pair(0, 21);
    QTest::newRow("one fret") << 0 << Pair(5, 5) << Pair(5, 6);
    QTest::newRow("left on last fret") << 0 << Pair(21, 21) << Pair(20, 21);
    QTest::newRow("seven frets") << 7 << Pair(0, 7) << Pair(0, 6);
    QTest::newRow("seven frets, beyond") << 7 << Pair(9, 12) << Pair(5, 6);
}

void TestRangeWidgets::setPositionsKeepsRangeOnFrets()
{
    QFETCH(int, frets);
    QFETCH(Pair, given);
    QFETCH(Pair, kept);
    FretboardRangeWidget w("guitar");
    if (frets)
        w.setFretsCount(frets);
    QSignalSpy spy(&w, &FretboardRangeWidget::postionsChanged);
    w.setPositions(given.first, given.second);
    // Heard more than once, always with the same pair.
    QVERIFY(spy.count() >= 1);
    for (const QList<QVariant>& emission : spy)
        QCOMPARE(Pair(emission.at(0).toInt(), emission.at(1).toInt()), kept);
    // The labels show the left fret and the right fret plus one; for 2 to 7 they read 2 and 8.
    QVERIFY(numberLabels(&w).contains(number(kept.first)));
    QVERIFY(numberLabels(&w).contains(number(kept.second + 1)));
    const QList<QAbstractButton*> buttons = fretButtons(&w);
    QCOMPARE(buttons.size(), 22);
    for (int i = 0; i < buttons.size(); ++i)
        QVERIFY2(buttons[i]->isChecked() == (i < kept.first || i > kept.second), qPrintable(QString::number(i)));

    // A bare RangeBar given the same pair must end on the same kept range.
    RangeBar bar;
    if (frets)
        bar.setFretsCount(frets);
    QSignalSpy barSpy(&bar, &RangeBar::postionsChanged);
    bar.setPositions(given.first, given.second);
    QCOMPARE(last(barSpy), kept);
}

void TestRangeWidgets::startsOnFirstTwelve()
{
    FretboardRangeWidget w("ukulele");
    // The range starts at 0 to 11, shown as labels 0 and 12.
    QCOMPARE(numberLabels(&w), QStringList({number(0), number(12)}));
    const QList<QAbstractButton*> buttons = fretButtons(&w);
    for (int i = 0; i < buttons.size(); ++i) {
        // Buttons from 12 up start checked, and none is hidden.
        QCOMPARE(buttons[i]->isChecked(), i > 11);
        QVERIFY(!buttons[i]->isHidden());
    }
}

void TestRangeWidgets::hiddenFretsFollowRange()
{
    FretboardRangeWidget w("banjo");
    // Buttons 8 to 21 are hidden, but they still follow the range: with 2 to 5, hidden button 12
    // is checked.
    w.setFretsCount(8);
    QCOMPARE(w.fretsCount(), 8);
    const QList<QAbstractButton*> buttons = fretButtons(&w);
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons[i]->isHidden(), i >= 8);
    w.setPositions(2, 5);
    QVERIFY(buttons[12]->isChecked());
    QVERIFY(!buttons[4]->isChecked());
}

void TestRangeWidgets::fretNames()
{
    FretsBar guitar("guitar");
    const QList<QAbstractButton*> g = fretButtons(&guitar);
    // For guitar the name depends on the index: 0 is Fret1, 10 and 12 are Fret2, 11 and 20 are
    // Fret3.
    QCOMPARE(g.at(0)->objectName(), QString("Fret1"));
    QCOMPARE(g.at(12)->objectName(), QString("Fret2"));
    QCOMPARE(g.at(11)->objectName(), QString("Fret3"));
    QCOMPARE(g.at(10)->objectName(), QString("Fret2"));
    QCOMPARE(g.at(20)->objectName(), QString("Fret3"));
    // For viola and violin, every button after the first is Fret2.
    for (const char* word : {"viola", "violin"}) {
        FretsBar bowed(word);
        const QList<QAbstractButton*> b = fretButtons(&bowed);
        QCOMPARE(b.at(0)->objectName(), QString("Fret1"));
        for (int i = 1; i < b.size(); ++i)
            QCOMPARE(b.at(i)->objectName(), QString("Fret2"));
    }
    // The word is compared exactly.
    FretsBar other("Viola");
    // "Viola" with a capital is not taken as viola: its button 2 is Fret3, not Fret2.
    QCOMPARE(fretButtons(&other).at(2)->objectName(), QString("Fret3"));
}

void TestRangeWidgets::stringsSelection()
{
    StringsRangeWidget w;
    // All six string buttons share the name StringButton.
    const QList<QPushButton*> buttons = w.findChildren<QPushButton*>("StringButton");
    QCOMPARE(buttons.size(), 6);
    QSignalSpy spy(&w, &StringsRangeWidget::selectionChanged);
    // Selections of 5, 7 or 0 entries do not fit the six strings. Each is ignored: no signal, and
    // every button stays checked.
    for (int size : {5, 7, 0}) {
        w.setSelection(QVector<bool>(size, false));
        QCOMPARE(spy.count(), 0);
        for (QPushButton* b : buttons)
            QVERIFY(b->isChecked());
    }
    const QVector<bool> selection = {true, false, true, false, false, true};
    // A six-entry selection is emitted once, unchanged, and the buttons follow it.
    w.setSelection(selection);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QVector<bool>>(), selection);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(buttons[i]->isChecked(), selection[i]);
    // With four strings, buttons 4 and 5 are hidden. isVisibleTo works relative to the widget,
    // even though the widget is never shown.
    w.setStringsCount(4);
    QVERIFY(buttons[3]->isVisibleTo(&w));
    QVERIFY(!buttons[4]->isVisibleTo(&w));
}

TV_TEST_MAIN_APP(TestRangeWidgets)
#include "tst_rangewidgets.moc"
