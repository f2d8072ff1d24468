#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace QMMusic {

// The note tables of a fretted instrument's strings and the fingering
// search over them, shared by the string engines of three to six strings.
//
// Each string has the note name with octave ("A#4") and the letter name
// ("A#") of frets 0 to 23. A string tuned above C7 runs past "B8", the end
// of the note list: those frets get empty entries, and an empty entry never
// sounds. Frets above 21 never sound either.
class FretboardSearch
{
public:
    static constexpr int Frets = 24;
    static constexpr int HighestFret = 21;

    // With edgeMutesOnly (six strings), the muted strings among strings 1
    // to 3 must run from string 1, those among 4 to 6 up to string 6.
    FretboardSearch(int strings, bool edgeMutesOnly);

    int strings() const { return m_strings; }

    // Tunes each string to its open note, the first strings() names; a name
    // that is not in the note list tunes its string to its first entry.
    // With ShortFirstString, string 1 sounds its open note at every fret,
    // as the banjo's short string, which is never stopped.
    enum FirstString { FrettedFirstString, ShortFirstString };
    void tune(const QVector<QString>& allNotes, const QStringList& openNotes,
              FirstString first = FrettedFirstString);

    // The notes string of the first strings() frets; empty when one of them
    // is above 21 or a played one reaches an empty entry.
    QString notesOfFingering(const int* frets) const;
    // The note names with octave of the played strings; empty when the
    // fingering is shorter than the string count, or as notesOfFingering.
    QStringList noteNamesOfFingering(const QVector<int>& fingering) const;

    // Every fingering at the position whose sounded letters are exactly the
    // formula's notes. Each string is tried muted, open and at the four
    // frets from the position; at least one string must sit at the
    // position. The list is in lexicographic order of the frets, string 1
    // first, each string ordered muted, open, then up the neck. A formula
    // with a part that is empty, no letter name, or repeated has none.
    // With ShortFirstString, string 1 is only tried muted and open.
    QList<QVector<int>> find(int position, const QString& formula,
                             FirstString first = FrettedFirstString) const;

    // The formula itself when it has at most width parts; otherwise each
    // run of width consecutive parts, starting at every part in turn and
    // continuing from the last part to the first.
    static QStringList windows(const QString& formula, int width);

    // One line per fret 0 to 23: the strings' note names, each padded with
    // blanks to width characters.
    QString tablesText(int width) const;

    const QString& fretName(int string, int fret) const { return m_names.at(string * Frets + fret); }
    const QString& fretLetter(int string, int fret) const { return m_letters.at(string * Frets + fret); }

private:
    bool mutesAllowed(const int* frets) const;

    int m_strings;
    bool m_edgeMutesOnly;
    // strings * Frets entries, string by string.
    QVector<QString> m_names;
    QVector<QString> m_letters;
};

} // namespace QMMusic
