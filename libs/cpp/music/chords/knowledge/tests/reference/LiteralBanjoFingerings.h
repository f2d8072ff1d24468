#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// The five-string banjo's fingering search done the slow, literal way, the
// reference the banjo engine is compared with. String 1 is the short
// string: it sounds its open note at every fret, and the search tries it
// only muted and open.
namespace ChordsReference {

class LiteralBanjoFingerings
{
public:
    // The first five names are the open notes; a name outside "C0" to "B8"
    // tunes its string to "C0".
    void setTuning(const QStringList& openNotes);

    // Empty when a fret is above 21 or a played string has an empty entry.
    QString notesOfFingering(const QVector<int>& frets) const;
    QList<QVector<int>> findFingerings(int position, const QString& formula) const;
    // Formulas of six or more notes in their runs of five consecutive
    // notes; a five-note formula without a fingering of its own in its runs
    // of four.
    QList<QVector<int>> fingerings(int position, const QString& formula) const;

private:
    QList<QVector<int>> windowFingerings(int position, const QString& formula, int width) const;

    QVector<QVector<QString>> m_fretLetters = QVector<QVector<QString>>(5, QVector<QString>(24));
};

} // namespace ChordsReference
