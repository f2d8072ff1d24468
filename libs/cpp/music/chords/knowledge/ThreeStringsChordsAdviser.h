#pragma once

#include "music/chords/knowledge/BaseChordsAdviser.h"
#include "music/chords/knowledge/FretboardSearch.h"

namespace QMMusic {

// The fingering engine of a fretted instrument with 3 strings, such as
// a balalaika. A fingering holds 3 frets, string 1 first,
// in the order of the tuning's notes; the search tries each string muted,
// open and at the four frets from the position.
class ThreeStringsChordsAdviser : public BaseChordsAdviser
{
    Q_OBJECT
public:
    explicit ThreeStringsChordsAdviser(QObject* parent = nullptr);

    QString notesOfFingering(int fret1, int fret2, int fret3, int fret4, int fret5, int fret6,
                             int fret7) const override;
    QList<QVector<int>> findFingerings(int position, const QString& formula) const override;
    void setTuning(const QString& note1, const QString& note2, const QString& note3, const QString& note4,
                   const QString& note5, const QString& note6, const QString& note7) override;
    QStringList noteNamesOfFingering(const QVector<int>& fingering) const override;
    // findFingerings of the formula; a formula of more than 3 notes is
    // searched in each run of 3 consecutive notes (continuing from the last
    // to the first), and the lists are joined in that order.
    QList<QVector<int>> fingerings(int position, const QString& formula) const override;
    int stringsCount() const override;

    // The note tables for debugging: one line per fret 0 to 23.
    QString tablesText() const;

protected:
    FretboardSearch m_fretboard;
};

} // namespace QMMusic
