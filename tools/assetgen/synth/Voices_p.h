#pragma once

#include "SampleManifest.h"
#include "Timbres.h"

#include <vector>

namespace SampleSynth {

class SeededNoise;

// Each voice adds its sound, at any level, to out (silence of the full
// length on entry). Partials are exact multiples of the note's frequency.
void renderPlucked(const SampleFile& sample, const Timbre& timbre, SeededNoise& noise, std::vector<double>& out);
void renderStruck(const SampleFile& sample, SeededNoise& noise, std::vector<double>& out);
void renderBowed(const SampleFile& sample, const Timbre& timbre, std::vector<double>& out);

// The largest absolute value.
double peakOf(const std::vector<double>& samples);

} // namespace SampleSynth
