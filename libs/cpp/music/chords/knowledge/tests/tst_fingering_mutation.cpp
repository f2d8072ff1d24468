// Seeded rounds of hostile input for the fingering engines: random tunings
// (note names, names high enough to run off the note list, empty names,
// garbage), chord formulas with random, repeated and empty parts, flats and
// lower case, positions off the neck and fingerings of any length. Every
// list found must pass the fingering checks, and note names must come from
// note numbers; the sanitizer build watches the memory.
#include "FingeringChecks.h"
#include "Mutation.h"
#include "TestSupport.h"
#include "music/chords/knowledge/ChordsExpert.h"
#include "music/chords/knowledge/FiveStringsChordsAdviser.h"
#include "music/chords/knowledge/FourStringsChordsAdviser.h"
#include "music/chords/knowledge/SixStringsChordsAdviser.h"
#include "music/chords/knowledge/ThreeStringsChordsAdviser.h"
#include "reference/LiteralFingerings.h"

#include <QRandomGenerator>

class TestFingeringMutation : public QObject
{
    Q_OBJECT
private slots:
    void rounds();
};

namespace {

const QStringList Letters = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

QString noteName(int number)
{
    return Letters.at(number % 12) + QString::number(number / 12);
}

QString openNote(QRandomGenerator& rng)
{
    static const QStringList garbage = {"H2", "c4", "C#9", "C10", "E#3", "Db3", "#", "-", "C", "4", " E2", "E2 "};
    switch (rng.bounded(6)) {
    case 0:
    case 1:
    case 2:
        return noteName(int(rng.bounded(108)));
    case 3: // frets run past B8
        return noteName(84 + int(rng.bounded(24)));
    case 4:
        return QString();
    default:
        return garbage.at(int(rng.bounded(garbage.size())));
    }
}

// A chord of the dictionary with its parts repeated, dropped, emptied,
// spelled flat or in lower case, or mixed with stray characters.
const Mutation::Mutator<QString> mutateFormula = Mutation::Mutator<QString>(3)
                                                     .pool("-#bCEGAcdh")
                                                     .insertPiece({"-C", "-Db", "-", "-c#", "-E", "-G#", "-Bb"})
                                                     .remove(3)
                                                     .copySlice(4)
                                                     .truncate()
                                                     .replace()
                                                     .insert();

QString formula(const QMMusic::ChordsExpert& expert, QRandomGenerator& rng)
{
    const QString chord = expert.chordNotes(int(rng.bounded(12)), int(rng.bounded(56)));
    return rng.bounded(2) == 0 ? chord : mutateFormula(chord, rng);
}

// The literal token match lets a part "#" strip the sharp off every sharp
// note and glue the rest into the next note's letters, so such formulas
// can match sounds that hold no "#" part; the engines refuse any part that
// is not a letter name.
bool literalMatchComparable(const QString& formula)
{
    return !formula.split('-').contains("#");
}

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

// The note names a fingering sounds, from note numbers: none when it is
// shorter than the string count, or a fret is above 21, or a played string
// reaches past B8.
QStringList expectedNames(const QVector<int>& open, const QVector<int>& fingering)
{
    const int strings = open.size();
    QStringList names;
    if (fingering.size() < strings)
        return names;
    for (int s = 0; s < strings; ++s) {
        if (fingering.at(s) > 21)
            return QStringList();
    }
    for (int s = 0; s < strings; ++s) {
        if (fingering.at(s) < 0)
            continue;
        if (open.at(s) + fingering.at(s) > FingeringChecks::LastNote)
            return QStringList();
        names.append(noteName(open.at(s) + fingering.at(s)));
    }
    return names;
}

QString lettersOf(const QStringList& names)
{
    QString letters;
    for (const QString& name : names)
        letters += name.left(name.size() - 1) + "-";
    return letters;
}

} // namespace

void TestFingeringMutation::rounds()
{
    QRandomGenerator rng(0xC40D5EEDu);
    QMMusic::ChordsExpert expert;
    int compared = 0;
    for (int round = 0; round < 10000; ++round) {
        const int strings = 3 + int(rng.bounded(4));
        const auto adviser = engine(strings);
        QStringList tuning;
        for (int s = 0; s < 7; ++s)
            tuning.append(s < strings || rng.bounded(4) == 0 ? openNote(rng) : QString());
        adviser->setTuning(tuning[0], tuning[1], tuning[2], tuning[3], tuning[4], tuning[5], tuning[6]);
        const QVector<int> open = FingeringChecks::openNumbers(tuning, strings);

        const QString chord = formula(expert, rng);
        const int position = int(rng.bounded(29)) - 3;
        const QString context =
            QString("round %1: %2 \"%3\" at %4").arg(round).arg(tuning.join(' '), chord).arg(position);
        const QList<QVector<int>> found = adviser->fingerings(position, chord);
        if (position < 1 || position > 21)
            QVERIFY2(found.isEmpty(), qPrintable(context));
        const QString problem = FingeringChecks::problems(open, position, chord, found);
        QVERIFY2(problem.isEmpty(), qPrintable(context + ": " + problem));
        if (strings == 6 || chord.count('-') < strings)
            QVERIFY2(adviser->findFingerings(position, chord) == found, qPrintable(context));

        // The literal search costs milliseconds on five and six strings.
        if (literalMatchComparable(chord) && (strings <= 4 || round % 10 == 0)) {
            ChordsReference::LiteralFingerings reference(strings);
            reference.setTuning(tuning);
            QVERIFY2(reference.fingerings(position, chord) == found,
                     qPrintable(context + ": differs from the literal search"));
            ++compared;
        }

        QVector<int> fingering(int(rng.bounded(9)));
        for (int& fret : fingering)
            fret = int(rng.bounded(29)) - 3;
        const QStringList names = expectedNames(open, fingering);
        QCOMPARE(adviser->noteNamesOfFingering(fingering), names);
        if (fingering.size() >= strings) {
            QVector<int> seven = fingering;
            seven.resize(7);
            QCOMPARE(adviser->notesOfFingering(seven[0], seven[1], seven[2], seven[3], seven[4], seven[5], seven[6]),
                     lettersOf(names));
        }
    }
    QVERIFY(compared > 1000);
}

TV_TEST_MAIN_CORE(TestFingeringMutation)
#include "tst_fingering_mutation.moc"
