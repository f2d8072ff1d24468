/*
 * Makes a short burst of noise and adds it to the start of a sound. It filters seeded noise
 * through a two-pole band-pass or low-pass, shapes the result with a Hann window and scales it so
 * that its peak equals the requested peak. The noise source is advanced once per sample of the
 * burst, so the result depends on the order of the calls.
 */
#include "NoiseBurst.h"
#include "SeededNoise.h"

#include <algorithm>
#include <cmath>

namespace SampleSynth {

void addNoiseBurst(std::vector<double>& out, double sampleRate, SeededNoise& noise, const NoiseBurst& burst,
                   double peak)
{
    const double pi = 3.14159265358979323846;
    // The burst is cut to the buffer's length, and a burst of fewer than 2 samples is skipped,
    // because the Hann window divides by length − 1.
    const size_t length = std::min(out.size(), size_t(std::lround(burst.seconds * sampleRate)));
    if (length < 2)
        return;
    // A two-pole filter in the form of the audio-EQ cookbook.
    const double w = 2.0 * pi * burst.frequency / sampleRate;
    const double alpha = std::sin(w) / (2.0 * burst.quality);
    const double cw = std::cos(w);
    double b0, b1, b2;
    if (burst.filter == NoiseBurst::BandPass) {
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
    } else {
        b0 = (1.0 - cw) / 2.0;
        b1 = 1.0 - cw;
        b2 = b0;
    }
    const double a0 = 1.0 + alpha;
    const double a1 = -2.0 * cw;
    const double a2 = 1.0 - alpha;

    std::vector<double> shaped(length);
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    double top = 0.0;
    for (size_t k = 0; k < length; ++k) {
        const double x = noise.next();
        const double y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        const double hann = 0.5 - 0.5 * std::cos(2.0 * pi * double(k) / double(length - 1));
        shaped[k] = y * hann;
        top = std::max(top, std::abs(shaped[k]));
    }
    // A burst whose every sample is zero is not added, which also keeps the gain from dividing by
    // zero.
    if (top <= 0.0)
        return;
    const double gain = peak / top;
    for (size_t k = 0; k < length; ++k)
        out[k] += shaped[k] * gain;
}

} // namespace SampleSynth
