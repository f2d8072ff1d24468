#pragma once

#include "QMMultiMedia/_KelAudio/Common/LTCData.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace QMMultiMedia {

// What the timecode decoder reads of an audio input.
class LTCSource
{
public:
    virtual ~LTCSource();
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    // Samples of all channels.
    virtual quint64 numberOfSamples() const = 0;
    // The frame rate the file records for itself, 0 when none.
    virtual float broadcastFrameRate() const = 0;
    // Reads up to count interleaved float samples; returns the number read.
    virtual int read(float* destination, unsigned count) = 0;
    virtual int seekFrame(const int& frame) = 0;
};

// Finds the audio channel that carries SMPTE linear timecode (biphase-mark
// coded, 80 bits per frame), turns it into frames and looks them up by audio
// position and by timecode. The frame list can be kept in an "LTCC" cache
// file. Only forward-running timecode is recognised.
//
// Construction scans the audio in windows of ten frames' worth of samples,
// each window's channels last first, until a channel shows timecode or the
// first ten seconds have been read; the list is decoded from the whole
// channel when it is first read. Messages go to the standard error stream;
// nothing throws.
class LTCDecoder
{
public:
    // The input is not owned and must outlive the decoder.
    explicit LTCDecoder(LTCSource* input);
    virtual ~LTCDecoder();

    // The channel found to carry timecode, -1 when none.
    int ltcChannel() const { return m_channel; }
    bool hasLtc();
    // The frame at or after an audio position (the first frame for a
    // position before it); an invalid frame (audio frame -1) when there is
    // none.
    const LTCData& getLTC(qint32 position);
    // The audio frame of the first frame with these digits, -1 when none.
    qint64 frameOfTimecode(int hours, int minutes, int seconds, int frames);
    // The largest frame digit among the first 60 frames, plus 1; 0 when no
    // frames are listed.
    float ltcFrameRate();
    // The listed frames, ascending by audio frame.
    const std::vector<LTCData>& frames();

    // Appends the bits of one channel of the whole input and lists the
    // frames they hold; needs a calibrated bit length.
    void decodeChannel(int channel);
    // Sets the threshold and bit length from a window, slicing it in place.
    void calibrate(float* window, int count);
    void measureThreshold(const float* window, int count);
    // Samples beyond the threshold become +1 or -1; those inside keep the
    // last level.
    void slice(float* samples, int count);
    float slice(float sample);
    // Whether a window of one channel holds timecode.
    bool testChannel(float* window, int count);

    bool load(const QString& path);
    bool save(const QString& path);
    void print() const;

    int bitLength() const { return m_bitLength; }
    float threshold() const { return m_threshold; }
    float frameRate() const { return m_frameRate; }
    // The bits sliced but not yet consumed by frames.
    const QString& bits() const { return m_bits; }

private:
    // Run state of the biphase-mark slicer, carried from block to block.
    struct Runs
    {
        float level = 0.0f; // 0 until the first non-zero level
        qint64 start = 0;   // sample at which the current run began
        bool skipping = false;
    };

    void sliceIntoBits(float level, qint64 index, Runs& runs);
    void assembleFrames();
    void ensureFrames();

    int m_bitLength = 0;
    float m_lastLevel = 0.0f;
    QString m_bits;
    std::vector<qint64> m_bitStarts; // per bit, the sample at which it starts
    float m_heldLevel = 0.0f;
    LTCSource* m_input;
    std::vector<LTCData> m_frames;
    LTCData m_noFrame;
    float m_threshold = 0.1f;
    float m_maxFrameDigit = 0.0f;
    int m_window = 0;
    int m_channel = -1;
    float m_frameRate = 0.0f;
    bool m_decoded = false;
};

} // namespace QMMultiMedia
