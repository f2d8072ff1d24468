/*
 * Adapts the adviser interface to one FretboardSearch. Tuning and fret queries pass straight
 * through. fingerings first splits a long formula into runs when the engine was built with
 * SearchRuns. The string count and the edge-mute rule fixed at construction set the size of the
 * tables and decide which fingerings the search keeps.
 */
#include "music/chords/knowledge/FretboardChordsAdviser.h"

namespace QMMusic {

FretboardChordsAdviser::FretboardChordsAdviser(int strings, bool edgeMutesOnly, LongFormulas longFormulas,
                                               QObject* parent)
    : BaseChordsAdviser(parent)
    , m_fretboard(strings, edgeMutesOnly)
    , m_longFormulas(longFormulas)
{
}

QString FretboardChordsAdviser::notesOfFingering(int fret1, int fret2, int fret3, int fret4, int fret5, int fret6,
                                                 int fret7) const
{
    // The search reads the first strings() of them.
    const int frets[] = {fret1, fret2, fret3, fret4, fret5, fret6, fret7};
    return m_fretboard.notesOfFingering(frets);
}

QList<QVector<int>> FretboardChordsAdviser::findFingerings(int position, const QString& formula) const
{
    // Searches the formula as given, without splitting; fingerings() is the call that splits.
    return m_fretboard.find(position, formula);
}

void FretboardChordsAdviser::setTuning(const QString& note1, const QString& note2, const QString& note3,
                                       const QString& note4, const QString& note5, const QString& note6,
                                       const QString& note7)
{
    // The search reads the first strings() of them.
    m_fretboard.tune(allNotes(), {note1, note2, note3, note4, note5, note6, note7});
}

QStringList FretboardChordsAdviser::noteNamesOfFingering(const QVector<int>& fingering) const
{
    return m_fretboard.noteNamesOfFingering(fingering);
}

QList<QVector<int>> FretboardChordsAdviser::fingerings(int position, const QString& formula) const
{
    if (m_longFormulas == SearchWhole)
        return findFingerings(position, formula);
    QList<QVector<int>> found;
    // A formula of at most strings() notes yields itself as the only run. A five-note formula on
    // four strings yields five runs, each missing one note, and their results are joined in run
    // order.
    for (const QString& window : FretboardSearch::windows(formula, m_fretboard.strings()))
        found += findFingerings(position, window);
    return found;
}

int FretboardChordsAdviser::stringsCount() const
{
    return m_fretboard.strings();
}

QString FretboardChordsAdviser::tablesText() const
{
    // Each name padded to four characters, or to the string count above
    // four, as the engines have always printed them.
    return m_fretboard.tablesText(qMax(4, m_fretboard.strings()));
}

} // namespace QMMusic
