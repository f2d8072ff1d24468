#pragma once

#include "music/chords/knowledge/BaseChordsAdviser.h"

#include <QMap>
#include <QString>
#include <QVector>

namespace QMMusic {

// The chord adviser of the piano: for a formula and an inversion it finds
// the one voicing on a keyboard of 32 keys, key 0 being C4 and key 31 G6.
// A fingering lists the key numbers of the chord's notes, lowest first.
// The search position is the inversion: 1 puts the root at the bottom, 2
// the next chord tone in pitch order, and so on; a position above the
// number of notes counts as the last inversion. A piano is not tuned.
class PianoChordsAdviser : public BaseChordsAdviser
{
    Q_OBJECT
public:
    static constexpr int Keys = 32;

    explicit PianoChordsAdviser(QObject* parent = nullptr);

    // "Standard".
    static QString defaultTuning();
    // A new map with the one row "Standard": the 36 names C4 to B6.
    static QMap<QString, QString> tunings();

    // The letter names of the keys in the first six arguments, each
    // followed by "-"; keys outside 0 to 31 are skipped.
    QString notesOfFingering(int key1, int key2, int key3, int key4, int key5, int key6,
                             int key7) const override;
    // One voicing, the chord tones from the inversion's tone upward within
    // an octave, the lowest in C4 to B4. A formula whose parts are not
    // distinct letter names has none, as has a position below 1.
    QList<QVector<int>> findFingerings(int position, const QString& formula) const override;
    // Does nothing.
    void setTuning(const QString& note1, const QString& note2, const QString& note3, const QString& note4,
                   const QString& note5, const QString& note6, const QString& note7) override;
    // The names of the keys, in the fingering's order; keys outside 0 to 31
    // are skipped.
    QStringList noteNamesOfFingering(const QVector<int>& fingering) const override;
    // Exactly what findFingerings answers.
    QList<QVector<int>> fingerings(int position, const QString& formula) const override;
    int stringsCount() const override;

private:
    QVector<QString> m_keyNames;
    QVector<QString> m_keyLetters;
};

} // namespace QMMusic
