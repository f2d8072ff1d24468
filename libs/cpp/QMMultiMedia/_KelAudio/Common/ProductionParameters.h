#pragma once

#include <QString>

namespace QMMultiMedia {

// The process-wide facts of the production that recordings belong to: the
// frame rate timecodes are counted in (the fallback when a file records
// none), the sample rate and size, and the project name. Created on first
// use and kept until the process ends; belongs to the thread that uses the
// audio-file library.
class ProductionParameters
{
public:
    static ProductionParameters* instance();

    float fps() const { return m_fps; }
    void setFps(float fps) { m_fps = fps; }
    int sampleRate() const { return m_sampleRate; }
    void setSampleRate(int sampleRate) { m_sampleRate = sampleRate; }
    int bitsPerSample() const { return m_bitsPerSample; }
    void setBitsPerSample(int bitsPerSample) { m_bitsPerSample = bitsPerSample; }
    QString projectName() const { return m_projectName; }
    void setProjectName(const QString& projectName) { m_projectName = projectName; }

    static float currentFps();
    static int currentSampleRate();
    static int currentBitsPerSample();
    static QString currentProjectName();

    // The timecode text of a sample position: counted at the file's own
    // frame rate, or at the production's when the file records none (a
    // rate whose whole part is not above 0); 0 frames at sample rate 0.
    static QString timecodeTextAt(double samples, float fileFps, int sampleRate);

    void print() const;

private:
    ProductionParameters() = default;

    float m_fps = 30.0f;
    int m_sampleRate = 48000;
    int m_bitsPerSample = 24;
    QString m_projectName;
};

} // namespace QMMultiMedia
