#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// MP3 as the samples are shipped: CBR 96 kbit/s, mono, quality 2, with the
// encoder's information frame (so that decoders drop its delay and padding)
// and no ID3 tag.
namespace Mp3Encoder {

// Prepares the tables that every encoder shares; call once before encoding
// on several threads.
void prepare();

// Encodes mono samples in [-1, 1] at the given rate so that the decoded
// sound peaks at peakDbfs. Coding at this rate changes a sound's peaks by
// up to 2 dB either way, so the level is set from the encoder's own
// decoding of its output: the samples are encoded again with the gain
// corrected until the peak is within 0.5 dB, at most eight times in all,
// and the closest result is kept.
// Empty, with a message, when the encoder fails.
QByteArray encode(const std::vector<float>& samples, int sampleRate, double peakDbfs, QString* error);

} // namespace Mp3Encoder
