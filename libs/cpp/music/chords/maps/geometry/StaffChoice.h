#pragma once

// Which note pictures show a chord on a staff card. The notes come lowest
// first; a note whose letter equals or neighbours (on the circle C D E F G
// A B) the letter of the last note drawn in the ordinary column moves to
// the second-note column, so that neighbouring heads stay clear of each
// other.

#include <QString>
#include <QStringList>

#include <optional>

namespace QMMusic {

// The picture number of a note on the treble (C4 is 3) or bass (C4 is 1)
// card, with "d" for a sharp: "3", "4d". Empty for a note outside C4 to B6
// or not spelt as a capital letter, an optional "#" and an octave digit.
QString staffPictureNumber(const QString& note, bool treble);

// The keys of the pictures to draw, in order: "note_f_3", "note_s_4d".
// Nothing when the first note does not begin with a capital note letter
// or there is no note: the card then keeps what it shows.
std::optional<QStringList> staffPictureKeys(const QStringList& notes, bool treble);

} // namespace QMMusic
