#pragma once

#include "music/chords/knowledge/FiveStringsChordsAdviser.h"

namespace QMMusic {

// The five-string banjo engine. String 1 is the short string: it is only
// ever played open or not at all, and it sounds its open note whatever fret
// it is handed.
class BanjoChordsAdviser5 : public FiveStringsChordsAdviser
{
    Q_OBJECT
public:
    explicit BanjoChordsAdviser5(QObject* parent = nullptr);

    // The five-string search with string 1 tried muted and open only.
    QList<QVector<int>> findFingerings(int position, const QString& formula) const override;
    // The five-string tuning, with string 1's open note at every fret.
    void setTuning(const QString& note1, const QString& note2, const QString& note3, const QString& note4,
                   const QString& note5, const QString& note6, const QString& note7) override;
    // As the five-string engine; a five-note formula without a fingering
    // of its own gets those of its five runs of four consecutive notes
    // (continuing from the last to the first), in that order.
    QList<QVector<int>> fingerings(int position, const QString& formula) const override;
};

} // namespace QMMusic
