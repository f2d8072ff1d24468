/*
 * Tests the piano keyboard widget with Qt Test. It checks which key a point falls on, both in the
 * PianoKeys table's 800 x 194 frame and on a board shown at twice that size. It also checks how
 * note names and signs map to key numbers, what a black-key click announces and plays, that
 * marking a note repaints only its key, and that height follows width. Each test runs between
 * installing and removing a fake audio backend, with KeyVolume at 63, and reads the sounds it
 * caused through playedSounds.
 */
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "NotesTestKit.h"

#include "music/notes/PianoBoard.h"
#include "music/notes/tables/PianoKeys.h"
#include "widgets/App.h"

#include <QSignalSpy>

using namespace QMMusic;
using QMMultiMedia::FakeAudioBackend;
using NotesTestKit::playedSounds;

namespace {

// Asks for a height of 100, but the board sets its own height from its width, so the tests read
// height() afterwards: at width 800 it is 194, not 100.
void showAt(QWidget& widget, int width)
{
    NotesTestKit::showAt(widget, width, 100);
}

} // namespace

class TestPianoBoard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keyUnderPoint_data();
    void keyUnderPoint();
    void keyOfNote_data();
    void keyOfNote();
    void blackKeyClick();
    void markStaysInsideItsKey();
    void heightFollowsWidth();
};

void TestPianoBoard::init()
{
    // Installed here and removed in cleanup, so every test function runs with its own fake
    // backend.
    FakeAudioBackend::install();
    // 63 is the volume blackKeyClick expects next to the played sample path.
    QMWidgets::App::setSettingsValue("KeyVolume", 63);
}

void TestPianoBoard::cleanup()
{
    FakeAudioBackend::uninstall();
}

void TestPianoBoard::keyUnderPoint_data()
{
    QTest::addColumn<QPointF>("at"); // in the 800 x 194 frame
    QTest::addColumn<QString>("note");
    // The rows cover both bands of a white key, black keys, points that two keys share, the band
    // line at Y 112, and misses above, below, to the right and in the gap after A0#.
    QTest::newRow("C4, lower band") << QPointF(365, 120) << "C4";
    QTest::newRow("C4, upper band") << QPointF(365, 90) << "C4";
    QTest::newRow("black C4#") << QPointF(374, 90) << "C4#";
    QTest::newRow("D4 between its black neighbours") << QPointF(380, 90) << "D4";
    QTest::newRow("black D4#") << QPointF(382.5, 90) << "D4#";
    QTest::newRow("B4 over C5, the lower wins") << QPointF(460.5, 90) << "B4";
    QTest::newRow("A4# over B4, the black wins") << QPointF(452.5, 90) << "A4#";
    QTest::newRow("A0 on the band line") << QPointF(25, 112) << "A0";
    QTest::newRow("gap after A0#") << QPointF(42.5, 90) << "";
    QTest::newRow("above the keys") << QPointF(25, 68) << "";
    QTest::newRow("below the keys") << QPointF(25, 135) << "";
    QTest::newRow("right of C8") << QPointF(795, 120) << "";
}

void TestPianoBoard::keyUnderPoint()
{
    QFETCH(QPointF, at);
    QFETCH(QString, note);
    // First the bare table lookup in frame coordinates, with no widget involved.
    QCOMPARE(PianoKeys::noteAt(at.x(), at.y()), note);

    // A board of twice the frame's size, clicked at twice the point.
    PianoBoard board;
    // At width 1600 the board is 388 high, exactly twice 194, so doubled frame points land on the
    // same key.
    showAt(board, 1600);
    QCOMPARE(board.height(), 388);
    // Doubling keeps the half-pixel rows whole: 382.5 becomes 765 and 460.5 becomes 921, so
    // toPoint does no rounding.
    const QPoint click = (at * 2).toPoint();
    QCOMPARE(board.noteAt(click.x(), click.y()), note);
    QSignalSpy notes(&board, &PianoBoard::noteChanged);
    QTest::mouseClick(&board, Qt::LeftButton, {}, click);
    // A miss must leave no trace: no signal, no sound and no marked key.
    if (note.isEmpty()) {
        QCOMPARE(notes.count(), 0);
        QVERIFY(playedSounds().isEmpty());
        QVERIFY(board.currentKey().isEmpty());
    } else {
        QCOMPARE(notes.count(), 1);
        // The signal splits "C4#" into name "C4" and sign 1. left(2) works because every name here
        // is one letter plus one octave digit.
        QCOMPARE(notes.at(0).at(0).toString(), note.left(2));
        QCOMPARE(notes.at(0).at(1).toInt(), note.endsWith('#') ? 1 : 0);
        QCOMPARE(playedSounds().size(), 1);
    }
}

void TestPianoBoard::keyOfNote_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("key"); // empty: no key marked
    // Keys run from 1 for A0 to 88 for C8. A sign moves one key, so C4 sharp and D4 flat both give
    // 41, and B3 sharp lands on C4's 40.
    QTest::newRow("middle C") << "C4" << 0 << "40";
    QTest::newRow("C4 sharp") << "C4" << 1 << "41";
    QTest::newRow("D4 flat") << "D4" << -1 << "41";
    QTest::newRow("B3 sharp") << "B3" << 1 << "40";
    QTest::newRow("A4") << "A4" << 0 << "49";
    QTest::newRow("lowest key") << "A0" << 0 << "1";
    QTest::newRow("highest key") << "C8" << 0 << "88";
    // A shift outside 1 to 88, or a malformed name, clears the mark and leaves an empty key.
    QTest::newRow("below A0") << "A0" << -1 << "";
    QTest::newRow("above C8") << "C8" << 1 << "";
    QTest::newRow("empty name") << "" << 0 << "";
    QTest::newRow("no letter") << "X4" << 0 << "";
    QTest::newRow("no octave") << "C" << 0 << "";
    QTest::newRow("octave not a digit") << "Cx" << 0 << "";
    QTest::newRow("lower-case letter") << "c4" << 0 << "";
}

void TestPianoBoard::keyOfNote()
{
    QFETCH(QString, name);
    QFETCH(int, sign);
    QFETCH(QString, key);
    PianoBoard board;
    // G4 is marked first, as 47, so each row shows whether the new call replaces that mark or
    // clears it.
    board.slotSetNote("G4", 0);
    QCOMPARE(board.currentKey(), QString("47"));
    QSignalSpy notes(&board, &PianoBoard::noteChanged);
    board.slotSetNote(name, sign);
    QCOMPARE(board.currentKey(), key);
    // No row of slotSetNote emits noteChanged; only the clicks in the other tests do.
    QCOMPARE(notes.count(), 0);
}

void TestPianoBoard::blackKeyClick()
{
    PianoBoard board;
    showAt(board, 800);
    QSignalSpy notes(&board, &PianoBoard::noteChanged);
    QSignalSpy files(&board, &PianoBoard::noteFileChanged);
    // At width 800 the frame is 1:1, so (374, 90) is the black key C4#.
    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(374, 90));

    QCOMPARE(notes.count(), 1);
    QCOMPARE(notes.at(0).at(0).toString(), QString("C4"));
    QCOMPARE(notes.at(0).at(1).toInt(), 1);
    QCOMPARE(board.currentKey(), QString("41"));
    // The sample name writes the sharp as "d" after the letter: C4# is "Cd4".
    const QString path = QMWidgets::App::instance()->resourcesPath() + "piano_440_Cd4.mp3";
    QCOMPARE(playedSounds(), (QList<QPair<QString, int>>{{path, 63}}));
    QCOMPARE(files.count(), 1);
    // noteFileChanged carries the same path that was played.
    QCOMPARE(files.at(0).at(0).toString(), path);
}

void TestPianoBoard::markStaysInsideItsKey()
{
    PianoBoard board;
    showAt(board, 800);
    QCOMPARE(board.height(), 194);
    // Both grabs are converted to one format so pixel() values can be compared directly.
    const QImage plain = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    board.slotSetNote("C4", 1);
    const QImage marked = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(marked.size(), plain.size());

    // C4# lies over X 369 to 379 and Y 69 to 112; the frame is 1:1 here,
    // scaled by the grab's pixel ratio.
    const qreal r = marked.devicePixelRatio();
    // The key's rectangle grown by one pixel on each side; at r = 1 this is QRect(368, 68, 12,
    // 45).
    const QRect key(int(369 * r) - 1, int(69 * r) - 1, int(10 * r) + 2, int(43 * r) + 2);
    int inside = 0;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            // Only changed pixels are checked, and each one must lie in the grown key rectangle.
            if (marked.pixel(x, y) == plain.pixel(x, y))
                continue;
            QVERIFY2(key.contains(x, y), qPrintable(QString("changed at %1,%2").arg(x).arg(y)));
            ++inside;
        }
    }
    // The mark must also be large: more than 8 x 40 pixels at r = 1, so over 320 of the key's 10 x
    // 43.
    QVERIFY(inside > int(8 * r * 40 * r));
}

void TestPianoBoard::heightFollowsWidth()
{
    PianoBoard board;
    showAt(board, 1000);
    // Height is width x 194 / 800, truncated: 1000 gives 242.5, so 242.
    QCOMPARE(board.height(), 242);
    board.resize(600, board.height());
    // 600 gives 145.5, so 145. QTRY polls because the height is set only after the resize has been
    // handled.
    QTRY_COMPARE(board.height(), 145);
}

TV_TEST_MAIN_APP(TestPianoBoard)
#include "tst_piano_board.moc"
