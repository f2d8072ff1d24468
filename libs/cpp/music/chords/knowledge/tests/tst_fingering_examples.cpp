// Worked examples of the fingering engines: fingerings of C major and its
// relatives on ukulele, balalaika, guitar and five-string bass tunings,
// each checked by hand from the open notes.
#include "TestSupport.h"
#include "music/chords/knowledge/ChordsLogging.h"
#include "music/chords/knowledge/FiveStringsChordsAdviser.h"
#include "music/chords/knowledge/FourStringsChordsAdviser.h"
#include "music/chords/knowledge/SixStringsChordsAdviser.h"
#include "music/chords/knowledge/ThreeStringsChordsAdviser.h"
#include "reference/LiteralFingerings.h"

#include <QLoggingCategory>
#include <memory>

using Fingerings = QList<QVector<int>>;
// Registers the fret-vector list for data columns; a negative fret leaves its string silent, as
// the note tests show.
Q_DECLARE_METATYPE(Fingerings)

class TestFingeringExamples : public QObject
{
    Q_OBJECT
private slots:
    void find_data();
    void find();
    void windows_data();
    void windows();
    void sixStringMuteRules();
    void sixNoteChordOnSixStrings();
    void notes_data();
    void notes();
    void nothingOutsideTheNeck_data();
    void nothingOutsideTheNeck();
    void hitsAreLogged();
};

namespace {

// Picks the adviser by string count: three, four or five names get their own engine, and any other
// count, six included, gets the six-string one. The names are then padded to the seven setTuning
// takes.
std::unique_ptr<QMMusic::BaseChordsAdviser> engine(const QStringList& tuning)
{
    std::unique_ptr<QMMusic::BaseChordsAdviser> made;
    switch (tuning.size()) {
    case 3:
        made.reset(new QMMusic::ThreeStringsChordsAdviser);
        break;
    case 4:
        made.reset(new QMMusic::FourStringsChordsAdviser);
        break;
    case 5:
        made.reset(new QMMusic::FiveStringsChordsAdviser);
        break;
    default:
        made.reset(new QMMusic::SixStringsChordsAdviser);
    }
    QStringList notes = tuning;
    while (notes.size() < 7)
        notes.append(QString());
    made->setTuning(notes[0], notes[1], notes[2], notes[3], notes[4], notes[5], notes[6]);
    return made;
}

// Tuning lists start at string 1, the first entry of each fret vector; the balalaika has two E4
// strings.
const QStringList Ukulele = {"G4", "C4", "E4", "A4"};
const QStringList Balalaika = {"E4", "E4", "A4"};
const QStringList Guitar = {"E2", "A2", "D3", "G3", "B3", "E4"};
const QStringList Bass5 = {"B0", "E1", "A1", "D2", "G2"};

} // namespace

// Each row holds the full answer in the engine's own order; every expected fingering has one
// string stopped at the position fret.
void TestFingeringExamples::find_data()
{
    QTest::addColumn<QStringList>("tuning");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<Fingerings>("expected");
    QTest::newRow("ukulele C at 3") << Ukulele << 3 << "C-E-G"
                                    << Fingerings {{-1, 4, 3, 3}, {0, -1, 0, 3}, {0, 0, 0, 3}, {0, 4, -1, 3},
                                                   {0, 4, 0, 3}, {0, 4, 3, 3}, {5, 4, 3, -1}, {5, 4, 3, 3}};
    // No string sounds C, E or G at fret 1, and some string must sit there.
    QTest::newRow("ukulele C at 1") << Ukulele << 1 << "C-E-G" << Fingerings {};
    // Open E4 gives E, E4 at fret 5 gives A, and A4 at fret 4 gives C#, so A major at 4 has just
    // these two. At positions 1, 2, 3 and 5 it has none.
    QTest::newRow("balalaika A at 4") << Balalaika << 4 << "A-C#-E" << Fingerings {{0, 5, 4}, {5, 0, 4}};
    for (int position : {1, 2, 3, 5})
        QTest::addRow("balalaika A at %d", position) << Balalaika << position << "A-C#-E" << Fingerings {};
    QTest::newRow("guitar C at 1")
        << Guitar << 1 << "C-E-G"
        << Fingerings {{-1, -1, -1, 0, 1, 0}, {-1, -1, 2, 0, 1, -1}, {-1, -1, 2, 0, 1, 0}, {-1, -1, 2, 0, 1, 3},
                       {-1, 3, 2, 0, 1, -1},  {-1, 3, 2, 0, 1, 0},   {-1, 3, 2, 0, 1, 3},  {0, 3, 2, 0, 1, -1},
                       {0, 3, 2, 0, 1, 0},    {0, 3, 2, 0, 1, 3},    {3, 3, 2, 0, 1, -1},  {3, 3, 2, 0, 1, 0},
                       {3, 3, 2, 0, 1, 3}};
    // At fret 1 only B0 gives a chord note (C1): E1, A1, D2 and G2 give F, A#, D# and G#. So
    // string 1 sits at fret 1 in every fingering.
    QTest::newRow("five-string bass C at 1")
        << Bass5 << 1 << "C-E-G"
        << Fingerings {{1, -1, -1, 2, 0}, {1, -1, 3, 2, 0}, {1, 0, -1, -1, 0}, {1, 0, -1, 2, 0}, {1, 0, 3, -1, 0},
                       {1, 0, 3, 2, 0},   {1, 3, -1, 2, -1}, {1, 3, -1, 2, 0}, {1, 3, 3, 2, -1}, {1, 3, 3, 2, 0}};
}

// Runs both searches on the same adviser; with no more notes than strings they must agree.
void TestFingeringExamples::find()
{
    QFETCH(QStringList, tuning);
    QFETCH(int, position);
    QFETCH(QString, formula);
    QFETCH(Fingerings, expected);
    const auto adviser = engine(tuning);
    QCOMPARE(adviser->findFingerings(position, formula), expected);
    // A formula of no more notes than strings is searched whole.
    QCOMPARE(adviser->fingerings(position, formula), expected);
}

// Windows are rotations: each starts one note later and takes as many notes as strings, wrapping
// to the front, so four notes on three strings give four windows.
void TestFingeringExamples::windows_data()
{
    QTest::addColumn<QStringList>("tuning");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<Fingerings>("expected");
    QTest::newRow("balalaika C7 at 3") << Balalaika << 3 << "C-A#-E-G"
                                       << QStringList {"C-A#-E", "A#-E-G", "E-G-C", "G-C-A#"}
                                       << Fingerings {{0, 6, 3}, {6, 0, 3}, {0, 3, 3}, {3, 0, 3}, {3, 6, 3}, {6, 3, 3}};
    QTest::newRow("balalaika C7 at 1") << Balalaika << 1 << "C-A#-E-G"
                                       << QStringList {"C-A#-E", "A#-E-G", "E-G-C", "G-C-A#"}
                                       << Fingerings {{0, 3, 1}, {3, 0, 1}};
    QTest::newRow("ukulele C9 at 3") << Ukulele << 3 << "C-A#-D-E-G"
                                     << QStringList {"C-A#-D-E", "A#-D-E-G", "D-E-G-C", "E-G-C-A#", "G-C-A#-D"}
                                     << Fingerings();
    QTest::newRow("five-string bass C11 at 2")
        << Bass5 << 2 << "C-A#-D-E-F-G"
        << QStringList {"C-A#-D-E-F", "A#-D-E-F-G", "D-E-F-G-C", "E-F-G-C-A#", "F-G-C-A#-D", "G-C-A#-D-E"}
        << Fingerings {{3, 3, 3, 2, 3}};
}

// A formula of more notes than strings is searched in runs of as many
// notes as strings, one after the other.
void TestFingeringExamples::windows()
{
    QFETCH(QStringList, tuning);
    QFETCH(int, position);
    QFETCH(QString, formula);
    QFETCH(QStringList, windows);
    QFETCH(Fingerings, expected);
    const auto adviser = engine(tuning);
    // Results are concatenated in window order, with nothing removed between windows.
    Fingerings joined;
    for (const QString& window : windows)
        joined += adviser->findFingerings(position, window);
    QCOMPARE(adviser->fingerings(position, formula), joined);
    // An empty expected list only requires that some window found something.
    if (!expected.isEmpty())
        QCOMPARE(joined, expected);
    else
        QVERIFY(!joined.isEmpty());
}

// Every engine answer must be among the 42 the unruled reference finds; the engine keeps 13 of
// them, as the guitar row of find_data lists.
void TestFingeringExamples::sixStringMuteRules()
{
    const auto guitar = engine(Guitar);
    const Fingerings found = guitar->findFingerings(1, "C-E-G");
    // Without the mute rules 42 fingerings sound the chord.
    ChordsReference::LiteralFingerings free(6);
    free.setMuteRules(false);
    free.setTuning(Guitar);
    const Fingerings unruled = free.findFingerings(1, "C-E-G");
    QCOMPARE(unruled.size(), 42);
    for (const QVector<int>& frets : found)
        QVERIFY(unruled.contains(frets));
    // Each sounds C major, and each breaks a rule: a muted string 2 under a
    // played string 1, a muted string 3 under a played string 2, string 4
    // muted under a played string 6 or a played string 5.
    const Fingerings refused = {{3, -1, 2, 0, 1, 0}, {-1, 3, -1, 0, 1, 0}, {3, 3, 2, -1, 1, 0}, {3, 3, 2, -1, 1, -1}};
    for (const QVector<int>& frets : refused) {
        QVERIFY(unruled.contains(frets));
        QVERIFY(!found.contains(frets));
    }
}

// Six notes on six strings are searched whole, so fingerings and findFingerings must give the same
// four answers.
void TestFingeringExamples::sixNoteChordOnSixStrings()
{
    const auto guitar = engine(Guitar);
    const Fingerings found = guitar->fingerings(1, "C-A#-D-E-F-G");
    QCOMPARE(found.size(), 4);
    QCOMPARE(found, guitar->findFingerings(1, "C-A#-D-E-F-G"));
    // Seven notes never fit on six strings.
    QVERIFY(guitar->fingerings(1, "C-A#-D-E-F-G-A").isEmpty());
}

// letters holds each sounding string's letter followed by '-', in string order; names add the
// octave. A muted string, -1 or -2, is skipped. A fret of 22 empties both answers, while 21 is
// still read: E4 plus 21 semitones is C#6.
void TestFingeringExamples::notes_data()
{
    QTest::addColumn<QStringList>("tuning");
    QTest::addColumn<QVector<int>>("frets");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("ukulele") << Ukulele << QVector<int> {0, 0, 0, 3} << "G-C-E-C-"
                             << QStringList {"G4", "C4", "E4", "C5"};
    QTest::newRow("ukulele, -2 is muted") << Ukulele << QVector<int> {-2, 0, 0, 3} << "C-E-C-"
                                          << QStringList {"C4", "E4", "C5"};
    QTest::newRow("balalaika") << Balalaika << QVector<int> {2, 2, 0} << "F#-F#-A-"
                               << QStringList {"F#4", "F#4", "A4"};
    QTest::newRow("guitar") << Guitar << QVector<int> {-1, 3, 2, 0, 1, 0} << "C-E-G-C-E-"
                            << QStringList {"C3", "E3", "G3", "C4", "E4"};
    // B0 + 1 = C1, E1 + 3 = G1, A1 + 3 = C2, D2 + 2 = E2; string 5 is muted.
    QTest::newRow("five-string bass") << Bass5 << QVector<int> {1, 3, 3, 2, -1} << "C-G-C-E-"
                                      << QStringList {"C1", "G1", "C2", "E2"};
    QTest::newRow("ukulele, fret 22") << Ukulele << QVector<int> {0, 0, 22, 3} << "" << QStringList();
    QTest::newRow("guitar, fret 21") << Guitar << QVector<int> {-1, -1, -1, -1, -1, 21} << "C#-"
                                     << QStringList {"C#6"};
}

// The seven-argument call is padded with -1, so unused strings are muted. Setting them to 30 then
// shows they are never read, since fret 30 on a real string would empty the answer as fret 22
// does.
void TestFingeringExamples::notes()
{
    QFETCH(QStringList, tuning);
    QFETCH(QVector<int>, frets);
    QFETCH(QString, letters);
    QFETCH(QStringList, names);
    const auto adviser = engine(tuning);
    QVector<int> seven = frets;
    while (seven.size() < 7)
        seven.append(-1);
    QCOMPARE(adviser->notesOfFingering(seven[0], seven[1], seven[2], seven[3], seven[4], seven[5], seven[6]), letters);
    QCOMPARE(adviser->noteNamesOfFingering(frets), names);
    // Frets past the string count are never read, whatever they hold.
    for (int s = frets.size(); s < 7; ++s)
        seven[s] = 30;
    QCOMPARE(adviser->notesOfFingering(seven[0], seven[1], seven[2], seven[3], seven[4], seven[5], seven[6]), letters);
    QCOMPARE(adviser->noteNamesOfFingering(seven), names);
}

// Positions 0 and -1 lie below the first fret, 22 and 25 past the last, for each of the four
// tunings.
void TestFingeringExamples::nothingOutsideTheNeck_data()
{
    QTest::addColumn<QStringList>("tuning");
    QTest::addColumn<int>("position");
    for (const QStringList& tuning : {Balalaika, Ukulele, Bass5, Guitar}) {
        for (int position : {0, -1, 22, 25})
            QTest::addRow("%d strings at %d", int(tuning.size()), position) << tuning << position;
    }
}

// Both searches must find nothing there, for triads, a power chord and a six-note chord alike.
void TestFingeringExamples::nothingOutsideTheNeck()
{
    QFETCH(QStringList, tuning);
    QFETCH(int, position);
    const auto adviser = engine(tuning);
    for (const QString& formula : QStringList {"C-E-G", "C-G", "C-A#-D-E-F-G", "E-G#-B"}) {
        QVERIFY(adviser->findFingerings(position, formula).isEmpty());
        QVERIFY(adviser->fingerings(position, formula).isEmpty());
    }
}

// Debug output starts off. With it enabled, each fingering found is logged as its frets separated
// by spaces, then its quoted letters. ignoreMessage makes QtTest expect both lines and fail if
// either is missing.
void TestFingeringExamples::hitsAreLogged()
{
    QVERIFY(!QMMusic::lcChords().isDebugEnabled());
    QLoggingCategory::setFilterRules("tempovisor.chords.debug=true");
    const auto balalaika = engine(Balalaika);
    QTest::ignoreMessage(QtDebugMsg, "0 5 4 | \"E-A-C#-\"");
    QTest::ignoreMessage(QtDebugMsg, "5 0 4 | \"A-E-C#-\"");
    balalaika->findFingerings(4, "A-C#-E");
    // Clears the filter rules so debug output does not leak into later tests.
    QLoggingCategory::setFilterRules(QString());
}

TV_TEST_MAIN_CORE(TestFingeringExamples)
#include "tst_fingering_examples.moc"
