/*
 * Gives the bass a chord adviser that holds one engine per string count, four, five and six, and
 * lets its EngineSwitch pick one by the strings each tuning names. Every query goes to the chosen
 * engine and answers empty while none is chosen, which happens after a seven-note tuning. The
 * table below supplies the named rows and the default.
 */
#include "music/chords/knowledge/BassChordsAdviser.h"

#include "music/chords/knowledge/BassChordsEngines.h"
#include "music/chords/knowledge/TuningTable.h"

namespace QMMusic {

namespace {

// In the map's order.
constexpr TuningRow Tunings[] = {
    {"Alternative (6 String)", "B0-E1-A1-D2-F#2-B2"},
    {"Standard (4 String)", "E1-A1-D2-G2"},
    {"Standard (5 String)", "B0-E1-A1-D2-G2"},
    {"Standard (6 String)", "B0-E1-A1-D2-G2-C3"},
    {"Tenor (5 String)", "E1-A1-D2-G2-C3"},
};

} // namespace

BassChordsAdviser::BassChordsAdviser(QObject* parent)
    : BaseChordsAdviser(parent)
{
    // The engines are children of this adviser, so Qt deletes them with it; the switch only keeps
    // their pointers.
    auto* four = new BassChordsAdviser4(this);
    auto* five = new BassChordsAdviser5(this);
    m_engines.setEngines(four, five, new BassChordsAdviser6(this));
    // The switch must hold its engines before this first tuning, because its setTuning calls the
    // chosen engine without a null check.
    tuneToRow(*this, tunings().value(defaultTuning()));
}

QString BassChordsAdviser::defaultTuning()
{
    return QStringLiteral("Standard (4 String)");
}

QMap<QString, QString> BassChordsAdviser::tunings()
{
    return tuningMap(Tunings);
}

QString BassChordsAdviser::notesOfFingering(int fret1, int fret2, int fret3, int fret4, int fret5, int fret6,
                                            int fret7) const
{
    const BaseChordsAdviser* engine = m_engines.engine();
    // Null after a tuning with a seventh string, so each forwarder here returns an empty value
    // then.
    return engine ? engine->notesOfFingering(fret1, fret2, fret3, fret4, fret5, fret6, fret7) : QString();
}

QList<QVector<int>> BassChordsAdviser::findFingerings(int position, const QString& formula) const
{
    const BaseChordsAdviser* engine = m_engines.engine();
    return engine ? engine->fingerings(position, formula) : QList<QVector<int>>();
}

void BassChordsAdviser::setTuning(const QString& note1, const QString& note2, const QString& note3,
                                  const QString& note4, const QString& note5, const QString& note6,
                                  const QString& note7)
{
    m_engines.setTuning(note1, note2, note3, note4, note5, note6, note7);
}

QStringList BassChordsAdviser::noteNamesOfFingering(const QVector<int>& fingering) const
{
    const BaseChordsAdviser* engine = m_engines.engine();
    return engine ? engine->noteNamesOfFingering(fingering) : QStringList();
}

QList<QVector<int>> BassChordsAdviser::fingerings(int position, const QString& formula) const
{
    return findFingerings(position, formula);
}

int BassChordsAdviser::stringsCount() const
{
    return m_engines.stringsCount();
}

} // namespace QMMusic
