// LTC cache files come from disk and may be cut, stale or hostile: loading
// must not read or write past any buffer, must refuse counts the file cannot
// hold, and what loads must look up and save back consistently.
#include "QMMultiMedia/_KelAudio/Common/LTCDecoder.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

QString tempPath(const char* name)
{
    static const QString folder = [] {
        QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/fuzz_ltccacheXXXXXX"));
        const char* made = mkdtemp(pattern.data());
        if (!made)
            std::abort();
        return QFile::decodeName(made);
    }();
    return folder + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString input = tempPath("input.ltc");
    static const QString output = tempPath("output.ltc");
    std::remove(input.toLocal8Bit().constData());
    std::remove(output.toLocal8Bit().constData());
    FILE* file = std::fopen(input.toLocal8Bit().constData(), "wb");
    if (!file)
        std::abort();
    if (size)
        std::fwrite(data, 1, size, file);
    std::fclose(file);

    QMMultiMedia::LTCDecoder decoder(nullptr);
    if (!decoder.load(input))
        return 0;
    const std::vector<QMMultiMedia::LTCData>& frames = decoder.frames();
    if (frames.size() > (size < 8 ? 0 : (size - 8) / 14))
        std::abort();
    if (frames.empty())
        return 0;
    const qint64 first = frames.front().audioFrame();
    const qint64 last = frames.back().audioFrame();
    // Every position between the first and the last frame finds a frame at
    // or after it.
    for (qint64 p : {first, last, first + (last - first) / 2, first + 1, last - 1}) {
        if (p < first || p > last)
            continue;
        const QMMultiMedia::LTCData& found = decoder.getLTC(qint32(p));
        if (found.audioFrame() < p)
            std::abort();
    }
    // A timecode lookup answers the first frame with those digits.
    const QMMultiMedia::LTCData& some = frames[frames.size() / 2];
    const auto match = std::find_if(frames.begin(), frames.end(), [&some](const QMMultiMedia::LTCData& f) {
        return f.hours() == some.hours() && f.minutes() == some.minutes() && f.seconds() == some.seconds()
               && f.frameDigit() == some.frameDigit();
    });
    if (decoder.frameOfTimecode(some.hours(), some.minutes(), some.seconds(), some.frameDigit()) != match->audioFrame())
        std::abort();
    decoder.ltcFrameRate();
    if (!decoder.save(output))
        std::abort();
    QMMultiMedia::LTCDecoder copy(nullptr);
    if (!copy.load(output) || copy.frames().size() != frames.size())
        std::abort();
    return 0;
}
