// The compass keyboard: the chord's keys marked on the bare keyboard, no
// mark for a note without an overlay, and a height that follows the width.
#include "AppTestMain.h"
#include "music/chords/maps/PianoCompassKeyboard.h"
#include "music/chords/maps/geometry/CompassGeometry.h"

#include <QApplication>
#include <QResizeEvent>
#include <QSet>
#include <QtTest>

using QMMusic::PianoCompassKeyboard;
namespace Compass = QMMusic::CompassGeometry;

namespace {

// A mark is a warm colour; bare keys are ivory or black.
bool marked(const QImage& picture, const QString& note)
{
    // Samples one pixel at the note's mark point in compass coordinates; those points assume a
    // picture of KeyboardWidth by KeyboardHeight, which marksExactlyTheChord checks before calling
    // this.
    const QColor colour = picture.pixelColor(Compass::markPoint(note).toPoint());
    // Both limits must hold, so ivory (high blue) and black (low red) both read as unmarked.
    return colour.red() > 200 && colour.blue() < 100;
}

// The keyboard as the widget's own loader gives it, used as the reference for the state with no
// marks.
QImage bareKeyboard()
{
    return PianoCompassKeyboard::loadPicture(":/Piano_0@2x.png").toImage();
}

} // namespace

class TestPianoKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void marksExactlyTheChord_data()
    {
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("C major") << QStringList{"C4", "E4", "G4"} << QStringList{"C4", "E4", "G4"};
        QTest::newRow("black keys") << QStringList{"C#5", "F#6", "A#6"} << QStringList{"C#5", "F#6", "A#6"};
        // H4 has no overlay: skipped, the others still marked.
        QTest::newRow("no overlay") << QStringList{"C4", "H4", "G4"} << QStringList{"C4", "G4"};
        QTest::newRow("edges") << QStringList{"C4", "B6"} << QStringList{"C4", "B6"};
    }

    void marksExactlyTheChord()
    {
        QFETCH(QStringList, notes);
        QFETCH(QStringList, expected);
        PianoCompassKeyboard keyboard;
        // The chord name passed second is not checked in this test.
        keyboard.setNotes(notes, "Chord");
        const QImage picture = keyboard.picture().toImage();
        QCOMPARE(picture.size(), QSize(Compass::KeyboardWidth, Compass::KeyboardHeight));
        const QSet<QString> wanted(expected.begin(), expected.end());
        // Every keyboard note is checked both ways: a listed note must be marked and any other
        // note unmarked, so a stray mark fails a row as much as a missing one.
        for (const QString& note : Compass::keyboardNotes())
            QVERIFY2(marked(picture, note) == wanted.contains(note), qPrintable(note));
        // Once notes are set, the drag pixmap is the same image as the shown picture.
        QCOMPARE(keyboard.dragPixmap().toImage(), picture);
        // notes() returns the list as given, including the H4 that had no overlay.
        QCOMPARE(keyboard.notes(), notes);
    }

    void bareKeyboardBeforeAndWithoutNotes()
    {
        PianoCompassKeyboard keyboard;
        // Before any setNotes call the drag pixmap is null, while the picture is already the bare
        // keyboard.
        QVERIFY(keyboard.dragPixmap().isNull());
        const QImage bare = bareKeyboard();
        QVERIFY(!bare.isNull());
        QCOMPARE(keyboard.picture().toImage(), bare);
        for (const QString& note : Compass::keyboardNotes())
            QVERIFY2(!marked(bare, note), qPrintable(note));

        keyboard.setNotes({"C4", "E4"}, "C5");
        // An empty list after a real chord must clear the earlier marks; the drag pixmap then
        // equals the bare picture instead of going null again.
        keyboard.setNotes({}, "Empty");
        QCOMPARE(keyboard.picture().toImage(), bare);
        QCOMPARE(keyboard.dragPixmap().toImage(), bare);
        // The name is stored even when the list is empty.
        QCOMPARE(keyboard.chordName(), QString("Empty"));
    }

    void heightFollowsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // The rows fit height = width / 5 in integer division: 803 gives 160, 4 gives 0, 1000
        // gives 200.
        QTest::newRow("803") << 803 << 160;
        QTest::newRow("4") << 4 << 0;
        QTest::newRow("1000") << 1000 << 200;
    }

    void heightFollowsWidth()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        PianoCompassKeyboard keyboard;
        // Before any resize the height is fixed at 200.
        QCOMPARE(keyboard.minimumHeight(), 200);
        QCOMPARE(keyboard.maximumHeight(), 200);
        // Only the new width changes between rows; the new height of 200 and the old size are the
        // same in each.
        QResizeEvent event(QSize(width, 200), QSize(100, 200));
        QApplication::sendEvent(&keyboard, &event);
        QCOMPARE(keyboard.minimumHeight(), height);
        QCOMPARE(keyboard.maximumHeight(), height);
    }
};

TV_TEST_MAIN_APP(TestPianoKeyboard)
#include "tst_pianokeyboard.moc"
