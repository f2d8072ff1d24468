/*
 * Checks DecoratedNotesWidget, which holds a note staff and a trainer and shows one of them at a
 * time. Each test builds its own widget, and most show it first, because the visibility checks and
 * the staff's note positions depend on a laid-out window. The tests cover the starting state,
 * switching modes while keeping the shown note, and notes reaching both the hidden staff and the
 * running trainer. They also cover how the staff's note heights depend on a clef or a resize, and
 * the relaying of the inner widgets' signals.
 */
#include "AppTestMain.h"

#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/NotesLernStatistic.h"
#include "music/notes/NotesTrainerWidget.h"
#include "music/notes/NotesWidget.h"
#include "music/notes/tables/StaffGeometry.h"

#include <QPushButton>
#include <QSignalSpy>

using namespace QMMusic;

namespace {

// Gives the widget a fixed 600 x 500 size and waits until the window is exposed, so isVisible and
// the staff's geometry reflect a shown window.
void show(QWidget& widget)
{
    widget.resize(600, 500);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}

} // namespace

class TestDecoratedStaff : public QObject
{
    Q_OBJECT
private slots:
    void startsWithTheStaff();
    void modesSwitchAndKeepTheNote();
    void hiddenStaffAndTrainerGetNotes();
    void instrumentAloneKeepsHeights();
    void signalsAreRelayed();
};

void TestDecoratedStaff::startsWithTheStaff()
{
    DecoratedNotesWidget decorated;
    show(decorated);
    QVERIFY(decorated.staff()->isVisible());
    QVERIFY(!decorated.trainer()->isVisible());
    // The minimum size is 400 x 300 even though show() resized the widget to 600 x 500, so this is
    // the widget's own floor, not its current size.
    QVERIFY(decorated.minimumSize() == QSize(400, 300));
    QVERIFY(!decorated.isTrainingRunning());
}

void TestDecoratedStaff::modesSwitchAndKeepTheNote()
{
    DecoratedNotesWidget decorated;
    decorated.setInstrument("piano");
    show(decorated);
    decorated.setNormalClef();
    // The second argument 1 marks the note as sharp, which the final isSharp check relies on.
    decorated.slotShowNote("E4", 1);
    decorated.staff()->repaint();
    QCOMPARE(decorated.staff()->currentNote(), QString("E4"));
    const QString label = decorated.staff()->noteLabelText();

    // Called twice to check that entering training mode while already in it still leaves the
    // trainer shown and the staff hidden.
    decorated.slotSetTraningMode();
    decorated.slotSetTraningMode();
    QVERIFY(decorated.trainer()->isVisible());
    QVERIFY(!decorated.staff()->isVisible());

    decorated.slotSetFindNoteMode();
    QVERIFY(decorated.staff()->isVisible());
    QVERIFY(!decorated.trainer()->isVisible());
    // Switching back must keep the note, the label text captured before the switch, and the sharp
    // from the slotShowNote call.
    QCOMPARE(decorated.staff()->currentNote(), QString("E4"));
    QCOMPARE(decorated.staff()->noteLabelText(), label);
    QVERIFY(decorated.staff()->isSharp());
}

void TestDecoratedStaff::hiddenStaffAndTrainerGetNotes()
{
    DecoratedNotesWidget decorated;
    show(decorated);
    decorated.slotSetTraningMode();
    auto* statistic = decorated.trainer()->findChild<NotesLernStatistic*>();
    QVERIFY(statistic);
    auto* start = decorated.trainer()->findChild<QPushButton*>("RoundButton");
    QVERIFY(start);
    // The round button starts the run, and the same click at the end stops it.
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(decorated.isTrainingRunning());

    decorated.slotShowNote("C4", 1);
    // The hidden staff took the label and the accidental ...
    QCOMPARE(decorated.staff()->noteLabelText(), Staff::labelHtml("C4", "do", 1));
    QVERIFY(decorated.staff()->isSharp());
    // ... and the trainer the note: C sharp is the right answer.
    decorated.trainer()->slotCDClicked();
    QCOMPARE(statistic->right(), 1);
    QCOMPARE(statistic->wrong(), 0);
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(!decorated.isTrainingRunning());
}

void TestDecoratedStaff::instrumentAloneKeepsHeights()
{
    DecoratedNotesWidget decorated;
    show(decorated);
    decorated.setInstrument("Ukulele");
    // With only the instrument set, C4 sits at height 0; a clef or a resize is what lays out the
    // note heights.
    QCOMPARE(decorated.staff()->notePoint("C4"), QPoint(10, 0));

    decorated.setNormalClef();
    QVERIFY(decorated.staff()->notePoint("C4").y() > 0);

    DecoratedNotesWidget resized;
    show(resized);
    resized.setInstrument("ukulele");
    QCOMPARE(resized.staff()->notePoint("C4"), QPoint(10, 0));
    resized.resize(600, 600);
    // QTRY_VERIFY polls because the new height is worked out only once the event loop has
    // processed the resize.
    QTRY_VERIFY(resized.staff()->notePoint("C4").y() > 0);
}

void TestDecoratedStaff::signalsAreRelayed()
{
    DecoratedNotesWidget decorated;
    QSignalSpy notes(&decorated, &DecoratedNotesWidget::noteChanged);
    QSignalSpy next(&decorated, &DecoratedNotesWidget::needNextNote);
    QSignalSpy started(&decorated, &DecoratedNotesWidget::trainingStarted);
    // The spies are read straight after each emit with no event loop in between, so the relays
    // must deliver synchronously.
    emit decorated.staff()->noteChanged("G4", -1);
    emit decorated.trainer()->needNextNote();
    emit decorated.trainer()->trainingStarted(true);
    QCOMPARE(notes.count(), 1);
    QCOMPARE(notes.at(0).at(0).toString(), QString("G4"));
    QCOMPARE(notes.at(0).at(1).toInt(), -1);
    QCOMPARE(next.count(), 1);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toBool(), true);

    // The file path reaches the staff unchanged.
    decorated.slotSetCurrentNoteFile("/r/piano_440_C4.mp3");
    QCOMPARE(decorated.staff()->currentNoteFile(), QString("/r/piano_440_C4.mp3"));
}

TV_TEST_MAIN_APP(TestDecoratedStaff)
#include "tst_decoratedstaff.moc"
