#pragma once

#include <QString>

namespace SampleSynth {

// Note names as sample files spell them: a letter, "d" for a sharp and one
// octave digit ("C4", "Cd4"). MIDI numbers: C4 is 60, A4 is 69.

// The MIDI number of a name, or -1 when the name is not one: flats, "Ed",
// "Bd", lower-case letters and octaves outside 0 to 9 are not names.
int midiOfNoteName(const QString& name);

// The name of a MIDI number from C0 (12) to B9 (131); empty outside.
QString noteNameOfMidi(int midi);

// The frequency of a MIDI number in equal temperament from the given A4.
double noteFrequency(int midi, double a4);

} // namespace SampleSynth
