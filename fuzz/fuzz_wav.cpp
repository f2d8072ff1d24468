// WAV files come from anyone: opening one, reading all its samples,
// building its envelope and asking for peaks must stay inside the file and
// every buffer, and the counts found must not exceed what the file holds.
// The file is opened as a caller of unknown formats would, and its
// timecode questions are asked too.
#include "QMMultiMedia/_KelAudio/Common/FileInput.h"
#include "QMMultiMedia/_KelAudio/Common/GeneralFileInput.h"
#include "TimecodeCalls.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A private folder for the input file and the envelope files.
const QString& workFolder()
{
    static const QString folder = [] {
        QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/fuzz_wav-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        QMMultiMedia::FileInput::setTempDir(QString::fromLocal8Bit(pattern));
        std::atexit([] { QDir(QMMultiMedia::FileInput::tempDir()).removeRecursively(); });
        return QString::fromLocal8Bit(pattern);
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = workFolder() + "/input.wav";
    QFile::remove(path);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    QMMultiMedia::GeneralFileInput input;
    if (!input.openFile(QFile::encodeName(path).constData(), true))
        return 0;
    // Each input stands alone: no envelope file of an earlier one is used.
    QFile::remove(input.envelopePath());

    const QMMultiMedia::FileInfo* facts = input.fileInfo();
    const int width = input.bitsPerSample() / 8;
    if (facts->dataSize() > size || facts->numberOfSamples() * quint64(width) > facts->dataSize())
        std::abort();
    std::vector<float> block(4096);
    quint64 total = 0;
    int got;
    while ((got = input.read(block.data(), unsigned(block.size()))) > 0)
        total += quint64(got);
    if (total > facts->numberOfSamples())
        std::abort();
    input.buildEnvelope();
    if (input.peakVector().get()->numberOfChannels() != input.channels())
        std::abort();
    for (float scale : {1.0f, 100.0f, 512.0f})
        input.peakAt(1, 0, scale);
    askTimecodes(input, timecodeTextOf(data, size));
    return 0;
}
