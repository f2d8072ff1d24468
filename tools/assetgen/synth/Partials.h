#pragma once

#include <vector>

namespace SampleSynth {

// Adds amplitude * exp(-t / decaySeconds) * sin(2 pi frequency t) to out,
// t = index / sampleRate; decaySeconds 0 or less means no decay. A decaying
// partial stops once it has fallen 140 dB. The sine is a rotating phasor,
// so the frequency is exact and no sine is evaluated per sample.
void addPartial(std::vector<double>& out, double sampleRate, double frequency, double amplitude,
                double decaySeconds);

// The highest partial frequency of every voice: 0.45 times the sample rate.
double partialCeiling(double sampleRate);

} // namespace SampleSynth
