/*
 * Builds a RIFF/WAVE file in memory from a per-sample function. make writes the samples into a
 * data chunk, then a fmt chunk that describes them, then wraps both in the RIFF header. sine and
 * constant make sample functions, and write saves the bytes to disk.
 */
#pragma once

// Synthesizes the WAV files the media tests play and parse.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <functional>

namespace WavSynth {

// The values are the WAVE format codes written as the first field of the fmt chunk.
enum Tag { Pcm = 1, Adpcm = 2, Float = 3, Extensible = 0xFFFE };

inline void put16(QByteArray& b, quint16 v)
{
    char d[2];
    qToLittleEndian(v, d);
    b.append(d, 2);
}

inline void put32(QByteArray& b, quint32 v)
{
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}

// A wave file of the given shape; value(frame, channel) gives each sample in
// -1..1. For Adpcm only the header is meaningful.
inline QByteArray make(int rate, int channels, int bits, qint64 frames,
                       const std::function<double(qint64, int)>& value, Tag tag = Pcm)
{
    // Bytes per frame, for example 2 channels × 16 bits / 8 = 4. The byte rate and the data size
    // follow from it.
    const int blockAlign = channels * bits / 8;
    QByteArray data;
    data.reserve(int(frames * blockAlign));
    for (qint64 f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            // Out-of-range values are clamped before any scaling, so each branch only has to clamp
            // its rounding edge.
            const double v = qBound(-1.0, value(f, c), 1.0);
            if (tag == Float) {
                float x = float(v);
                quint32 raw;
                std::memcpy(&raw, &x, 4);
                put32(data, raw);
            } else if (bits == 8) {
                // 8-bit WAVE is unsigned and centred on 128. For example -1 gives 0, 0 gives 128,
                // and 1 would give 256, which is clamped to 255.
                data.append(char(quint8(qBound(0, int(std::lround(v * 128 + 128)), 255))));
            } else if (bits == 16) {
                put16(data, quint16(qint16(qBound(-32768L, std::lround(v * 32768), 32767L))));
            } else if (bits == 24) {
                // 24-bit samples are written as three little-endian bytes. For example 0.25 gives
                // 2097152, and -1 gives -8388608.
                const qint32 s = qint32(qBound(-8388608L, std::lround(v * 8388608), 8388607L));
                data.append(char(s & 0xFF)).append(char((s >> 8) & 0xFF)).append(char((s >> 16) & 0xFF));
            } else {
                put32(data, quint32(qint32(v * 2147483647.0)));
            }
        }
    }
    QByteArray fmt;
    put16(fmt, quint16(tag));
    put16(fmt, quint16(channels));
    put32(fmt, quint32(rate));
    put32(fmt, quint32(rate * blockAlign));
    put16(fmt, quint16(blockAlign));
    put16(fmt, quint16(bits));
    // The extensible form adds a cbSize of 22, the valid bits, a speaker mask (4 for front centre
    // in mono, 3 for front left and right otherwise) and the sub-format identifier.
    if (tag == Extensible) {
        put16(fmt, 22);
        put16(fmt, quint16(bits));
        put32(fmt, channels == 1 ? 4 : 3);
        put16(fmt, 1); // PCM sub-format
        fmt.append(QByteArray::fromHex("000000001000800000aa00389b71"));
    }
    QByteArray out("RIFF");
    // The RIFF size counts everything after this field. That is "WAVE" (4), the fmt header (8),
    // the fmt body, the data header (8) and the data. For example, a 16-byte fmt and 4 data bytes
    // give 40.
    put32(out, quint32(4 + 8 + fmt.size() + 8 + data.size()));
    out.append("WAVE");
    out.append("fmt ");
    put32(out, quint32(fmt.size()));
    out.append(fmt);
    out.append("data");
    put32(out, quint32(data.size()));
    out.append(data);
    return out;
}

// The same value goes to every channel. The phase advances by hz/rate of a cycle per frame.
inline std::function<double(qint64, int)> sine(double hz, int rate, double amplitude)
{
    return [=](qint64 f, int) { return amplitude * std::sin(2 * M_PI * hz * double(f) / rate); };
}

inline std::function<double(qint64, int)> constant(double v)
{
    return [=](qint64, int) { return v; };
}

// True only when the file opened and every byte was written.
inline bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace WavSynth
