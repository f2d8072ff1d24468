// The chord dictionary against worked examples of chord spelling and
// against interval facts of each chord family, computed here from pitch
// classes.
#include "music/chords/knowledge/ChordsExpert.h"
#include "TestSupport.h"

#include <QSet>

// One ChordsExpert serves every slot. Root codes count from G# at 0, so C is 4, and a type code is
// a family times eight plus an extension.
class TestChordsExpert : public QObject
{
    Q_OBJECT
private slots:
    void chordName_data();
    void chordName();
    void chordNotes_data();
    void chordNotes();
    void everyRootMovesTheCFormula();
    void formulasHoldTheirIntervals();
    void transposeNote_data();
    void transposeNote();
    void transposeFormula_data();
    void transposeFormula();
    void sharpsToFlats_data();
    void sharpsToFlats();
    void removeOctave_data();
    void removeOctave();

private:
    // Shared by all slots; each row calls it afresh.
    QMMusic::ChordsExpert m_expert;
};

namespace {

// Sharp spellings indexed by semitones above C, so an index is a pitch class; a flat or empty name
// has no index.
const QStringList Letters = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
// Semitones above C of the roots in code order: G#, A, A#, B, C, ... G.
const int RootSemitones[12] = {8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7};

// Maps each dash-separated part to its pitch class, e.g. "C-E-G" gives {0, 4, 7}; a part not in
// Letters, such as "Db" or an empty part, gives -1.
QList<int> pitchClasses(const QString& formula)
{
    QList<int> classes;
    for (const QString& part : formula.split('-'))
        classes.append(Letters.indexOf(part));
    return classes;
}

} // namespace

// Type codes decode as family times eight plus extension: 6 is major family with Maj7, 21 is
// diminished with 13, 42 is sus4 with 7, 55 is the fifth family with Add9.
void TestChordsExpert::chordName_data()
{
    QTest::addColumn<int>("root");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("C major") << 4 << 0 << "C Maj";
    QTest::newRow("B major, major seventh") << 3 << 6 << "B Maj Maj7";
    // Roots 12 and -1 (and 15 in chordNotes_data) are all expected to read as B, not as their
    // remainder modulo 12.
    QTest::newRow("root 12 counts as B") << 12 << 8 << "B Min";
    QTest::newRow("root -1 counts as B") << -1 << 8 << "B Min";
    QTest::newRow("C# power chord add 9") << 5 << 55 << "C# 5 Add9";
    QTest::newRow("F# sus4 seventh") << 10 << 42 << "F# Sus4 7";
    QTest::newRow("G# dim 13") << 0 << 21 << "G# Dim 13";
    // Any type outside 0 to 55 reads as Unknown after the root name.
    QTest::newRow("type 56 is unknown") << 4 << 56 << "C Unknown";
    QTest::newRow("negative type is unknown") << 0 << -1 << "G# Unknown";
}

void TestChordsExpert::chordName()
{
    QFETCH(int, root);
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(m_expert.chordName(root, type), name);
}

// Formulas start with the root and keep each type's own order, not ascending pitch; unknown types
// give an empty formula.
void TestChordsExpert::chordNotes_data()
{
    QTest::addColumn<int>("root");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("formula");
    QTest::newRow("A major") << 1 << 0 << "A-C#-E";
    QTest::newRow("G# fifth") << 0 << 48 << "G#-D#";
    QTest::newRow("G minor") << 11 << 8 << "G-A#-D";
    // Type 16 is the diminished triad, which also carries the sixth: G# is nine semitones above B.
    QTest::newRow("B dim keeps four notes") << 3 << 16 << "B-G#-D-F";
    QTest::newRow("D# seventh keeps the seventh second") << 7 << 2 << "D#-C#-G-A#";
    QTest::newRow("D aug 9 keeps its own order") << 6 << 27 << "D-F#-C-E-A#";
    QTest::newRow("root 15 counts as B") << 15 << 0 << "B-D#-F#";
    // Type 12 is minor family, extension 11, giving six notes.
    QTest::newRow("C minor 11") << 4 << 12 << "C-A#-D-D#-F-G";
    QTest::newRow("C dim with major seventh") << 4 << 22 << "C-B-D#-F#";
    QTest::newRow("C aug 6") << 4 << 25 << "C-A-E-G#";
    QTest::newRow("A dim with major seventh") << 1 << 22 << "A-G#-C-D#";
    QTest::newRow("A aug 6") << 1 << 25 << "A-F#-C#-F";
    QTest::newRow("unknown type on C") << 4 << 56 << "";
    QTest::newRow("unknown type on F") << 9 << 56 << "";
    QTest::newRow("negative type") << 2 << -1 << "";
}

void TestChordsExpert::chordNotes()
{
    QFETCH(int, root);
    QFETCH(int, type);
    QFETCH(QString, formula);
    QCOMPARE(m_expert.chordNotes(root, type), formula);
}

// Shifts the C formula of each type by each root's semitone offset and demands chordNotes give
// exactly that. E.g. type 0 on C is {0, 4, 7}; root 1 (A, offset 9) gives {9, 1, 4}, i.e.
// "A-C#-E".
void TestChordsExpert::everyRootMovesTheCFormula()
{
    for (int type = 0; type < 56; ++type) {
        const QList<int> onC = pitchClasses(m_expert.chordNotes(4, type));
        for (int root = 0; root < 12; ++root) {
            QStringList moved;
            for (int pc : onC)
                moved.append(Letters.at((pc + RootSemitones[root]) % 12));
            QCOMPARE(m_expert.chordNotes(root, type), moved.join('-'));
        }
    }
}

// Every family has its triad (the diminished one also its sixth) and every
// extension adds its interval; thirds a family has not are absent.
void TestChordsExpert::formulasHoldTheirIntervals()
{
    // Triad intervals per family, indexed by type / 8: major, minor, diminished, augmented, sus2,
    // sus4 and fifth only.
    const QList<QSet<int>> familyIntervals = {
        {0, 4, 7}, {0, 3, 7}, {0, 3, 6}, {0, 4, 8}, {0, 2, 7}, {0, 5, 7}, {0, 7},
    };
    // Thirds each family must lack: 3 is the minor third, 4 the major.
    const QList<QSet<int>> familyAbsent = {{3}, {4}, {4}, {3}, {3, 4}, {3, 4}, {3, 4}};
    // triad, 6, 7, 9, 11, 13, Maj7, Add9
    const int extensionInterval[8] = {-1, 9, 10, 2, 5, 9, 11, 2};
    for (int type = 0; type < 56; ++type) {
        const QString formula = m_expert.chordNotes(4, type);
        const QList<int> classes = pitchClasses(formula);
        const QSet<int> set(classes.begin(), classes.end());
        // -1 would mean a flat or empty part that Letters does not know.
        QVERIFY2(!classes.contains(-1), qPrintable(formula));
        // Equal sizes mean no pitch class appears twice.
        QCOMPARE(set.size(), classes.size());
        QVERIFY(classes.size() >= 2 && classes.size() <= 6);
        QCOMPARE(classes.first(), 0);
        const int family = type / 8;
        const int extension = type % 8;
        // QSet::contains with a set is true only when every triad interval is present.
        QVERIFY2(set.contains(familyIntervals.at(family)), qPrintable(QString::number(type)));
        QVERIFY2(!set.intersects(familyAbsent.at(family)), qPrintable(QString::number(type)));
        // A plain triad must be exactly its family's intervals, except the diminished one, which
        // also holds 9, e.g. type 16 on C gives {0, 3, 6, 9}.
        if (extension == 0 && family != 2)
            QCOMPARE(set, familyIntervals.at(family));
        else if (extension != 0)
            QVERIFY2(set.contains(extensionInterval[extension]), qPrintable(QString::number(type)));
    }
}

// Results wrap within the octave and use sharps. A name not in the sharp list moves from C: "Db" +
// 2 gives D. E is 4, and 4 - 25 = -21, which wraps to 3, D#.
void TestChordsExpert::transposeNote_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("semitones");
    QTest::addColumn<QString>("moved");
    QTest::newRow("an octave and one") << "C" << 13 << "C#";
    QTest::newRow("one down") << "C" << -1 << "B";
    QTest::newRow("flat moves from C") << "Db" << 2 << "D";
    QTest::newRow("empty moves from C") << "" << 3 << "D#";
    QTest::newRow("across the octave") << "A#" << 3 << "C#";
    QTest::newRow("eleven up") << "B" << 11 << "A#";
    QTest::newRow("far down") << "E" << -25 << "D#";
}

void TestChordsExpert::transposeNote()
{
    QFETCH(QString, note);
    QFETCH(int, semitones);
    QFETCH(QString, moved);
    QCOMPARE(m_expert.transposeNote(note, semitones), moved);
}

// Each part moves on its own and the order is kept; an empty part moves as C, so "C--G" up one
// gives "C#-C#-G#".
void TestChordsExpert::transposeFormula_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("semitones");
    QTest::addColumn<QString>("moved");
    QTest::newRow("C major to E major") << "C-E-G" << 4 << "E-G#-B";
    QTest::newRow("order kept") << "C-A#-E-G" << 2 << "D-C-F#-A";
    QTest::newRow("an octave") << "C-E-G" << 12 << "C-E-G";
    QTest::newRow("empty part moves as C") << "C--G" << 1 << "C#-C#-G#";
}

void TestChordsExpert::transposeFormula()
{
    QFETCH(QString, formula);
    QFETCH(int, semitones);
    QFETCH(QString, moved);
    QCOMPARE(m_expert.transposeFormula(formula, semitones), moved);
}

// Each sharp becomes the flat of the same pitch and naturals stay; called without an instance.
void TestChordsExpert::sharpsToFlats_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("flats");
    QTest::newRow("minor triad") << "C-D#-G" << "C-Eb-G";
    QTest::newRow("diminished seventh") << "C-A#-D#-F#" << "C-Bb-Eb-Gb";
    QTest::newRow("no sharps") << "C-E-G" << "C-E-G";
    QTest::newRow("every sharp") << "C#-D#-F#-G#-A#" << "Db-Eb-Gb-Ab-Bb";
}

void TestChordsExpert::sharpsToFlats()
{
    QFETCH(QString, formula);
    QFETCH(QString, flats);
    QCOMPARE(QMMusic::ChordsExpert::sharpsToFlats(formula), flats);
}

// Every digit is dropped wherever it sits, so "1A2#3" leaves "A#".
void TestChordsExpert::removeOctave_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("letters");
    QTest::newRow("C4") << "C4" << "C";
    QTest::newRow("C#4") << "C#4" << "C#";
    QTest::newRow("no digits") << "F#" << "F#";
    QTest::newRow("digits anywhere") << "1A2#3" << "A#";
}

void TestChordsExpert::removeOctave()
{
    QFETCH(QString, note);
    QFETCH(QString, letters);
    QCOMPARE(m_expert.removeOctave(note), letters);
}

TV_TEST_MAIN_CORE(TestChordsExpert)
#include "tst_chordsexpert.moc"
