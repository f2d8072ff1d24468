#pragma once

#include <vector>

namespace SampleSynth {

class SeededNoise;

// A short burst of filtered noise at the start of a sound: a pick or a
// hammer.
struct NoiseBurst
{
    enum Filter { BandPass, LowPass };
    Filter filter = BandPass;
    double frequency = 1000.0; // centre (band-pass) or corner (low-pass), Hz
    double quality = 0.7;
    double seconds = 0.004;
};

// Adds the burst to the start of out under a Hann envelope, scaled so that
// its own peak is peak.
void addNoiseBurst(std::vector<double>& out, double sampleRate, SeededNoise& noise, const NoiseBurst& burst,
                   double peak);

} // namespace SampleSynth
