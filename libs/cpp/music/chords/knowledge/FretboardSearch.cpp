/*
 * Holds a fretted instrument's note tables and finds chord fingerings over them. tune() fills the
 * name and letter of every fret on each string from the open note's place in the note list, and
 * every later query reads those tables. find() turns the formula into a pitch-class bit set and
 * lists, per string, the muted choice and the frets that sound a chord note. It then walks every
 * combination like an odometer and keeps those that sound exactly the set with a string at the
 * position. windows() cuts formulas longer than the string count into runs.
 */
#include "music/chords/knowledge/FretboardSearch.h"

#include "music/chords/knowledge/ChordsLogging.h"

#include <array>

namespace QMMusic {

namespace {

constexpr int MostStrings = 6;
constexpr int Candidates = 6;

// The semitone above C of a letter name, or -1 for any other text.
int pitchClass(const QString& letter)
{
    // Indexed by the letter minus 'A': "F#" gives 5 + 1 = 6, and a name with an octave is longer
    // than two characters and gives -1.
    static const int natural[7] = {9, 11, 0, 2, 4, 5, 7}; // A to G
    if (letter.isEmpty() || letter.size() > 2)
        return -1;
    const ushort first = letter.at(0).unicode();
    if (first < 'A' || first > 'G')
        return -1;
    int pc = natural[first - 'A'];
    if (letter.size() == 2) {
        // Only the five sharps of the twelve names exist: no E# or B#.
        if (letter.at(1) != QLatin1Char('#') || first == 'E' || first == 'B')
            return -1;
        pc = (pc + 1) % 12;
    }
    return pc;
}

// The pitch classes of a formula as bits, or 0 when a part is empty, not a
// letter name, or repeated.
int formulaClasses(const QString& formula)
{
    int classes = 0;
    for (const QStringRef& part : formula.splitRef(QLatin1Char('-'))) {
        const int pc = pitchClass(part.toString());
        // A bad or repeated part empties the whole set: "C-E-G" gives bits 0, 4 and 7, that is
        // 145, but "C-E-C" gives 0.
        if (pc < 0 || (classes & (1 << pc)))
            return 0;
        classes |= 1 << pc;
    }
    return classes;
}

} // namespace

FretboardSearch::FretboardSearch(int strings, bool edgeMutesOnly)
    : m_strings(strings)
    , m_edgeMutesOnly(edgeMutesOnly)
    , m_names(strings * Frets)
    , m_letters(strings * Frets)
{
    Q_ASSERT(strings >= 1 && strings <= MostStrings);
}

void FretboardSearch::tune(const QVector<QString>& allNotes, const QStringList& openNotes, FirstString first)
{
    for (int s = 0; s < m_strings; ++s) {
        // A name that is not in the list gives -1, which is clamped to the first entry.
        const int open = qMax(0, allNotes.indexOf(openNotes.value(s)));
        const bool stopped = s > 0 || first == FrettedFirstString;
        for (int f = 0; f < Frets; ++f) {
            // A string that is not stopped repeats its open note on every fret; a stopped string
            // climbs one list entry per fret.
            const int note = stopped ? open + f : open;
            const QString name = note < allNotes.size() ? allNotes.at(note) : QString();
            m_names[s * Frets + f] = name;
            // The letter keeps a sharp but drops the octave: "A#4" gives "A#" and "E2" gives "E".
            m_letters[s * Frets + f] = name.size() > 1 && name.at(1) == QLatin1Char('#') ? name.left(2) : name.left(1);
        }
    }
}

QString FretboardSearch::notesOfFingering(const int* frets) const
{
    for (int s = 0; s < m_strings; ++s) {
        if (frets[s] > HighestFret)
            return QString();
    }
    QString notes;
    for (int s = 0; s < m_strings; ++s) {
        if (frets[s] < 0)
            continue;
        const QString& letter = fretLetter(s, frets[s]);
        if (letter.isEmpty())
            return QString();
        // Each letter is followed by a dash, so E, B and E played give "E-B-E-"; a fingering with
        // every string muted gives an empty text.
        notes += letter + QLatin1Char('-');
    }
    return notes;
}

QStringList FretboardSearch::noteNamesOfFingering(const QVector<int>& fingering) const
{
    if (fingering.size() < m_strings)
        return QStringList();
    for (int s = 0; s < m_strings; ++s) {
        if (fingering.at(s) > HighestFret)
            return QStringList();
    }
    QStringList names;
    for (int s = 0; s < m_strings; ++s) {
        if (fingering.at(s) < 0)
            continue;
        const QString& name = fretName(s, fingering.at(s));
        if (name.isEmpty())
            return QStringList();
        names.append(name);
    }
    return names;
}

bool FretboardSearch::mutesAllowed(const int* frets) const
{
    if (!m_edgeMutesOnly)
        return true;
    const auto muted = [frets](int string) { return frets[string - 1] < 0; };
    if (muted(2) && !muted(1))
        return false;
    if (muted(3) && !(muted(1) && muted(2)))
        return false;
    // A played string 6 needs strings 4 and 5 played, and a muted 6 with 5 played needs 4 played,
    // so {-1,-1,2,2,2,-1} passes.
    if (!muted(6) && (muted(4) || muted(5)))
        return false;
    if (muted(6) && !muted(5) && muted(4))
        return false;
    return true;
}

QList<QVector<int>> FretboardSearch::find(int position, const QString& formula, FirstString first) const
{
    QList<QVector<int>> found;
    // A position of 0 or less, or a bad formula, gives no fingerings.
    const int chord = position > 0 ? formulaClasses(formula) : 0;
    if (chord == 0)
        return found;

    // Per string, in trying order, the candidate frets that can take part:
    // muted, and those of the open string and the four frets from the
    // position that sound a note of the chord.
    struct Candidate {
        int fret;
        int sounds; // pitch class bit, 0 when muted
    };
    std::array<std::array<Candidate, Candidates>, MostStrings> candidates;
    std::array<int, MostStrings> counts;
    // The position is at least 1 here, so the open fret never repeats among the four tried frets.
    const int tried[Candidates - 1] = {0, position, position + 1, position + 2, position + 3};
    for (int s = 0; s < m_strings; ++s) {
        candidates[s][0] = {-1, 0};
        counts[s] = 1;
        for (int fret : tried) {
            // After 0 the tried frets only rise, so the first one above 21 ends the string's list;
            // a short first string keeps only muted and open.
            if (fret > HighestFret || (s == 0 && first == ShortFirstString && fret > 0))
                break;
            const int pc = pitchClass(fretLetter(s, fret));
            if (pc >= 0 && (chord & (1 << pc)))
                candidates[s][counts[s]++] = {fret, 1 << pc};
        }
    }

    // Odometer over the candidates, the last string turning fastest.
    std::array<int, MostStrings> at {};
    std::array<int, MostStrings> frets;
    while (true) {
        int sounded = 0;
        bool atPosition = false;
        for (int s = 0; s < m_strings; ++s) {
            const Candidate& c = candidates[s][at[s]];
            frets[s] = c.fret;
            sounded |= c.sounds;
            atPosition |= c.fret == position;
        }
        // sounded == chord means every chord note sounds at least once; the same note on several
        // strings is allowed.
        if (sounded == chord && atPosition && mutesAllowed(frets.data())) {
            const QVector<int> fingering(frets.begin(), frets.begin() + m_strings);
            if (lcChords().isDebugEnabled()) {
                QDebug line = QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO, lcChords().categoryName()).debug();
                for (int fret : fingering)
                    line << fret;
                line << "|" << notesOfFingering(frets.data());
            }
            found.append(fingering);
        }
        int s = m_strings - 1;
        // This is the carry: a string past its last candidate resets and advances the string
        // before it, and when string 1 wraps, every combination (at most 6^6) has been tried.
        while (s >= 0 && ++at[s] == counts[s]) {
            at[s] = 0;
            --s;
        }
        if (s < 0)
            break;
    }
    return found;
}

QStringList FretboardSearch::windows(const QString& formula, int width)
{
    const QStringList parts = formula.split(QLatin1Char('-'));
    if (parts.size() <= width)
        return QStringList {formula};
    // Doubling the parts lets runs wrap: "A-B-C-D-E" at width 3 gives A-B-C, B-C-D, C-D-E, D-E-A
    // and E-A-B.
    const QStringList twice = parts + parts;
    QStringList windows;
    for (int i = 0; i < parts.size(); ++i)
        windows.append(twice.mid(i, width).join(QLatin1Char('-')));
    return windows;
}

QString FretboardSearch::tablesText(int width) const
{
    QString text;
    for (int f = 0; f < Frets; ++f) {
        for (int s = 0; s < m_strings; ++s)
            text += fretName(s, f).leftJustified(width);
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace QMMusic
