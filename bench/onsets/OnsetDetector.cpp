/*
 * Finds where sounds start in 16-bit samples and fits a straight line through numbered times.
 * detect keeps a running sum of squared samples scaled to ±1, so a window's energy and the mean of
 * the stretch before it are each a difference of two entries. A window louder than both its
 * history and a floor triggers; the onset moves to its first loud sample, and the scan then jumps
 * by the holdoff.
 */
#include "OnsetDetector.h"

#include <algorithm>
#include <cmath>

namespace Onsets {

std::vector<long> detect(const int16_t* samples, long count, const Options& options)
{
    // At 44100 Hz the window is lround(22.05) = 22 samples and the history lround(882) = 882; the
    // window never drops below one sample.
    const long window = std::max(1L, long(std::lround(options.sampleRate * 0.0005)));
    const long history = long(std::lround(options.sampleRate * 0.020));
    std::vector<double> prefix(size_t(count) + 1, 0.0);
    for (long i = 0; i < count; ++i) {
        const double v = samples[i] / 32768.0;
        prefix[size_t(i) + 1] = prefix[size_t(i)] + v * v;
    }
    const double floorAmp = std::pow(10.0, options.floorDbfs / 20.0);
    // A steady sine of amplitude A has mean square A²/2, so at -50 dBFS the floor over a 22-sample
    // window is about 22 × 1e-5 / 2 = 1.1e-4.
    const double floorEnergy = window * floorAmp * floorAmp / 2;

    std::vector<long> onsets;
    long i = 0;
    while (i + window <= count) {
        const long from = std::max(0L, i - history);
        const long span = i - from;
        // Near the start the history is shorter than 20 ms; at i = 0 the mean is 0, so only the
        // floor decides.
        const double meanPerSample = span > 0 ? (prefix[size_t(i)] - prefix[size_t(from)]) / span : 0.0;
        const double energy = prefix[size_t(i + window)] - prefix[size_t(i)];
        const double threshold = 8 * meanPerSample * window;
        if (energy > threshold && energy > floorEnergy) {
            // The first sample of the window that stands out both from the
            // background and against the window's loudest sample marks the
            // start; single noise peaks before the attack do not.
            double windowPeak = 0;
            for (long k = i; k < i + window; ++k) {
                const double v = samples[k] / 32768.0;
                windowPeak = std::max(windowPeak, v * v);
            }
            const double loud = std::max({8 * meanPerSample, floorAmp * floorAmp / 2, 0.01 * windowPeak});
            long at = i;
            for (long k = i; k < i + window; ++k) {
                const double v = samples[k] / 32768.0;
                if (v * v > loud) {
                    at = k;
                    break;
                }
            }
            onsets.push_back(at);
            // The skip counts from the refined onset, not the window start, and is at least one
            // sample so the loop always advances.
            i = at + std::max(options.holdoff, 1);
            continue;
        }
        ++i;
    }
    return onsets;
}

Grid fitGrid(const std::vector<std::pair<double, double>>& points)
{
    Grid grid;
    const size_t n = points.size();
    if (n == 0)
        return grid;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& p : points) {
        sx += p.first;
        sy += p.second;
        sxx += p.first * p.first;
        sxy += p.first * p.second;
    }
    // d is zero for one point or for equal x values; the slope is then 0 and a is the mean time.
    const double d = n * sxx - sx * sx;
    grid.b = d != 0 ? (n * sxy - sx * sy) / d : 0;
    grid.a = (sy - grid.b * sx) / n;
    return grid;
}

} // namespace Onsets
