#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <QMutex>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace Mp3Encoder {

namespace {

struct LameDeleter
{
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using Lame = std::unique_ptr<lame_global_flags, LameDeleter>;

Lame configured(int sampleRate)
{
    Lame lame(lame_init());
    if (!lame)
        return nullptr;
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), 96);
    lame_set_quality(lame.get(), 2);
    lame_set_bWriteVbrTag(lame.get(), 1);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0)
        return nullptr;
    return lame;
}

// The peak of the MP3's audio frames (the information frame left out) as
// the encoder's own decoder plays them (full scale 1), or a negative value
// when they do not decode. That decoder keeps state
// outside its handle, so only one thread at a time may use it: decoding on
// several threads at once changes what it returns.
double decodedPeak(const unsigned char* frames, size_t size)
{
    static QMutex decoding;
    QMutexLocker lock(&decoding);
    hip_t hip = hip_decode_init();
    if (!hip)
        return -1.0;
    // Every frame gives at most 1152 samples; a frame at 96 kbit/s has at
    // least 313 bytes. The decoder takes all the bytes at once and then
    // gives a frame per call, nothing once they are used up.
    const size_t most = size / 313 + 4;
    std::vector<short> left(most * 1152), right(most * 1152);
    std::vector<unsigned char> bytes(frames, frames + size);
    size_t count = 0;
    int got = hip_decode1(hip, bytes.data(), bytes.size(), left.data(), right.data());
    for (size_t call = 0; got >= 0 && call < most; ++call) {
        count += size_t(got);
        if (got == 0 && count > 0)
            break;
        got = hip_decode1(hip, nullptr, 0, left.data() + count, right.data() + count);
    }
    hip_decode_exit(hip);
    if (got < 0 || count == 0)
        return -1.0;
    int peak = 0;
    for (size_t i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(left[i])));
    return peak / 32768.0;
}

// One encoding; peak gets the peak of its decoding.
QByteArray encodeOnce(const std::vector<float>& samples, int sampleRate, double* peak, QString* error)
{
    Lame lame = configured(sampleRate);
    if (!lame) {
        *error = QStringLiteral("the MP3 encoder rejects its settings");
        return QByteArray();
    }
    // The size the encoder's documentation asks for, and room for the flush.
    std::vector<unsigned char> out(samples.size() * 5 / 4 + 7200 + 8192);
    const int written = lame_encode_buffer_ieee_float(lame.get(), samples.data(), nullptr, int(samples.size()),
                                                      out.data(), int(out.size()));
    if (written < 0) {
        *error = QStringLiteral("the MP3 encoder failed (%1)").arg(written);
        return QByteArray();
    }
    const int flushed = lame_encode_flush(lame.get(), out.data() + written, int(out.size()) - written);
    if (flushed < 0) {
        *error = QStringLiteral("the MP3 encoder failed to flush (%1)").arg(flushed);
        return QByteArray();
    }
    QByteArray mp3(reinterpret_cast<const char*>(out.data()), written + flushed);
    // The first frame was kept free for the information frame, which only
    // now knows the length and the encoder's delay and padding.
    unsigned char tag[2880];
    const size_t tagSize = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
    if (tagSize == 0 || tagSize > sizeof tag || int(tagSize) > mp3.size()) {
        *error = QStringLiteral("the MP3 encoder gave no information frame");
        return QByteArray();
    }
    std::memcpy(mp3.data(), tag, tagSize);
    *peak = decodedPeak(out.data() + tagSize, size_t(written + flushed) - tagSize);
    if (*peak < 0.0) {
        *error = QStringLiteral("the encoder's decoder does not read its MP3");
        return QByteArray();
    }
    return mp3;
}

} // namespace

void prepare()
{
    // The first set-up fills tables that every encoder shares.
    configured(44100);
}

QByteArray encode(const std::vector<float>& samples, int sampleRate, double peakDbfs, QString* error)
{
    QString why;
    const double target = std::pow(10.0, peakDbfs / 20.0);
    std::vector<float> scaled(samples);
    double gain = 1.0;
    QByteArray best;
    double bestMiss = std::numeric_limits<double>::infinity();
    for (int pass = 0; pass < 8; ++pass) {
        double peak = 0.0;
        const QByteArray mp3 = encodeOnce(scaled, sampleRate, &peak, &why);
        if (mp3.isEmpty()) {
            if (error)
                *error = why;
            return QByteArray();
        }
        if (peak <= 0.0)
            return mp3; // silence: no level to set
        const double miss = std::abs(20.0 * std::log10(peak / target));
        if (miss < bestMiss) {
            best = mp3;
            bestMiss = miss;
        }
        if (miss <= 0.5)
            break;
        gain *= target / peak;
        for (size_t k = 0; k < samples.size(); ++k)
            scaled[k] = float(samples[k] * gain);
    }
    return best;
}

} // namespace Mp3Encoder
