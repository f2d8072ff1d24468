/*
 * Tests GuitarBoard: clicks that pick a note, drawn training notes, the mode buttons, and the
 * GuitarTables point map behind them. init installs a fake audio backend, so playedSounds reports
 * what a click played, and sets a volume of 47 that those sounds must carry; cleanup removes the
 * backend. Positions are given in frame units of an 800 x 194 board and doubled for a 1600-wide
 * board. tunedNote works out the expected note from the standard tuning, so the tables are checked
 * against arithmetic rather than against themselves.
 */
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "NotesTestKit.h"

#include "music/notes/GuitarBoard.h"
#include "music/notes/GuitarBoard_p.h"
#include "music/notes/tables/BoardFrame_p.h"
#include "music/notes/tables/GuitarTables.h"
#include "widgets/App.h"

#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>

using namespace QMMusic;
using QMMultiMedia::FakeAudioBackend;
using NotesTestKit::playedSounds;

namespace {

// A height of 100 is passed, yet the tests read heights of 194 and 388, so the board sets its own
// height for a given width.
void showAt(QWidget& widget, int width)
{
    NotesTestKit::showAt(widget, width, 100);
}

// The note of a string and fret worked out from the standard tuning, in
// the board's spelling ("C3#").
QString tunedNote(int string, int fret)
{
    // Pitch classes starting at C, indexed by semitone modulo 12.
    static const char* const names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Open-string semitones counted from C of octave 0, low E string first: string 0 is 4 + 2 * 12
    // = 28, which names E2.
    static const int open[6] = {4 + 2 * 12, 9 + 2 * 12, 2 + 3 * 12, 7 + 3 * 12, 11 + 3 * 12, 4 + 4 * 12};
    const int semitone = open[string] + fret;
    const QString name = QLatin1String(names[semitone % 12]);
    // The octave digit goes between the letter and the sharp: string 0, fret 2 gives 30, names[6]
    // is "F#" and 30 / 12 is 2, so the result is "F2#".
    return name.left(1) + QString::number(semitone / 12) + name.mid(1);
}

void setRange(const QVariant& min, const QVariant& max)
{
    // Both ends are stored as given, so out-of-order or out-of-range pairs reach the board
    // unchanged.
    QMWidgets::App::setSettingsValue("keyMinGuitarRange", min);
    QMWidgets::App::setSettingsValue("keyMaxGuitarRange", max);
}

} // namespace

class TestGuitarBoard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clicks_data();
    void clicks();
    void doubleSizeBoard();
    void trainingPointsNameTheirNotes();
    void clickInTrainingIgnored();
    void fixedDrawMarksAndNames();
    void drawsCoverTheRange_data();
    void drawsCoverTheRange();
    void modeButtons();
};

void TestGuitarBoard::init()
{
    FakeAudioBackend::install();
    // Every sound a click plays is expected to carry this volume.
    QMWidgets::App::setSettingsValue("KeyVolume", 47);
}

void TestGuitarBoard::cleanup()
{
    FakeAudioBackend::uninstall();
}

void TestGuitarBoard::clicks_data()
{
    QTest::addColumn<QPoint>("at"); // the board is 800 x 194, so frame units
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("key");
    // Each row gives a click point, the note noteAt names there, and the key the board then
    // stores; a sharp's key spells the sharp as d, as in Fd2.
    QTest::newRow("B3 open before E4 open") << QPoint(106, 82) << "B3" << "B3";
    QTest::newRow("D3 before D3# on string 0") << QPoint(485, 140) << "D3" << "D3";
    QTest::newRow("B3 over the body") << QPoint(788, 89) << "B3" << "B3";
    QTest::newRow("F2# at fret 2") << QPoint(182, 136) << "F2#" << "Fd2";
    QTest::newRow("open A string") << QPoint(104, 122) << "A2" << "A2";
    // Left of the nut there is no note, so the click must give no signal, no file and no sound,
    // and the key stays empty.
    QTest::newRow("left of the nut") << QPoint(30, 100) << "" << "";
}

void TestGuitarBoard::clicks()
{
    QFETCH(QPoint, at);
    QFETCH(QString, note);
    QFETCH(QString, key);
    GuitarBoard board;
    showAt(board, 800);
    QCOMPARE(board.height(), 194);
    // noteAt is checked before the click, so the lookup must agree with what the click then does.
    QCOMPARE(board.noteAt(at.x(), at.y()), note);
    QSignalSpy notes(&board, &GuitarBoard::noteChanged);
    QSignalSpy files(&board, &GuitarBoard::noteFileChanged);

    QTest::mouseClick(&board, Qt::LeftButton, {}, at);

    QCOMPARE(board.currentNoteKey(), key);
    if (note.isEmpty()) {
        QCOMPARE(notes.count(), 0);
        QCOMPARE(files.count(), 0);
        QVERIFY(playedSounds().isEmpty());
        return;
    }
    QCOMPARE(notes.count(), 1);
    // The signal carries the note without its sharp, plus 1 for a sharp and 0 otherwise: "F2#"
    // arrives as "F2", 1.
    QCOMPARE(notes.at(0).at(0).toString(), note.left(2));
    QCOMPARE(notes.at(0).at(1).toInt(), note.endsWith('#') ? 1 : 0);
    // The played file is built from the resources path and the key, and noteFileChanged must
    // announce the same path.
    const QString path = QMWidgets::App::instance()->resourcesPath() + "guitar_440_" + key + ".mp3";
    QCOMPARE(playedSounds(), (QList<QPair<QString, int>>{{path, 47}}));
    QCOMPARE(files.count(), 1);
    QCOMPARE(files.at(0).at(0).toString(), path);
}

void TestGuitarBoard::doubleSizeBoard()
{
    GuitarBoard board;
    showAt(board, 1600);
    QCOMPARE(board.height(), 388);
    QSignalSpy notes(&board, &GuitarBoard::noteChanged);
    // At double size the click (976, 280) is the frame point (488, 140), which must give D3 with a
    // sharp and the key Dd3.
    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(976, 280));
    QCOMPARE(notes.count(), 1);
    QCOMPARE(notes.at(0).at(0).toString(), QString("D3"));
    QCOMPARE(notes.at(0).at(1).toInt(), 1);
    QCOMPARE(board.currentNoteKey(), QString("Dd3"));
}

void TestGuitarBoard::trainingPointsNameTheirNotes()
{
    // Each of the six strings has a point for each fret from 0 to 22, and each point must name the
    // tuned note of its string and fret.
    const BoardFrame::PointMap& points = GuitarTables::pointMap();
    QCOMPARE(points.size(), 6);
    for (int string = 0; string < 6; ++string) {
        QCOMPARE(points.value(string).size(), 23);
        for (int fret = 0; fret <= 22; ++fret)
            QCOMPARE(GuitarTables::noteAt(points.value(string).at(fret)), tunedNote(string, fret));
    }
    // The 47 keys are the semitones 28 to 74, from E2 on the open low string to D6 at fret 22 of
    // the high string (52 + 22 = 74).
    QCOMPARE(GuitarTables::noteKeys().size(), 47);
    QCOMPARE(GuitarTables::noteKeys().first(), QString("E2"));
    QCOMPARE(GuitarTables::noteKeys().last(), QString("D6"));
}

void TestGuitarBoard::clickInTrainingIgnored()
{
    GuitarBoard board;
    showAt(board, 800);
    board.slotSetNote("G3", 0);
    // In training the board keeps the note it was given, and a click changes nothing and plays
    // nothing.
    board.slotSetInTraining(true);
    QSignalSpy notes(&board, &GuitarBoard::noteChanged);
    QSignalSpy files(&board, &GuitarBoard::noteFileChanged);
    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(182, 136));
    QCOMPARE(notes.count(), 0);
    QCOMPARE(files.count(), 0);
    QVERIFY(playedSounds().isEmpty());
    QCOMPARE(board.currentNoteKey(), QString("G3"));
}

void TestGuitarBoard::fixedDrawMarksAndNames()
{
    GuitarBoard board;
    showAt(board, 1600);
    QSignalSpy notes(&board, &GuitarBoard::noteChanged);
    QSignalSpy files(&board, &GuitarBoard::noteFileChanged);
    // The next draw is fixed to string 0, fret 9: 28 + 9 = 37 is C sharp in octave 3, so the
    // signal is "C3", 1 and the key is Cd3.
    Detail::setNextGuitarDraw(0, 9);
    board.slotNextNote();
    // At 1600 wide the mark sits at twice the frame point (438, 140).
    QCOMPARE(board.markedPoint(), QPoint(876, 280));
    QCOMPARE(notes.count(), 1);
    QCOMPARE(notes.at(0).at(0).toString(), QString("C3"));
    QCOMPARE(notes.at(0).at(1).toInt(), 1);
    QCOMPARE(board.currentNoteKey(), QString("Cd3"));
    // A drawn note is announced, but it is neither played nor given a file.
    QCOMPARE(files.count(), 0);
    QVERIFY(playedSounds().isEmpty());
}

void TestGuitarBoard::drawsCoverTheRange_data()
{
    QTest::addColumn<QVariant>("min"); // invalid: nothing stored
    QTest::addColumn<QVariant>("max");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // The lowest fret is expected to be the smaller stored end clamped to 0, and the highest the
    // larger end plus one, capped at 22; with nothing stored the board behaves as for 0, 11.
    QTest::newRow("defaults") << QVariant() << QVariant() << 0 << 12;
    QTest::newRow("0, 11") << QVariant(0) << QVariant(11) << 0 << 12;
    QTest::newRow("0, 21 reaches fret 22") << QVariant(0) << QVariant(21) << 0 << 22;
    QTest::newRow("-3, 99 clamped") << QVariant(-3) << QVariant(99) << 0 << 22;
    QTest::newRow("15, 4 swapped") << QVariant(15) << QVariant(4) << 4 << 16;
    QTest::newRow("7, 7") << QVariant(7) << QVariant(7) << 7 << 8;
}

void TestGuitarBoard::drawsCoverTheRange()
{
    QFETCH(QVariant, min);
    QFETCH(QVariant, max);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    if (min.isValid()) {
        setRange(min, max);
    } else {
        QSettings* settings = QMWidgets::App::instance()->settings();
        settings->remove(QMWidgets::App::composedSettingsKey("keyMinGuitarRange"));
        settings->remove(QMWidgets::App::composedSettingsKey("keyMaxGuitarRange"));
    }
    // The seed is set before the board is built, so the draws follow the same sequence on each
    // run.
    BoardFrame::setTrainingSeed(5150);
    GuitarBoard board;
    showAt(board, 800);
    QSignalSpy notes(&board, &GuitarBoard::noteChanged);
    QSignalSpy files(&board, &GuitarBoard::noteFileChanged);

    // The board is 800 x 194, so the marked point is the drawn position.
    const BoardFrame::PointMap& points = GuitarTables::pointMap();
    QSet<int> strings;
    QSet<int> frets;
    // The sets collect each string and fret that is drawn; after the loop they must hold all six
    // strings and every fret from lowest to highest.
    for (int draw = 0; draw < 6000; ++draw) {
        board.slotNextNote();
        const QPoint marked = board.markedPoint();
        int string = -1;
        int fret = -1;
        // The marked point is looked up on each string in turn, and the loop stops at the first
        // string that contains it; its index there is the fret.
        for (int s = 0; s < 6 && string < 0; ++s) {
            fret = points.value(s).indexOf(marked);
            if (fret >= 0)
                string = s;
        }
        // A point on no string fails with its coordinates in the message.
        QVERIFY2(string >= 0, qPrintable(QString("%1,%2").arg(marked.x()).arg(marked.y())));
        QVERIFY(fret >= lowest && fret <= highest);
        strings.insert(string);
        frets.insert(fret);
        const QString note = tunedNote(string, fret);
        QCOMPARE(notes.last().at(0).toString(), note.left(2));
        QCOMPARE(notes.last().at(1).toInt(), note.endsWith('#') ? 1 : 0);
    }
    QCOMPARE(strings.size(), 6);
    QCOMPARE(frets.size(), highest - lowest + 1);
    QCOMPARE(files.count(), 0);
    QVERIFY(playedSounds().isEmpty());
}

void TestGuitarBoard::modeButtons()
{
    GuitarBoard board;
    // The mode buttons are found by object name as children of the board.
    auto* findNote = board.findChild<QPushButton*>("DualButtonLeft");
    auto* training = board.findChild<QPushButton*>("DualButtonRight");
    QVERIFY(findNote && training);
    QCOMPARE(findNote->text(), QString("Find Note"));
    QCOMPARE(training->text(), QString("Training"));
    QVERIFY(findNote->isChecked());
    QSignalSpy findSpy(&board, &GuitarBoard::findNoteSelected);
    QSignalSpy trainingSpy(&board, &GuitarBoard::traningSelected);
    // Clicking the already checked Find Note still emits once, and Training emits on each of its
    // two clicks, even the second while it is already checked.
    findNote->click();
    training->click();
    training->click();
    QCOMPARE(findSpy.count(), 1);
    QCOMPARE(trainingSpy.count(), 2);
    findNote->click();
    // selectTrainingButton moves the check to Training without emitting traningSelected, so the
    // count stays at 2.
    board.selectTrainingButton();
    QVERIFY(training->isChecked());
    QVERIFY(!findNote->isChecked());
    QCOMPARE(trainingSpy.count(), 2);
}

TV_TEST_MAIN_APP(TestGuitarBoard)
#include "tst_guitar_board.moc"
