#pragma once

// Test fixtures for the timecode decoder: an in-memory input, a
// biphase-mark LTC encoder written from the frame layout, and a writer of
// "LTCC" cache files byte by byte.
#include "QMMultiMedia/_KelAudio/Common/LTCDecoder.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace LtcFixtures {

// Interleaved float samples in memory.
class FakeInput : public QMMultiMedia::LTCSource
{
public:
    FakeInput(int channels, int sampleRate, float recordedFps = 0.0f)
        : m_channels(channels), m_sampleRate(sampleRate), m_recordedFps(recordedFps)
    {
    }

    std::vector<float> samples;
    qint64 position = 0; // in samples
    qint64 samplesRead = 0;

    int sampleRate() const override { return m_sampleRate; }
    int channels() const override { return m_channels; }
    quint64 numberOfSamples() const override { return samples.size(); }
    float broadcastFrameRate() const override { return m_recordedFps; }
    int read(float* destination, unsigned count) override
    {
        const qint64 n = std::max<qint64>(0, std::min<qint64>(count, qint64(samples.size()) - position));
        std::copy(samples.begin() + position, samples.begin() + position + n, destination);
        position += n;
        samplesRead += n;
        return int(n);
    }
    int seekFrame(const int& frame) override
    {
        position = std::min<qint64>(qint64(frame) * m_channels, qint64(samples.size()));
        return 0;
    }

    // Sets one channel from a signal of frames() samples.
    void setChannel(int channel, const std::vector<float>& signal)
    {
        for (size_t i = 0; i < signal.size(); ++i)
            samples[i * size_t(m_channels) + size_t(channel)] = signal[i];
    }
    void resizeFrames(qint64 frames) { samples.assign(size_t(frames * m_channels), 0.0f); }

private:
    int m_channels;
    int m_sampleRate;
    float m_recordedFps;
};

struct Timecode
{
    int hours = 0, minutes = 0, seconds = 0, frames = 0;
    bool drop = false;
    int user[4] = {0, 0, 0, 0};
};

// The 80 bits of a frame in transmission order: BCD digits, the drop-frame
// flag at bit 10, the user-bit nibbles between them and the sync word.
inline QString ltcBits(const Timecode& tc)
{
    QString bits(80, QLatin1Char('0'));
    auto put = [&bits](int first, int count, int value) {
        for (int i = 0; i < count; ++i)
            if ((value >> i) & 1)
                bits[first + i] = QLatin1Char('1');
    };
    put(0, 4, tc.frames % 10);
    put(8, 2, tc.frames / 10);
    put(10, 1, tc.drop ? 1 : 0);
    put(16, 4, tc.seconds % 10);
    put(24, 3, tc.seconds / 10);
    put(32, 4, tc.minutes % 10);
    put(40, 3, tc.minutes / 10);
    put(48, 4, tc.hours % 10);
    put(56, 2, tc.hours / 10);
    const int lowBits[4] = {4, 20, 36, 52};
    const int highBits[4] = {12, 28, 44, 60};
    for (int u = 0; u < 4; ++u) {
        put(lowBits[u], 4, tc.user[u] & 0xF);
        put(highBits[u], 4, (tc.user[u] >> 4) & 0xF);
    }
    bits.replace(64, 16, QStringLiteral("0011111111111101"));
    return bits;
}

// The biphase-mark signal of a bit string that starts at sample start: a
// level change at every bit boundary and one more in the middle of a 1.
// Edges take two samples (a two-tap average), as a real line would soften
// them. Outside the bits the signal is silent.
inline std::vector<float> biphaseMark(const QString& bits, double start, double samplesPerBit, qint64 length,
                                      float amplitude)
{
    std::vector<float> firstHalf(size_t(bits.size()));
    float level = 1.0f;
    for (int b = 0; b < bits.size(); ++b) {
        firstHalf[size_t(b)] = level;
        const float secondHalf = bits.at(b) == QLatin1Char('1') ? -level : level;
        level = -secondHalf;
    }
    std::vector<float> square(size_t(length), 0.0f);
    for (qint64 n = 0; n < length; ++n) {
        const double t = (double(n) - start) / samplesPerBit;
        if (t < 0.0 || t >= double(bits.size()))
            continue;
        const int b = int(t);
        const bool second = t - b >= 0.5;
        const float first = firstHalf[size_t(b)];
        square[size_t(n)] = amplitude * (second && bits.at(b) == QLatin1Char('1') ? -first : first);
    }
    std::vector<float> signal(size_t(length), 0.0f);
    for (qint64 n = 0; n < length; ++n)
        signal[size_t(n)] = 0.5f * (square[size_t(n)] + (n > 0 ? square[size_t(n - 1)] : 0.0f));
    return signal;
}

inline std::vector<float> sine(qint64 length, double frequency, int sampleRate, float amplitude)
{
    std::vector<float> signal(static_cast<size_t>(length), 0.0f);
    for (qint64 n = 0; n < length; ++n)
        signal[size_t(n)] = amplitude * float(std::sin(2.0 * M_PI * frequency * double(n) / sampleRate));
    return signal;
}

// One cache entry as the file stores it.
struct CacheFrame
{
    bool valid = true;
    qint32 audioFrame = 0;
    int hours = 0, minutes = 0, seconds = 0, frames = 0;
    bool drop = false;
    int user[4] = {0, 0, 0, 0};
};

inline void appendLE32(QByteArray& bytes, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

// "LTCC", the count (by default the number of frames), 14 bytes per frame.
inline QByteArray cacheBytes(const std::vector<CacheFrame>& frames, qint64 count = -1)
{
    QByteArray bytes("LTCC");
    appendLE32(bytes, quint32(count < 0 ? qint64(frames.size()) : count));
    for (const CacheFrame& f : frames) {
        bytes.append(char(f.valid ? 1 : 0));
        appendLE32(bytes, quint32(f.audioFrame));
        for (int v : {f.hours, f.minutes, f.seconds, f.frames, f.drop ? 1 : 0, f.user[0], f.user[1], f.user[2], f.user[3]})
            bytes.append(char(v));
    }
    return bytes;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Frames spaced evenly from a start, with frame digits counting 0..rate-1.
inline std::vector<CacheFrame> evenFrames(int count, qint32 first, qint32 spacing, int rate)
{
    std::vector<CacheFrame> frames;
    for (int k = 0; k < count; ++k) {
        CacheFrame f;
        f.audioFrame = first + k * spacing;
        f.seconds = k / rate;
        f.frames = k % rate;
        f.user[0] = k & 0xFF;
        frames.push_back(f);
    }
    return frames;
}

} // namespace LtcFixtures
