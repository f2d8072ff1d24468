#pragma once

// Checks of a fingering list that know nothing of the engines' tables or
// match: a string's note is its open note's number (octave * 12 +
// semitone, "C0" being 0) plus the fret, and its pitch class that number
// mod 12.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace FingeringChecks {

constexpr int LastNote = 8 * 12 + 11; // B8

// The number of a note name "C0" to "B8", or -1.
inline int noteNumber(const QString& name)
{
    static const QStringList letters = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    if (name.size() < 2 || name.size() > 3 || !name.back().isDigit() || name.back() > QLatin1Char('8'))
        return -1;
    const int semitone = letters.indexOf(name.left(name.size() - 1));
    return semitone < 0 ? -1 : (name.back().unicode() - '0') * 12 + semitone;
}

// The open-note numbers the engines tune to: an unknown name is "C0".
inline QVector<int> openNumbers(const QStringList& tuning, int strings)
{
    QVector<int> numbers;
    for (int s = 0; s < strings; ++s)
        numbers.append(qMax(0, noteNumber(tuning.value(s))));
    return numbers;
}

// The pitch classes of a formula as bits, 0 when a part is empty, no
// letter name, or repeated.
inline int formulaClasses(const QString& formula)
{
    static const QStringList letters = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    int classes = 0;
    for (const QString& part : formula.split('-')) {
        const int pc = letters.indexOf(part);
        if (pc < 0 || (classes & (1 << pc)))
            return 0;
        classes |= 1 << pc;
    }
    return classes;
}

// The pitch-class sets searched for a formula, in search order: the whole
// formula, or on fewer strings than notes (three to five strings) each run
// of `strings` consecutive notes, wrapping around.
inline QList<int> searchedClasses(const QString& formula, int strings)
{
    const QStringList parts = formula.split('-');
    if (strings == 6 || parts.size() <= strings)
        return {formulaClasses(formula)};
    QList<int> sets;
    for (int i = 0; i < parts.size(); ++i) {
        QStringList window;
        for (int k = 0; k < strings; ++k)
            window.append(parts.at((i + k) % parts.size()));
        sets.append(formulaClasses(window.join('-')));
    }
    return sets;
}

// Six strings: the played strings are none, or one unbroken run that
// starts at one of strings 1 to 4 and ends at one of strings 3 to 6.
inline bool edgeMutes(const QVector<int>& frets)
{
    int first = -1, last = -1;
    for (int s = 0; s < frets.size(); ++s) {
        if (frets.at(s) != -1) {
            if (first < 0)
                first = s;
            else if (last != s - 1)
                return false;
            last = s;
        }
    }
    return first < 0 || (first <= 3 && last >= 2);
}

// The pitch classes a fingering sounds, or -1 when a string reaches past B8.
inline int soundedClasses(const QVector<int>& open, const QVector<int>& frets)
{
    int classes = 0;
    for (int s = 0; s < frets.size(); ++s) {
        if (frets.at(s) < 0)
            continue;
        const int note = open.at(s) + frets.at(s);
        if (note > LastNote)
            return -1;
        classes |= 1 << (note % 12);
    }
    return classes;
}

inline QString describe(const QVector<int>& frets)
{
    QStringList texts;
    for (int fret : frets)
        texts.append(QString::number(fret));
    return "(" + texts.join(", ") + ")";
}

// What is wrong with the fingerings found for a formula at a position, or
// an empty text. Each fingering has one entry per string, each -1, 0, or
// from the position to three above it and at most 21, one of them at the
// position; six strings mute only at the edges; it sounds exactly one of
// the searched sets, the sets' fingerings come in search order, and none
// comes twice for the same set. The searched sets are given: the whole
// formula's, or its runs' in search order.
inline QString problems(const QVector<int>& open, int position, const QString& formula, const QList<int>& sets,
                        const QList<QVector<int>>& found)
{
    const int strings = open.size();
    int set = 0;
    QSet<QPair<int, QVector<int>>> seen;
    for (const QVector<int>& frets : found) {
        // Only a fingering that fails is described.
        const auto which = [&] {
            return describe(frets) + " for \"" + formula + "\" at " + QString::number(position);
        };
        if (frets.size() != strings)
            return which() + ": wrong length";
        bool atPosition = false;
        for (int fret : frets) {
            if (fret != -1 && fret != 0 && (fret < position || fret > position + 3 || fret > 21))
                return which() + ": fret outside the window";
            atPosition |= fret == position;
        }
        if (!atPosition)
            return which() + ": no string at the position";
        if (strings == 6 && !edgeMutes(frets))
            return which() + ": muted string inside";
        const int sounded = soundedClasses(open, frets);
        // Two runs of a formula with a repeated note can search one set
        // twice, and then find its fingerings twice, a run apart.
        while (set < sets.size() && (sets.at(set) != sounded || seen.contains({set, frets})))
            ++set;
        if (sounded <= 0 || set == sets.size())
            return which() + ": sounds no searched set, out of order, or found twice";
        seen.insert({set, frets});
    }
    return QString();
}

// As above, with the sets the engines search for the formula.
inline QString problems(const QVector<int>& open, int position, const QString& formula,
                        const QList<QVector<int>>& found)
{
    return problems(open, position, formula, searchedClasses(formula, open.size()), found);
}

} // namespace FingeringChecks
