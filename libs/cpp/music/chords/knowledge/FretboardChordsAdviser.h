#pragma once

#include "music/chords/knowledge/BaseChordsAdviser.h"
#include "music/chords/knowledge/FretboardSearch.h"

namespace QMMusic {

// What the fingering engines of three to six strings share: the note tables
// and the search of one FretboardSearch. A fingering holds one fret per
// string, string 1 first, in the order of the tuning's notes; the search
// tries each string muted, open and at the four frets from the position.
// Each engine only says how many strings it has, whether its muted strings
// must lie at the edges, and what becomes of a formula of more notes than
// strings.
class FretboardChordsAdviser : public BaseChordsAdviser
{
    Q_OBJECT
public:
    QString notesOfFingering(int fret1, int fret2, int fret3, int fret4, int fret5, int fret6,
                             int fret7) const override;
    QList<QVector<int>> findFingerings(int position, const QString& formula) const override;
    void setTuning(const QString& note1, const QString& note2, const QString& note3, const QString& note4,
                   const QString& note5, const QString& note6, const QString& note7) override;
    QStringList noteNamesOfFingering(const QVector<int>& fingering) const override;
    QList<QVector<int>> fingerings(int position, const QString& formula) const override;
    int stringsCount() const override;

    // The note tables for debugging: one line per fret 0 to 23.
    QString tablesText() const;

protected:
    enum LongFormulas {
        // Each run of as many consecutive notes as strings is searched
        // (continuing from the last to the first), the lists joined in
        // that order.
        SearchRuns,
        // The whole formula is searched: it has no fingering.
        SearchWhole,
    };
    FretboardChordsAdviser(int strings, bool edgeMutesOnly, LongFormulas longFormulas, QObject* parent);

    FretboardSearch m_fretboard;

private:
    LongFormulas m_longFormulas;
};

} // namespace QMMusic
