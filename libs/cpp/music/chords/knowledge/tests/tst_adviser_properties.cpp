// Every chord of the dictionary through each instrument's adviser, on
// every row of its tuning table: each fingering is well formed and sounds
// exactly the chord (checked from note numbers, not from the advisers'
// tables). The bass and banjo advisers take their rows one after the
// other, switching engines on the way. The banjo's five-string rows are
// also compared with the literal search, each at one position. The piano
// voices every inversion from 1 to 6.
// Each instrument is its own test function, which CTest runs as its own
// entry.
#include "FingeringChecks.h"
#include "TestSupport.h"
#include "music/chords/knowledge/BalalaikaChordsAdviser.h"
#include "music/chords/knowledge/BanjoChordsAdviser.h"
#include "music/chords/knowledge/BassChordsAdviser.h"
#include "music/chords/knowledge/ChordsExpert.h"
#include "music/chords/knowledge/GuitarChordsAdviser.h"
#include "music/chords/knowledge/MandolinChordsAdviser.h"
#include "music/chords/knowledge/PianoChordsAdviser.h"
#include "music/chords/knowledge/UkuleleChordsAdviser.h"
#include "reference/LiteralBanjoFingerings.h"

class TestAdviserProperties : public QObject
{
    Q_OBJECT
private slots:
    void guitar();
    void ukulele();
    void mandolin();
    void balalaika();
    void bass();
    void banjo();
    void piano();

private:
    enum Kind {
        // An engine under the instrument's name: fingerings searches the
        // runs of a formula longer than the strings, findFingerings not.
        Engine,
        // Switching engines: findFingerings answers as fingerings.
        Switching,
        // Switching, and the five-string rows are the banjo's.
        Banjo,
    };
    void checkRows(QMMusic::BaseChordsAdviser& adviser, const QMap<QString, QString>& table, Kind kind);
    // The banjo's five-string rows are compared with the literal search at
    // the compared position.
    QString checkRow(QMMusic::BaseChordsAdviser& adviser, const QStringList& tuning, Kind kind,
                     int comparedPosition);

    QMMusic::ChordsExpert m_expert;
};

namespace {

using Fingerings = QList<QVector<int>>;

void tune(QMMusic::BaseChordsAdviser& adviser, QStringList notes)
{
    while (notes.size() < 7)
        notes.append(QString());
    adviser.setTuning(notes[0], notes[1], notes[2], notes[3], notes[4], notes[5], notes[6]);
}

} // namespace

void TestAdviserProperties::checkRows(QMMusic::BaseChordsAdviser& adviser, const QMap<QString, QString>& table,
                                      Kind kind)
{
    int index = 0;
    for (auto row = table.cbegin(); row != table.cend(); ++row, ++index) {
        // The literal search takes seconds a position: each row is compared
        // at one, a different one from row to row.
        const int comparedPosition = 1 + index * 5 % 22;
        const QString problem = checkRow(adviser, row.value().split('-'), kind, comparedPosition);
        if (!problem.isEmpty())
            QFAIL(qPrintable(row.key() + ": " + problem));
    }
}

QString TestAdviserProperties::checkRow(QMMusic::BaseChordsAdviser& adviser, const QStringList& tuning, Kind kind,
                                        int comparedPosition)
{
    tune(adviser, tuning);
    const int strings = tuning.size();
    if (adviser.stringsCount() != strings)
        return QString("%1 strings, the adviser says %2").arg(strings).arg(adviser.stringsCount());
    const bool banjo = kind == Banjo && strings == 5;
    ChordsReference::LiteralBanjoFingerings reference;
    reference.setTuning(tuning);
    // The banjo's short string sounds its open note: its open number serves.
    const QVector<int> open = FingeringChecks::openNumbers(tuning, strings);

    int total = 0;
    for (int root = 0; root < 12; ++root) {
        for (int type = 0; type < 56; ++type) {
            const QString formula = m_expert.chordNotes(root, type);
            const int notes = formula.count('-') + 1;
            const QList<int> searched = FingeringChecks::searchedClasses(formula, strings);
            // The banjo answers a five-note chord without a fingering of
            // its own with its runs of four, as four strings would.
            const QList<int> runsOfFour =
                banjo && notes == 5 ? FingeringChecks::searchedClasses(formula, 4) : QList<int>();
            for (int position = 1; position <= 22; ++position) {
                const Fingerings found = adviser.fingerings(position, formula);
                if (kind != Engine && adviser.findFingerings(position, formula) != found)
                    return QString("\"%1\" at %2: findFingerings differs").arg(formula).arg(position);
                total += found.size();
                QList<int> sets = searched;
                if (!runsOfFour.isEmpty() && !found.isEmpty()
                    && FingeringChecks::soundedClasses(open, found.first()) != sets.first())
                    sets = runsOfFour;
                const QString problem = FingeringChecks::problems(open, position, formula, sets, found);
                if (!problem.isEmpty())
                    return problem;
                if (banjo) {
                    for (const QVector<int>& frets : found) {
                        if (frets.first() != -1 && frets.first() != 0)
                            return FingeringChecks::describe(frets) + " stops the short string";
                    }
                    if (position == comparedPosition && found != reference.fingerings(position, formula))
                        return QString("\"%1\" at %2 differs from the literal search").arg(formula).arg(position);
                }
            }
        }
    }
    // Every row fingers some chords.
    if (total == 0)
        return "no chord has a fingering";
    return QString();
}

void TestAdviserProperties::guitar()
{
    QMMusic::GuitarChordsAdviser adviser;
    checkRows(adviser, QMMusic::GuitarChordsAdviser::tunings(), Engine);
}

void TestAdviserProperties::ukulele()
{
    QMMusic::UkuleleChordsAdviser adviser;
    checkRows(adviser, QMMusic::UkuleleChordsAdviser::tunings(), Engine);
}

void TestAdviserProperties::mandolin()
{
    QMMusic::MandolinChordsAdviser adviser;
    checkRows(adviser, QMMusic::MandolinChordsAdviser::tunings(), Engine);
}

void TestAdviserProperties::balalaika()
{
    QMMusic::BalalaikaChordsAdviser adviser;
    checkRows(adviser, QMMusic::BalalaikaChordsAdviser::tunings(), Engine);
}

void TestAdviserProperties::bass()
{
    QMMusic::BassChordsAdviser adviser;
    checkRows(adviser, QMMusic::BassChordsAdviser::tunings(), Switching);
}

void TestAdviserProperties::banjo()
{
    QMMusic::BanjoChordsAdviser adviser;
    checkRows(adviser, QMMusic::BanjoChordsAdviser::tunings(), Banjo);
}

void TestAdviserProperties::piano()
{
    QMMusic::PianoChordsAdviser adviser;
    for (int root = 0; root < 12; ++root) {
        for (int type = 0; type < 56; ++type) {
            const QString formula = m_expert.chordNotes(root, type);
            const int classes = FingeringChecks::formulaClasses(formula);
            const QStringList parts = formula.split('-');
            const int n = parts.size();
            // The chord tones in pitch order from the root.
            const int rootClass = FingeringChecks::noteNumber(parts.first() + "0");
            QList<int> tones;
            for (int step = 0; step < 12; ++step) {
                if (classes & (1 << ((rootClass + step) % 12)))
                    tones.append((rootClass + step) % 12);
            }
            for (int inversion = 1; inversion <= 6; ++inversion) {
                const Fingerings found = adviser.fingerings(inversion, formula);
                const QString which = QString("\"%1\", inversion %2").arg(formula).arg(inversion);
                QVERIFY2(adviser.findFingerings(inversion, formula) == found, qPrintable(which));
                QVERIFY2(found.size() == 1, qPrintable(which));
                const QVector<int> keys = found.first();
                QVERIFY2(keys.size() == n, qPrintable(which));
                int sounded = 0;
                for (int i = 0; i < n; ++i) {
                    QVERIFY2(i == 0 || keys.at(i) > keys.at(i - 1), qPrintable(which + ": not rising"));
                    sounded |= 1 << (keys.at(i) % 12);
                }
                QVERIFY2(sounded == classes, qPrintable(which + ": other notes"));
                QVERIFY2(keys.first() >= 0 && keys.first() <= 11, qPrintable(which + ": lowest key"));
                QVERIFY2(keys.last() - keys.first() < 12, qPrintable(which + ": an octave or more"));
                QVERIFY2(keys.first() % 12 == tones.at(qMin(inversion, n) - 1), qPrintable(which + ": bottom tone"));
            }
        }
    }
}

TV_TEST_MAIN_CORE(TestAdviserProperties)
#include "tst_adviser_properties.moc"
