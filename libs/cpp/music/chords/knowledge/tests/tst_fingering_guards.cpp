// What the fingering engines make of fingerings and tunings off the
// instrument: frets past 21, short fingerings, no tuning, unknown and
// very high open notes.
#include "TestSupport.h"
#include "music/chords/knowledge/FiveStringsChordsAdviser.h"
#include "music/chords/knowledge/FourStringsChordsAdviser.h"
#include "music/chords/knowledge/SixStringsChordsAdviser.h"
#include "music/chords/knowledge/ThreeStringsChordsAdviser.h"

#include <memory>

// Qt Test runs each slot ending in _data first to fill the table that its namesake slot reads
// through QFETCH, so each pair runs once per row.
class TestFingeringGuards : public QObject
{
    Q_OBJECT
private slots:
    void fretPast21_data();
    void fretPast21();
    void shortFingering_data();
    void shortFingering();
    void untuned_data();
    void untuned();
    void unknownOpenNote_data();
    void unknownOpenNote();
    void noteListEnds();
    void malformedFormula_data();
    void malformedFormula();
};

namespace {

// Counts 3, 4 and 5 get their own engines, and any other count gets the six-string engine. The
// caller owns the result through the unique_ptr.
std::unique_ptr<QMMusic::BaseChordsAdviser> engine(int strings)
{
    switch (strings) {
    case 3:
        return std::make_unique<QMMusic::ThreeStringsChordsAdviser>();
    case 4:
        return std::make_unique<QMMusic::FourStringsChordsAdviser>();
    case 5:
        return std::make_unique<QMMusic::FiveStringsChordsAdviser>();
    default:
        return std::make_unique<QMMusic::SixStringsChordsAdviser>();
    }
}

// setTuning takes seven names, so a short list is padded with empty names. For example, three
// names gain four empty ones, and the strings past the engine's count get those.
void tune(QMMusic::BaseChordsAdviser& adviser, QStringList notes)
{
    while (notes.size() < 7)
        notes.append(QString());
    adviser.setTuning(notes[0], notes[1], notes[2], notes[3], notes[4], notes[5], notes[6]);
}

// Pads to the seven arguments of notesOfFingering with -1, which these tests use for a string that
// is not played.
QString notesOf(const QMMusic::BaseChordsAdviser& adviser, QVector<int> frets)
{
    while (frets.size() < 7)
        frets.append(-1);
    return adviser.notesOfFingering(frets[0], frets[1], frets[2], frets[3], frets[4], frets[5], frets[6]);
}

// tablesText is reached through the concrete engine types. qobject_cast yields null on a mismatch,
// so each branch tries the next type, and six strings is the fallback, as in engine().
QString tablesText(const QMMusic::BaseChordsAdviser& adviser)
{
    if (auto three = qobject_cast<const QMMusic::ThreeStringsChordsAdviser*>(&adviser))
        return three->tablesText();
    if (auto four = qobject_cast<const QMMusic::FourStringsChordsAdviser*>(&adviser))
        return four->tablesText();
    if (auto five = qobject_cast<const QMMusic::FiveStringsChordsAdviser*>(&adviser))
        return five->tablesText();
    return qobject_cast<const QMMusic::SixStringsChordsAdviser*>(&adviser)->tablesText();
}

// Adds one row per string count, 3 to 6, named "3 strings" through "6 strings".
void addStringCounts()
{
    QTest::addColumn<int>("strings");
    for (int strings = 3; strings <= 6; ++strings)
        QTest::addRow("%d strings", strings) << strings;
}

} // namespace

void TestFingeringGuards::fretPast21_data()
{
    addStringCounts();
}

// Each string in turn is raised alone while the others stay open. Fret 21 still names every
// string, but fret 22 on any one string silences the whole fingering in both note functions.
void TestFingeringGuards::fretPast21()
{
    QFETCH(int, strings);
    const auto adviser = engine(strings);
    // Takes the low strings of standard guitar tuning, so three strings get E2 A2 D3.
    tune(*adviser, QStringList {"E2", "A2", "D3", "G3", "B3", "E4"}.mid(0, strings));
    for (int s = 0; s < strings; ++s) {
        // A fresh vector for each string means that only one string is off fret 0 at a time.
        QVector<int> frets(strings, 0);
        frets[s] = 21;
        QCOMPARE(adviser->noteNamesOfFingering(frets).size(), strings);
        frets[s] = 22;
        QCOMPARE(notesOf(*adviser, frets), QString());
        QCOMPARE(adviser->noteNamesOfFingering(frets), QStringList());
    }
}

void TestFingeringGuards::shortFingering_data()
{
    addStringCounts();
}

// A fingering shorter than the string count gives an empty list, not the names of the strings it
// does cover.
void TestFingeringGuards::shortFingering()
{
    QFETCH(int, strings);
    const auto adviser = engine(strings);
    tune(*adviser, QStringList {"C3", "C3", "C3", "C3", "C3", "C3"});
    QCOMPARE(adviser->noteNamesOfFingering(QVector<int>(strings, 0)).size(), strings);
    QCOMPARE(adviser->noteNamesOfFingering(QVector<int>(strings - 1, 0)), QStringList());
    QCOMPARE(adviser->noteNamesOfFingering(QVector<int>()), QStringList());
}

void TestFingeringGuards::untuned_data()
{
    addStringCounts();
}

// Before its first tuning an engine has no notes: no fingering sounds
// anything, not even the empty formula.
void TestFingeringGuards::untuned()
{
    QFETCH(int, strings);
    const auto adviser = engine(strings);
    for (int position = -1; position <= 22; ++position) {
        for (const QString& formula : QStringList {"", "-", "C-E-G", "C", "C-A#-D-E-F-G"}) {
            QVERIFY(adviser->findFingerings(position, formula).isEmpty());
            QVERIFY(adviser->fingerings(position, formula).isEmpty());
        }
    }
    QCOMPARE(notesOf(*adviser, QVector<int>(strings, 0)), QString());
    QCOMPARE(adviser->noteNamesOfFingering(QVector<int>(strings, 0)), QStringList());
    // All strings unplayed also gives an empty list before any tuning.
    QCOMPARE(adviser->noteNamesOfFingering(QVector<int>(strings, -1)), QStringList());
}

void TestFingeringGuards::unknownOpenNote_data()
{
    // Each name is paired with each string count, so every engine sees every unknown name on its
    // first string.
    QTest::addColumn<int>("strings");
    QTest::addColumn<QString>("name");
    for (int strings = 3; strings <= 6; ++strings) {
        for (const char* name : {"", "H2", "c4", "Db3", "C#"})
            QTest::addRow("%d strings, \"%s\"", strings, name) << strings << QString(name);
    }
}

// A name outside the note list tunes its string to C0: its frets run from
// "C0" to "B1".
void TestFingeringGuards::unknownOpenNote()
{
    QFETCH(int, strings);
    QFETCH(QString, name);
    const auto adviser = engine(strings);
    // Only string 0 gets the tested name, and the others stay on E4.
    tune(*adviser, QStringList {name, "E4", "E4", "E4", "E4", "E4"}.mid(0, strings));
    const QStringList lines = tablesText(*adviser).split('\n');
    // There are 24 fret rows, frets 0 to 23, plus an empty piece after the final newline. Row 23
    // is C0 plus 23 semitones, which is B1.
    QCOMPARE(lines.size(), 25);
    QVERIFY(lines.first().startsWith("C0 "));
    QVERIFY(lines.at(1).startsWith("C#0 "));
    QVERIFY(lines.at(23).startsWith("B1 "));
    QVector<int> frets(strings, -1);
    // With the other strings unplayed, fret n names allNotes().at(n), so the note list starts at
    // C0. For example, fret 3 gives D#0.
    for (int fret = 0; fret <= 21; ++fret) {
        frets[0] = fret;
        QCOMPARE(adviser->noteNamesOfFingering(frets), QStringList {adviser->allNotes().at(fret)});
    }
    frets[0] = 3;
    // notesOf drops the octave and ends each sounded letter with "-", so D#0 gives "D#-".
    QCOMPARE(notesOf(*adviser, frets), QString("D#-"));
}

// A string on G7 reaches B8, the last note, at fret 16; its higher frets
// have no name and sound nothing.
void TestFingeringGuards::noteListEnds()
{
    QMMusic::ThreeStringsChordsAdviser balalaika;
    tune(balalaika, {"E4", "E4", "G7"});
    const QStringList lines = balalaika.tablesText().split('\n');
    // Each column is padded to four characters, so "E4" is followed by two blanks.
    QCOMPARE(lines.at(0), QString("E4  E4  G7  "));
    // Row 16 is E4 plus 16, which is G#5, and G7 plus 16, which is B8.
    QCOMPARE(lines.at(16), QString("G#5 G#5 B8  "));
    // At fret 17 the G7 string would pass B8, so its cell is left blank.
    QCOMPARE(lines.at(17), QString("A5  A5      "));
    QCOMPARE(lines.at(24), QString());
    QCOMPARE(balalaika.noteNamesOfFingering({0, 0, 16}), (QStringList {"E4", "E4", "B8"}));
    QCOMPARE(balalaika.notesOfFingering(0, 0, 16, -1, -1, -1, -1), QString("E-E-B-"));
    // Frets 17 to 23 on the G7 string silence the whole fingering, even with the other strings
    // open.
    for (int fret = 17; fret <= 23; ++fret) {
        QCOMPARE(balalaika.noteNamesOfFingering({0, 0, fret}), QStringList());
        QCOMPARE(balalaika.notesOfFingering(-1, -1, fret, -1, -1, -1, -1), QString());
    }
    // E major has a fingering with B8 at fret 16, none above it.
    for (int position = 13; position <= 21; ++position) {
        for (const QVector<int>& frets : balalaika.fingerings(position, "E-G#-B"))
            QVERIFY(frets.at(2) <= 16);
    }
    // The fingering {0, 16, 16} sounds E4, G#5 and B8, which is E major.
    QVERIFY(balalaika.findFingerings(16, "E-G#-B").contains({0, 16, 16}));
}

void TestFingeringGuards::malformedFormula_data()
{
    QTest::addColumn<QString>("formula");
    // Every row here must find nothing, so each one isolates a single way a formula can break.
    QTest::newRow("empty") << "";
    QTest::newRow("lone dash") << "-";
    QTest::newRow("trailing dash") << "C#-E-";
    QTest::newRow("repeated note") << "C#-E-C#";
    QTest::newRow("flat") << "Db-E";
    QTest::newRow("lower case") << "c#-e";
    // Removing "#-" from "C#-E-" leaves "CE-", which a token match of the
    // part "CE" would take for a whole note.
    QTest::newRow("lone sharp") << "#-CE";
    // "C##" is not one of the twelve letter names.
    QTest::newRow("double sharp") << "C##-E";
}

// On a ukulele, (-1, 1, 0, -1) sounds C#4 and E4; a formula with a part
// that is not one of the twelve letter names, or a note twice, finds
// nothing, on every engine.
void TestFingeringGuards::malformedFormula()
{
    QFETCH(QString, formula);
    QMMusic::FourStringsChordsAdviser ukulele;
    // The positive check first shows that a clean formula does finger on this tuning. The empty
    // results below therefore come from the formula, not from the tuning.
    tune(ukulele, {"G4", "C4", "E4", "A4"});
    QVERIFY(ukulele.findFingerings(1, "C#-E").contains({-1, 1, 0, -1}));
    for (int strings = 3; strings <= 6; ++strings) {
        const auto adviser = engine(strings);
        // For five and six strings, the ukulele tuning is extended with C#3 and E3.
        tune(*adviser, QStringList {"G4", "C4", "E4", "A4", "C#3", "E3"}.mid(0, strings));
        for (int position = 1; position <= 21; ++position) {
            QVERIFY(adviser->findFingerings(position, formula).isEmpty());
            QVERIFY(adviser->fingerings(position, formula).isEmpty());
        }
    }
}

TV_TEST_MAIN_CORE(TestFingeringGuards)
#include "tst_fingering_guards.moc"
