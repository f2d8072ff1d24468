#pragma once

// Reference audio files for cross-reading: written and read through
// libsndfile's integer interface, made by sox, and described by sndfile-info
// and "sox --i". For tests and benchmarks only; the product never links
// libsndfile.
#include <sndfile.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace ReferenceAudio {

// Interleaved samples of a given width, left-justified into 32 bits as
// libsndfile's int interface carries them: both extremes and zero first,
// then a sine with pseudo-random low bits, different on every channel.
inline std::vector<int> testSamples(qint64 frames, int channels, int bits, quint32 seed = 1)
{
    const qint64 top = (qint64(1) << (bits - 1)) - 1;
    const qint64 bottom = -(qint64(1) << (bits - 1));
    std::vector<int> samples(size_t(frames * channels));
    quint32 state = seed * 2654435761u + 1;
    for (qint64 f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            qint64 value;
            if (f < 3) {
                const qint64 firsts[3] = {bottom, top, 0};
                value = firsts[(f + c) % 3];
            } else {
                state = state * 1664525u + 1013904223u;
                const double wave = 0.7 * std::sin(0.013 * double(f) * (c + 1) + c);
                value = qint64(std::floor(wave * double(top))) + qint64(state >> 29) - 4;
                value = std::max(bottom, std::min(top, value));
            }
            samples[size_t(f * channels + c)] = int(quint32(value) << (32 - bits));
        }
    }
    return samples;
}

// The float our readers give for a left-justified value.
inline float floatOf(int value)
{
    return float(double(value) / 2147483648.0);
}

inline void copyText(char* field, size_t width, const char* text)
{
    std::memset(field, 0, width);
    std::strncpy(field, text, width);
}

// Writes left-justified ints; a comment (ICMT in WAV, a comment chunk in
// AIFF) and a bext chunk when given. False when libsndfile refuses.
inline bool writeSndfile(const QString& path, int format, int sampleRate, int channels, const std::vector<int>& samples,
                         const QByteArray& comment = QByteArray(), const SF_BROADCAST_INFO* bext = nullptr)
{
    SF_INFO info;
    std::memset(&info, 0, sizeof info);
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    bool ok = true;
    if (bext)
        ok = sf_command(file, SFC_SET_BROADCAST_INFO, const_cast<SF_BROADCAST_INFO*>(bext), sizeof *bext) == SF_TRUE;
    if (ok && !comment.isEmpty())
        ok = sf_set_string(file, SF_STR_COMMENT, comment.constData()) == 0;
    const sf_count_t frames = sf_count_t(samples.size()) / channels;
    ok = ok && sf_writef_int(file, samples.data(), frames) == frames;
    return sf_close(file) == 0 && ok;
}

struct ReadBack
{
    SF_INFO info;
    std::vector<int> samples;
    bool hasBext = false;
    SF_BROADCAST_INFO bext;
    QByteArray comment;
};

// Reads a whole file through libsndfile; false when it refuses the file.
inline bool readSndfile(const QString& path, ReadBack& result)
{
    std::memset(&result.info, 0, sizeof result.info);
    std::memset(&result.bext, 0, sizeof result.bext);
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &result.info);
    if (!file)
        return false;
    result.samples.assign(size_t(result.info.frames * result.info.channels), 0);
    const sf_count_t got = sf_readf_int(file, result.samples.data(), result.info.frames);
    result.hasBext = sf_command(file, SFC_GET_BROADCAST_INFO, &result.bext, sizeof result.bext) == SF_TRUE;
    const char* comment = sf_get_string(file, SF_STR_COMMENT);
    result.comment = comment ? QByteArray(comment) : QByteArray();
    sf_close(file);
    return got == result.info.frames;
}

// Runs a program to its end; false when it cannot start, times out or
// fails. Its standard output goes to output when given.
inline bool runTool(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return true;
}

// The value of a "Label : value" line of sndfile-info.
inline QString infoField(const QString& text, const QString& label)
{
    const QRegularExpression line(QStringLiteral("^%1\\s*:\\s*(\\S+)").arg(QRegularExpression::escape(label)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace ReferenceAudio
