#pragma once

#include "SampleManifest.h"

#include <QString>

#include <vector>

namespace SampleSynth {

// The sound of every sample: 44 100 Hz mono, 2.0 s, its peak at -3 dBFS,
// the last 50 ms faded out.
constexpr int kSampleRate = 44100;
constexpr int kSampleFrames = 88200;
constexpr double kPeakDbfs = -3.0;
constexpr double kFadeSeconds = 0.050;

// Renders one sample. False, with a message, for a word without a timbre
// or whose timbre is of another voice. The same file gives the same
// samples on every call: the noise is seeded from the file name.
bool renderSample(const SampleFile& sample, std::vector<float>* samples, QString* error);

} // namespace SampleSynth
