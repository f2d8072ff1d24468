#pragma once

// Note names as the note finder spells them. A name is a letter and an
// octave digit ("C4"); its accidental travels beside it as a sign (-1 flat,
// 0 natural, +1 sharp). Picture keys and sample file names write a sharp
// as "d" after the letter ("Cd4") and have no flats: a flat is written as
// the sharp (or natural) one step below.

#include <QString>

namespace QMMusic {
namespace NoteSpelling {

// The picture key of a name raised or lowered by the sign: ("B4", 1) is
// "C5", ("A4", -1) is "Gd4", ("G4", 0) is "G4". Only the first two
// characters count; the octave is read as a decimal number, so ("C0", -1)
// gives "B-1". A name shorter than two characters has no key (empty).
QString keyFor(const QString& name, int sign);

// The sample file of a note played by an instrument: resourcesPath +
// instrument in lower case + "_440_" + key + ".mp3".
QString samplePath(const QString& resourcesPath, const QString& instrument, const QString& key);

} // namespace NoteSpelling
} // namespace QMMusic
