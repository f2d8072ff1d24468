#pragma once

// How the notes trainer judges an answer. Its twelve keys are numbered in
// chromatic order from C (0) to B (11). A note travels as its name, letter
// first ("C4"), and a sign: -1 flat, 0 natural, +1 sharp.

#include <QString>

namespace QMMusic {

constexpr int trainerKeyCount = 12;

// Whether pressing the key names the note: the name's first letter and the
// sign match the key's own spelling or its other name (B sharp is C, C flat
// is B, E sharp is F, F flat is E, a black key's flat name). Only the first
// character counts, case-sensitively; an empty name is never right.
bool isTrainerAnswerRight(int key, const QString& note, int sign);

// The key's name in the results ("C", "C#", … "B"); empty for no key.
QString trainerResultsKey(int key);

} // namespace QMMusic
