#pragma once

#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

#include <QtGlobal>

namespace QMMultiMedia {

// Reads RIFF/WAVE files of integer PCM (8, 16, 24 or 32 bits), Broadcast
// Wave included: the comment of a LIST/INFO ICMT sub-chunk, the bext record
// and the levl envelope. Sizes are believed only as far as the file goes, so
// a recording cut short opens with the audio it holds, and a RIFF size of 0
// (a recording never closed) runs to the end of the file.
class WaveInput : public FileInput
{
public:
    WaveInput();
    ~WaveInput() override;

    const char* className() const override;
    const char* extensions() override;
    // The record's format field read as a WAV format tag, with the bits.
    quint16 fileSampleFormat() override;
    bool open(const char* path) override;

private:
    bool readFormat(qint64 size);
    bool readList(qint64 size);
    void readData(quint32 size, bool toEndOfFile);
    void readBroadcastRecord(qint64 size);
    void readEnvelopeHeader(qint64 size);
    bool walkChunks(qint64 remaining, bool toEndOfFile);

    char m_chunkId[4] = {0, 0, 0, 0};
    quint32 m_chunkSize = 0;
    char m_typeWord[4] = {0, 0, 0, 0};
};

} // namespace QMMultiMedia
