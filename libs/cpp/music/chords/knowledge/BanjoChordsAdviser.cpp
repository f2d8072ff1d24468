/*
 * Lets one banjo adviser cover four-, five- and six-string tunings by building one engine for each
 * string count, handing them to an EngineSwitch and passing every query to whichever engine the
 * switch currently holds. Tuning goes to the switch alone, and a query that finds no engine
 * answers empty. A new adviser is tuned to the Open G row.
 */
#include "music/chords/knowledge/BanjoChordsAdviser.h"

#include "music/chords/knowledge/BanjoChordsAdviser5.h"
#include "music/chords/knowledge/BanjoChordsEngines.h"
#include "music/chords/knowledge/TuningTable.h"

namespace QMMusic {

namespace {

// In the map's order.
constexpr TuningRow Tunings[] = {
    {"Chicago (4 String)", "D3-G3-B3-E4"},
    {"Cumberland Gap (5 String)", "G4-E3-A3-D3-E4"},
    {"D Add4 (5 String)", "F#4-D3-G3-A3-D4"},
    {"Double C (5 String)", "G4-C3-G3-C3-D4"},
    {"G Minor (5 String)", "G4-D3-G3-A#3-D4"},
    {"G Sus2 (5 String)", "G4-D3-G3-A3-D4"},
    {"Guitar (5 String)", "G4-D3-G3-B3-E4"},
    {"Old-Time D (5 String)", "A4-D3-A3-D4-E4"},
    {"Open A (5 String)", "A4-E3-A3-C#4-E4"},
    {"Open C (5 String)", "G4-C3-G3-C3-E4"},
    {"Open D (5 String)", "F#4-D3-F#3-A3-D4"},
    {"Open G (5 String)", "G4-D3-G3-B3-D4"},
    {"Plectrum (4 String)", "C3-G3-B3-D4"},
    {"Sawmil (5 String)", "G4-D3-G3-C3-D4"},
    {"Standard C (5 String)", "G4-C3-G3-B3-D4"},
    {"Tenor (4 String)", "C3-G3-D4-A4"},
};

} // namespace

BanjoChordsAdviser::BanjoChordsAdviser(QObject* parent)
    : BaseChordsAdviser(parent)
{
    // The engines are the adviser's QObject children, so they are deleted along with it.
    auto* four = new BanjoChordsAdviser4(this);
    auto* five = new BanjoChordsAdviser5(this);
    m_engines.setEngines(four, five, new BanjoChordsAdviser6(this));
    // defaultTuning names the row "Open G (5 String)", whose string G4-D3-G3-B3-D4 lists five
    // notes.
    tuneToRow(*this, tunings().value(defaultTuning()));
}

QString BanjoChordsAdviser::defaultTuning()
{
    return QStringLiteral("Open G (5 String)");
}

QMap<QString, QString> BanjoChordsAdviser::tunings()
{
    return tuningMap(Tunings);
}

QString BanjoChordsAdviser::notesOfFingering(int fret1, int fret2, int fret3, int fret4, int fret5, int fret6,
                                             int fret7) const
{
    const BaseChordsAdviser* engine = m_engines.engine();
    return engine ? engine->notesOfFingering(fret1, fret2, fret3, fret4, fret5, fret6, fret7) : QString();
}

QList<QVector<int>> BanjoChordsAdviser::findFingerings(int position, const QString& formula) const
{
    const BaseChordsAdviser* engine = m_engines.engine();
    // This calls the engine's fingerings, not its findFingerings, so the five-string engine's
    // four-note fallback reaches callers of either method here.
    return engine ? engine->fingerings(position, formula) : QList<QVector<int>>();
}

void BanjoChordsAdviser::setTuning(const QString& note1, const QString& note2, const QString& note3,
                                   const QString& note4, const QString& note5, const QString& note6,
                                   const QString& note7)
{
    m_engines.setTuning(note1, note2, note3, note4, note5, note6, note7);
}

QStringList BanjoChordsAdviser::noteNamesOfFingering(const QVector<int>& fingering) const
{
    const BaseChordsAdviser* engine = m_engines.engine();
    return engine ? engine->noteNamesOfFingering(fingering) : QStringList();
}

QList<QVector<int>> BanjoChordsAdviser::fingerings(int position, const QString& formula) const
{
    return findFingerings(position, formula);
}

int BanjoChordsAdviser::stringsCount() const
{
    return m_engines.stringsCount();
}

} // namespace QMMusic
