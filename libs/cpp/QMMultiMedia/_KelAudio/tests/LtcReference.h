#pragma once

// libltc as the reference for linear timecode: its encoder writes a run of
// frames as float samples, its decoder lists the frames it finds in samples.
// For tests only; the product never links libltc. ltc.h declares a global
// LTCDecoder, so files that include this header name ours with its namespace.
#include <ltc.h>

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <vector>

namespace LtcReference {

struct Frame
{
    int hours = 0, minutes = 0, seconds = 0, frames = 0;
    bool drop = false;
    qint64 start = 0; // sample of the frame's first transition
};

inline LTC_TV_STANDARD standardOf(double fps)
{
    return fps == 25.0 ? LTC_TV_625_50 : LTC_TV_525_60;
}

// count frames from 00:00:00:00 (drop-frame counting at 29.97), full scale
// at libltc's default level; the 8-bit encoder output is centred at 128.
inline std::vector<float> encode(double fps, int sampleRate, int count)
{
    LTCEncoder* encoder = ltc_encoder_create(sampleRate, fps, standardOf(fps), 0);
    SMPTETimecode start;
    std::memset(&start, 0, sizeof start);
    std::strcpy(start.timezone, "+0000");
    ltc_encoder_set_timecode(encoder, &start);
    std::vector<float> signal;
    for (int f = 0; f < count; ++f) {
        ltc_encoder_encode_frame(encoder);
        ltcsnd_sample_t* buffer = nullptr;
        const int length = ltc_encoder_get_bufferptr(encoder, &buffer, 1);
        for (int i = 0; i < length; ++i)
            signal.push_back(float(int(buffer[i]) - 128) / 127.0f);
        ltc_encoder_inc_timecode(encoder);
    }
    ltc_encoder_free(encoder);
    return signal;
}

inline std::vector<Frame> decode(const std::vector<float>& samples, double fps, int sampleRate)
{
    ::LTCDecoder* decoder = ltc_decoder_create(int(sampleRate / fps), 32);
    std::vector<Frame> frames;
    const size_t block = 1024;
    std::vector<float> copy(block);
    for (size_t offset = 0; offset < samples.size(); offset += block) {
        const size_t length = std::min(block, samples.size() - offset);
        std::copy(samples.begin() + long(offset), samples.begin() + long(offset + length), copy.begin());
        ltc_decoder_write_float(decoder, copy.data(), length, ltc_off_t(offset));
        LTCFrameExt found;
        while (ltc_decoder_read(decoder, &found)) {
            SMPTETimecode time;
            ltc_frame_to_time(&time, &found.ltc, 0);
            Frame frame;
            frame.hours = time.hours;
            frame.minutes = time.mins;
            frame.seconds = time.secs;
            frame.frames = time.frame;
            frame.drop = found.ltc.dfbit != 0;
            frame.start = found.off_start;
            frames.push_back(frame);
        }
    }
    ltc_decoder_free(decoder);
    return frames;
}

} // namespace LtcReference
