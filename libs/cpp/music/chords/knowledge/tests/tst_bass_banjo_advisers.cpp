// The bass and banjo advisers: the engine each tuning chooses, and the
// banjo's five-string engine, whose short first string is only played open
// or not at all.
#include "TestSupport.h"
#include "music/chords/knowledge/BanjoChordsAdviser.h"
#include "music/chords/knowledge/BassChordsAdviser.h"
#include "music/chords/knowledge/ChordsExpert.h"
#include "music/chords/knowledge/FiveStringsChordsAdviser.h"
#include "music/chords/knowledge/FourStringsChordsAdviser.h"
#include "music/chords/knowledge/SixStringsChordsAdviser.h"
#include "reference/LiteralBanjoFingerings.h"

#include <functional>
#include <memory>

using Fingerings = QList<QVector<int>>;
// Registers the list of fret vectors so data rows can carry it through addColumn and QFETCH; each
// inner vector holds one fret per string, in the order of the tuning list.
Q_DECLARE_METATYPE(Fingerings)

class TestBassBanjoAdvisers : public QObject
{
    Q_OBJECT
private slots:
    // Each _data slot fills a table, and QtTest runs the slot of the same name once per row of it.
    void bassEngineChoice_data();
    void bassEngineChoice();
    void newBanjoIsTheShortStringSearch();
    void shortStringSoundsOpenAtAnyFret();
    void shortStringIsNeverStopped();
    void banjoExamples_data();
    void banjoExamples();
    void fourStringBanjoFretsEveryString();
};

namespace {

// setTuning always takes seven note names, so shorter lists are padded with empty names; e.g.
// {"E1", "A1", "D2", "G2"} becomes those four plus three empty strings. The list is taken by
// value, so the padding never reaches the caller's copy.
void tune(QMMusic::BaseChordsAdviser& adviser, QStringList notes)
{
    while (notes.size() < 7)
        notes.append(QString());
    adviser.setTuning(notes[0], notes[1], notes[2], notes[3], notes[4], notes[5], notes[6]);
}

// Looks a tuning up by name in a table of dash-joined notes. A missing name gives an empty value,
// whose split is a one-element list holding an empty string, which tune then pads with six more
// empty names.
QStringList row(const QMap<QString, QString>& table, const QString& name)
{
    return table.value(name).split('-');
}

// A few chords of every size, at the low and a middle position.
const QList<QPair<int, QString>> Samples = {{1, "C-E-G"},         {4, "D-F#-A"},          {1, "C-G"},
                                            {2, "C-A#-E-G"},      {1, "C-A#-D-E-G"},      {3, "G-F-A-B-D"},
                                            {2, "C-A#-D-E-F-G"},  {5, "A-F#-G-B-C#-E"},   {7, "E-G#-B"}};

// What the adviser answers for the samples, through both searches.
void compareSamples(const QMMusic::BaseChordsAdviser& adviser,
                    const std::function<Fingerings(int, const QString&)>& expected)
{
    // Each sample pairs a position with a formula; the set mixes two- to six-note chords so both
    // four- and five-string engines see formulas longer than their string count.
    for (const auto& sample : Samples) {
        const Fingerings found = adviser.fingerings(sample.first, sample.second);
        // Both searches must give the same list for every sample, including those with more notes
        // than strings.
        QCOMPARE(adviser.findFingerings(sample.first, sample.second), found);
        // The expected side comes from an independent engine or reference, so this compares the
        // adviser against it and not against itself.
        QCOMPARE(found, expected(sample.first, sample.second));
    }
}

} // namespace

// Each row gives a sequence of tunings applied in order, the string count the bass must then
// report, and the string count of the engine whose answers it must repeat; 0 means no engine, so
// the bass must answer nothing.
void TestBassBanjoAdvisers::bassEngineChoice_data()
{
    // The tunings given one after the other; the last one counts.
    QTest::addColumn<QList<QStringList>>("tunings");
    QTest::addColumn<int>("strings");
    QTest::addColumn<int>("engineStrings");

    // Seven notes: the bass reports six strings but no engine answers for it.
    const QStringList seven = {"B0", "E1", "A1", "D2", "G2", "C3", "F3"};
    const QStringList five = {"B0", "E1", "A1", "D2", "G2"};
    // No tuning at all: the bass is compared with a four-string engine tuned to the table's
    // "Standard (4 String)" row.
    QTest::newRow("new") << QList<QStringList>() << 4 << 4;
    QTest::newRow("five notes") << QList<QStringList> {five} << 5 << 5;
    // An empty fifth name still leaves six strings counted.
    QTest::newRow("six notes, string 5 empty") << QList<QStringList> {{"E1", "A1", "D2", "G2", "", "C3"}} << 6 << 6;
    QTest::newRow("six notes") << QList<QStringList> {{"B0", "E1", "A1", "D2", "G2", "C3"}} << 6 << 6;
    QTest::newRow("seven notes") << QList<QStringList> {seven} << 6 << 0;
    // The four-string engine last had D1: it answers for the new E1.
    QTest::newRow("four after seven")
        << QList<QStringList> {{"D1", "A1", "D2", "G2"}, seven, {"E1", "A1", "D2", "G2"}} << 4 << 4;
    // Here the five-string engine must answer for the C1 tuning given last, not for the B0 one it
    // had before the seven-note tuning.
    QTest::newRow("five after seven, new notes")
        << QList<QStringList> {five, seven, {"C1", "F1", "A#1", "D#2", "G#2"}} << 5 << 5;
    QTest::newRow("four after five") << QList<QStringList> {five, {"D1", "A1", "D2", "G2"}} << 4 << 4;
    // All seven names empty, or only two given, both fall back to four strings.
    QTest::newRow("seven empty strings") << QList<QStringList> {{"", "", "", "", "", "", ""}} << 4 << 4;
    QTest::newRow("two notes") << QList<QStringList> {{"A1", "D2"}} << 4 << 4;
}

void TestBassBanjoAdvisers::bassEngineChoice()
{
    QFETCH(QList<QStringList>, tunings);
    QFETCH(int, strings);
    QFETCH(int, engineStrings);

    QMMusic::BassChordsAdviser bass;
    for (const QStringList& tuning : tunings)
        tune(bass, tuning);
    // The open notes the comparison engine is tuned with: the last tuning applied, or the table's
    // default when none was.
    const QStringList open =
        tunings.isEmpty() ? row(QMMusic::BassChordsAdviser::tunings(), "Standard (4 String)") : tunings.last();
    QCOMPARE(bass.stringsCount(), strings);

    // Stays null for engineStrings 0, the seven-note case.
    std::unique_ptr<QMMusic::BaseChordsAdviser> engine;
    if (engineStrings == 4)
        engine = std::make_unique<QMMusic::FourStringsChordsAdviser>();
    else if (engineStrings == 5)
        engine = std::make_unique<QMMusic::FiveStringsChordsAdviser>();
    else if (engineStrings == 6)
        engine = std::make_unique<QMMusic::SixStringsChordsAdviser>();
    // tune pads these notes the same way it padded the bass's, so both advisers see identical
    // seven-name tunings.
    if (engine)
        tune(*engine, open);
    // With no engine every sample must give an empty list.
    compareSamples(bass, [&engine](int position, const QString& formula) {
        return engine ? engine->fingerings(position, formula) : Fingerings();
    });

    // Seven open strings; the count of strings actually read depends on the adviser.
    const QVector<int> open7(7, 0);
    if (engine) {
        // Frets 0 to 6 stop each string at a different fret, so a swapped string order would show
        // up as different notes.
        QCOMPARE(bass.notesOfFingering(0, 1, 2, 3, 4, 5, 6), engine->notesOfFingering(0, 1, 2, 3, 4, 5, 6));
        QCOMPARE(bass.noteNamesOfFingering(open7), engine->noteNamesOfFingering(open7));
        // Joining the open names gives an empty string only when every name is empty, the one case
        // where open strings may name no notes.
        QVERIFY(!bass.noteNamesOfFingering(open7).isEmpty() || open.join("").isEmpty());
    } else {
        // Without an engine even open strings give no letters and no names.
        QCOMPARE(bass.notesOfFingering(0, 0, 0, 0, 0, 0, 0), QString());
        QCOMPARE(bass.noteNamesOfFingering(open7), QStringList());
    }
}

// A new banjo is five strings tuned G4 D3 G3 B3 D4, short string first, and must agree with the
// literal banjo reference on the samples and on all 56 chord types.
void TestBassBanjoAdvisers::newBanjoIsTheShortStringSearch()
{
    QMMusic::BanjoChordsAdviser banjo;
    QCOMPARE(banjo.stringsCount(), 5);
    ChordsReference::LiteralBanjoFingerings reference;
    reference.setTuning({"G4", "D3", "G3", "B3", "D4"});
    compareSamples(banjo, [&reference](int position, const QString& formula) {
        return reference.fingerings(position, formula);
    });
    // Every chord type of one root, at the lowest position.
    QMMusic::ChordsExpert expert;
    // Root code 9 is F in the expert's numbering, where code 0 is G#; types 0 to 55 are every type
    // it names.
    for (int type = 0; type < 56; ++type) {
        const QString formula = expert.chordNotes(9, type);
        QCOMPARE(banjo.fingerings(1, formula), reference.fingerings(1, formula));
    }
}

// The short first string sounds its open G4 whatever fret it is given, while the other strings are
// still fretted.
void TestBassBanjoAdvisers::shortStringSoundsOpenAtAnyFret()
{
    QMMusic::BanjoChordsAdviser banjo;
    tune(banjo, row(QMMusic::BanjoChordsAdviser::tunings(), "Open G (5 String)"));
    // Fret 5 on the short string reads the same "G-" as fret 0; muted strings add nothing.
    QCOMPARE(banjo.notesOfFingering(5, -1, -1, -1, -1, -1, -1), QString("G-"));
    QCOMPARE(banjo.notesOfFingering(0, -1, -1, -1, -1, -1, -1), QString("G-"));
    for (int fret = 0; fret <= 21; ++fret)
        QCOMPARE(banjo.noteNamesOfFingering({fret, -1, -1, -1, -1}), QStringList {"G4"});
    // The other strings are fretted: D3 at fret 2 is E3.
    QCOMPARE(banjo.noteNamesOfFingering({7, 2, -1, -1, -1}), (QStringList {"G4", "E3"}));
}

// Runs every root, every type and positions 1 to 22, and fails on any fingering whose first fret
// is neither -1 (muted) nor 0 (open).
void TestBassBanjoAdvisers::shortStringIsNeverStopped()
{
    QMMusic::BanjoChordsAdviser banjo;
    tune(banjo, row(QMMusic::BanjoChordsAdviser::tunings(), "Open G (5 String)"));
    QMMusic::ChordsExpert expert;
    int found = 0;
    for (int root = 0; root < 12; ++root) {
        for (int type = 0; type < 56; ++type) {
            const QString formula = expert.chordNotes(root, type);
            for (int position = 1; position <= 22; ++position) {
                for (const QVector<int>& frets : banjo.fingerings(position, formula)) {
                    ++found;
                    if (frets.first() != -1 && frets.first() != 0)
                        QFAIL(qPrintable(QString("\"%1\" at %2 stops the short string").arg(formula).arg(position)));
                }
            }
        }
    }
    // Guards against passing only because nothing was found.
    QVERIFY(found > 0);
}

// count is the total size of the answer; first holds the leading fingerings, which must come first
// in this order.
void TestBassBanjoAdvisers::banjoExamples_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("count");
    QTest::addColumn<Fingerings>("first");

    // C9 has two fingerings of its own at the first frets.
    QTest::newRow("C-A#-D-E-G at 1") << 1 << "C-A#-D-E-G" << 2 << Fingerings {{0, 0, 3, 1, 2}, {0, 2, 3, 1, 0}};
    // None at the second: the fingerings of C-A#-D-E, A#-D-E-G, D-E-G-C,
    // E-G-C-A# and G-C-A#-D, in that order.
    QTest::newRow("C-A#-D-E-G at 2") << 2 << "C-A#-D-E-G" << 26
                                     << Fingerings {{-1, 2, 3, 3, 5}, {-1, 5, 3, 3, 2}, {0, -1, 3, 3, 2}};
    // Six notes: each run of five, the short string giving the G.
    QTest::newRow("C-A#-D-E-F-G at 2")
        << 2 << "C-A#-D-E-F-G" << 4
        << Fingerings {{0, 2, 3, 3, 3}, {0, 3, 3, 3, 2}, {0, 2, 5, 3, 3}, {0, 3, 5, 3, 2}};
}

// Checks the count, then the prefix through mid, then that findFingerings agrees, then that the
// literal reference gives the whole same list.
void TestBassBanjoAdvisers::banjoExamples()
{
    QFETCH(int, position);
    QFETCH(QString, formula);
    QFETCH(int, count);
    QFETCH(Fingerings, first);

    QMMusic::BanjoChordsAdviser banjo;
    tune(banjo, row(QMMusic::BanjoChordsAdviser::tunings(), "Open G (5 String)"));
    const Fingerings found = banjo.fingerings(position, formula);
    QCOMPARE(found.size(), count);
    // mid(0, n) keeps the first n entries, so only the order of the listed ones is fixed.
    QCOMPARE(found.mid(0, first.size()), first);
    QCOMPARE(banjo.findFingerings(position, formula), found);
    ChordsReference::LiteralBanjoFingerings reference;
    reference.setTuning({"G4", "D3", "G3", "B3", "D4"});
    QCOMPARE(found, reference.fingerings(position, formula));
}

// A four-name tuning turns the banjo into a plain four-string adviser: all four strings fret, and
// answers must match a four-string engine on the same notes.
void TestBassBanjoAdvisers::fourStringBanjoFretsEveryString()
{
    QMMusic::BanjoChordsAdviser banjo;
    const QStringList plectrum = row(QMMusic::BanjoChordsAdviser::tunings(), "Plectrum (4 String)");
    // The table row itself is pinned, so a change there fails here before the engine comparison.
    QCOMPARE(plectrum, (QStringList {"C3", "G3", "B3", "D4"}));
    tune(banjo, plectrum);
    QCOMPARE(banjo.stringsCount(), 4);
    QMMusic::FourStringsChordsAdviser engine;
    tune(engine, plectrum);
    compareSamples(banjo, [&engine](int position, const QString& formula) {
        return engine.fingerings(position, formula);
    });
    // String 1 (C3) stopped at fret 4 gives the E: E3, C4, E4, G4.
    QVERIFY(banjo.fingerings(4, "C-E-G").contains({4, 5, 5, 5}));
    // Unlike the five-string short string, string 1 here sounds its stopped note, C3 up four
    // frets, not its open C3.
    QCOMPARE(banjo.noteNamesOfFingering({4, -1, -1, -1}), QStringList {"E3"});
}

TV_TEST_MAIN_CORE(TestBassBanjoAdvisers)
#include "tst_bass_banjo_advisers.moc"
