// The file input's peaks: the envelope scan and the peak queries of waveform displays.
#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

#include "QMMultiMedia/_KelAudio/Common/FileInputShared.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace QMMultiMedia {

// Hands out the shared handle, so displays see later builds through the same object.
MTools::SharedHandle<PeakVector> FileInput::peakVector()
{
    return m_peakVector;
}

// Leaves (sample, 0) in m_peakResult, or (0, 0) when the frame is outside int range or the seek or
// read fails.
void FileInput::readSingleSample(qint64 frame, int channel)
{
    float sample = 0.0f;
    m_peakResult = PeakPair(0.0f, 0.0f);
    if (frame < 0 || frame > INT_MAX || seekFrame(int(frame)) != 0)
        return;
    if (readChannel(&sample, 1, channel) == 1)
        m_peakResult = PeakPair(sample, 0.0f);
}

// Chooses by samplesPerPoint: NaN or at least a block uses the stored peaks, below 1 or exactly 1
// reads a single sample, and anything between scans that many frames. Example: block 256, 512 per
// point, point 3 reads stored peak trunc(3 × 2) = 6.
const PeakPair* FileInput::peakAt(int point, int channel, float samplesPerPoint)
{
    PeakVector* peaks = m_peakVector.get();
    if (peaks->isEmpty())
        buildEnvelope();
    const float block = float(m_samplesPerPeak);
    if (std::isnan(samplesPerPoint) || samplesPerPoint >= block) {
        double index = double(point);
        if (!std::isnan(samplesPerPoint) && samplesPerPoint != block)
            index = std::trunc(double(point) * (double(samplesPerPoint) / double(block)));
        // Indices outside int range become -1 and are left to safePeakAt.
        const int position = std::fabs(index) < 2147483647.0 ? int(index) : -1;
        return &peaks->safePeakAt(position, channel);
    }
    if (samplesPerPoint < 1.0f) {
        // Below one sample per point several points share one sample: point 10 at 0.25 reads frame
        // 2.
        readSingleSample(qint64(std::trunc(double(point) * double(samplesPerPoint))), channel);
        return &m_peakResult;
    }
    if (samplesPerPoint == 1.0f) {
        m_peakResult = PeakPair(0.0f, 0.0f);
        float sample = 0.0f;
        // At one sample per point the point is itself the frame number.
        if (seekFrameChannels(point, channels()) == 0 && readChannel(&sample, 1, channel) == 1)
            m_peakResult = PeakPair(sample, 0.0f);
        return &m_peakResult;
    }
    // Results are cached per point, channel and samplesPerPoint, including the (0, 0) of a failed
    // read.
    if (const PeakPair* cached = m_peakCache.get(point, channel, samplesPerPoint)) {
        m_peakResult = *cached;
        return &m_peakResult;
    }
    m_peakResult = PeakPair(0.0f, 0.0f);
    const qint64 first = qint64(std::trunc(double(point) * double(samplesPerPoint)));
    // The frame count is truncated: 2.7 samples per point scans 2 frames.
    const int count = int(samplesPerPoint);
    float samples[SamplesPerPeak];
    if (first >= 0 && first <= INT_MAX && seekFrame(int(first)) == 0) {
        const int got = readChannel(samples, count, channel);
        // Both bounds start at 0, so the pair always spans zero even for all-positive samples.
        float minimum = 0.0f;
        float maximum = 0.0f;
        for (int i = 0; i < got; ++i) {
            minimum = std::min(minimum, samples[i]);
            maximum = std::max(maximum, samples[i]);
        }
        m_peakResult = PeakPair(minimum, maximum);
    }
    m_peakCache.put(point, channel, samplesPerPoint, m_peakResult);
    return &m_peakResult;
}

// Points needed to show the whole file: 88200 samples over 2 channels at 441 per point give 100.
float FileInput::displayPoints(float samplesPerPoint)
{
    const int width = channels();
    if (width <= 0)
        return 0.0f;
    return float(fileInfo()->numberOfSamples()) / float(width) / samplesPerPoint;
}

// Resets the peak vector to one list per channel, sets the envelope's block size, and scans from
// the first audio byte; peaks stay empty for zero channels or an unsupported bit depth.
void FileInput::computePeaks()
{
    PeakVector* peaks = m_peakVector.get();
    const int width = channels();
    *peaks = PeakVector(std::max(0, width));
    if (m_envelope.isNull())
        m_envelope = MTools::SharedHandle<EBUEnvelope>(new EBUEnvelope);
    EBUEnvelope* envelope = m_envelope.get();
    envelope->setBlockSize(m_samplesPerPeak);
    if (width <= 0 || bytesPerSample() == 0)
        return;

    // One pass over the data; each channel keeps its open block and its
    // largest magnitude with the frame where it first occurs.
    struct Channel
    {
        float maximum = 0.0f;
        float minimum = 0.0f;
        float loudest = 0.0f;
        qint64 loudestFrame = 0;
    };
    seekByte(0);
    const qint64 framesInData = samplesLeft() / width;
    if (framesInData == 0)
        return;
    std::vector<Channel> state(static_cast<size_t>(width));
    // Each read round holds whole frames, never more than the data has.
    const int blockFrames =
        int(std::min<qint64>(std::max(1, FileInputShared::FrameBlockSamples / width), framesInData));
    std::vector<float> samples(size_t(blockFrames) * size_t(width));
    qint64 frame = 0;
    for (;;) {
        const int got = read(samples.data(), unsigned(blockFrames * width)) / width;
        for (int f = 0; f < got; ++f, ++frame) {
            const float* row = samples.data() + size_t(f) * size_t(width);
            for (int c = 0; c < width; ++c) {
                Channel& channel = state[size_t(c)];
                const float x = row[c];
                channel.maximum = std::max(channel.maximum, x);
                channel.minimum = std::min(channel.minimum, x);
                if (std::fabs(x) > channel.loudest) {
                    channel.loudest = std::fabs(x);
                    channel.loudestFrame = frame;
                }
            }
            // A block closes every m_samplesPerPeak frames; its bounds reset to 0, while the
            // loudest value runs over the whole file.
            if ((frame + 1) % m_samplesPerPeak == 0) {
                for (int c = 0; c < width; ++c) {
                    peaks->append(state[size_t(c)].maximum, state[size_t(c)].minimum, c);
                    state[size_t(c)].maximum = 0.0f;
                    state[size_t(c)].minimum = 0.0f;
                }
            }
        }
        // A short read means the data ended, so the scan stops.
        if (got < blockFrames)
            break;
    }
    // A trailing partial block still gets a peak: 1000 frames at 256 give 3 full blocks and one of
    // 232 frames, 4 peaks per channel.
    if (frame % m_samplesPerPeak != 0) {
        for (int c = 0; c < width; ++c)
            peaks->append(state[size_t(c)].maximum, state[size_t(c)].minimum, c);
    }
    // Channel by channel, a later channel takes over only with a strictly
    // larger magnitude.
    float peakOfPeaks = 0.0f;
    for (const Channel& channel : state) {
        if (channel.loudest > peakOfPeaks) {
            peakOfPeaks = channel.loudest;
            // Only the frame is kept, not which channel held the loudest value.
            envelope->setPosPeakOfPeaks(int(channel.loudestFrame));
        }
    }
}

} // namespace QMMultiMedia
