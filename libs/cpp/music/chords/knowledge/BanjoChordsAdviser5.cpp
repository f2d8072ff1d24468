/*
 * Adapts the five-string engine to the banjo: both the search and the tuning hand m_fretboard the
 * ShortFirstString mode. For a five-note formula that has no fingering of its own, fingerings
 * falls back to the formula's four-note windows.
 */
#include "music/chords/knowledge/BanjoChordsAdviser5.h"

namespace QMMusic {

BanjoChordsAdviser5::BanjoChordsAdviser5(QObject* parent)
    : FiveStringsChordsAdviser(parent)
{
}

QList<QVector<int>> BanjoChordsAdviser5::findFingerings(int position, const QString& formula) const
{
    return m_fretboard.find(position, formula, FretboardSearch::ShortFirstString);
}

void BanjoChordsAdviser5::setTuning(const QString& note1, const QString& note2, const QString& note3,
                                    const QString& note4, const QString& note5, const QString& note6,
                                    const QString& note7)
{
    // Only five open notes are passed on; note6 and note7 are dropped.
    Q_UNUSED(note6)
    Q_UNUSED(note7)
    m_fretboard.tune(allNotes(), {note1, note2, note3, note4, note5}, FretboardSearch::ShortFirstString);
}

QList<QVector<int>> BanjoChordsAdviser5::fingerings(int position, const QString& formula) const
{
    QList<QVector<int>> found = FiveStringsChordsAdviser::fingerings(position, formula);
    // Four dashes means five notes, as in C-E-G-B-D.
    if (found.isEmpty() && formula.count(QLatin1Char('-')) == 4) {
        for (const QString& window : FretboardSearch::windows(formula, 4))
            found += findFingerings(position, window);
    }
    return found;
}

} // namespace QMMusic
