#pragma once

// The geometry of the note staff: where its lines lie, which staff
// position a mouse height falls on and which note that position names.
//
// The line step s is the widget height times the scale over the line
// count; line i lies at y = i * s - offset * s. A staff position p counts
// half steps from line 0 (line i is position 2i). Lines 10 to 14 are the
// treble staff, 16 to 20 the bass staff and line 15 the ledger line of
// middle C. A note with diatonic number d (7 * octave + letter index, C 0
// ... B 6) sits at position 58 - shift - d, the shift being 7 under the
// octave clef (which reads an octave lower) and 0 otherwise.

#include <QString>

namespace QMMusic {
namespace Staff {

constexpr int LowestDegree = 0;  // C0
constexpr int HighestDegree = 62; // B8
constexpr int MiddleCPosition = 30;

struct Settings
{
    float scale = 1.0f;
    int firstLine = 0;
    int lineCount = 27; // taken as 1 when below
    int lineOffset = 0;
    int octaveShift = 0;
};

// The line step at a widget height; 0 when the height is not positive.
float lineStep(const Settings& settings, int height);

// What the staff shows for a mouse height: the position at or above it,
// the top of its note box, whether the head is drawn there (not too far
// above the first line drawn) and the note it names, if any.
struct Naming
{
    bool shown = false;
    int position = 0;
    float boxTop = 0;
    int degree = -1; // -1 when the position names no note
    QString name;    // "C4", empty without a note
};

Naming nameAt(const Settings& settings, int height, int mouseY);

// "C4" for degree 28; empty outside C0 ... B8.
QString noteName(int degree);
// The degree of a name "C4" (letter C ... B and an octave digit); -1 for
// anything else.
int degreeOf(const QString& name);
// The staff position of a note degree.
inline int positionOf(int degree, int octaveShift) { return 58 - octaveShift - degree; }

// The rich text of the note label: the name large over the syllable text
// in brackets, each preceded by the sign's accidental.
QString labelHtml(const QString& name, const QString& text, int sign);

} // namespace Staff
} // namespace QMMusic
