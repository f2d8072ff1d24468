// Timecode texts are typed by the user or read from files: any text must
// be read without reading past it. A count read from a well-formed text
// gives that text back; a lookup in a recording with timecode answers the
// frame whose digits the text names, or -1.
//
// The first byte chooses the rate, the pulldown and its phase; the rest is
// the text, as UTF-8.
#include "LtcFixtures.h"
#include "MTools/FrameCount.h"
#include "QMMultiMedia/_KelAudio/Common/GeneralFileInput.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <unistd.h>

namespace {

const int SampleRate = 48000;
const int Rate = 25;
const int Frames = 75;
// The timecode starts here and crosses an hour.
const int StartHours = 10, StartMinutes = 59, StartSeconds = 58, StartFrame = 10;

QByteArray le(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

qint64 key(int hours, int minutes, int seconds, int frames)
{
    return ((qint64(hours) * 100 + minutes) * 100 + seconds) * 100 + frames;
}

struct Recording
{
    QMMultiMedia::GeneralFileInput input;
    // The audio frame of each timecode the recording holds.
    QHash<qint64, qint64> frameOf;
};

// A mono 16-bit recording of three seconds of timecode after a short
// silence, opened once; every timecode it holds must be found.
Recording& recording()
{
    static Recording* made = [] {
        QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/fuzz_timecodeXXXXXX"));
        if (!mkdtemp(pattern.data()))
            std::abort();
        const QString folder = QFile::decodeName(pattern);
        QMMultiMedia::FileInput::setTempDir(folder);
        std::atexit([] { QDir(QMMultiMedia::FileInput::tempDir()).removeRecursively(); });

        QString bits;
        std::vector<LtcFixtures::Timecode> codes;
        for (int k = 0; k < Frames; ++k) {
            const int f = StartFrame + k;
            const int s = StartSeconds + f / Rate;
            LtcFixtures::Timecode tc;
            tc.frames = f % Rate;
            tc.seconds = s % 60;
            tc.minutes = (StartMinutes + s / 60) % 60;
            tc.hours = StartHours + (StartMinutes + s / 60) / 60;
            codes.push_back(tc);
            bits += LtcFixtures::ltcBits(tc);
        }
        const double samplesPerBit = double(SampleRate) / Rate / 80.0;
        const qint64 length = SampleRate / 10 + qint64(Frames + 5) * SampleRate / Rate;
        const std::vector<float> signal = LtcFixtures::biphaseMark(bits, SampleRate / 10, samplesPerBit, length, 0.5f);
        QByteArray samples;
        for (float v : signal)
            samples += le(quint32(qint16(std::lround(v * 32767.0f))), 2);
        const QByteArray wave = "RIFF" + le(quint32(36 + samples.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2)
                                + le(1, 2) + le(SampleRate, 4) + le(SampleRate * 2, 4) + le(2, 2) + le(16, 2)
                                + "data" + le(quint32(samples.size()), 4) + samples;
        const QString path = folder + QStringLiteral("/timecode.wav");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size())
            std::abort();
        file.close();

        auto* r = new Recording;
        if (!r->input.openFile(QFile::encodeName(path).constData()) || r->input.checkLtcChannel(-1) != 0)
            std::abort();
        for (const LtcFixtures::Timecode& tc : codes) {
            const qint64 at = r->input.frameOfTimecode(tc.hours, tc.minutes, tc.seconds, tc.frames);
            if (at < 0)
                std::abort();
            r->frameOf.insert(key(tc.hours, tc.minutes, tc.seconds, tc.frames), at);
        }
        return r;
    }();
    return *made;
}

// A field of the text as C's atoi reads it, within int.
int fieldOf(const QString& part)
{
    const long value = std::strtol(part.toLocal8Bit().constData(), nullptr, 10);
    return int(std::max<long>(std::numeric_limits<int>::min(), std::min<long>(std::numeric_limits<int>::max(), value)));
}

bool twoDigits(const QString& text, int at)
{
    return text.at(at).isDigit() && text.at(at).unicode() < 128 && text.at(at + 1).isDigit()
           && text.at(at + 1).unicode() < 128;
}

} // namespace

// Counts at unknown rates and pulldown values out of range are reported
// as debug lines, one per input: not what the run is looking for.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1));

    // Counts of 11-character texts at any rate, with and without pulldown.
    static const float rates[] = {23.98f, 24.0f, 25.0f, 29.97f, 30.0f, 0.0f, -25.0f, 0.5f, 1e30f,
                                  std::numeric_limits<float>::quiet_NaN()};
    const float fps = rates[(data[0] & 0x0F) % (sizeof rates / sizeof rates[0])];
    const bool pulldown = data[0] & 0x10;
    const int phase = (data[0] >> 5) - 1; // -1 to 6
    const FrameCount counter(0, fps);
    const qint64 count = counter.frameCountOfText(text, pulldown, phase);
    if (text.size() != 11 && count != FrameCount::Unknown)
        std::abort();
    // At a rate without dropped labels, a count read from a valid text
    // gives the same digits back.
    if (!pulldown && (fps == 24.0f || fps == 25.0f || fps == 30.0f) && text.size() == 11 && twoDigits(text, 0)
        && twoDigits(text, 3) && twoDigits(text, 6) && twoDigits(text, 9)) {
        const int h = text.midRef(0, 2).toInt(), m = text.midRef(3, 2).toInt(), s = text.midRef(6, 2).toInt(),
                  f = text.midRef(9, 2).toInt();
        if (h < 24 && m < 60 && s < 60 && f < int(fps)) {
            int hours, minutes, seconds, frames;
            FrameCount(count, fps).timecodeFromFrameCount(hours, minutes, seconds, frames);
            if (hours != h || minutes != m || seconds != s || frames != f)
                std::abort();
        }
    }

    // The lookup by text in the recording.
    Recording& r = recording();
    const qint64 found = r.input.frameOfTimecodeText(text);
    const QStringList parts = text.split(QLatin1Char(':'));
    qint64 expected = -1;
    if (parts.size() >= 4) {
        const int h = fieldOf(parts.at(0)), m = fieldOf(parts.at(1)), s = fieldOf(parts.at(2)),
                  f = fieldOf(parts.at(3));
        if (h >= 0 && h < 100 && m >= 0 && m < 100 && s >= 0 && s < 100 && f >= 0 && f < 100)
            expected = r.frameOf.value(key(h, m, s, f), -1);
    }
    if (found != expected)
        std::abort();
    return 0;
}
