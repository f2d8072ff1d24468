// Envelope files are kept in the user's cache folder and read back by the
// next input on the same audio file without a new scan. Whatever the file
// holds, reading it (the input's own way, which checks that it fits the
// audio, and the envelope header's) must stay inside the file and every
// buffer; the input ends with one pair per block and channel, each a
// positive and a negative peak within full scale; and the envelope one
// input leaves behind gives the next the same peaks, to the precision of
// the stored values.
#include "QMMultiMedia/_KelAudio/Common/EBUEnvelope.h"
#include "QMMultiMedia/_KelAudio/Common/GeneralFileInput.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

const int Channels = 2;
// 12 blocks of 256 frames: a scan gives 12 pairs, a writer that adds a
// block for the end 13; a cached envelope of either count fits.
const int AudioFrames = 12 * 256;

QByteArray le(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

// The audio file, made once in a private cache folder, older than any
// envelope file written later.
QByteArray audioPath()
{
    static const QByteArray path = [] {
        QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/fuzz_envelope_cacheXXXXXX"));
        if (!mkdtemp(pattern.data()))
            std::abort();
        const QString folder = QFile::decodeName(pattern);
        QMMultiMedia::FileInput::setTempDir(folder);
        std::atexit([] { QDir(QMMultiMedia::FileInput::tempDir()).removeRecursively(); });
        QByteArray samples;
        for (int f = 0; f < AudioFrames; ++f) {
            samples += le(quint32(qint16(std::lround(20000.0 * std::sin(f * 0.01)))), 2);
            samples += le(quint32(qint16(std::lround(-9000.0 * std::sin(f * 0.003)))), 2);
        }
        const QByteArray wave = "RIFF" + le(quint32(36 + samples.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2)
                                + le(Channels, 2) + le(48000, 4) + le(48000 * 4, 4) + le(4, 2) + le(16, 2) + "data"
                                + le(quint32(samples.size()), 4) + samples;
        const QString name = folder + QStringLiteral("/audio.wav");
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size())
            std::abort();
        file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
        file.close();
        return QFile::encodeName(name);
    }();
    return path;
}

std::vector<QMMultiMedia::PeakPair> peaksOf(QMMultiMedia::GeneralFileInput& input)
{
    input.buildEnvelope();
    const QMMultiMedia::PeakVector* peaks = input.peakVector().get();
    const int count = peaks->numberOfPeaks();
    if (peaks->numberOfChannels() != Channels || (count != 12 && count != 13))
        std::abort();
    std::vector<QMMultiMedia::PeakPair> pairs;
    for (int x = 0; x < count; ++x) {
        for (int c = 0; c < Channels; ++c) {
            const QMMultiMedia::PeakPair& pair = peaks->safePeakAt(x, c);
            if (!(pair.first >= 0.0f && pair.first <= 1.0f && pair.second <= 0.0f && pair.second >= -1.0f))
                std::abort();
            pairs.push_back(pair);
        }
    }
    for (float scale : {1.0f, 100.0f, 256.0f, 1000.0f})
        input.peakAt(5, 1, scale);
    return pairs;
}

} // namespace

// Files that are no envelope are reported as debug lines, one per input:
// not what the run is looking for.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray audio = audioPath();
    QMMultiMedia::GeneralFileInput first;
    if (!first.openFile(audio.constData()))
        std::abort();
    const QString cache = first.envelopePath();
    QDir().mkpath(QFileInfo(cache).path());
    {
        // Rewritten in place: truncating to nothing first is slow where freed
        // blocks are discarded.
        QFile file(cache);
        if (!file.open(QIODevice::ReadWrite)
            || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)
            || !file.resize(qint64(size)))
            std::abort();
    }

    QMMultiMedia::EBUEnvelope header;
    header.load(cache);
    if (header.timeStamp().size() != 28)
        std::abort();

    const std::vector<QMMultiMedia::PeakPair> firstPeaks = peaksOf(first);
    QMMultiMedia::GeneralFileInput second;
    if (!second.openFile(audio.constData()))
        std::abort();
    const std::vector<QMMultiMedia::PeakPair> secondPeaks = peaksOf(second);
    if (secondPeaks.size() != firstPeaks.size())
        std::abort();
    for (size_t i = 0; i < firstPeaks.size(); ++i) {
        if (std::fabs(secondPeaks[i].first - firstPeaks[i].first) > 1.0f / 255 + 1e-6f
            || std::fabs(secondPeaks[i].second - firstPeaks[i].second) > 1.0f / 255 + 1e-6f)
            std::abort();
    }
    return 0;
}
