// levl chunks and envelope files come from disk: reading a header must stay
// inside its buffer whatever the stream holds, loading an envelope file must
// believe its counts only as far as the file goes, and peaks written from
// any values must give a chunk whose header reads back as written.
#include "QMMultiMedia/_KelAudio/Common/EBUEnvelope.h"
#include "QMMultiMedia/_KelAudio/Common/WaveInput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* stream = std::tmpfile();
    if (!stream)
        std::abort();
    std::fwrite(data, 1, size, stream);
    std::rewind(stream);
    QMMultiMedia::EBUEnvelope envelope;
    envelope.readFrom(stream);
    std::fclose(stream);
    if (envelope.timeStamp().size() != 28)
        std::abort();

    // The bytes as an envelope file's body.
    {
        const QString path = QDir::tempPath() + QString("/fuzz_levl-%1.bef").arg(QCoreApplication::applicationPid());
        QFile file(path);
        QFile::remove(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write("levl", 4);
        const quint32 bodySize = quint32(size);
        file.write(reinterpret_cast<const char*>(&bodySize), 4);
        file.write(reinterpret_cast<const char*>(data), qint64(size));
        file.close();
        QMMultiMedia::WaveInput input;
        input.loadEnvelope(QFile::encodeName(path).constData());
        const QMMultiMedia::PeakVector* loaded = input.peakVector().get();
        if (qint64(loaded->numberOfChannels()) * loaded->numberOfPeaks() * 2 > qint64(size))
            std::abort();
        input.peakAt(1, 0, 512.0f);
        QFile::remove(path);
    }

    // The bytes as peak values: up to 4 channels of pairs.
    QMMultiMedia::PeakVector peaks;
    const int channels = size ? 1 + data[0] % 4 : 1;
    for (size_t i = 1; i + 8 <= size && i < 4096; i += 8) {
        float pair[2];
        std::memcpy(pair, data + i, 8);
        peaks.append(pair[0], pair[1], int((i / 8) % size_t(channels)));
    }
    FILE* out = std::tmpfile();
    if (!out)
        std::abort();
    const int format = size > 1 && (data[1] & 1) ? 1 : 2;
    envelope.writeTo(out, peaks, format);
    const qint64 length = ftello(out);
    if (length != 8 + qint64(envelope.chunkSize()))
        std::abort();
    std::rewind(out);
    char header[8];
    if (std::fread(header, 1, 8, out) != 8)
        std::abort();
    QMMultiMedia::EBUEnvelope back;
    back.readFrom(out);
    std::fclose(out);
    if (back.numPeakFrames() != peaks.numberOfPeaks() || back.peakChannels() != peaks.numberOfChannels()
        || back.format() != format || back.offsetToPeaks() != 128)
        std::abort();
    return 0;
}
