#include "music/chords/knowledge/FiveStringsChordsAdviser.h"

namespace QMMusic {

FiveStringsChordsAdviser::FiveStringsChordsAdviser(QObject* parent)
    : BaseChordsAdviser(parent)
    , m_fretboard(5, false)
{
}

QString FiveStringsChordsAdviser::notesOfFingering(int fret1, int fret2, int fret3, int fret4, int fret5, int fret6,
                                                   int fret7) const
{
    Q_UNUSED(fret6)
    Q_UNUSED(fret7)
    const int frets[] = {fret1, fret2, fret3, fret4, fret5};
    return m_fretboard.notesOfFingering(frets);
}

QList<QVector<int>> FiveStringsChordsAdviser::findFingerings(int position, const QString& formula) const
{
    return m_fretboard.find(position, formula);
}

void FiveStringsChordsAdviser::setTuning(const QString& note1, const QString& note2, const QString& note3,
                                         const QString& note4, const QString& note5, const QString& note6,
                                         const QString& note7)
{
    Q_UNUSED(note6)
    Q_UNUSED(note7)
    m_fretboard.tune(allNotes(), {note1, note2, note3, note4, note5});
}

QStringList FiveStringsChordsAdviser::noteNamesOfFingering(const QVector<int>& fingering) const
{
    return m_fretboard.noteNamesOfFingering(fingering);
}

QList<QVector<int>> FiveStringsChordsAdviser::fingerings(int position, const QString& formula) const
{
    QList<QVector<int>> found;
    for (const QString& window : FretboardSearch::windows(formula, 5))
        found += findFingerings(position, window);
    return found;
}

int FiveStringsChordsAdviser::stringsCount() const
{
    return 5;
}

QString FiveStringsChordsAdviser::tablesText() const
{
    return m_fretboard.tablesText(5);
}

} // namespace QMMusic
