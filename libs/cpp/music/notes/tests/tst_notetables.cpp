/*
 * Checks the note-table helpers with fixed inputs: respelling a note name by its accidental,
 * building sample paths, the hit box around a board point, converting between a widget and the 800
 * x 194 reference frame, and the picture aspect. It also covers drawing a training position from a
 * string-to-points map within a fret range, naming staff positions by pixel height, numbering note
 * degrees and building label markup. Every call is to a static function; fretDraw seeds the
 * training generator first so its 2000 draws repeat exactly.
 */
#include "TestSupport.h"

#include "music/notes/tables/BoardFrame.h"
#include "music/notes/tables/BoardFrame_p.h"
#include "music/notes/tables/NoteSpelling.h"
#include "music/notes/tables/StaffGeometry.h"

#include <QRandomGenerator>
#include <QSet>

using namespace QMMusic;

class TestNoteTables : public QObject
{
    Q_OBJECT
private slots:
    void respelling_data();
    void respelling();
    void samplePath();
    void hitBox_data();
    void hitBox();
    void frameConversion();
    void missingPictureAspect();
    void fretDraw_data();
    void fretDraw();
    void emptyRowsDrawNothing();
    void staffNaming_data();
    void staffNaming();
    void noteNames();
    void labelText();
};

void TestNoteTables::respelling_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("key");
    QTest::newRow("B4 sharp") << "B4" << 1 << "C5";
    QTest::newRow("C4 flat") << "C4" << -1 << "B3";
    QTest::newRow("E4 sharp") << "E4" << 1 << "F4";
    QTest::newRow("F4 flat") << "F4" << -1 << "E4";
    QTest::newRow("A4 flat") << "A4" << -1 << "Gd4";
    QTest::newRow("C4 sharp") << "C4" << 1 << "Cd4";
    QTest::newRow("D4 flat") << "D4" << -1 << "Cd4";
    QTest::newRow("G4 natural") << "G4" << 0 << "G4";
    QTest::newRow("trailing sharp ignored") << "C4#" << 0 << "C4";
    QTest::newRow("below octave 0") << "C0" << -1 << "B-1";
    QTest::newRow("above octave 9") << "B9" << 1 << "C10";
    // Only the sign's side counts, so 5 acts as a sharp; a lower-case letter is not respelled, and
    // a name shorter than two characters gives an empty key.
    QTest::newRow("sign counts by its side") << "E4" << 5 << "F4";
    QTest::newRow("lower-case letter stays") << "c4" << 1 << "c4";
    QTest::newRow("empty") << "" << 0 << "";
    QTest::newRow("one character") << "C" << 1 << "";
}

void TestNoteTables::respelling()
{
    QFETCH(QString, name);
    QFETCH(int, sign);
    QFETCH(QString, key);
    QCOMPARE(NoteSpelling::keyFor(name, sign), key);
}

void TestNoteTables::samplePath()
{
    QCOMPARE(NoteSpelling::samplePath("/res/", "Ukulele", "Cd4"), QString("/res/ukulele_440_Cd4.mp3"));
}

void TestNoteTables::hitBox_data()
{
    // Around (100, 50) the box spans x 84 to 115 and y 45 to 54, that is 16 pixels left, 15 right,
    // 5 up and 4 down.
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<bool>("near");
    QTest::newRow("centre") << QPoint(100, 50) << true;
    QTest::newRow("top left corner") << QPoint(84, 45) << true;
    QTest::newRow("bottom right corner") << QPoint(115, 54) << true;
    QTest::newRow("left of the box") << QPoint(83, 45) << false;
    QTest::newRow("above the box") << QPoint(84, 44) << false;
    QTest::newRow("right of the box") << QPoint(116, 50) << false;
    QTest::newRow("below the box") << QPoint(100, 55) << false;
}

void TestNoteTables::hitBox()
{
    QFETCH(QPoint, p);
    QFETCH(bool, near);
    QCOMPARE(BoardFrame::isNearPoint(100, 50, p), near);
}

void TestNoteTables::frameConversion()
{
    // A board shown at 1000 x 242: the reference frame is 800 x 194.
    QCOMPARE(BoardFrame::toReference(QPoint(500, 121), 1000, 242), QPoint(400, 97));
    QCOMPARE(BoardFrame::toWidget(QPoint(400, 97), 1000, 242), QPoint(500, 121));
    // Truncated, not rounded: 799 * 800 / 1000 = 639.2, 241 * 194 / 242 = 193.2.
    QCOMPARE(BoardFrame::toReference(QPoint(799, 241), 1000, 242), QPoint(639, 193));
    // A zero-sized board gives a null point rather than a division by zero.
    QCOMPARE(BoardFrame::toReference(QPoint(10, 10), 0, 0), QPoint());
}

void TestNoteTables::missingPictureAspect()
{
    // A missing picture (zero size) falls back to the reference aspect 800 / 194; otherwise the
    // aspect is width over height.
    QCOMPARE(BoardFrame::aspect(0, 0), 800.0f / 194.0f);
    QCOMPARE(BoardFrame::aspect(1600, 388), 800.0f / 194.0f);
    QCOMPARE(BoardFrame::aspect(400, 200), 2.0f);
}

void TestNoteTables::fretDraw_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::newRow("default range") << 0 << 11 << 15 << 0 << 12;
    QTest::newRow("one fret") << 5 << 5 << 15 << 5 << 6;
    QTest::newRow("range reaches the end") << 0 << 6 << 7 << 0 << 7;
    QTest::newRow("range at the end") << 7 << 7 << 7 << 7 << 7;
    QTest::newRow("reversed pair") << 9 << 2 << 15 << 2 << 10;
    QTest::newRow("outside both ends") << -3 << 99 << 15 << 0 << 15;
    // A maximum of INT_MAX must not overflow when one is added; it is clipped to last, 3.
    QTest::newRow("largest maximum") << 0 << std::numeric_limits<int>::max() << 3 << 0 << 3;
}

void TestNoteTables::fretDraw()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, last);
    QFETCH(int, lowest);
    QFETCH(int, highest);

    // Four strings whose points carry their own string and fret.
    BoardFrame::PointMap points;
    for (int string = 0; string < 4; ++string)
        for (int fret = 0; fret <= last; ++fret)
            points[string].append(QPoint(fret, string));

    BoardFrame::setTrainingSeed(1234);
    const int draws = 2000;
    int perString[4] = {0, 0, 0, 0};
    QSet<int> seen;
    for (int i = 0; i < draws; ++i) {
        const BoardFrame::Position drawn = BoardFrame::drawPosition(points, min, max, BoardFrame::trainingRandom());
        QVERIFY(drawn.isValid());
        QCOMPARE(drawn.point, QPoint(drawn.fret, drawn.string));
        ++perString[drawn.string];
        seen.insert(drawn.fret);
    }
    // Each of the four strings must get between 400 and 600 of the 2000 draws, around an even
    // share of 500.
    for (int string = 0; string < 4; ++string) {
        QVERIFY2(perString[string] >= draws / 5 && perString[string] <= draws * 3 / 10,
                 qPrintable(QString("string %1 drawn %2 times").arg(string).arg(perString[string])));
    }
    QSet<int> expected;
    for (int fret = lowest; fret <= highest; ++fret)
        expected.insert(fret);
    QCOMPARE(seen, expected);
}

void TestNoteTables::emptyRowsDrawNothing()
{
    QRandomGenerator random(7);
    // An empty map, or one whose only row holds no points, gives an invalid position; drawFret
    // with last -1 gives -1.
    QVERIFY(!BoardFrame::drawPosition({}, 0, 11, random).isValid());
    BoardFrame::PointMap empty;
    empty[0] = {};
    QVERIFY(!BoardFrame::drawPosition(empty, 0, 11, random).isValid());
    QCOMPARE(BoardFrame::drawFret(0, 11, -1, random), -1);
}

void TestNoteTables::staffNaming_data()
{
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("fromY");
    QTest::addColumn<int>("toY");
    QTest::addColumn<QString>("name");
    // Defaults at 540 pixels: the line step is 20, half steps are 10 high.
    QTest::newRow("middle C on line 15") << 0 << 300 << 309 << "C4";
    QTest::newRow("D4 above it") << 0 << 290 << 299 << "D4";
    QTest::newRow("top treble line") << 0 << 200 << 209 << "F5";
    QTest::newRow("bottom bass line") << 0 << 400 << 409 << "G2";
    QTest::newRow("octave clef: C4 where C5 stood") << 7 << 230 << 239 << "C4";
    QTest::newRow("octave clef: middle line") << 7 << 300 << 309 << "C3";
}

void TestNoteTables::staffNaming()
{
    QFETCH(int, shift);
    QFETCH(int, fromY);
    QFETCH(int, toY);
    QFETCH(QString, name);
    Staff::Settings settings;
    settings.octaveShift = shift;
    QCOMPARE(Staff::lineStep(settings, 540), 20.0f);
    // Every pixel of the band must give the same shown name, and the pixels on either side a
    // different one.
    for (int y = fromY; y <= toY; ++y) {
        const Staff::Naming naming = Staff::nameAt(settings, 540, y);
        QVERIFY(naming.shown);
        QCOMPARE(naming.name, name);
    }
    // Just outside the band the name changes.
    QVERIFY(Staff::nameAt(settings, 540, fromY - 1).name != name);
    QVERIFY(Staff::nameAt(settings, 540, toY + 1).name != name);
}

void TestNoteTables::noteNames()
{
    // The degree is seven per octave plus the letter's place from C, so C4 is 4 * 7 = 28 and B8,
    // 62, is the last; degreeOf rejects names outside that span, unknown letters, suffixes and
    // empty text.
    QCOMPARE(Staff::noteName(0), QString("C0"));
    QCOMPARE(Staff::noteName(28), QString("C4"));
    QCOMPARE(Staff::noteName(62), QString("B8"));
    QCOMPARE(Staff::noteName(63), QString());
    QCOMPARE(Staff::noteName(-1), QString());
    QCOMPARE(Staff::degreeOf("C4"), 28);
    QCOMPARE(Staff::degreeOf("B8"), 62);
    QCOMPARE(Staff::degreeOf("C9"), -1);
    QCOMPARE(Staff::degreeOf("H4"), -1);
    QCOMPARE(Staff::degreeOf("C4#"), -1);
    QCOMPARE(Staff::degreeOf(""), -1);

    // With a line offset the staff moves up by whole steps; far above the
    // first line no head is drawn and nothing is named.
    Staff::Settings settings;
    settings.lineOffset = 6;
    settings.scale = 1.6f;
    settings.lineCount = 16;
    const float s = Staff::lineStep(settings, 324);
    // Eight line steps above the top edge nothing is shown, while the edge itself is still named.
    QVERIFY(!Staff::nameAt(settings, 324, -int(8 * s)).shown);
    QVERIFY(Staff::nameAt(settings, 324, 0).shown);
}

void TestNoteTables::labelText()
{
    // A positive sign prefixes '#' to both names, a negative one a bold flat sign, zero nothing;
    // the note name is set at size 10 and the second name in parentheses at size 5.
    QCOMPARE(Staff::labelHtml("C4", "do4", 1),
             QString("<CENTER><FONT SIZE=\"10\">#C4</FONT><br><FONT SIZE=\"5\">(#do4)</FONT></CENTER>"));
    QCOMPARE(Staff::labelHtml("B3", "si", -1),
             QString("<CENTER><FONT SIZE=\"10\"><b>\u266D</b>B3</FONT><br><FONT SIZE=\"5\">(<b>\u266D</b>si)</FONT></CENTER>"));
    QCOMPARE(Staff::labelHtml("E4", "mi4", 0),
             QString("<CENTER><FONT SIZE=\"10\">E4</FONT><br><FONT SIZE=\"5\">(mi4)</FONT></CENTER>"));
}

TV_TEST_MAIN_CORE(TestNoteTables)
#include "tst_notetables.moc"
