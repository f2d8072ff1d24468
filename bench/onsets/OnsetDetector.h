#pragma once

// Finds where sounds start in a mono recording: an onset is the first
// sample of a 0.5 ms window whose energy exceeds 8 times the mean energy of
// the 20 ms before it and a floor; after an onset, a given time is skipped
// so that one sound counts once. Within the triggering window the onset is
// placed on the first sample that is itself that loud.

#include <cstdint>
#include <utility>
#include <vector>

namespace Onsets {

struct Options
{
    int sampleRate = 44100;
    // Skipped after each onset, in samples.
    int holdoff = 0;
    // Smallest window energy that counts, as the level of a steady sine
    // in dBFS.
    double floorDbfs = -50;
};

std::vector<long> detect(const int16_t* samples, long count, const Options& options);

// A least-squares grid t = a + b * n through points (n, t), times in any
// unit.
struct Grid
{
    double a = 0;
    double b = 0;
};
Grid fitGrid(const std::vector<std::pair<double, double>>& points);

} // namespace Onsets
