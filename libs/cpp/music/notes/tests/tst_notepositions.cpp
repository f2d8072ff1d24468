/*
 * Checks the staff position tables in five ways: against hand-worked references, for linear
 * scaling with widget height, for picking a set by instrument word and clef, for the count and
 * order of each set's reference heights, and for a round trip through Staff::nameAt at every
 * height from 110 to 1200. Each slot reads NotePositions only through its static functions and
 * keeps nothing between slots, so the slots can run in any order.
 */
#include "TestSupport.h"

#include "music/notes/tables/NotePositions.h"

using namespace QMMusic;

class TestNotePositions : public QObject
{
    Q_OBJECT
private slots:
    void references_data();
    void references();
    void scaledWithHeight();
    void wordLookup_data();
    void wordLookup();
    void everySetCoversItsRange();
    void roundTripAtEveryHeight();
};

// The guitar and bass rows come in pairs that differ only in the clef flag, and C4 lands at a
// different height in each (205 against 196, 69 against 81), so a lookup that ignored the clef
// would fail one row of each pair.
void TestNotePositions::references_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("octaveClef");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("reference");
    // Middles of the note bands at height 324, worked out by hand from the
    // staff settings: floor((p - 2 * offset + 0.5) * 162 * scale / lines).
    QTest::newRow("piano A0") << "piano" << 0 << "A0" << 321;
    QTest::newRow("piano C4") << "piano" << 0 << "C4" << 183;
    QTest::newRow("piano C8") << "piano" << 0 << "C8" << 15;
    QTest::newRow("ukulele C4") << "ukulele" << 0 << "C4" << 299;
    QTest::newRow("guitar C4, octave clef") << "guitar" << 1 << "C4" << 205;
    QTest::newRow("guitar C4, normal clef") << "guitar" << 0 << "C4" << 196;
    QTest::newRow("bass C4, octave clef") << "bass" << 1 << "C4" << 69;
    QTest::newRow("bass C4, normal clef") << "bass" << 0 << "C4" << 81;
    QTest::newRow("violin C4") << "violin" << 0 << "C4" << 273;
    QTest::newRow("viola C3") << "viola" << 0 << "C3" << 319;
}

void TestNotePositions::references()
{
    QFETCH(QString, word);
    QFETCH(int, octaveClef);
    QFETCH(QString, note);
    QFETCH(int, reference);
    const NotePositions::Set* set = NotePositions::setFor(word, octaveClef);
    QVERIFY(set);
    // A note missing from the set reads as -1, which matches no reference, so an absent entry
    // fails here instead of passing as 0.
    QCOMPARE(NotePositions::positions(*set, 324).value(note, -1), reference);
}

// Positions must scale exactly with height: piano C4 at 183 for height 324 must be 366 for height
// 648. At height 0 every note must still be present but sit at 0, and the -1 default would expose
// a dropped key.
void TestNotePositions::scaledWithHeight()
{
    for (const NotePositions::Set& set : NotePositions::sets()) {
        const QMap<QString, int> at324 = NotePositions::positions(set, 324);
        const QMap<QString, int> at648 = NotePositions::positions(set, 648);
        const QMap<QString, int> at0 = NotePositions::positions(set, 0);
        // The note names a set holds must not depend on the height asked for.
        QCOMPARE(at648.keys(), at324.keys());
        for (auto it = at324.cbegin(); it != at324.cend(); ++it) {
            QCOMPARE(at648.value(it.key()), 2 * it.value());
            QCOMPARE(at0.value(it.key(), -1), 0);
        }
    }
}

// The word matches without regard to case but otherwise exactly, so a trailing blank or extra
// letters find nothing. A pickedClef of -1 marks sets that have no clef variants. For guitar and
// bass, any clef value other than 1 picks the normal set, clef 0, as the bass row with 2 shows.
void TestNotePositions::wordLookup_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("octaveClef");
    QTest::addColumn<QString>("picked"); // word of the set, empty for none
    QTest::addColumn<int>("pickedClef");
    QTest::newRow("upper case") << "UKULELE" << 0 << "ukulele" << -1;
    QTest::newRow("mixed case") << "Ukulele" << 1 << "ukulele" << -1;
    QTest::newRow("trailing blank") << "ukulele " << 0 << "" << 0;
    QTest::newRow("letters added") << "guitars" << 0 << "" << 0;
    QTest::newRow("empty") << "" << 0 << "" << 0;
    QTest::newRow("guitar, octave") << "guitar" << 1 << "guitar" << 1;
    QTest::newRow("guitar, normal") << "guitar" << 0 << "guitar" << 0;
    QTest::newRow("bass, any other mode is normal") << "bass" << 2 << "bass" << 0;
}

void TestNotePositions::wordLookup()
{
    QFETCH(QString, word);
    QFETCH(int, octaveClef);
    QFETCH(QString, picked);
    QFETCH(int, pickedClef);
    const NotePositions::Set* set = NotePositions::setFor(word, octaveClef);
    // An empty expected word means no set may be found.
    if (picked.isEmpty()) {
        QVERIFY(!set);
        return;
    }
    QVERIFY(set);
    QCOMPARE(set->word, picked);
    QCOMPARE(set->clef, pickedClef);
}

void TestNotePositions::everySetCoversItsRange()
{
    // Counted by hand: every natural note from the lowest to the highest.
    const QMap<QString, int> entries = {{"piano", 52}, {"ukulele", 15}, {"guitar0", 28}, {"guitar1", 28},
                                        {"bass0", 21},  {"bass1", 23},   {"violin", 17},  {"viola", 17},
                                        {"mandolin", 23}, {"banjo", 21}, {"balalaika", 15}};
    // Comparing sizes makes a set that is added or removed without updating the map fail here.
    QCOMPARE(NotePositions::sets().size(), entries.size());
    for (const NotePositions::Set& set : NotePositions::sets()) {
        // The key is the word alone for sets without clef variants and the word plus its clef
        // digit otherwise, for example "guitar1" or "bass0", matching the map above.
        const QString key = set.clef < 0 ? set.word : set.word + QString::number(set.clef);
        const auto heights = NotePositions::referenceHeights(set);
        QCOMPARE(heights.size(), entries.value(key));
        // The list runs from the lowest note to the highest, and each height must be strictly
        // smaller than the one before it, because higher notes sit higher on the picture: piano A0
        // is at 321 and C8 at 15.
        QCOMPARE(heights.first().first, set.lowest);
        QCOMPARE(heights.last().first, set.highest);
        for (int i = 1; i < heights.size(); ++i)
            QVERIFY2(heights.at(i).second < heights.at(i - 1).second, qPrintable(key + " " + heights.at(i).first));
    }
}

// This sweeps every height from 110 to 1200. Each stored y must name its own note when given back
// to Staff::nameAt with the set's staff settings, which catches any height where the rounding puts
// a note into its neighbour's band.
void TestNotePositions::roundTripAtEveryHeight()
{
    for (const NotePositions::Set& set : NotePositions::sets()) {
        for (int height = 110; height <= 1200; ++height) {
            const QMap<QString, int> stored = NotePositions::positions(set, height);
            for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
                const Staff::Naming naming = Staff::nameAt(set.staff, height, it.value());
                // QFAIL ends the slot at the first mismatch, with a message giving the word, clef,
                // height, note, stored y and the name that came back.
                if (naming.name != it.key()) {
                    QFAIL(qPrintable(QString("%1 (clef %2) at height %3: %4 stored at %5 names \"%6\"")
                                         .arg(set.word)
                                         .arg(set.clef)
                                         .arg(height)
                                         .arg(it.key())
                                         .arg(it.value())
                                         .arg(naming.name)));
                }
            }
        }
    }
}

TV_TEST_MAIN_CORE(TestNotePositions)
#include "tst_notepositions.moc"
