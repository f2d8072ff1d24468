#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// The fingering search done the slow, literal way, as the reference that
// the chord engines are compared with: every combination of candidate
// frets that passes the position rule (and, on six strings, the mute rules)
// gets its notes string built, and the string is matched against the
// formula token by token.
namespace ChordsReference {

// True when every part of the formula, followed by "-", occurs in what is
// left of the notes string (all its occurrences then go), and nothing is
// left at the end.
bool notesMatchFormula(const QString& notes, const QString& formula);

class LiteralFingerings
{
public:
    // Three to six strings; six strings start with the mute rules on.
    explicit LiteralFingerings(int strings);

    int strings() const { return m_strings; }
    // The mute rules of six strings: played strings form one unbroken run
    // from one of strings 1 to 4 to one of strings 3 to 6.
    void setMuteRules(bool on) { m_muteRules = on; }

    // The first strings() names are the open notes; a name outside "C0" to
    // "B8" tunes its string to "C0". Frets past "B8" hold empty names.
    void setTuning(const QStringList& openNotes);

    // Empty when a fret is above 21 or a played string has an empty entry.
    QString notesOfFingering(const QVector<int>& frets) const;
    QList<QVector<int>> findFingerings(int position, const QString& formula) const;
    // Windows of strings() consecutive notes for longer formulas on three
    // to five strings; six strings search the whole formula.
    QList<QVector<int>> fingerings(int position, const QString& formula) const;

private:
    bool passesMuteRules(const QVector<int>& frets) const;

    int m_strings;
    bool m_muteRules;
    QVector<QVector<QString>> m_fretLetters;
};

} // namespace ChordsReference
