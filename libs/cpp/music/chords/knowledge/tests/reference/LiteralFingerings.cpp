/*
 * A slow reference search for three to six strings, built like the banjo's. setTuning fills a
 * letter table for each string and fret. findFingerings walks every combination of candidate
 * frets, keeps those with a string at the position and, on six strings with the rules on, mutes
 * only at the edges. It then matches each spelled fingering with notesMatchFormula. fingerings
 * splits a formula longer than the strings into wrapping runs.
 */
#include "LiteralFingerings.h"

namespace ChordsReference {

namespace {

QVector<QString> noteList()
{
    static const char* const letters[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    QVector<QString> notes;
    for (int octave = 0; octave <= 8; ++octave) {
        for (const char* letter : letters)
            notes.append(QString::fromLatin1(letter) + QString::number(octave));
    }
    return notes;
}

} // namespace

// Removing every occurrence of a token makes repeats count once. "C-E-G-C-E-" against "C-E-G"
// empties the copy and matches. "C-C-E-G" fails, because the first C- already took all the C's. An
// empty formula gives the token "-", which strips only the dashes and leaves letters behind, or is
// absent from empty notes: it never matches.
bool notesMatchFormula(const QString& notes, const QString& formula)
{
    QString copy = notes;
    const QStringList parts = formula.split("-");
    for (const QString& part : parts) {
        const QString token = part + "-";
        if (!copy.contains(token))
            return false;
        copy.replace(token, "");
    }
    return copy.isEmpty();
}

LiteralFingerings::LiteralFingerings(int strings)
    : m_strings(strings)
    , m_muteRules(strings == 6)
    , m_fretLetters(strings, QVector<QString>(24))
{
}

void LiteralFingerings::setTuning(const QStringList& openNotes)
{
    static const QVector<QString> notes = noteList();
    QVector<int> index(m_strings, 0);
    for (int i = 0; i < notes.size(); ++i) {
        for (int s = 0; s < m_strings; ++s) {
            // The name order is octave * 12 + semitone. Strings with unknown names stay at index
            // 0, C0.
            if (openNotes.value(s) == notes.at(i))
                index[s] = i;
        }
        if (!index.contains(0))
            break;
    }
    for (int f = 0; f < 24; ++f) {
        for (int s = 0; s < m_strings; ++s) {
            // Frets past B8 get an empty entry, which later makes notesOfFingering answer empty.
            const QString name = index[s] + f < notes.size() ? notes.at(index[s] + f) : QString();
            QString letter;
            if (!name.isEmpty()) {
                letter = name.at(0);
                if (name.at(1) == '#')
                    letter += "#";
            }
            m_fretLetters[s][f] = letter;
        }
    }
}

QString LiteralFingerings::notesOfFingering(const QVector<int>& frets) const
{
    // A fret above 21 fails the whole fingering before anything is looked up.
    for (int s = 0; s < m_strings; ++s) {
        if (frets.at(s) > 21)
            return "";
    }
    QString notes;
    for (int s = 0; s < m_strings; ++s) {
        if (frets.at(s) >= 0) {
            if (m_fretLetters[s][frets.at(s)].isEmpty())
                return "";
            notes += m_fretLetters[s][frets.at(s)] + "-";
        }
    }
    return notes;
}

// The rules read six entries. String 2 muted needs string 1 muted. String 3 muted needs strings 1
// and 2 muted. String 6 played needs strings 4 and 5 played. String 6 and string 4 muted with
// string 5 played is refused. So the mutes form a run from string 1 and a run up to string 6.
bool LiteralFingerings::passesMuteRules(const QVector<int>& frets) const
{
    const bool muted1 = frets[0] == -1, muted2 = frets[1] == -1, muted3 = frets[2] == -1;
    const bool muted4 = frets[3] == -1, muted5 = frets[4] == -1, muted6 = frets[5] == -1;
    if (muted2 && !muted1)
        return false;
    if (muted3 && !(muted1 && muted2))
        return false;
    if (!muted6 && !(!muted4 && !muted5))
        return false;
    if (muted6 && !muted5 && muted4)
        return false;
    return true;
}

QList<QVector<int>> LiteralFingerings::findFingerings(int position, const QString& formula) const
{
    QList<QVector<int>> result;
    if (position <= 0)
        return result;
    // The fingerings come out in the order of these candidates. For four strings there are 6^4 =
    // 1296 combinations, from all muted to all at position + 3.
    const int candidates[6] = {-1, 0, position, position + 1, position + 2, position + 3};
    QVector<int> at(m_strings, 0);
    QVector<int> frets(m_strings);
    while (true) {
        bool atPosition = false;
        for (int s = 0; s < m_strings; ++s) {
            frets[s] = candidates[at[s]];
            if (frets[s] == position)
                atPosition = true;
        }
        if (atPosition && (!m_muteRules || passesMuteRules(frets))) {
            if (notesMatchFormula(notesOfFingering(frets), formula))
                result.append(frets);
        }
        // The combinations advance like an odometer, with the last string fastest. A digit that
        // reaches 6 resets and carries to the string before it. A carry past string 1 ends the
        // walk.
        int s = m_strings - 1;
        while (s >= 0 && ++at[s] == 6) {
            at[s] = 0;
            --s;
        }
        if (s < 0)
            break;
    }
    return result;
}

QList<QVector<int>> LiteralFingerings::fingerings(int position, const QString& formula) const
{
    const QStringList parts = formula.split("-");
    const int n = parts.size();
    // Six strings search the whole formula even when it has more notes than strings.
    if (m_strings == 6 || n <= m_strings)
        return findFingerings(position, formula);
    // For "C-E-G-B-D" on four strings, the runs are C-E-G-B, E-G-B-D, G-B-D-C, B-D-C-E and
    // D-C-E-G.
    const QStringList twice = (formula + "-" + formula).split("-");
    QList<QVector<int>> result;
    for (int i = 0; i < n; ++i) {
        QStringList window;
        for (int k = 0; k < m_strings; ++k)
            window.append(twice.at(i + k));
        result += findFingerings(position, window.join("-"));
    }
    return result;
}

} // namespace ChordsReference
