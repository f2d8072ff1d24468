// WAV writing and reading speed against libsndfile's float interface: a
// 10-minute stereo 48 kHz file at 16 and 24 bits, written and read back in
// blocks; then the time the envelope scan takes on a 1-hour stereo file.
// Megabytes are those of the audio data. Target: every ratio within 2x.
#include "MTools/SharedHandle.h"
#include "QMMultiMedia/_KelAudio/Common/GeneralFileInput.h"
#include "QMMultiMedia/_KelAudio/Output/WaveOutput.h"

#include <sndfile.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const int SampleRate = 48000;
const int Channels = 2;
// Frames per write or read call; every block buffer holds BlockFrames * Channels floats, so 131072
// values for stereo.
const int BlockFrames = 65536;

// The time comes from the steady clock, so changes to the wall clock during a run cannot distort
// it.
double secondsOf(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One block of a two-tone signal below full scale, reused for every block.
std::vector<float> signalBlock()
{
    // The block is interleaved: even indexes carry the left channel, a 440 Hz tone at 0.6, and odd
    // indexes carry the right channel, a 1000 Hz tone at 0.5.
    std::vector<float> block(size_t(BlockFrames) * Channels);
    for (int f = 0; f < BlockFrames; ++f) {
        block[size_t(f) * 2] = 0.6f * float(std::sin(2.0 * M_PI * 440.0 * f / SampleRate));
        block[size_t(f) * 2 + 1] = 0.5f * float(std::sin(2.0 * M_PI * 1000.0 * f / SampleRate));
    }
    return block;
}

qint64 framesOf(double seconds)
{
    // The result is truncated to whole frames, so 600 s gives 28,800,000 frames and 3600 s gives
    // 172,800,000.
    return qint64(seconds * SampleRate);
}

void writeOurs(const QString& path, int bits, qint64 frames, const std::vector<float>& block)
{
    QMMultiMedia::WaveOutput output(QFile::encodeName(path).constData(),
                                    QMMultiMedia::Settings(SampleRate, Channels, QMMultiMedia::Settings::FormatS16LE, bits),
                                    QString(), MTools::SharedHandle<QMMultiMedia::EBUInfo>(), false);
    // The last block is shortened: 28,800,000 frames make 439 full blocks and a final one of
    // 29,696 frames. write takes a count of interleaved samples, which is why n is multiplied by
    // Channels, whereas sf_writef_float takes frames.
    for (qint64 done = 0; done < frames; done += BlockFrames) {
        const qint64 n = std::min<qint64>(BlockFrames, frames - done);
        output.write(block.data(), unsigned(n * Channels));
    }
    output.close();
}

void writeSndfile(const QString& path, int bits, qint64 frames, const std::vector<float>& block)
{
    SF_INFO info;
    std::memset(&info, 0, sizeof info);
    info.samplerate = SampleRate;
    info.channels = Channels;
    // Any bit depth other than 24 is written as 16-bit PCM.
    info.format = SF_FORMAT_WAV | (bits == 24 ? SF_FORMAT_PCM_24 : SF_FORMAT_PCM_16);
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    // When creation fails, the timed write only measures the attempt. The later read then returns
    // -1, and main reports that as a frame mismatch.
    if (!file) {
        std::fprintf(stderr, "libsndfile cannot create %s\n", qPrintable(path));
        return;
    }
    for (qint64 done = 0; done < frames; done += BlockFrames) {
        const qint64 n = std::min<qint64>(BlockFrames, frames - done);
        sf_writef_float(file, block.data(), n);
    }
    sf_close(file);
}

// Returns the frames read, to check both readers saw the whole file.
qint64 readOurs(const QString& path)
{
    QMMultiMedia::GeneralFileInput input;
    if (!input.openFile(QFile::encodeName(path).constData(), false))
        return -1;
    std::vector<float> block(size_t(BlockFrames) * Channels);
    qint64 samples = 0;
    int got;
    // read returns interleaved samples, not frames, so the sum is divided by Channels at the end.
    // A file that fails to open gives -1.
    while ((got = input.read(block.data(), unsigned(block.size()))) > 0)
        samples += got;
    return samples / Channels;
}

qint64 readSndfile(const QString& path)
{
    SF_INFO info;
    std::memset(&info, 0, sizeof info);
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return -1;
    // The buffer is sized by the channel count the file itself reports, so a request for
    // BlockFrames frames always fits.
    std::vector<float> block(size_t(BlockFrames) * size_t(info.channels));
    qint64 frames = 0;
    sf_count_t got;
    while ((got = sf_readf_float(file, block.data(), BlockFrames)) > 0)
        frames += got;
    sf_close(file);
    return frames;
}

void line(const char* what, int bits, double megabytes, double ours, double theirs)
{
    // MB/s is megabytes divided by seconds. The ratio is our time over libsndfile's, so 2.0 s
    // against 1.0 s prints 2.00, meaning ours is twice as slow.
    std::printf("%-6s %2d bit: ours %8.1f MB/s   libsndfile %8.1f MB/s   ratio %.2f\n", what, bits, megabytes / ours,
                megabytes / theirs, ours / theirs);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const std::vector<float> block = signalBlock();
    const qint64 frames = framesOf(600.0);
    std::printf("10-minute stereo 48 kHz file, %lld frames (ratio = our time / libsndfile's)\n", frames);

    for (int bits : {16, 24}) {
        // bits / 8 is integer division, giving 2 or 3 bytes. That makes 115.2 MB of audio at 16
        // bits and 172.8 MB at 24 bits.
        const double megabytes = double(frames) * Channels * (bits / 8) / 1.0e6;
        const QString ours = dir.filePath(QStringLiteral("ours%1.wav").arg(bits));
        const QString theirs = dir.filePath(QStringLiteral("theirs%1.wav").arg(bits));
        // Each side twice, taking the better run: the first write of a
        // run also pays for the page cache the later ones reuse.
        double ourWrite = 1e9, theirWrite = 1e9, ourRead = 1e9, theirRead = 1e9;
        // Both counts come from the last round's reads, and each reader reads back the file its
        // own writer has just made.
        qint64 ourFrames = 0, theirFrames = 0;
        for (int round = 0; round < 2; ++round) {
            ourWrite = std::min(ourWrite, secondsOf([&] { writeOurs(ours, bits, frames, block); }));
            theirWrite = std::min(theirWrite, secondsOf([&] { writeSndfile(theirs, bits, frames, block); }));
            ourRead = std::min(ourRead, secondsOf([&] { ourFrames = readOurs(ours); }));
            theirRead = std::min(theirRead, secondsOf([&] { theirFrames = readSndfile(theirs); }));
        }
        line("write", bits, megabytes, ourWrite, theirWrite);
        line("read", bits, megabytes, ourRead, theirRead);
        if (ourFrames != frames || theirFrames != frames)
            std::printf("  frames read: ours %lld, libsndfile %lld, expected %lld\n", ourFrames, theirFrames, frames);
        // Removing both files before the next depth keeps only one pair in the temporary folder at
        // a time.
        QFile::remove(ours);
        QFile::remove(theirs);
    }

    // The scan: a file without a levl chunk, and no envelope file yet.
    const QString hour = dir.filePath(QStringLiteral("hour.wav"));
    // This file is written with libsndfile and not timed; only the scan below is measured.
    writeSndfile(hour, 16, framesOf(3600.0), block);
    // The cache folder lies inside the fresh temporary directory, which matches the comment above
    // that no envelope file exists yet.
    QMMultiMedia::FileInput::setTempDir(dir.filePath(QStringLiteral("cache")));
    QMMultiMedia::GeneralFileInput input;
    if (!input.openFile(QFile::encodeName(hour).constData(), false)) {
        std::printf("cannot open the 1-hour file\n");
        return 1;
    }
    // Opening the file is left outside the timing, so only buildEnvelope is measured.
    const double scan = secondsOf([&] { input.buildEnvelope(); });
    // The peak count is printed to show the scan produced an envelope; peakVector() is
    // dereferenced without a check.
    std::printf("envelope scan of a 1-hour stereo 16-bit file: %.2f s (%d peak pairs per channel)\n", scan,
                input.peakVector().get()->numberOfPeaks());
    return 0;
}
