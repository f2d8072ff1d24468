#pragma once

#include <QString>

namespace QMMultiMedia {

// The audio format wanted from a recording or a transcoding.
struct EncoderSettings
{
    QString format = QStringLiteral("WAV");
    int sampleRate = 44100;
    int channels = 2;
    int bitsPerSample = 16;
    int bitRate = 128000;
    int quality = 3;
};

} // namespace QMMultiMedia
