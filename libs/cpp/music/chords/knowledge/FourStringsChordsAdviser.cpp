#include "music/chords/knowledge/FourStringsChordsAdviser.h"

namespace QMMusic {

FourStringsChordsAdviser::FourStringsChordsAdviser(QObject* parent)
    : BaseChordsAdviser(parent)
    , m_fretboard(4, false)
{
}

QString FourStringsChordsAdviser::notesOfFingering(int fret1, int fret2, int fret3, int fret4, int fret5, int fret6,
                                                   int fret7) const
{
    Q_UNUSED(fret5)
    Q_UNUSED(fret6)
    Q_UNUSED(fret7)
    const int frets[] = {fret1, fret2, fret3, fret4};
    return m_fretboard.notesOfFingering(frets);
}

QList<QVector<int>> FourStringsChordsAdviser::findFingerings(int position, const QString& formula) const
{
    return m_fretboard.find(position, formula);
}

void FourStringsChordsAdviser::setTuning(const QString& note1, const QString& note2, const QString& note3,
                                         const QString& note4, const QString& note5, const QString& note6,
                                         const QString& note7)
{
    Q_UNUSED(note5)
    Q_UNUSED(note6)
    Q_UNUSED(note7)
    m_fretboard.tune(allNotes(), {note1, note2, note3, note4});
}

QStringList FourStringsChordsAdviser::noteNamesOfFingering(const QVector<int>& fingering) const
{
    return m_fretboard.noteNamesOfFingering(fingering);
}

QList<QVector<int>> FourStringsChordsAdviser::fingerings(int position, const QString& formula) const
{
    QList<QVector<int>> found;
    for (const QString& window : FretboardSearch::windows(formula, 4))
        found += findFingerings(position, window);
    return found;
}

int FourStringsChordsAdviser::stringsCount() const
{
    return 4;
}

QString FourStringsChordsAdviser::tablesText() const
{
    return m_fretboard.tablesText(4);
}

} // namespace QMMusic
