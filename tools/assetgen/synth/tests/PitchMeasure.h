#pragma once

#include <cstddef>

// The pitch of a tone near a nominal frequency: the samples from first for
// count under a Hann window; the frequency whose DFT magnitude is largest
// within +-rangeCents of nominal, found on a grid of one DFT bin and then
// by golden-section search down to 0.01 cent.
double measurePitch(const float* samples, size_t count, double sampleRate, double nominal,
                    double rangeCents = 60.0);

// 1200 log2(frequency / nominal).
double centsFrom(double frequency, double nominal);
