#include "Partials.h"

#include <cmath>

namespace SampleSynth {

double partialCeiling(double sampleRate)
{
    return 0.45 * sampleRate;
}

void addPartial(std::vector<double>& out, double sampleRate, double frequency, double amplitude,
                double decaySeconds)
{
    const double pi = 3.14159265358979323846;
    const double omega = 2.0 * pi * frequency / sampleRate;
    double decay = 1.0;
    size_t count = out.size();
    if (decaySeconds > 0.0) {
        decay = std::exp(-1.0 / (decaySeconds * sampleRate));
        // exp(-t / tau) reaches -140 dB at t = tau * ln(10^7).
        const double audible = decaySeconds * sampleRate * 16.118;
        if (audible < double(count))
            count = size_t(audible);
    }
    const double c = decay * std::cos(omega);
    const double s = decay * std::sin(omega);
    // The phasor (re, im) starts at (amplitude, 0); its imaginary part is
    // the partial.
    double re = amplitude;
    double im = 0.0;
    double* o = out.data();
    for (size_t k = 0; k < count; ++k) {
        o[k] += im;
        const double nextRe = re * c - im * s;
        im = re * s + im * c;
        re = nextRe;
    }
}

} // namespace SampleSynth
