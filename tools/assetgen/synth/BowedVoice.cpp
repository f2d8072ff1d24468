#include "Partials.h"
#include "SampleVoice.h"
#include "Voices_p.h"

#include <cmath>

namespace SampleSynth {

namespace {

// Three body resonances of +6 dB (the violin's at 280 Hz, 480 Hz and
// 2.8 kHz; larger instruments lower), each a bell a fifth of an octave wide.
double bodyGain(double frequency, double scale)
{
    const double resonances[] = {280.0, 480.0, 2800.0};
    double db = 0.0;
    for (double r : resonances) {
        const double octaves = std::log2(frequency / (r * scale)) / 0.2;
        db += 6.0 * std::exp(-0.5 * octaves * octaves);
    }
    return std::pow(10.0, db / 20.0);
}

} // namespace

// A bowed string: a sawtooth (partial n at 1 / n) through the body
// resonances, rising over 120 ms and then held steady, without vibrato. The
// rise is fast at first, so the sound is there at once.
void renderBowed(const SampleFile& sample, const Timbre& timbre, std::vector<double>& out)
{
    const double f0 = sample.frequency();
    const double limit = partialCeiling(kSampleRate);
    for (int n = 1; n * f0 < limit; ++n)
        addPartial(out, kSampleRate, n * f0, bodyGain(n * f0, timbre.bodyScale) / n, 0.0);

    const size_t attack = size_t(0.120 * kSampleRate);
    for (size_t k = 0; k < attack && k < out.size(); ++k) {
        const double rest = 1.0 - double(k) / double(attack);
        out[k] *= 1.0 - std::pow(rest, 6.0);
    }
}

} // namespace SampleSynth
