#include "music/chords/knowledge/SixStringsChordsAdviser.h"

namespace QMMusic {

SixStringsChordsAdviser::SixStringsChordsAdviser(QObject* parent)
    : BaseChordsAdviser(parent)
    , m_fretboard(6, true)
{
}

QString SixStringsChordsAdviser::notesOfFingering(int fret1, int fret2, int fret3, int fret4, int fret5, int fret6,
                                                  int fret7) const
{
    Q_UNUSED(fret7)
    const int frets[] = {fret1, fret2, fret3, fret4, fret5, fret6};
    return m_fretboard.notesOfFingering(frets);
}

QList<QVector<int>> SixStringsChordsAdviser::findFingerings(int position, const QString& formula) const
{
    return m_fretboard.find(position, formula);
}

void SixStringsChordsAdviser::setTuning(const QString& note1, const QString& note2, const QString& note3,
                                        const QString& note4, const QString& note5, const QString& note6,
                                        const QString& note7)
{
    Q_UNUSED(note7)
    m_fretboard.tune(allNotes(), {note1, note2, note3, note4, note5, note6});
}

QStringList SixStringsChordsAdviser::noteNamesOfFingering(const QVector<int>& fingering) const
{
    return m_fretboard.noteNamesOfFingering(fingering);
}

QList<QVector<int>> SixStringsChordsAdviser::fingerings(int position, const QString& formula) const
{
    return findFingerings(position, formula);
}

int SixStringsChordsAdviser::stringsCount() const
{
    return 6;
}

QString SixStringsChordsAdviser::tablesText() const
{
    return m_fretboard.tablesText(6);
}

} // namespace QMMusic
