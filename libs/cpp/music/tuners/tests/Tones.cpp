#include "Tones.h"

#include "SampleVoice.h"

namespace TunerTest {

std::vector<double> pluck(const QString& word, int midi, double cents, double start, int count)
{
    SampleSynth::SampleFile file;
    file.word = word;
    file.voice = SampleSynth::Voice::Plucked;
    file.a4 = 440;
    file.midi = midi;
    std::vector<float> rendered;
    QString error;
    if (!SampleSynth::renderSample(file, &rendered, &error))
        return {};
    // Detuning reads the string faster or slower; its partials are exact
    // multiples, so the period scales by exactly that ratio.
    const double ratio = std::pow(2.0, cents / 1200);
    std::vector<double> out(size_t(count), 0.0);
    for (int i = 0; i < count; ++i) {
        const double at = (start * kRate + i) * ratio;
        const size_t j = size_t(at);
        if (j + 1 >= rendered.size())
            return {};
        const double t = at - double(j);
        out[size_t(i)] = (1 - t) * rendered[j] + t * rendered[j + 1];
    }
    return out;
}

} // namespace TunerTest
