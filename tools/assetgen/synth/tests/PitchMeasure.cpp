#include "PitchMeasure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

// |X(f)|^2 of the windowed samples, the exponential advanced by rotation.
double power(const std::vector<double>& windowed, double sampleRate, double frequency)
{
    const double omega = 2.0 * kPi * frequency / sampleRate;
    const double c = std::cos(omega);
    const double s = std::sin(omega);
    double re = 1.0, im = 0.0; // e^{-i omega n}
    double sumRe = 0.0, sumIm = 0.0;
    for (double x : windowed) {
        sumRe += x * re;
        sumIm += x * im;
        const double nextRe = re * c + im * s;
        im = im * c - re * s;
        re = nextRe;
    }
    return sumRe * sumRe + sumIm * sumIm;
}

} // namespace

double centsFrom(double frequency, double nominal)
{
    return 1200.0 * std::log2(frequency / nominal);
}

double measurePitch(const float* samples, size_t count, double sampleRate, double nominal, double rangeCents)
{
    std::vector<double> windowed(count);
    for (size_t n = 0; n < count; ++n)
        windowed[n] = samples[n] * (0.5 - 0.5 * std::cos(2.0 * kPi * double(n) / double(count - 1)));

    const double low = nominal * std::pow(2.0, -rangeCents / 1200.0);
    const double high = nominal * std::pow(2.0, rangeCents / 1200.0);
    // On a grid of one bin the best point lies in the main lobe (a Hann
    // window loses at most 1.5 dB between bins; its side lobes are 31 dB
    // down), within one step of the peak.
    const double bin = sampleRate / double(count);
    const int steps = std::max(2, int(std::ceil((high - low) / bin)));
    const double step = (high - low) / steps;
    double best = low;
    double bestPower = -1.0;
    for (int i = 0; i <= steps; ++i) {
        const double f = low + i * step;
        const double p = power(windowed, sampleRate, f);
        if (p > bestPower) {
            bestPower = p;
            best = f;
        }
    }

    double a = std::max(low, best - step);
    double b = std::min(high, best + step);
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    const double tolerance = nominal * (std::pow(2.0, 0.01 / 1200.0) - 1.0);
    double x1 = b - ratio * (b - a);
    double x2 = a + ratio * (b - a);
    double p1 = power(windowed, sampleRate, x1);
    double p2 = power(windowed, sampleRate, x2);
    while (b - a > tolerance) {
        if (p1 < p2) {
            a = x1;
            x1 = x2;
            p1 = p2;
            x2 = a + ratio * (b - a);
            p2 = power(windowed, sampleRate, x2);
        } else {
            b = x2;
            x2 = x1;
            p2 = p1;
            x1 = b - ratio * (b - a);
            p1 = power(windowed, sampleRate, x1);
        }
    }
    return (a + b) / 2.0;
}
