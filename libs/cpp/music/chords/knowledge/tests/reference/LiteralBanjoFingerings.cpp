/*
 * A slow reference search for the five-string banjo. setTuning fills a table of note letters for
 * each string and fret. notesOfFingering reads that table to spell a fingering. findFingerings
 * tries every combination of candidate frets and matches the spelled notes against the formula.
 * fingerings and windowFingerings fall back to runs of the formula when it has more notes than the
 * banjo's strings. setTuning must run before any search, or every entry is empty and nothing
 * matches.
 */
#include "LiteralBanjoFingerings.h"

#include "LiteralFingerings.h"

namespace ChordsReference {

namespace {

// 108 names, C0 to B8, so a name's index is octave * 12 + semitone: C4 is 48.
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

void LiteralBanjoFingerings::setTuning(const QStringList& openNotes)
{
    static const QVector<QString> notes = noteList();
    // A string whose name is not found keeps index 0 and so sounds as C0.
    QVector<int> index(5, 0);
    for (int i = 0; i < notes.size(); ++i) {
        for (int s = 0; s < 5; ++s) {
            if (openNotes.value(s) == notes.at(i))
                index[s] = i;
        }
        // The scan stops once every string has a nonzero index. With a string on C0 or an unknown
        // name, it runs through all 108 names.
        if (!index.contains(0))
            break;
    }
    for (int f = 0; f < 24; ++f) {
        for (int s = 0; s < 5; ++s) {
            // The short string sounds its open note at every fret. The other strings climb one
            // semitone per fret: A8 (105) at fret 3 gives 108, past the list, and so an empty
            // entry.
            const int note = s == 0 ? index[s] : index[s] + f;
            const QString name = note < notes.size() ? notes.at(note) : QString();
            QString letter;
            if (!name.isEmpty()) {
                // Only the letter and sharp are kept, so the octave plays no part in matching.
                letter = name.at(0);
                if (name.at(1) == '#')
                    letter += "#";
            }
            m_fretLetters[s][f] = letter;
        }
    }
}

QString LiteralBanjoFingerings::notesOfFingering(const QVector<int>& frets) const
{
    for (int s = 0; s < 5; ++s) {
        if (frets.at(s) > 21)
            return "";
    }
    QString notes;
    for (int s = 0; s < 5; ++s) {
        if (frets.at(s) >= 0) {
            if (m_fretLetters[s][frets.at(s)].isEmpty())
                return "";
            notes += m_fretLetters[s][frets.at(s)] + "-";
        }
    }
    return notes;
}

QList<QVector<int>> LiteralBanjoFingerings::findFingerings(int position, const QString& formula) const
{
    QList<QVector<int>> result;
    if (position <= 0)
        return result;
    // The short string is tried only muted and open. Because position is at least 1, it can never
    // be the string at the position.
    const int shortString[2] = {-1, 0};
    const int candidates[6] = {-1, 0, position, position + 1, position + 2, position + 3};
    for (int s1 : shortString) {
        for (int s2 : candidates) {
            for (int s3 : candidates) {
                for (int s4 : candidates) {
                    for (int s5 : candidates) {
                        // Each fingering must stop at least one string at the position. That
                        // leaves 2 * 6^4 = 1296 combinations, minus those with no string there.
                        if (s1 != position && s2 != position && s3 != position && s4 != position
                            && s5 != position)
                            continue;
                        const QVector<int> frets = {s1, s2, s3, s4, s5};
                        if (notesMatchFormula(notesOfFingering(frets), formula))
                            result.append(frets);
                    }
                }
            }
        }
    }
    return result;
}

QList<QVector<int>> LiteralBanjoFingerings::windowFingerings(int position, const QString& formula, int width) const
{
    // The doubled formula lets runs wrap. For "C-E-G-B-D" at width 4, w = 0 gives C-E-G-B and w =
    // 4 gives D-C-E-G. Each run's fingerings follow the last run's in the result.
    const int n = formula.split("-").size();
    const QStringList twice = (formula + "-" + formula).split("-");
    QList<QVector<int>> result;
    for (int w = 0; w < n; ++w)
        result += findFingerings(position, twice.mid(w, width).join("-"));
    return result;
}

QList<QVector<int>> LiteralBanjoFingerings::fingerings(int position, const QString& formula) const
{
    const int n = formula.split("-").size();
    // Six or more notes cannot all sound on five strings, so only runs of five are searched.
    if (n >= 6)
        return windowFingerings(position, formula, 5);
    QList<QVector<int>> result = findFingerings(position, formula);
    // Runs of four are searched only when the whole five-note formula found nothing.
    if (n == 5 && result.isEmpty())
        result = windowFingerings(position, formula, 4);
    return result;
}

} // namespace ChordsReference
