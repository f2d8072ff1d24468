/*
 * Turns one manifest entry into 2 s of float samples. It looks up the word's timbre and checks its
 * voice, then seeds noise from a hash of the file name. The matching voice fills a zeroed double
 * buffer, and the tail is faded and the peak scaled. Each call builds its own noise, so calls made
 * in parallel share no state.
 */
#include "SampleVoice.h"
#include "SeededNoise.h"
#include "Timbres.h"
#include "Voices_p.h"

#include <algorithm>
#include <cmath>

namespace SampleSynth {

double peakOf(const std::vector<double>& samples)
{
    double peak = 0.0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

bool renderSample(const SampleFile& sample, std::vector<float>* samples, QString* error)
{
    Timbre timbre;
    if (!timbreOf(sample.word, &timbre)) {
        if (error)
            *error = QStringLiteral("no sound is known for the instrument \"%1\"").arg(sample.word);
        return false;
    }
    if (timbre.voice != sample.voice) {
        if (error)
            *error = QStringLiteral("the instrument \"%1\" is not %2").arg(sample.word, voiceName(sample.voice));
        return false;
    }

    SeededNoise noise(fnv1a64(sample.fileName().toUtf8()));
    std::vector<double> sound(kSampleFrames, 0.0);
    switch (sample.voice) {
    case Voice::Plucked:
        renderPlucked(sample, timbre, noise, sound);
        break;
    case Voice::Struck:
        renderStruck(sample, noise, sound);
        break;
    case Voice::Bowed:
        renderBowed(sample, timbre, sound);
        break;
    }

    // fade = 0.050 * 44100 = 2205 frames; the last frame is scaled by 0/2205 and the frame 2204
    // before it by 2204/2205, a linear ramp down to silence.
    const size_t fade = size_t(kFadeSeconds * kSampleRate);
    for (size_t k = 0; k < fade; ++k)
        sound[sound.size() - 1 - k] *= double(k) / double(fade);

    const double peak = peakOf(sound);
    // -3 dBFS is a factor of about 0.708, so a peak of 0.5 gets a gain of 1.416; an all-silent
    // buffer gets a gain of 0 instead of a division by zero.
    const double gain = peak > 0.0 ? std::pow(10.0, kPeakDbfs / 20.0) / peak : 0.0;
    samples->resize(sound.size());
    for (size_t k = 0; k < sound.size(); ++k)
        (*samples)[k] = float(sound[k] * gain);
    return true;
}

} // namespace SampleSynth
