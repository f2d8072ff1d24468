/*
 * Converts between note names and MIDI numbers through the twelve-entry kNames table, using midi =
 * 12 · (octave + 1) + index; "A4" gives 12 · 5 + 9 = 69.
 */
#include "NoteNames.h"

#include <cmath>

namespace SampleSynth {

namespace {

const char* const kNames[12] = {"C", "Cd", "D", "Dd", "E", "F", "Fd", "G", "Gd", "A", "Ad", "B"};

} // namespace

int midiOfNoteName(const QString& name)
{
    if (name.size() < 2 || name.size() > 3)
        return -1;
    const QChar octave = name.at(name.size() - 1);
    if (octave < QLatin1Char('0') || octave > QLatin1Char('9'))
        return -1;
    const QString pitch = name.left(name.size() - 1);
    for (int i = 0; i < 12; ++i) {
        if (pitch == QLatin1String(kNames[i]))
            return 12 * (octave.digitValue() + 1) + i;
    }
    return -1;
}

QString noteNameOfMidi(int midi)
{
    // The range 12 to 131 keeps midi / 12 − 1 within the single octave digits 0 to 9 that
    // midiOfNoteName accepts.
    if (midi < 12 || midi > 131)
        return QString();
    return QLatin1String(kNames[midi % 12]) + QString::number(midi / 12 - 1);
}

double noteFrequency(int midi, double a4)
{
    return a4 * std::pow(2.0, (midi - 69) / 12.0);
}

} // namespace SampleSynth
