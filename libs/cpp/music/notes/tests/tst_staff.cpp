/*
 * Tests NotesWidget, the staff. It checks where lines and middle C's ledger stub are painted at
 * default settings, and that hovering names a note once per 10-pixel band. It also covers which
 * sample a click plays for each sign and instrument word, the sharp label, the octave clef's shift
 * and its 8 marks, and clamping of the line count. The rest checks that a note survives a resize
 * and a screen turn, that every NotePositions reference note comes back, and how note heights
 * depend on word and clef. Naming happens while painting, so the helpers repaint after each event.
 */
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "NotesTestKit.h"

#include "music/notes/NotesWidget.h"
#include "music/notes/tables/NotePositions.h"
#include "widgets/App.h"

#include <QMouseEvent>
#include <QSignalSpy>

using namespace QMMusic;
using QMMultiMedia::FakeAudioBackend;
using NotesTestKit::playedPaths;

namespace {

void showAt(QWidget& widget, int width, int height)
{
    NotesTestKit::showAt(widget, width, height);
    // Unlike the piano board, the staff keeps exactly the height it was given.
    QCOMPARE(widget.height(), height);
}

// A mouse move sent straight to the staff, then the paint that names.
void moveTo(NotesWidget& staff, int x, int y)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&staff, &move);
    // Repainting at once makes the naming done during paint happen before the caller checks its
    // signal spy.
    staff.repaint();
}

bool isInk(const QImage& image, int x, int y)
{
    // A pixel counts as ink when its gray level is in the darker half, below 128.
    return qGray(image.pixel(x, y)) < 128;
}

// The staff a ukulele page sets up: treble staff only.
void setUpUkulele(NotesWidget& staff)
{
    // clickPlaysSample and resizeKeepsNote show this setup at 324 pixels high.
    staff.setStaffScale(1.6f);
    staff.setFirstLine(8);
    staff.setLineCount(16);
    staff.setLineOffset(6);
    staff.setBassStaffHidden(true);
    staff.setInstrument("Ukulele");
}

} // namespace

class TestStaff : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void linesWithDefaults();
    void movesNameOnce_data();
    void movesNameOnce();
    void clickPlaysSample_data();
    void clickPlaysSample();
    void sharpLabel();
    void octaveClef();
    void zeroLineCountPaints();
    void resizeKeepsNote();
    void shownNotesComeBack_data();
    void shownNotesComeBack();
    void showNoteWithoutEntry();
    void heightsFollowWordAndClef();
};

void TestStaff::init()
{
    FakeAudioBackend::install();
    QMWidgets::App::setSettingsValue("KeyVolume", 40);
}

void TestStaff::cleanup()
{
    FakeAudioBackend::uninstall();
}

void TestStaff::linesWithDefaults()
{
    NotesWidget staff;
    showAt(staff, 600, 540);
    // At 540 pixels a line step is 20, and middle C is at position 30. Position p spans y 10p to
    // 10p + 9, so middle C sits on y 300.
    QCOMPARE(staff.lineStep(), 20.0f);
    QCOMPARE(staff.middleCPosition(), 30);
    const QImage image = staff.grab().toImage();
    const int right = 590; // clear of the clefs on the left
    // Treble lines at 200 to 280 and bass lines at 320 to 400, each 20 apart. Middle C's line at
    // 300 is only a stub, so there is no ink there at x 590.
    for (int y : {200, 220, 240, 260, 280, 320, 340, 360, 380, 400})
        QVERIFY2(isInk(image, right, y), qPrintable(QString("line at y %1").arg(y)));
    for (int y : {210, 300, 310, 410, 420})
        QVERIFY2(!isInk(image, right, y), qPrintable(QString("no line at y %1").arg(y)));
    // Line 15, middle C's ledger line, is a stub of 1.2 steps each side.
    const int cx = 300;
    // The stub reaches 1.2 steps, 24 pixels, on each side of x 300, so offset 23 is inked and
    // offset 27 is not.
    QVERIFY(isInk(image, cx - 23, 300));
    QVERIFY(isInk(image, cx + 23, 300));
    QVERIFY(!isInk(image, cx - 27, 300));
    QVERIFY(!isInk(image, cx + 27, 300));
}

void TestStaff::movesNameOnce_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("name");
    // Each row starts at the top of its band: C4 at position 30 spans 300 to 309, and D4 at 29
    // spans 290 to 299.
    QTest::newRow("C4") << 300 << "C4";
    QTest::newRow("D4") << 290 << "D4";
}

void TestStaff::movesNameOnce()
{
    QFETCH(int, from);
    QFETCH(QString, name);
    NotesWidget staff;
    showAt(staff, 600, 540);
    QSignalSpy notes(&staff, &NotesWidget::noteChanged);
    // Ten moves inside one band give one announcement.
    for (int y = from; y < from + 10; ++y)
        moveTo(staff, 300, y);
    QCOMPARE(notes.count(), 1);
    QCOMPARE(notes.at(0).at(0).toString(), name);
    QCOMPARE(notes.at(0).at(1).toInt(), 0);
    // Into the next band: one more announcement.
    moveTo(staff, 300, from + 10);
    QCOMPARE(notes.count(), 2);
}

void TestStaff::clickPlaysSample_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("sample"); // empty: nothing played
    // Defaults at 540 pixels: position p spans y 10p to 10p + 9.
    QTest::newRow("sharp E4") << "piano" << 1 << 285 << "piano_440_F4.mp3";
    QTest::newRow("sharp B3") << "piano" << 1 << 315 << "piano_440_C4.mp3";
    QTest::newRow("sharp C4") << "piano" << 1 << 305 << "piano_440_Cd4.mp3";
    QTest::newRow("flat C4") << "piano" << -1 << 305 << "piano_440_B3.mp3";
    QTest::newRow("flat F4") << "piano" << -1 << 275 << "piano_440_E4.mp3";
    QTest::newRow("flat A4") << "piano" << -1 << 255 << "piano_440_Gd4.mp3";
    // "Piano" with a capital still plays the piano sample.
    QTest::newRow("natural G4") << "Piano" << 0 << 265 << "piano_440_G4.mp3";
    // At y 0 the ukulele staff shows no note, so nothing is announced or played.
    QTest::newRow("ukulele, high above the staff") << "ukulele" << 0 << 0 << "";
}

void TestStaff::clickPlaysSample()
{
    QFETCH(QString, instrument);
    QFETCH(int, sign);
    QFETCH(int, y);
    QFETCH(QString, sample);
    NotesWidget staff;
    int height = 540;
    if (instrument == QLatin1String("ukulele")) {
        setUpUkulele(staff);
        height = 324;
    } else {
        staff.setInstrument(instrument);
    }
    showAt(staff, 600, height);
    // The sign is chosen before the click, so the click plays the altered note.
    if (sign > 0)
        staff.slotSetSharp();
    else if (sign < 0)
        staff.slotSetFlat();
    QSignalSpy notes(&staff, &NotesWidget::noteChanged);

    QTest::mouseClick(&staff, Qt::LeftButton, {}, QPoint(300, y));

    if (sample.isEmpty()) {
        QVERIFY(playedPaths().isEmpty());
        QCOMPARE(notes.count(), 0);
        return;
    }
    const QString path = QMWidgets::App::instance()->resourcesPath() + sample;
    QCOMPARE(playedPaths(), QStringList{path});
    QCOMPARE(staff.currentNoteFile(), path);
    QCOMPARE(notes.count(), 1);
    QCOMPARE(notes.at(0).at(1).toInt(), sign);
    // 40 is the KeyVolume set in init.
    QCOMPARE(FakeAudioBackend::calls().last().volume, 40);

    // A click on the note already shown announces and plays it again.
    QTest::mouseClick(&staff, Qt::LeftButton, {}, QPoint(300, y));
    QCOMPARE(notes.count(), 2);
    QCOMPARE(playedPaths().size(), 2);
}

void TestStaff::sharpLabel()
{
    NotesWidget staff;
    staff.setInstrument("piano");
    showAt(staff, 600, 540);
    staff.slotSetSharp();
    QTest::mouseClick(&staff, Qt::LeftButton, {}, QPoint(300, 305));
    // The name with its sign, then the syllable and octave in parentheses.
    QCOMPARE(staff.noteLabelText(),
             QString("<CENTER><FONT SIZE=\"10\">#C4</FONT><br><FONT SIZE=\"5\">(#do4)</FONT></CENTER>"));
    QVERIFY(staff.isSharp());
    QVERIFY(!staff.isNatural());
    QVERIFY(!staff.isFlat());
}

void TestStaff::octaveClef()
{
    NotesWidget plain;
    showAt(plain, 600, 540);
    const QImage without = plain.grab().toImage();

    NotesWidget staff;
    showAt(staff, 600, 540);
    staff.setOctaveClef();
    // The octave clef moves middle C to position 23, so it is named over y 230 to 239.
    QCOMPARE(staff.middleCPosition(), 23);
    QSignalSpy notes(&staff, &NotesWidget::noteChanged);
    for (int y = 230; y < 240; ++y)
        moveTo(staff, 300, y);
    QCOMPARE(notes.count(), 1);
    QCOMPARE(notes.at(0).at(0).toString(), QString("C4"));

    // A "8" under each clef: below the treble clef (box 160 to 320, the
    // 8 from y 312) and below the bass clef (box 320 to 400, from y 389).
    moveTo(staff, 0, 0);
    const QImage with = staff.grab().toImage();
    // Looks for any changed pixel in the 100 columns on the left, where the clefs are, within a
    // strip of rows.
    auto differs = [&](int top, int height) {
        for (int y = top; y < top + height; ++y)
            for (int x = 0; x < 100; ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    return true;
        return false;
    };
    QVERIFY(differs(312, 32));
    QVERIFY(differs(389, 26));
    // The rows 440 to 499 below both clefs must be unchanged.
    QVERIFY(!differs(440, 60));
}

void TestStaff::zeroLineCountPaints()
{
    NotesWidget staff;
    staff.setLineCount(0);
    // Counts below 1 are raised to 1, and the staff still paints.
    QCOMPARE(staff.lineCount(), 1);
    staff.setLineCount(-4);
    QCOMPARE(staff.lineCount(), 1);
    showAt(staff, 600, 540);
    moveTo(staff, 300, 100);
    QVERIFY(!staff.grab().isNull());
}

void TestStaff::resizeKeepsNote()
{
    NotesWidget staff;
    setUpUkulele(staff);
    showAt(staff, 600, 324);
    QSignalSpy notes(&staff, &NotesWidget::noteChanged);
    staff.slotShowNote("C5", 0);
    // QTRY waits, because the announcement may come after this call returns.
    QTRY_COMPARE(notes.count(), 1);
    QCOMPARE(notes.at(0).at(0).toString(), QString("C5"));

    staff.resize(600, 500);
    QTRY_COMPARE(staff.height(), 500);
    staff.repaint();
    // The resize brings no new announcement, and the label still carries the octave.
    QCOMPARE(notes.count(), 1);
    QCOMPARE(staff.currentNote(), QString("C5"));
    QCOMPARE(staff.noteLabelText(), Staff::labelHtml("C5", "do5", 0));

    // After a turn of the screen the kept note is shown again: the label
    // first gets the bare syllable.
    staff.slotOrientationChanged(Qt::LandscapeOrientation);
    QCOMPARE(staff.noteLabelText(), Staff::labelHtml("C5", "do5", 0));
    // The label comes back later with the bare syllable "do".
    QTRY_COMPARE(staff.noteLabelText(), Staff::labelHtml("C5", "do", 0));
    staff.repaint();
    QCOMPARE(staff.currentNote(), QString("C5"));
    QCOMPARE(notes.count(), 1);
}

void TestStaff::shownNotesComeBack_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("324") << 324;
    QTest::newRow("700") << 700;
}

void TestStaff::shownNotesComeBack()
{
    QFETCH(int, height);
    // Each set supplies a scale, line count, offset, instrument word and clef. Every reference
    // note shown must be announced under its own name.
    for (const NotePositions::Set& set : NotePositions::sets()) {
        NotesWidget staff;
        staff.setStaffScale(set.staff.scale);
        staff.setLineCount(set.staff.lineCount);
        staff.setLineOffset(set.staff.lineOffset);
        staff.setInstrument(set.word);
        showAt(staff, 600, height);
        if (set.clef == 1)
            staff.setOctaveClef();
        else
            staff.setNormalClef();
        QSignalSpy notes(&staff, &NotesWidget::noteChanged);
        for (const auto& entry : NotePositions::referenceHeights(set)) {
            staff.slotShowNote(entry.first, 0);
            staff.repaint();
            // If a note were not announced, notes.last() would still hold the previous entry's
            // name and the check would fail.
            QVERIFY2(!notes.isEmpty() && notes.last().at(0).toString() == entry.first,
                     qPrintable(QString("%1 (clef %2): %3").arg(set.word).arg(set.clef).arg(entry.first)));
        }
    }
}

void TestStaff::showNoteWithoutEntry()
{
    // An instrument word without heights: the label and buttons change,
    // the head stays.
    NotesWidget staff;
    staff.setInstrument("kazoo");
    showAt(staff, 600, 540);
    QSignalSpy notes(&staff, &NotesWidget::noteChanged);
    staff.slotShowNote("A4", -1);
    staff.repaint();
    // With no heights, nothing is announced, but the flat sign and the label still change.
    QCOMPARE(notes.count(), 0);
    QVERIFY(staff.isFlat());
    QCOMPARE(staff.noteLabelText(), Staff::labelHtml("A4", "la", -1));
    // (10, 0) is the point returned for a note that has no height under the current word and clef.
    QCOMPARE(staff.notePoint("A4"), QPoint(10, 0));
}

void TestStaff::heightsFollowWordAndClef()
{
    NotesWidget staff;
    // "BASS" in upper case still finds heights here, unlike "bass " further down.
    staff.setInstrument("BASS");
    showAt(staff, 600, 324);
    staff.setOctaveClef();
    // D1 is in the octave set only; after the switch to the normal clef it
    // must not keep its octave-clef height.
    QCOMPARE(staff.notePoint("D1"), QPoint(10, 320));
    QCOMPARE(staff.notePoint("C4"), QPoint(10, 69));
    staff.setNormalClef();
    QCOMPARE(staff.notePoint("D1"), QPoint(10, 0));
    QCOMPARE(staff.notePoint("C4"), QPoint(10, 81));

    // A word with a trailing blank has no heights, and keeps none.
    staff.setInstrument("bass ");
    staff.resize(600, 648);
    QTRY_COMPARE(staff.height(), 648);
    // At 648 pixels, twice 324, "bass " still has no C4 height.
    QCOMPARE(staff.notePoint("C4"), QPoint(10, 0));
    staff.setInstrument("bass");
    staff.setNormalClef();
    // "bass" with the normal clef puts C4 at 162, twice its 81 at 324 pixels.
    QCOMPARE(staff.notePoint("C4"), QPoint(10, 162));
}

TV_TEST_MAIN_APP(TestStaff)
#include "tst_staff.moc"
