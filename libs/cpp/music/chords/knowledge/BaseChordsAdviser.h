#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace QMMusic {

// The chord adviser: tuned to an instrument's open strings, it lists the
// fingerings of a chord formula at a fret position and names the notes a
// fingering sounds.
//
// A fingering holds one fret per string in tuning order: -1 (any negative
// value) not played, 0 open, n pressed at fret n. A notes string is the
// letter name of each played string followed by "-" ("C-E-G-C-E-").
class BaseChordsAdviser : public QObject
{
    Q_OBJECT
public:
    explicit BaseChordsAdviser(QObject* parent = nullptr);

    // The notes string of a fingering given as seven frets, one per string;
    // an adviser reads as many as it has strings.
    virtual QString notesOfFingering(int fret1, int fret2, int fret3, int fret4, int fret5, int fret6,
                                     int fret7) const = 0;
    // The fingerings at the position that sound exactly the formula's notes.
    virtual QList<QVector<int>> findFingerings(int position, const QString& formula) const = 0;
    // The open notes with octave ("E2"), string 1 first, an empty name for
    // each string the instrument lacks.
    virtual void setTuning(const QString& note1, const QString& note2, const QString& note3, const QString& note4,
                           const QString& note5, const QString& note6, const QString& note7) = 0;
    // The note names with octave the fingering sounds, in string order.
    virtual QStringList noteNamesOfFingering(const QVector<int>& fingering) const = 0;
    // The search callers use: findFingerings, extended by some advisers to
    // formulas with more notes than strings.
    virtual QList<QVector<int>> fingerings(int position, const QString& formula) const = 0;
    virtual int stringsCount() const = 0;

    // True when the notes string sounds every note of the formula and no
    // other. Each part of the formula, followed by "-", must occur in what
    // is left of the notes string, and all its occurrences are removed;
    // nothing may be left at the end.
    bool notesMatchFormula(const QString& notes, const QString& formula) const;

    // The 108 note names "C0" to "B8" in rising pitch; a name's index is
    // octave * 12 + semitone, so "C4" is 48.
    const QVector<QString>& allNotes() const { return m_allNotes; }

private:
    QVector<QString> m_allNotes;
};

} // namespace QMMusic
