#pragma once

// Short sound clips for the low-latency path: a strict RIFF/WAVE reader for
// integer PCM and the conversion into the mixer's stream format. Anything
// the reader refuses is played by the general media player instead.

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace QMMultiMedia {

struct ClipWavInfo
{
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    qint64 frames = 0;
};

// Longest clip the low-latency path takes, in milliseconds.
constexpr qint64 kMaxClipMs = 10000;

// Largest file worth reading for a clip: ten seconds of 24-bit stereo at the
// highest accepted rate, plus room for other chunks.
constexpr qint64 kMaxClipFileBytes = 96000LL * 2 * 3 * 10 + 65536;

// Decodes a RIFF/WAVE file held in memory. Accepts integer PCM (format tag 1,
// or the extensible tag with the PCM sub-format) with 8, 16 or 24 bits, one
// or two channels, 8000 to 96000 frames per second and at most kMaxClipMs
// of sound. On success fills info and, when samples is given, the
// interleaved samples scaled to -1..1. Returns false for anything else,
// including truncated and empty files.
bool decodeClipWav(const QByteArray& bytes, ClipWavInfo* info, std::vector<float>* samples);

// Resamples interleaved samples (linear interpolation) and adapts the
// channel count (mono is copied to both sides, stereo is averaged to mono).
// Returns interleaved 16-bit samples of outChannels channels at outRate.
std::vector<qint16> convertClip(const std::vector<float>& samples, int channels, int rate,
                                int outRate, int outChannels);

} // namespace QMMultiMedia
