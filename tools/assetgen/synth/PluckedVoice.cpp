#include "NoiseBurst.h"
#include "Partials.h"
#include "SampleVoice.h"
#include "Voices_p.h"

#include <algorithm>
#include <cmath>

namespace SampleSynth {

// A string plucked at a fraction p of its length: partial n starts at
// |sin(n pi p)| / n and dies away the faster the higher it is, with decay
// time tau1 / (1 + 0.3 (n - 1)). A short pick noise around 3 kHz, 30 dB
// under the string, marks the attack.
void renderPlucked(const SampleFile& sample, const Timbre& timbre, SeededNoise& noise, std::vector<double>& out)
{
    const double pi = 3.14159265358979323846;
    const double f0 = sample.frequency();
    double limit = partialCeiling(kSampleRate);
    if (timbre.partialLimitHz > 0.0)
        limit = std::min(limit, timbre.partialLimitHz);
    for (int n = 1; n * f0 < limit; ++n) {
        const double amplitude = std::abs(std::sin(n * pi * timbre.pluckPoint)) / n;
        if (amplitude < 1e-9)
            continue;
        addPartial(out, kSampleRate, n * f0, amplitude, timbre.decaySeconds / (1.0 + 0.3 * (n - 1)));
    }
    NoiseBurst pick;
    pick.filter = NoiseBurst::BandPass;
    pick.frequency = 3000.0;
    pick.quality = 1.5;
    pick.seconds = 0.004;
    addNoiseBurst(out, kSampleRate, noise, pick, peakOf(out) * std::pow(10.0, -30.0 / 20.0));
}

} // namespace SampleSynth
