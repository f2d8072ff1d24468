/*
 * Keeps a single lazily created ProductionParameters and offers static shortcuts to its fields;
 * timecodeTextAt turns a sample position into a whole frame count before FrameCount formats it.
 */
#include "QMMultiMedia/_KelAudio/Common/ProductionParameters.h"

#include "MTools/FrameCount.h"
#include "QMMultiMedia/_KelAudio/Common/AudioFilesLogging.h"

#include <cmath>

namespace QMMultiMedia {

ProductionParameters* ProductionParameters::instance()
{
    // Never freed: the record lives as long as the process.
    static ProductionParameters* parameters = new ProductionParameters;
    return parameters;
}

float ProductionParameters::currentFps()
{
    return instance()->fps();
}

int ProductionParameters::currentSampleRate()
{
    return instance()->sampleRate();
}

int ProductionParameters::currentBitsPerSample()
{
    return instance()->bitsPerSample();
}

QString ProductionParameters::timecodeTextAt(double samples, float fileFps, int sampleRate)
{
    // The whole part decides: a fileFps of 0.5 counts as none and falls back to the production's
    // rate.
    const float rate = int(fileFps) > 0 ? fileFps : currentFps();
    qint32 frames = 0;
    if (sampleRate != 0) {
        const double value = double(rate) * samples / sampleRate;
        // Example: 96000 samples at 25 fps and 48000 Hz give 50 frames; NaN, infinite or
        // out-of-range results give 0 instead of an undefined conversion to qint32.
        frames = std::isfinite(value) && std::fabs(value) < 2147483647.0 ? qint32(value) : 0;
    }
    return FrameCount(frames, rate).timecodeText();
}

QString ProductionParameters::currentProjectName()
{
    return instance()->projectName();
}

void ProductionParameters::print() const
{
    qCDebug(lcAudioFiles) << "---Production Parameters Begin ---";
    qCDebug(lcAudioFiles) << "Fps:" << m_fps;
    qCDebug(lcAudioFiles) << "SampleRate:" << m_sampleRate;
    qCDebug(lcAudioFiles) << "BitsPerSample:" << m_bitsPerSample;
    qCDebug(lcAudioFiles) << "ProjectName:" << m_projectName;
    qCDebug(lcAudioFiles) << "---Production Parameters End ---";
}

} // namespace QMMultiMedia
