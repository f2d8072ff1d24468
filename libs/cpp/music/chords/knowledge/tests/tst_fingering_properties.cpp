// Every chord of the dictionary at every position on tunings of three to
// six strings: each fingering found is well formed and sounds exactly the
// chord (checked from note numbers, not from the engines' tables), and at
// sampled positions the list is the literal search's, in order.
// Each engine is its own test function, which CTest runs as its own entry.
#include "FingeringChecks.h"
#include "TestSupport.h"
#include "music/chords/knowledge/ChordsExpert.h"
#include "music/chords/knowledge/FiveStringsChordsAdviser.h"
#include "music/chords/knowledge/FourStringsChordsAdviser.h"
#include "music/chords/knowledge/SixStringsChordsAdviser.h"
#include "music/chords/knowledge/ThreeStringsChordsAdviser.h"
#include "reference/LiteralFingerings.h"

#include <memory>

class TestFingeringProperties : public QObject
{
    Q_OBJECT
private slots:
    void threeStrings_data();
    void threeStrings();
    void fourStrings_data();
    void fourStrings();
    void fiveStrings_data();
    void fiveStrings();
    void sixStrings_data();
    void sixStrings();

private:
    void addTunings(const QList<QStringList>& named);
    void checkEngine(QMMusic::BaseChordsAdviser& engine);

    QMMusic::ChordsExpert m_expert;
};

namespace {

void tune(QMMusic::BaseChordsAdviser& engine, QStringList notes)
{
    while (notes.size() < 7)
        notes.append(QString());
    engine.setTuning(notes[0], notes[1], notes[2], notes[3], notes[4], notes[5], notes[6]);
}

} // namespace

// The named tunings, then for the first of them: every string on C2, string
// 1 on the unknown name "H2" (tuned to C0), and the last string on G7,
// whose frets from 17 up lie past B8.
void TestFingeringProperties::addTunings(const QList<QStringList>& named)
{
    QTest::addColumn<QStringList>("tuning");
    for (const QStringList& notes : named)
        QTest::newRow(qPrintable(notes.join(' '))) << notes;
    const QStringList first = named.first();
    QStringList low, unknown = first, high = first;
    for (int s = 0; s < first.size(); ++s)
        low.append("C2");
    unknown[0] = "H2";
    high.last() = "G7";
    QTest::newRow("all C2") << low;
    QTest::newRow(qPrintable(unknown.join(' '))) << unknown;
    QTest::newRow(qPrintable(high.join(' '))) << high;
}

void TestFingeringProperties::checkEngine(QMMusic::BaseChordsAdviser& engine)
{
    QFETCH(QStringList, tuning);
    const int strings = engine.stringsCount();
    tune(engine, tuning);
    ChordsReference::LiteralFingerings reference(strings);
    reference.setTuning(tuning);
    const QVector<int> open = FingeringChecks::openNumbers(tuning, strings);

    // The literal search takes milliseconds a call on six strings: there it
    // is asked for three roots at three positions.
    const QList<int> comparedPositions = strings == 6 ? QList<int> {1, 5, 19} : QList<int> {1, 2, 7, 19, 21, 22};
    const QList<int> comparedRoots =
        strings == 6 ? QList<int> {4, 10, 1} : QList<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    int total = 0;
    for (int root = 0; root < 12; ++root) {
        for (int type = 0; type < 56; ++type) {
            const QString formula = m_expert.chordNotes(root, type);
            for (int position = 1; position <= 22; ++position) {
                const QList<QVector<int>> found = engine.fingerings(position, formula);
                total += found.size();
                const QString problem = FingeringChecks::problems(open, position, formula, found);
                if (!problem.isEmpty())
                    QFAIL(qPrintable(problem));
                if (comparedRoots.contains(root) && comparedPositions.contains(position)
                    && found != reference.fingerings(position, formula)) {
                    QFAIL(qPrintable(
                        QString("\"%1\" at %2 differs from the literal search").arg(formula).arg(position)));
                }
            }
        }
    }
    // Every tuning here fingers some chords.
    QVERIFY(total > 0);
}

void TestFingeringProperties::threeStrings_data()
{
    addTunings({{"E4", "E4", "A4"}});
}

void TestFingeringProperties::threeStrings()
{
    QMMusic::ThreeStringsChordsAdviser engine;
    checkEngine(engine);
}

void TestFingeringProperties::fourStrings_data()
{
    addTunings(
        {{"G4", "C4", "E4", "A4"}, {"G3", "D4", "A4", "E5"}, {"E1", "A1", "D2", "G2"}, {"D4", "C3", "B3", "E4"}});
}

void TestFingeringProperties::fourStrings()
{
    QMMusic::FourStringsChordsAdviser engine;
    checkEngine(engine);
}

void TestFingeringProperties::fiveStrings_data()
{
    addTunings({{"B0", "E1", "A1", "D2", "G2"}});
}

void TestFingeringProperties::fiveStrings()
{
    QMMusic::FiveStringsChordsAdviser engine;
    checkEngine(engine);
}

void TestFingeringProperties::sixStrings_data()
{
    addTunings({{"E2", "A2", "D3", "G3", "B3", "E4"}, {"B2", "F#2", "B3", "E3", "G#3", "C#4"}});
}

void TestFingeringProperties::sixStrings()
{
    QMMusic::SixStringsChordsAdviser engine;
    checkEngine(engine);
}

TV_TEST_MAIN_CORE(TestFingeringProperties)
#include "tst_fingering_properties.moc"
