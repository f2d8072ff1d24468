#include "NoiseBurst.h"
#include "Partials.h"
#include "SampleVoice.h"
#include "Voices_p.h"

#include <algorithm>
#include <cmath>

namespace SampleSynth {

namespace {

// The hammer's felt passes less of the high partials on low keys: a
// two-pole low-pass whose corner rises with the note.
double hammer(double frequency, double f0)
{
    const double corner = 200.0 + 6.0 * f0;
    const double r = frequency / corner;
    return 1.0 / (1.0 + r * r);
}

// The slow tail's decay time: 6 s at A0, falling evenly per semitone to 1 s at C8.
double tailSeconds(int midi)
{
    const double position = (std::clamp(midi, 21, 108) - 21) / 87.0;
    return 6.0 * std::pow(1.0 / 6.0, position);
}

} // namespace

// A struck string: partial n at 1 / n^1.2 under the hammer's low-pass; the
// sound falls 12 dB within 0.3 s and then dies away slowly. A 2 ms thump
// marks the hammer.
void renderStruck(const SampleFile& sample, SeededNoise& noise, std::vector<double>& out)
{
    const double f0 = sample.frequency();
    const double limit = partialCeiling(kSampleRate);
    for (int n = 1; n * f0 < limit; ++n)
        addPartial(out, kSampleRate, n * f0, std::pow(double(n), -1.2) * hammer(n * f0, f0), 0.0);

    const double fast = 0.075;
    const double slow = tailSeconds(sample.midi);
    const double fastPerSample = std::exp(-1.0 / (fast * kSampleRate));
    const double slowPerSample = std::exp(-1.0 / (slow * kSampleRate));
    double fastPart = 0.75;
    double slowPart = 0.25;
    for (double& s : out) {
        s *= fastPart + slowPart;
        fastPart *= fastPerSample;
        slowPart *= slowPerSample;
    }

    NoiseBurst thump;
    thump.filter = NoiseBurst::LowPass;
    thump.frequency = 1000.0;
    thump.quality = 0.7;
    thump.seconds = 0.002;
    addNoiseBurst(out, kSampleRate, noise, thump, peakOf(out) * std::pow(10.0, -24.0 / 20.0));
}

} // namespace SampleSynth
