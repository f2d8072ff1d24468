#pragma once

#include "SampleManifest.h"

#include <QString>

namespace SampleSynth {

// What sets one instrument's sound apart within its voice.
struct Timbre
{
    Voice voice = Voice::Plucked;
    // Plucked: where along the string it is plucked (0 to 1), the decay time
    // of the fundamental in seconds, and the highest partial frequency in Hz
    // (0: every partial below 0.45 times the sample rate).
    double pluckPoint = 0.0;
    double decaySeconds = 0.0;
    double partialLimitHz = 0.0;
    // Bowed: the body resonances relative to those of the violin.
    double bodyScale = 0.0;
};

// False for a word without a timbre.
bool timbreOf(const QString& word, Timbre* timbre);

} // namespace SampleSynth
