#pragma once

// Test tones for the pitch detector: sines, plucked strings from the sample
// synthesizer, and the spectrum of a string plucked near its end.

#include <QString>

#include <cmath>
#include <vector>

namespace TunerTest {

constexpr double kRate = 44100;

inline std::vector<double> sine(double frequency, int count, double amplitude = 0.5, double rate = kRate)
{
    std::vector<double> out(size_t(count), 0.0);
    for (int i = 0; i < count; ++i)
        out[size_t(i)] = amplitude * std::sin(2 * M_PI * frequency * i / rate);
    return out;
}

// Partials n of frequency with amplitude |sin(0.13 n pi)| / n, below 0.45
// times the rate as the synthesizer's guitar has them.
inline std::vector<double> pluckSpectrum(double frequency, int count, double limit = 0.45 * kRate)
{
    std::vector<double> out(size_t(count), 0.0);
    for (int n = 1; n * frequency < limit; ++n) {
        const double a = std::fabs(std::sin(0.13 * n * M_PI)) / n;
        for (int i = 0; i < count; ++i)
            out[size_t(i)] += 0.4 * a * std::sin(2 * M_PI * n * frequency * i / kRate);
    }
    return out;
}

// A plucked string of the synthesizer's voice word ("guitar", "bass") at
// a MIDI note, detuned by cents, count values from start seconds after
// the pluck. Empty when the synthesizer fails.
std::vector<double> pluck(const QString& word, int midi, double cents, double start, int count);

inline double centsBetween(double frequency, double reference)
{
    return 1200 * std::log2(frequency / reference);
}

} // namespace TunerTest
