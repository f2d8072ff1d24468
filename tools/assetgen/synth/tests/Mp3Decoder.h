#pragma once

#include <QString>

#include <vector>

// Decodes an MP3 file with libmpg123, gapless (the encoder's delay and
// padding, as its information frame gives them, are dropped), to floats.
struct DecodedMp3
{
    QString error; // empty when the file decoded
    long sampleRate = 0;
    int channels = 0;
    std::vector<float> samples; // interleaved when channels > 1
};

DecodedMp3 decodeMp3(const QString& path);
