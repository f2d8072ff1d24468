#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

namespace QMMusic {

// The chord dictionary: names and spells a chord from a root code and one
// of 56 chord type codes, and transposes formulas by semitones.
//
// Root codes 0 to 11 stand for G#, A, A#, B, C, C#, D, D#, E, F, F#, G; any
// other value counts as B. A type code is family * 8 + extension, the
// families Maj, Min, Dim, Aug, Sus2, Sus4 and 5, the extensions triad, 6, 7,
// 9, 11, 13, Maj7 and Add9. A formula is the chord's letter names (sharps
// only) joined by "-", root first, as stored for the root C.
class ChordsExpert : public QObject
{
    Q_OBJECT
public:
    explicit ChordsExpert(QObject* parent = nullptr);

    // The root's letter name and the type's suffix (" Maj 7"), or " Unknown"
    // for a type outside 0 to 55.
    QString chordName(int root, int type) const;
    // The chord's formula for the root; empty for an unknown type.
    QString chordNotes(int root, int type) const;
    // Every part of the formula moved up by the semitones (reduced modulo
    // 12), in the formula's order.
    QString transposeFormula(const QString& formula, int semitones) const;
    // One letter name moved up by the semitones (reduced modulo 12); a text
    // that is none of the twelve names moves as if it were "C".
    QString transposeNote(const QString& note, int semitones) const;
    // The name with every decimal digit removed ("C#4" gives "C#").
    QString removeOctave(const QString& note) const;
    // Each sharp part written as the flat of the next letter (C-D#-G gives
    // C-Eb-G); other parts stay as they are.
    static QString sharpsToFlats(const QString& formula);

private:
    QMap<int, QString> m_formulas;
    // The twelve letter names twice, so a name moves up to eleven semitones
    // by plain indexing.
    QVector<QString> m_noteNames;
};

} // namespace QMMusic
