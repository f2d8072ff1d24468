// The shared file input: opening checks, byte and frame access at the data
// end, sample conversion, peak queries with their cache, envelopes from the
// levl chunk, from envelope files in the per-user cache folder or from a
// scan, and the registry of inputs.
#include "DebugCapture.h"
#include "MTools/FrameCount.h"
#include "QMMultiMedia/_KelAudio/Common/FileInput.h"
#include "QMMultiMedia/_KelAudio/Common/ProductionParameters.h"
#include "QMMultiMedia/_KelAudio/Common/WaveInput.h"
#include "TestSupport.h"
#include "WaveFixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

using namespace QMMultiMedia;
using namespace WaveFixtures;

namespace {

// Counts what the input does: container parses, sample reads (a scan of the
// audio reads, loading an envelope does not) and channel reads (one per
// computed display peak).
class CountingInput : public WaveInput
{
public:
    int opens = 0;
    int reads = 0;
    int channelReads = 0;

    bool open(const char* path) override
    {
        ++opens;
        return WaveInput::open(path);
    }
    int read(float* destination, unsigned count) override
    {
        ++reads;
        return WaveInput::read(destination, count);
    }
    int readChannel(float* destination, int frames, int channel) override
    {
        ++channelReads;
        return WaveInput::readChannel(destination, frames, channel);
    }
};

QByteArray name(const QString& path)
{
    // Paths are turned into local 8-bit bytes because openFile takes a char pointer.
    return QFile::encodeName(path);
}

// 16-bit mono samples as data bytes.
QByteArray pcm16(const QVector<qint16>& values)
{
    QByteArray bytes;
    for (qint16 v : values)
        bytes += le16(quint16(v));
    return bytes;
}

// A file without levl chunk (so its envelope comes from a file or a scan)
// with a chunk after the data that must never be read as audio.
QByteArray plainWave(int channels, int bits, const QByteArray& data)
{
    // The 6 bytes of 0x7f after the data belong to a junk chunk; any read that strays past the
    // data end would bring them in as audio.
    return riff(fmtChunk(1, channels, 48000, bits) + chunk("data", data) + chunk("junk", QByteArray(6, '\x7f')));
}

QByteArray stereoRamp(int frames)
{
    QVector<qint16> values;
    for (int f = 0; f < frames; ++f) {
        // Left runs from -10000 to 9999 and right from -14999 to 15000. At frame 1, for example,
        // left is 37 - 10000 = -9963 and right is 15000 - 53 = 14947.
        values << qint16((f * 37) % 20000 - 10000) << qint16(-((f * 53) % 30000) + 15000);
    }
    return pcm16(values);
}

float sampleOf(const QByteArray& data, int frame, int channel, int channels)
{
    // The byte offset of an interleaved 16-bit sample: frame 650, channel 0 of stereo gives 2 *
    // 1300 = 2600.
    const int at = 2 * (frame * channels + channel);
    // Little-endian bytes are rebuilt into a signed value and divided by 32768, so 0x8000 gives
    // -1.0.
    return float(qint16(quint16(quint8(data[at])) | quint16(quint8(data[at + 1])) << 8)) / 32768.0f;
}

void setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

class TestFileInput : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void openChecks_data();
    void openChecks();
    void bytesStopAtDataEnd();
    void conversion_data();
    void conversion();
    void unsupportedBits();
    void frameAccess();
    void levlPeaks();
    void computedPeaksAreCached();
    void singleSamplePeaks();
    void envelopeNaming();
    void envelopeFileIsShared();
    void envelopeFileRescanned_data();
    void envelopeFileRescanned();
    void levlThatDoesNotFit_data();
    void levlThatDoesNotFit();
    void saveAndLoadEnvelope();
    void loadEnvelopeFailures_data();
    void loadEnvelopeFailures();
    void reopenForgetsTheFirstFile();
    void timecodeTexts();
    void registry();

private:
    QString path(const QString& file) const { return m_dir.filePath(file); }
    QTemporaryDir m_dir;
};

void TestFileInput::init()
{
    QVERIFY(m_dir.isValid());
    // The empty folder name is set before every test so each starts with the default per-user
    // cache folder, even after envelopeNaming has changed it.
    FileInput::setTempDir(QString());
}

void TestFileInput::openChecks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("skip");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<bool>("opened");

    // Columns: the file's size (0 means a valid WAV), whether the name check is skipped, whether
    // parsing was reached, and whether openFile succeeds. A 39-byte file is refused before
    // parsing, while 40 bytes reach the parser and fail there.
    QTest::newRow("39 bytes") << "short.wav" << 39 << false << false << false;
    QTest::newRow("40 bytes reach the parser") << "forty.wav" << 40 << false << true << false;
    // An upper-case ".WAV" is refused unless the check is skipped. ".bwf" and a name that merely
    // ends in "wav" without a dot pass, but ".aif" does not.
    QTest::newRow("upper-case ending") << "LOUD.WAV" << 0 << false << false << false;
    QTest::newRow("upper-case ending, check skipped") << "LOUD.WAV" << 0 << true << true << true;
    QTest::newRow("bwf") << "take.bwf" << 0 << false << true << true;
    QTest::newRow("ending without dot") << "mywav" << 0 << false << true << true;
    QTest::newRow("other ending") << "take.aif" << 0 << false << false << false;
}

void TestFileInput::openChecks()
{
    QFETCH(QString, file);
    QFETCH(int, size);
    QFETCH(bool, skip);
    QFETCH(bool, parsed);
    QFETCH(bool, opened);

    // Size 0 stands for a valid file.
    const QByteArray bytes = size > 0 ? QByteArray(size, 'x') : plainWave(1, 16, pcm16({1, 2, 3}));
    QVERIFY(writeFile(path(file), bytes));
    CountingInput input;
    QCOMPARE(input.openFile(name(path(file)).constData(), skip), opened);
    // opens counts parser calls, so it tells a refusal before parsing from a failure inside the
    // parser.
    QCOMPARE(input.opens, parsed ? 1 : 0);
    QCOMPARE(input.file() != nullptr, opened);
    if (opened)
        QCOMPARE(input.fileInfo()->url().toLocalFile(), QFileInfo(path(file)).absoluteFilePath());
}

void TestFileInput::bytesStopAtDataEnd()
{
    const QByteArray data("0123456789");
    QVERIFY(writeFile(path("ten.wav"), plainWave(1, 16, data)));
    WaveInput input;
    QVERIFY(input.openFile(name(path("ten.wav")).constData()));
    // Byte positions count from the first data byte, not from the start of the file.
    QCOMPARE(input.tellByte(), 0);

    char buffer[16];
    // Asked for 16 bytes, the read gives only the 10 data bytes, never the junk chunk after them.
    QCOMPARE(input.readBytes(buffer, 16), 10);
    QCOMPARE(QByteArray(buffer, 10), data);
    QCOMPARE(input.readBytes(buffer, 16), 0);
    QCOMPARE(input.rewind(), 0);
    QCOMPARE(input.tellByte(), 0);
    QCOMPARE(input.readBytes(buffer, 16), 10);

    // After seeking to byte 4, six of the ten data bytes remain.
    QCOMPARE(input.seekByte(4), 0);
    QCOMPARE(input.tellByte(), 4);
    QCOMPARE(input.readBytes(buffer, 16), 6);
    QCOMPARE(QByteArray(buffer, 6), data.mid(4));
    // Before the data lie the container's fields.
    QCOMPARE(input.seekByte(-2), -1);

    // Once closed, reads give 0 and positions give -1, and a second close still returns 0.
    QCOMPARE(input.close(), 0);
    QCOMPARE(input.readBytes(buffer, 16), 0);
    QCOMPARE(input.tellByte(), -1);
    QCOMPARE(input.seekByte(0), -1);
    QCOMPARE(input.position(), -1);
    QCOMPARE(input.close(), 0);
}

void TestFileInput::conversion_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<float>("expected");

    // Code 0 keeps what the WAV reader chose.
    QTest::newRow("24-bit 00 00 80") << 24 << 0 << QByteArray("\x00\x00\x80", 3) << -1.0f;
    // Read most significant first, the same bytes are 0x000080, which is 128 << 8 once
    // left-justified in 32 bits, so 32768 / 2^31 = 1/65536.
    QTest::newRow("24-bit most significant first") << 24 << int(Settings::FormatS24BE) << QByteArray("\x00\x00\x80", 3)
                                                   << float(0x80 * 256) / 2147483648.0f;
    QTest::newRow("32-bit 0x40000000") << 32 << 0 << QByteArray("\x00\x00\x00\x40", 4) << 0.5f;
    // With this code, the bytes 40 00 00 00 give 0x40000000, so 0.5, the same value as the
    // little-endian row above.
    QTest::newRow("32-bit big-endian") << 32 << int(Settings::FormatS16BE) << QByteArray("\x40\x00\x00\x00", 4)
                                       << 0.5f;
    QTest::newRow("16-bit 00 80") << 16 << 0 << QByteArray("\x00\x80", 2) << -1.0f;
    // As unsigned, 0x8000 is the midpoint and gives 0.0, while as signed it gives -1.0 in the row
    // above.
    QTest::newRow("16-bit unsigned 00 80") << 16 << int(Settings::FormatU16LE) << QByteArray("\x00\x80", 2) << 0.0f;
    QTest::newRow("8-bit unsigned 0x80") << 8 << 0 << QByteArray("\x80", 1) << 0.0f;
    QTest::newRow("8-bit unsigned 0x00") << 8 << 0 << QByteArray("\x00", 1) << -1.0f;
    // 0x40 as signed 8-bit is 64 / 128 = 0.5.
    QTest::newRow("8-bit signed 0x40") << 8 << int(Settings::FormatS8) << QByteArray("\x40", 1) << 0.5f;
}

void TestFileInput::conversion()
{
    QFETCH(int, bits);
    QFETCH(int, code);
    QFETCH(QByteArray, bytes);
    QFETCH(float, expected);

    QByteArray data = bytes;
    if (data.size() & 1)
        data += bytes; // two 8-bit or 24-bit samples keep the data even
    QVERIFY(writeFile(path("one.wav"), plainWave(1, bits, data)));
    WaveInput input;
    QVERIFY(input.openFile(name(path("one.wav")).constData()));
    if (code != 0)
        input.settings().setFormat(code);
    // 99 is outside the range any conversion yields, so an untouched value would show.
    float sample = 99.0f;
    QCOMPARE(input.read(&sample, 1), 1);
    QCOMPARE(sample, expected);
}

void TestFileInput::unsupportedBits()
{
    QVERIFY(writeFile(path("twelve.wav"), plainWave(1, 16, pcm16({100, 200}))));
    WaveInput input;
    QVERIFY(input.openFile(name(path("twelve.wav")).constData()));
    // The depth is changed only after opening, so the header itself is valid and only read meets
    // the 12.
    input.settings().setBitsPerSample(12);
    float samples[2] = {7.0f, 7.0f};
    StderrCapture capture;
    QCOMPARE(input.read(samples, 2), 0);
    QVERIFY2(capture.text().contains("FileInput::read() Error: 12 bits data format is not supported"),
             qPrintable(capture.text()));
    // The failed read leaves the destination as it was.
    QCOMPARE(samples[0], 7.0f);
}

void TestFileInput::frameAccess()
{
    const int frames = 700;
    const QByteArray data = stereoRamp(frames);
    QVERIFY(writeFile(path("ramp.wav"), plainWave(2, 16, data)));
    WaveInput input;
    QVERIFY(input.openFile(name(path("ramp.wav")).constData()));
    // 700 stereo frames count as 1400 samples.
    QCOMPARE(input.fileInfo()->numberOfSamples(), quint64(2 * frames));

    QVector<float> right(frames + 10, 5.0f);
    // Asked for 710 frames of channel 1, only the 700 that exist are read.
    QCOMPARE(input.readChannel(right.data(), frames + 10, 1), frames);
    for (int f = 0; f < frames; f += 97)
        QCOMPARE(right[f], sampleOf(data, f, 1, 2));
    // Channel 2 of a stereo file and channel -1 are both refused with -1.
    QCOMPARE(input.readChannel(right.data(), 1, 2), -1);
    QCOMPARE(input.readChannel(right.data(), 1, -1), -1);

    MTools::SharedHandle<AudioFloatBuffer> buffer(new AudioFloatBuffer(64, 2));
    // 64 frames of 2 channels are asked for, but only frames 650 to 699 remain, so 50 are read.
    // Index 99 is frame 699, channel 1, and index 100 is the first unfilled place.
    QCOMPARE(input.readBufferAt(buffer, 650), 50);
    QCOMPARE(buffer.get()->data()[0], sampleOf(data, 650, 0, 2));
    QCOMPARE(buffer.get()->data()[99], sampleOf(data, 699, 1, 2));
    QCOMPARE(buffer.get()->data()[100], 0.0f); // past the end: silence, not stale samples

    QCOMPARE(input.seekFrame(10), 0);
    // seekFrame moves to frame 10, so the buffer's index 1 is frame 10, channel 1.
    QCOMPARE(input.readBuffer(buffer), 64);
    QCOMPARE(buffer.get()->data()[1], sampleOf(data, 10, 1, 2));

    float frame[2];
    // Reading the last frame leaves the position at the end, so the next readFrames gets 0.
    QCOMPARE(input.readFramesAt(699, frame, 1, 2), 1);
    QCOMPARE(frame[0], sampleOf(data, 699, 0, 2));
    QCOMPARE(input.readFrames(frame, 1, 2), 0);

    MTools::SharedHandle<RawBuffer> raw(new RawBuffer(8));
    input.rewind();
    // readRaw gives undecoded data bytes: 8 bytes are the first two stereo frames.
    QCOMPARE(input.readRaw(raw), 8);
    QCOMPARE(QByteArray(raw.get()->data(), 8), data.left(8));
}

void TestFileInput::levlPeaks()
{
    const int frames = 3000;
    const QVector<float> samples = testSignal(frames, 2);
    QVERIFY(writeOurWave(path("levl.wav"), 2, 48000, 16, samples));
    CountingInput input;
    QVERIFY(input.openFile(name(path("levl.wav")).constData()));
    // Our writer stores a levl chunk, so the envelope is known right after opening.
    QVERIFY(!input.ebuEnvelope().isNull());

    // At scale 512 each display point spans two 256-frame levl blocks, and the stored value is
    // that of block 2p. For p = 1 that is frames 512 to 767.
    for (int p = 0; p < 6; ++p) {
        for (int c = 0; c < 2; ++c) {
            const PeakPair pair = *input.peakAt(p, c, 512.0f);
            // The block at 2p, as stored: 16-bit magnitudes.
            float maximum = 0.0f;
            float minimum = 0.0f;
            for (int f = 2 * p * 256; f < std::min(frames, (2 * p + 1) * 256); ++f) {
                maximum = std::max(maximum, samples[2 * f + c]);
                minimum = std::min(minimum, samples[2 * f + c]);
            }
            // Here first is the maximum and second the minimum. The tolerance of one 16-bit step
            // allows for the stored magnitudes.
            QVERIFY2(std::fabs(pair.first - maximum) <= 1.0f / 65535.0f, qPrintable(QString::number(p)));
            QVERIFY2(std::fabs(pair.second - minimum) <= 1.0f / 65535.0f, qPrintable(QString::number(p)));
            QCOMPARE(pair, input.peakVector().get()->safePeakAt(2 * p, c));
        }
    }
    // The envelope came from the file's own chunk.
    QCOMPARE(input.reads, 0);
    // An envelope taken from the levl chunk writes no envelope file.
    QVERIFY(!QFileInfo::exists(input.envelopePath()));
    // A point past the end and a channel the file lacks both give (0, 0).
    QCOMPARE(*input.peakAt(1000, 0, 512.0f), PeakPair(0.0f, 0.0f));
    QCOMPARE(*input.peakAt(1, 5, 256.0f), PeakPair(0.0f, 0.0f));
    // The stream is back at the first sample for the caller.
    QCOMPARE(input.tellByte(), 0);
}

void TestFileInput::computedPeaksAreCached()
{
    const int frames = 2000;
    const QVector<float> samples = testSignal(frames, 2);
    QVERIFY(writeOurWave(path("cache.wav"), 2, 48000, 24, samples));
    CountingInput input;
    QVERIFY(input.openFile(name(path("cache.wav")).constData()));
    // The envelope is built first so the baseline below counts only the reads made for display
    // peaks.
    input.buildEnvelope();
    const int before = input.channelReads;

    // At scale 100, point 3 costs one channel read; asking again for the same point and scale
    // costs none.
    const PeakPair first = *input.peakAt(3, 1, 100.0f);
    QCOMPARE(input.channelReads, before + 1);
    QCOMPARE(*input.peakAt(3, 1, 100.0f), first);
    QCOMPARE(input.channelReads, before + 1);

    // (minimum, maximum) of frames 300..399 of channel 1.
    float minimum = 0.0f;
    float maximum = 0.0f;
    for (int f = 300; f < 400; ++f) {
        minimum = std::min(minimum, samples[2 * f + 1]);
        maximum = std::max(maximum, samples[2 * f + 1]);
    }
    QVERIFY(std::fabs(first.first - minimum) < 1e-6f);
    QVERIFY(std::fabs(first.second - maximum) < 1e-6f);

    // Another scale empties the cache.
    input.peakAt(3, 1, 50.0f);
    QCOMPARE(input.channelReads, before + 2);
    QCOMPARE(*input.peakAt(3, 1, 100.0f), first);
    QCOMPARE(input.channelReads, before + 3);
}

void TestFileInput::singleSamplePeaks()
{
    const QByteArray data = stereoRamp(600);
    QVERIFY(writeFile(path("single.wav"), plainWave(2, 16, data)));
    WaveInput input;
    QVERIFY(input.openFile(name(path("single.wav")).constData()));
    // At scale 1 a point is one frame, and the pair is that sample with 0. At scale 0.5, point 100
    // maps to frame 50.
    QCOMPARE(*input.peakAt(123, 1, 1.0f), PeakPair(sampleOf(data, 123, 1, 2), 0.0f));
    QCOMPARE(*input.peakAt(100, 0, 0.5f), PeakPair(sampleOf(data, 50, 0, 2), 0.0f));
    // A point beyond the 600 frames and a negative point both give (0, 0).
    QCOMPARE(*input.peakAt(5000, 0, 1.0f), PeakPair(0.0f, 0.0f));
    QCOMPARE(*input.peakAt(-4, 0, 0.5f), PeakPair(0.0f, 0.0f));
    // A NaN scale gives the stored peak at that point.
    QCOMPARE(*input.peakAt(1, 0, std::nanf("")), input.peakVector().get()->safePeakAt(1, 0));
    // 600 frames at 100 frames per point give 6 points.
    QCOMPARE(input.displayPoints(100.0f), 6.0f);
}

void TestFileInput::envelopeNaming()
{
    WaveInput input;
    // Only the URL is set; no file is opened, so the name is derived from the path alone.
    input.fileInfo()->setUrl(QUrl::fromLocalFile("/music/take.1.wav"));
    FileInput::setTempDir("/tmp");
    // The name is the absolute path with '/' and '.' replaced by '_', plus ".bef", inside an
    // "Envelopes" folder under the temp folder.
    QCOMPARE(input.envelopePath(), QString("/tmp/Envelopes/_music_take_1_wav.bef"));
    QCOMPARE(FileInput::audioTempDir(), QString("/tmp/AudioTemp/"));
    FileInput::setTempDir(QString());
    // By default the folder is the user's own cache folder.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QCOMPARE(FileInput::tempDir(), cache);
    QVERIFY(input.envelopePath().startsWith(cache + "/Envelopes/"));
}

void TestFileInput::envelopeFileIsShared()
{
    const QByteArray data = stereoRamp(1000);
    QVERIFY(writeFile(path("shared.wav"), plainWave(2, 16, data)));
    CountingInput first;
    QVERIFY(first.openFile(name(path("shared.wav")).constData()));
    // The plain file has no levl chunk, so buildEnvelope must scan the audio.
    QVERIFY(first.ebuEnvelope().isNull());
    first.buildEnvelope();
    QVERIFY(first.reads > 0);
    QCOMPARE(first.tellByte(), 0);
    const PeakVector scanned = *first.peakVector().get();
    QCOMPARE(scanned.numberOfChannels(), 2);
    // 1000 frames make three full blocks and one partial block.
    QCOMPARE(scanned.numberOfPeaks(), 4); // 1000 frames in blocks of 256

    const QString envelope = first.envelopePath();
    QVERIFY(QFileInfo(envelope).isFile());
    const QString folder = QFileInfo(envelope).path();
    QCOMPARE(folder, FileInput::tempDir() + "/Envelopes");
    // The folder grants no permission bits at all to group or others.
    QCOMPARE(QFileInfo(folder).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther
                                                | QFileDevice::WriteGroup | QFileDevice::WriteOther
                                                | QFileDevice::ExeGroup | QFileDevice::ExeOther),
             QFileDevice::Permissions());
    QString expectedName = QFileInfo(path("shared.wav")).absoluteFilePath();
    // ':' is replaced as well.
    expectedName.replace('/', '_').replace('.', '_').replace(':', '_');
    QCOMPARE(QFileInfo(envelope).fileName(), expectedName + ".bef");

    CountingInput second;
    QVERIFY(second.openFile(name(path("shared.wav")).constData()));
    second.buildEnvelope();
    // The second input finds the file the first one wrote and reads no audio.
    QCOMPARE(second.reads, 0);
    const PeakVector loaded = *second.peakVector().get();
    QCOMPARE(loaded.numberOfChannels(), 2);
    QCOMPARE(loaded.numberOfPeaks(), 4);
    for (int c = 0; c < 2; ++c) {
        for (int p = 0; p < 4; ++p) {
            // Envelope files keep 8-bit magnitudes.
            QVERIFY(std::fabs(loaded.safePeakAt(p, c).first - scanned.safePeakAt(p, c).first) <= 1.0f / 255.0f);
            QVERIFY(std::fabs(loaded.safePeakAt(p, c).second - scanned.safePeakAt(p, c).second) <= 1.0f / 255.0f);
        }
    }
}

void TestFileInput::envelopeFileRescanned_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("older than the audio") << "stale";
    QTest::newRow("other channel count") << "channels";
    QTest::newRow("other block count") << "count";
    QTest::newRow("peak data cut") << "cut";
    QTest::newRow("unknown format") << "format";
    QTest::newRow("other block size") << "block";
    QTest::newRow("not an envelope") << "identifier";
}

void TestFileInput::envelopeFileRescanned()
{
    QFETCH(QString, damage);
    const QString audio = path("rescan-" + damage + ".wav");
    QVERIFY(writeFile(audio, plainWave(2, 16, stereoRamp(1000))));
    QString envelope;
    {
        WaveInput first;
        QVERIFY(first.openFile(name(audio).constData()));
        first.buildEnvelope();
        envelope = first.envelopePath();
    }
    QByteArray bytes = readFile(envelope);
    // A 128-byte header followed by 2 bytes per pair, for 2 channels and 4 blocks.
    QCOMPARE(bytes.size(), 128 + 2 * 2 * 4);
    // Each patch overwrites one little-endian 32-bit header field: format at 12, block size at 20,
    // channels at 24 and block count at 28.
    auto patch = [&bytes](int offset, quint32 value) { bytes.replace(offset, 4, le32(value)); };
    if (damage == "channels")
        patch(24, 1);
    else if (damage == "count")
        patch(28, 3);
    else if (damage == "cut")
        bytes.chop(3);
    else if (damage == "format")
        patch(12, 3);
    else if (damage == "block")
        patch(20, 128);
    else if (damage == "identifier")
        bytes.replace(0, 4, "LEVL");
    // Only the "stale" row keeps the bytes intact; it instead dates the file 60 s before the
    // audio. The other rows get the audio's own time, so only their damage can cause the rescan.
    if (damage != "stale")
        QVERIFY(writeFile(envelope, bytes));
    setModified(envelope, QFileInfo(audio).lastModified().addSecs(damage == "stale" ? -60 : 0));

    CountingInput second;
    QVERIFY(second.openFile(name(audio).constData()));
    second.buildEnvelope();
    // Every kind of damage leads to a fresh scan and to the full 2-channel, 4-block result.
    QVERIFY(second.reads > 0);
    QCOMPARE(second.peakVector().get()->numberOfChannels(), 2);
    QCOMPARE(second.peakVector().get()->numberOfPeaks(), 4);

    // The scan wrote a good file for the next input.
    CountingInput third;
    QVERIFY(third.openFile(name(audio).constData()));
    third.buildEnvelope();
    QCOMPARE(third.reads, 0);
    QCOMPARE(third.peakVector().get()->numberOfPeaks(), 4);
}

void TestFileInput::levlThatDoesNotFit_data()
{
    // Offsets count from the "levl" identifier. 0x7FFFFFFF must be refused rather than used as a
    // block count.
    QTest::addColumn<int>("offset"); // within the levl chunk; -1 cuts the file
    QTest::addColumn<quint32>("value");
    QTest::newRow("other channel count") << 24 << 1u;
    QTest::newRow("other block count") << 28 << 2u;
    QTest::newRow("huge block count") << 28 << 0x7FFFFFFFu;
    QTest::newRow("unknown format") << 12 << 3u;
    QTest::newRow("other block size") << 20 << 512u;
    QTest::newRow("peak data cut") << -1 << 0u;
}

void TestFileInput::levlThatDoesNotFit()
{
    QFETCH(int, offset);
    QFETCH(quint32, value);
    const int frames = 1000;
    const QString audio = path(QString("levl-%1-%2.wav").arg(offset).arg(value));
    QVERIFY(writeOurWave(audio, 2, 48000, 16, testSignal(frames, 2)));
    QByteArray bytes = readFile(audio);
    const int levl = bytes.indexOf("levl");
    QVERIFY(levl > 0);
    if (offset < 0)
        bytes.chop(5);
    else
        bytes.replace(levl + offset, 4, le32(value));
    QVERIFY(writeFile(audio, bytes));

    CountingInput input;
    QVERIFY(input.openFile(name(audio).constData()));
    input.buildEnvelope();
    // Any chunk that does not fit the audio leads to a scan with the normal result, and the stream
    // is left at the first sample.
    QVERIFY(input.reads > 0);
    QCOMPARE(input.peakVector().get()->numberOfChannels(), 2);
    QCOMPARE(input.peakVector().get()->numberOfPeaks(), 4);
    QCOMPARE(input.tellByte(), 0);
}

void TestFileInput::saveAndLoadEnvelope()
{
    QVERIFY(writeFile(path("save.wav"), plainWave(2, 16, stereoRamp(600))));
    WaveInput input;
    QVERIFY(input.openFile(name(path("save.wav")).constData()));
    const QString saved = path("saved.bef");
    // Format 2 is written; format 3 is refused with -1 and no file is created.
    QCOMPARE(input.saveEnvelope(name(saved).constData(), 2), 0);
    QCOMPARE(input.saveEnvelope(name(path("three.bef")).constData(), 3), -1);
    QVERIFY(!QFileInfo::exists(path("three.bef")));
    const PeakVector scanned = *input.peakVector().get();

    WaveInput other;
    other.loadEnvelope(name(saved).constData());
    QVERIFY(!other.ebuEnvelope().isNull());
    QCOMPARE(other.ebuEnvelope().get()->format(), 2);
    QCOMPARE(other.ebuEnvelope().get()->peakChannels(), 2);
    // 600 frames make 3 blocks of 256.
    QCOMPARE(other.ebuEnvelope().get()->numPeakFrames(), 3);
    const PeakVector loaded = *other.peakVector().get();
    QCOMPARE(loaded.numberOfPeaks(), 3);
    for (int c = 0; c < 2; ++c) {
        for (int p = 0; p < 3; ++p) {
            // Format 2 keeps the peaks within one 16-bit step of the scan, finer than the 8-bit
            // envelope files built automatically.
            QVERIFY(std::fabs(loaded.safePeakAt(p, c).first - scanned.safePeakAt(p, c).first) <= 1.0f / 65535.0f);
            QVERIFY(std::fabs(loaded.safePeakAt(p, c).second - scanned.safePeakAt(p, c).second)
                    <= 1.0f / 65535.0f);
        }
    }
}

void TestFileInput::loadEnvelopeFailures_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no file at all
    QTest::addColumn<QString>("message");
    // The debug column picks where the message must appear: the debug log when true, stderr when
    // false.
    QTest::addColumn<bool>("debug");

    QTest::newRow("missing file") << QByteArray() << "EBUEnvelope:load: file open error" << false;
    QTest::newRow("other identifier") << QByteArray("RIFF\x04\0\0\0WAVE", 12) << "It is not a valid EBUEnvelope file"
                                      << true;
    // The header is "levl", size 120, a zero field and format 3, padded with zeros to 128 bytes.
    QByteArray formatThree = QByteArray("levl") + le32(120) + le32(0) + le32(3) + QByteArray(112, '\0');
    QTest::newRow("unknown format") << formatThree
                                    << "FileInput::buildPeakVector() Error: Unknown EBU Envelope format" << false;
}

void TestFileInput::loadEnvelopeFailures()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    QFETCH(bool, debug);

    const QString file = path("broken.bef");
    QFile::remove(file);
    if (!contents.isEmpty())
        QVERIFY(writeFile(file, contents));
    WaveInput input;
    // A pair is put in place before loading, to show that a failed load keeps it.
    input.peakVector().get()->append(0.5f, -0.5f, 0);
    DebugCapture log;
    StderrCapture errors;
    input.loadEnvelope(name(file).constData());
    const QString text = debug ? log.text().join('\n') : errors.text();
    QVERIFY2(text.contains(message), qPrintable(text));
    // The envelope object exists even after a failed load.
    QVERIFY(!input.ebuEnvelope().isNull());
    QCOMPARE(input.peakVector().get()->numberOfPeaks(), 1);
    QCOMPARE(input.peakVector().get()->safePeakAt(0, 0), PeakPair(0.5f, -0.5f));
}

void TestFileInput::reopenForgetsTheFirstFile()
{
    QVERIFY(writeOurWave(path("first.wav"), 2, 48000, 16, testSignal(3000, 2), QString(), true));
    QVERIFY(writeFile(path("second.wav"), plainWave(1, 16, pcm16({1000, -1000, 2000}))));
    WaveInput input;
    QVERIFY(input.openFile(name(path("first.wav")).constData()));
    QVERIFY(!input.ebuInfo().isNull());
    input.peakAt(0, 0, 256.0f);
    // 3000 frames at 256 per block give 12 peaks.
    QCOMPARE(input.peakVector().get()->numberOfPeaks(), 12);

    QVERIFY(input.openFile(name(path("second.wav")).constData()));
    // Reopening drops the first file's bext record and envelope, and the peaks are rebuilt for the
    // mono file: maximum 2000, minimum -1000, over 32768.
    QVERIFY(input.ebuInfo().isNull());
    QVERIFY(input.ebuEnvelope().isNull());
    const PeakPair pair = *input.peakAt(0, 0, 256.0f);
    QCOMPARE(input.peakVector().get()->numberOfChannels(), 1);
    QCOMPARE(pair, PeakPair(2000.0f / 32768.0f, -1000.0f / 32768.0f));
}

void TestFileInput::timecodeTexts()
{
    // A time reference of 48000 * 20 samples puts the start at 20 s.
    MTools::SharedHandle<EBUInfo> record(new EBUInfo(48000 * 20, 0, 25.0f));
    {
        WaveOutput out(name(path("tc.wav")).constData(), Settings(48000, 2, 1, 16), QString(), record, false);
        // One second of stereo silence, so the duration is 1 s and the end is 21 s.
        const QVector<float> second(2 * 48000);
        out.write(second.constData(), unsigned(second.size()));
        QVERIFY(out.close());
    }
    WaveInput input;
    QVERIFY(input.openFile(name(path("tc.wav")).constData()));
    // Read back, the record knows no rate of its own: the production's counts.
    const float fps = ProductionParameters::currentFps();
    QCOMPARE(input.frameRate(), -1.0f);
    QCOMPARE(input.durationTimecode(), FrameCount(qint64(fps), fps).timecodeText());
    QCOMPARE(input.startTimecode(), FrameCount(qint64(20 * fps), fps).timecodeText());
    QCOMPARE(input.endTimecode(), FrameCount(qint64(21 * fps), fps).timecodeText());
    // Position 96000 at 48000 Hz is 2 s into the file, or 22 s once the 20 s start is added.
    QCOMPARE(input.timecodeAt(96000), FrameCount(qint64(2 * fps), fps).timecodeText());
    QCOMPARE(input.absoluteTimecodeAt(96000), FrameCount(qint64(22 * fps), fps).timecodeText());
    QVERIFY(input.scene().isEmpty());
    QVERIFY(input.take().isEmpty());

    DebugCapture log;
    input.print();
    const QStringList lines = log.text();
    QCOMPARE(lines.first(), QString("========== Input Info Begin ========="));
    QVERIFY(lines.contains("START=" + input.startTimecode()));
    QVERIFY(lines.contains("DURATION=" + input.durationTimecode()));
    QCOMPARE(lines.last(), QString("========== Input Info End ========="));
}

void TestFileInput::registry()
{
    // The count is taken first, because inputs made elsewhere may still be registered.
    const int before = FileInput::openInputs().size();
    auto* first = new WaveInput;
    auto* second = new WaveInput;
    // Construction appends each input in order, and destruction removes exactly that one.
    QCOMPARE(FileInput::openInputs().size(), before + 2);
    QCOMPARE(FileInput::openInputs().at(before), static_cast<FileInput*>(first));
    delete first;
    QCOMPARE(FileInput::openInputs().size(), before + 1);
    QVERIFY(!FileInput::openInputs().contains(first));
    QCOMPARE(FileInput::openInputs().last(), static_cast<FileInput*>(second));
    delete second;
    QCOMPARE(FileInput::openInputs().size(), before);
}

TV_TEST_MAIN_CORE(TestFileInput)
#include "tst_fileinput.moc"
