// AIFF files come from disk: whatever the bytes, the reader refuses the file
// or opens it with a readable format and counts inside the file, and
// reading, peaks, the envelope and the timecode questions stay inside
// their buffers. Each input is written to one scratch file, rewritten in
// place (truncating to nothing is slow where freed blocks are discarded).
#include "QMMultiMedia/_KelAudio/Common/AiffInput.h"
#include "TimecodeCalls.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

// The scratch file, in a folder that also takes the envelope files.
QByteArray scratchFile()
{
    static QTemporaryDir folder;
    static QByteArray path;
    if (path.isEmpty()) {
        if (!folder.isValid())
            std::abort();
        QMMultiMedia::FileInput::setTempDir(folder.path());
        path = QFile::encodeName(folder.filePath(QStringLiteral("input.aif")));
    }
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray path = scratchFile();
    FILE* out = std::fopen(path.constData(), "r+b");
    if (!out)
        out = std::fopen(path.constData(), "w+b");
    if (!out || std::fwrite(data, 1, size, out) != size || std::fflush(out) != 0
        || ftruncate(fileno(out), off_t(size)) != 0)
        std::abort();
    std::fclose(out);

    QMMultiMedia::AiffInput input;
    if (!input.openFile(path.constData(), true)) {
        if (input.file())
            std::abort();
        return 0;
    }

    const int bits = input.bitsPerSample();
    const QMMultiMedia::FileInfo* facts = input.fileInfo();
    if ((bits != 8 && bits != 16 && bits != 24 && bits != 32) || input.channels() < 1 || input.sampleRate() < 1
        || input.sampleRate() > 768000 || facts->dataOffset() + 4 + facts->dataSize() > size
        || facts->numberOfSamples() * quint64(bits / 8) > facts->dataSize())
        std::abort();

    std::vector<float> block(1024);
    quint64 total = 0;
    int got;
    while ((got = input.read(block.data(), unsigned(block.size()))) > 0)
        total += quint64(got);
    if (total * quint64(bits / 8) > facts->dataSize())
        std::abort();
    input.buildEnvelope();
    for (float scale : {1.0f, 100.0f, 512.0f})
        input.peakAt(1, 0, scale);
    askTimecodes(input, timecodeTextOf(data, size));
    return 0;
}
