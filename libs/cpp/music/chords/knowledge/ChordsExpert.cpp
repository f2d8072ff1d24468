/*
 * Builds the chord dictionary once per object: 56 formulas spelled from root C, keyed by type
 * code, and a doubled row of the twelve letter names. chordName reads only the static word tables.
 * chordNotes looks up the stored formula and moves each part by the root's semitone shift through
 * transposeFormula and transposeNote. A root code out of range falls back to B in both.
 */
#include "music/chords/knowledge/ChordsExpert.h"

#include <QRegularExpression>
#include <QStringList>

namespace QMMusic {

namespace {

const char* const LetterNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// Root code -> letter name and semitones above C.
const char* const RootNames[12] = {"G#", "A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G"};
// Code 4 is C, with shift 0; code 0, G#, lies 8 semitones above C.
const int RootShift[12] = {8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7};
constexpr int RootC = 4;
constexpr int FallbackRoot = 3;

const char* const FamilyWords[7] = {"Maj", "Min", "Dim", "Aug", "Sus2", "Sus4", "5"};
const char* const ExtensionWords[8] = {"", "6", "7", "9", "11", "13", "Maj7", "Add9"};
constexpr int TypeCount = 56;

// Formulas with root C: root first, the other notes in alphabetical order
// (code 27 keeps the order it has always been shown in). The minor family,
// codes 8 to 15, is derived from the major one.
const char* const MajorFormulas[8] = {
    "C-E-G", "C-A-E-G", "C-A#-E-G", "C-A#-D-E-G", "C-A#-D-E-F-G", "C-A-A#-D-E-G", "C-B-E-G", "C-D-E-G",
};
const char* const OtherFormulas[TypeCount - 16] = {
    // Dim
    "C-A-D#-F#", "C-A-D#-F#-G#", "C-A#-D#-F#", "C-A#-D-D#-F#", "C-A#-D#-F-F#", "C-A-A#-D#-F#", "C-B-D#-F#",
    "C-D-D#-F#",
    // Aug
    "C-E-G#", "C-A-E-G#", "C-A#-E-G#", "C-E-A#-D-G#", "C-E-F-G#", "C-A-E-G#", "C-B-E-G#", "C-D-E-G#",
    // Sus2
    "C-D-G", "C-A-D-G", "C-A#-D-G", "C-A#-D-G", "C-D-F-G", "C-A-D-G", "C-B-D-G", "C-D-G",
    // Sus4
    "C-F-G", "C-A-F-G", "C-A#-F-G", "C-A#-D-F-G", "C-A#-F-G", "C-A-A#-F-G", "C-B-F-G", "C-D-F-G",
    // 5
    "C-G", "C-A-G", "C-A#-G", "C-A#-D-G", "C-F-G", "C-A-G", "C-B-G", "C-D-G",
};

int validRoot(int root)
{
    return root >= 0 && root < 12 ? root : FallbackRoot;
}

} // namespace

ChordsExpert::ChordsExpert(QObject* parent)
    : QObject(parent)
    , m_noteNames(24)
{
    for (int i = 0; i < 12; ++i) {
        m_noteNames[12 + i] = QString::fromLatin1(LetterNames[i]);
        m_noteNames[i] = m_noteNames[12 + i];
    }
    for (int e = 0; e < 8; ++e)
        m_formulas.insert(e, QString::fromLatin1(MajorFormulas[e]));
    // Each minor formula swaps the major third E for D#, so code 8 becomes C-D#-G and code 14
    // becomes C-B-D#-G.
    for (int e = 0; e < 8; ++e)
        m_formulas.insert(8 + e, QString(m_formulas.value(e)).replace(QLatin1String("E"), QLatin1String("D#")));
    for (int code = 16; code < TypeCount; ++code)
        m_formulas.insert(code, QString::fromLatin1(OtherFormulas[code - 16]));
}

QString ChordsExpert::chordName(int root, int type) const
{
    QString name = QString::fromLatin1(RootNames[validRoot(root)]);
    if (type < 0 || type >= TypeCount)
        return name + QLatin1String(" Unknown");
    // The family is type / 8 and the extension type % 8, so type 14 on root 4 gives "C Min Maj7";
    // extension 0 adds nothing.
    name += QLatin1Char(' ') + QLatin1String(FamilyWords[type / 8]);
    if (type % 8 != 0)
        name += QLatin1Char(' ') + QLatin1String(ExtensionWords[type % 8]);
    return name;
}

QString ChordsExpert::chordNotes(int root, int type) const
{
    const auto found = m_formulas.constFind(type);
    if (found == m_formulas.constEnd())
        return QString();
    const int shift = RootShift[validRoot(root)];
    // Root C returns the stored text untouched; other roots transpose, so root 1 (A, shift 9)
    // turns C-E-G into A-C#-E.
    return shift == RootShift[RootC] ? *found : transposeFormula(*found, shift);
}

QString ChordsExpert::transposeFormula(const QString& formula, int semitones) const
{
    const QStringList parts = formula.split(QLatin1Char('-'));
    QStringList moved;
    moved.reserve(parts.size());
    for (const QString& part : parts)
        moved.append(transposeNote(part, semitones));
    return moved.join(QLatin1Char('-'));
}

QString ChordsExpert::transposeNote(const QString& note, int semitones) const
{
    int i = 0;
    // Only the first twelve entries are searched, so the match stays below 12 and the shifted
    // index below 24.
    while (i < 12 && m_noteNames.at(i) != note)
        ++i;
    if (i == 12)
        i = 0;
    // Adding 12 before the second modulo keeps negative shifts in 0 to 11: -1 becomes 11, so C
    // moves to B.
    return m_noteNames.at(i + ((semitones % 12) + 12) % 12);
}

QString ChordsExpert::removeOctave(const QString& note) const
{
    // Static, so the pattern is compiled once and shared by every call.
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    return QString(note).remove(digit);
}

QString ChordsExpert::sharpsToFlats(const QString& formula)
{
    // The first occurrence of a letter is taken and the next letter is read: A# finds A at 5 and
    // takes B, giving Bb.
    static const QString letters = QStringLiteral("CDEFGABCDEFGAB");
    QStringList parts = formula.split(QLatin1Char('-'));
    for (QString& part : parts) {
        if (!part.endsWith(QLatin1Char('#')))
            continue;
        // A first character outside the row reads as the one before its
        // start, so the part becomes "Cb".
        const int at = letters.indexOf(part.at(0));
        part = letters.at(at + 1) + QLatin1String("b");
    }
    return parts.join(QLatin1Char('-'));
}

} // namespace QMMusic
