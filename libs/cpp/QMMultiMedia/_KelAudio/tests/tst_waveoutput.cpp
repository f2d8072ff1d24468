// The WAV writer: header layout, comment and bext chunks, padding, peaks,
// the levl chunk, patched sizes and the settings it refuses.
#include "ChunkBytes.h"
#include "MTools/FrameCount.h"
#include "QMMultiMedia/_KelAudio/Output/WaveOutput.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using namespace QMMultiMedia;

namespace {

using ChunkBytes::le;

// Returns an empty array when the file cannot be opened.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The offset of a chunk's identifier, -1 when the file has none.
int chunkAt(const QByteArray& bytes, const char* id)
{
    // Offset 12 skips the RIFF id, the RIFF size and the form type.
    int offset = 12;
    while (offset + 8 <= bytes.size()) {
        if (bytes.mid(offset, 4) == id)
            return offset;
        // Skip the 8-byte header and the body, then round up to even for the pad byte: a 5-byte
        // chunk at 12 moves to 25, then 26.
        offset += 8 + int(le(bytes, offset + 4, 4));
        offset += offset & 1;
    }
    return -1;
}

using Handle = MTools::SharedHandle<EBUInfo>;

} // namespace

class TestWaveOutput : public QObject
{
    Q_OBJECT
private slots:
    // init runs before every test function.
    void init() { QVERIFY(m_dir.isValid()); }
    void plainHeader();
    void comments_data();
    void comments();
    void oddDataIsPadded();
    void peaksAndLevl_data();
    void peaksAndLevl();
    void peaksAcrossWrites_data();
    void peaksAcrossWrites();
    void samples_data();
    void samples();
    void bext();
    void refusals();
    void timecodes();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// A 48000 Hz stereo 16-bit file without comment or bext gives the plain 44-byte header, followed
// by a levl chunk after close.
void TestWaveOutput::plainHeader()
{
    const QString file = path("plain.wav");
    {
        WaveOutput out(QFile::encodeName(file).constData(), Settings(48000, 2, 1, 16), QString(), Handle(), false);
        QVERIFY(out.isOpen());
        QCOMPARE(out.className(), "WaveOutput");
        QCOMPARE(out.fileInfo().url().toLocalFile(), file);
        // dataOffset is 40, the data size field, so samples start at 44; while open, fileSize
        // counts the 44 header bytes minus the 8 of the RIFF header.
        QCOMPARE(out.fileInfo().dataOffset() + 4, quint64(44));
        QCOMPARE(out.fileInfo().fileSize(), quint64(36));
    }
    const QByteArray bytes = contents(file);
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    QCOMPARE(bytes.mid(8, 4), QByteArray("WAVE"));
    QCOMPARE(bytes.mid(12, 8), QByteArray("fmt \x10\0\0\0", 8));
    QCOMPARE(le(bytes, 20, 2), 1u);
    QCOMPARE(le(bytes, 22, 2), 2u);
    QCOMPARE(le(bytes, 24, 4), 48000u);
    // Byte rate 48000 × 2 channels × 2 bytes = 192000; block align 2 × 2 = 4.
    QCOMPARE(le(bytes, 28, 4), 192000u);
    QCOMPARE(le(bytes, 32, 2), 4u);
    QCOMPARE(le(bytes, 34, 2), 16u);
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
    QCOMPARE(le(bytes, 40, 4), 0u);
    // The RIFF size is patched at close to cover everything after it, levl chunk included.
    QCOMPARE(le(bytes, 4, 4), quint32(bytes.size() - 8));
    QCOMPARE(bytes.mid(44, 4), QByteArray("levl"));
}

void TestWaveOutput::comments_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QByteArray>("list");
    // ICMT holds "abcd" plus NUL, 5 bytes, then a pad byte; LIST size is 4 (INFO) + 8 + 5 + 1 =
    // 18. With "abcde" the body is 6 bytes and needs no pad, so the size is again 18.
    QTest::newRow("4 characters, padded") << "abcd" << QByteArray("LIST\x12\0\0\0INFOICMT\x05\0\0\0abcd\0\0", 26);
    QTest::newRow("5 characters") << "abcde" << QByteArray("LIST\x12\0\0\0INFOICMT\x06\0\0\0abcde\0", 26);
    QTest::newRow("none") << "" << QByteArray("fmt ");
    // The euro sign has no Latin-1 form and is written as '?'; 7 bytes plus NUL give an 8-byte
    // ICMT and a LIST size of 4 + 8 + 8 = 20.
    QTest::newRow("outside Latin-1, sized from 7 bytes")
        << QString::fromUtf8("Grüße €") << QByteArray("LIST\x14\0\0\0INFOICMT\x08\0\0\0Gr\xfc\xdf" "e ?\0", 28);
}

void TestWaveOutput::comments()
{
    QFETCH(QString, comment);
    QFETCH(QByteArray, list);
    const QString file = path("comment.wav");
    {
        WaveOutput out(QFile::encodeName(file).constData(), Settings(8000, 1, 1, 16), comment, Handle(), false);
    }
    const QByteArray bytes = contents(file);
    QCOMPARE(bytes.mid(12, list.size()), list);
    // fmt follows the LIST directly, 26 or 28 bytes after offset 12, or sits at 12 when there is
    // no comment.
    QCOMPARE(chunkAt(bytes, "fmt "), 12 + (comment.isEmpty() ? 0 : list.size()));
    QCOMPARE(le(bytes, 4, 4), quint32(bytes.size() - 8));
}

// Three 8-bit mono samples leave the data body odd; close succeeds only once, and writes after it
// are refused.
void TestWaveOutput::oddDataIsPadded()
{
    const QString file = path("odd.wav");
    {
        WaveOutput out(QFile::encodeName(file).constData(), Settings(8000, 1, 1, 8), QString(), Handle(), false);
        QVERIFY(out.writeBytes("\x01\x02\x03", 3));
        QCOMPARE(out.samplesWritten(), quint64(3));
        QVERIFY(out.close());
        QVERIFY(!out.close());
        QVERIFY(!out.writeBytes("x", 1));
    }
    const QByteArray bytes = contents(file);
    // The size field holds 3, not the padded 4; the zero pad byte sits at 47 and levl starts at
    // 48.
    QCOMPARE(le(bytes, 40, 4), 3u);
    QCOMPARE(bytes.mid(44, 4), QByteArray("\x01\x02\x03\0", 4));
    QCOMPARE(bytes.mid(48, 4), QByteArray("levl"));
    QCOMPARE(le(bytes, 4, 4), quint32(bytes.size() - 8));
}

void TestWaveOutput::peaksAndLevl_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<PeakPair>>("pairs");
    // Sample i of the ramp is (i % 256) / 512, the last one of 300 is -1.5.
    QTest::newRow("300") << 300 << QVector<PeakPair>{{255.0f / 512, 0.0f}, {42.0f / 512, -1.5f}};
    // Exactly one block of 256 samples still leaves a second, empty pair after it.
    QTest::newRow("256") << 256 << QVector<PeakPair>{{255.0f / 512, 0.0f}, {0.0f, 0.0f}};
}

void TestWaveOutput::peaksAndLevl()
{
    QFETCH(int, count);
    QFETCH(QVector<PeakPair>, pairs);
    QVector<float> samples(count);
    for (int i = 0; i < count; ++i)
        samples[i] = float(i % 256) / 512;
    if (count == 300)
        samples[299] = -1.5f;
    const QString file = path("peaks.wav");
    WaveOutput out(QFile::encodeName(file).constData(), Settings(48000, 1, 1, 16), QString(), Handle(), false);
    QCOMPARE(out.write(samples.constData(), unsigned(count)), 0);
    QVERIFY(out.close());
    QCOMPARE(out.peaks().channel(0), pairs);

    const QByteArray bytes = contents(file);
    // levl follows the data at 44 + 2 bytes per 16-bit sample: 644 for 300 samples, with no pad
    // since the size is even.
    const int levl = 44 + 2 * count;
    QCOMPARE(bytes.mid(levl, 4), QByteArray("levl"));
    // 120 header bytes plus 2 pairs × 2 values × 2 bytes.
    QCOMPARE(le(bytes, levl + 4, 4), quint32(120 + 2 * 2 * 2));
    QCOMPARE(le(bytes, levl + 28, 4), 2u);
    // The position of the largest magnitude: sample 299 (-1.5) in the 300 row, else sample 255
    // (255/512).
    QCOMPARE(le(bytes, levl + 32, 4), count == 300 ? 299u : 255u);
    // Peaks start at levl + 128; the first maximum is scaled by 65535: 255/512 × 65535 = 32640.8,
    // truncated to 32640.
    QCOMPARE(le(bytes, levl + 128, 2), quint32(255.0 / 512 * 65535));
    // The second pair's minimum -1.5 is stored as its magnitude, clipped to 65535; the empty
    // pair's minimum stays 0.
    QCOMPARE(le(bytes, levl + 134, 2), count == 300 ? 65535u : 0u);
    // levl is the last chunk: its 8-byte header and 128-byte body end the file.
    QCOMPARE(bytes.size(), levl + 8 + 128);
    QCOMPARE(le(bytes, 4, 4), quint32(bytes.size() - 8));
}

void TestWaveOutput::peaksAcrossWrites_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("framesPerWrite");

    // 111 frames per write split blocks at unaligned points, and 700 = 2 × 256 + 188 leaves a
    // partial last block; 768 is exactly 3 blocks.
    QTest::newRow("stereo, writes across blocks") << 2 << 700 << 111;
    QTest::newRow("stereo, one frame per write") << 2 << 600 << 1;
    QTest::newRow("3 channels, whole blocks") << 3 << 768 << 256;
    QTest::newRow("mono, one write") << 1 << 1000 << 1000;
}

// Block pairs (maximum, minimum, both from 0) and the position of the
// largest magnitude (the last sample to beat every earlier one, channel by
// channel), whatever the writes the samples come in.
void TestWaveOutput::peaksAcrossWrites()
{
    QFETCH(int, channels);
    QFETCH(int, frames);
    QFETCH(int, framesPerWrite);

    QVector<float> samples(frames * channels);
    quint32 state = 99;
    for (float& x : samples) {
        // A fixed linear congruential sequence gives repeatable noise within ±0.7.
        state = state * 1664525u + 1013904223u;
        x = float(qint32(state)) / 2147483648.0f * 0.7f;
    }
    // Every comparison with NaN is false, so this sample changes no maximum, minimum or record in
    // the expected model.
    samples[5 * channels] = std::nanf("");
    samples[(frames / 2) * channels + channels - 1] = -0.95f; // the record, late in the last channel
    // 0.9 in channel 0 is found first, but -0.95 in the last channel beats it; ties never move the
    // record, since the test is strict.
    samples[(frames / 3) * channels] = 0.9f;

    QVector<QVector<PeakPair>> pairs(channels);
    float record = 0.0f;
    int recordFrame = 0;
    for (int c = 0; c < channels; ++c) {
        float high = 0.0f, low = 0.0f;
        for (int f = 0; f < frames; ++f) {
            const float x = samples[f * channels + c];
            if (x > high)
                high = x;
            if (x < low)
                low = x;
            if (std::fabs(x) > record) {
                record = std::fabs(x);
                recordFrame = f;
            }
            // Every 256 frames a pair closes and both bounds restart at 0, so a block's maximum is
            // never below 0 nor its minimum above 0.
            if ((f + 1) % 256 == 0) {
                pairs[c].append(PeakPair(high, low));
                high = low = 0.0f;
            }
        }
        // One more pair is always appended, empty when the frames end on a block boundary.
        pairs[c].append(PeakPair(high, low));
    }

    WaveOutput out(QFile::encodeName(path("across.wav")).constData(), Settings(48000, channels, 1, 16), QString(),
                   Handle(), false);
    for (int f = 0; f < frames; f += framesPerWrite) {
        // The last write is shorter: 700 frames at 111 give six writes of 111 and one of 34.
        const int n = std::min(framesPerWrite, frames - f);
        out.write(samples.constData() + f * channels, unsigned(n * channels));
    }
    QVERIFY(out.close());
    for (int c = 0; c < channels; ++c)
        QCOMPARE(out.peaks().channel(c), pairs[c]);
    QCOMPARE(out.envelope().get()->posPeakOfPeaks(), recordFrame);
    QCOMPARE(recordFrame, frames / 2);
}

void TestWaveOutput::samples_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QByteArray>("expected");
    // Inputs are 0.5, 1.0 and -0.5; 8-bit is unsigned around 128 (c0, ff, 40), wider sizes are
    // signed little-endian, and 1.0 clips to the largest positive value.
    QTest::newRow("8") << 8 << QByteArray::fromHex("c0ff40");
    QTest::newRow("16") << 16 << QByteArray::fromHex("0040ff7f00c0");
    QTest::newRow("24") << 24 << QByteArray::fromHex("000040ffff7f0000c0");
    QTest::newRow("32") << 32 << QByteArray::fromHex("00000040ffffff7f000000c0");
}

void TestWaveOutput::samples()
{
    QFETCH(int, bits);
    QFETCH(QByteArray, expected);
    const QString file = path("samples.wav");
    {
        WaveOutput out(QFile::encodeName(file).constData(), Settings(48000, 1, 1, bits), QString(), Handle(), false);
        const float samples[] = {0.5f, 1.0f, -0.5f};
        out.write(samples, 3);
    }
    const QByteArray bytes = contents(file);
    QCOMPARE(le(bytes, 34, 2), quint32(bits));
    QCOMPARE(le(bytes, 40, 4), quint32(expected.size()));
    QCOMPARE(bytes.mid(44, expected.size()).toHex(), expected.toHex());
}

void TestWaveOutput::bext()
{
    const QString plain = path("default bext.wav");
    {
        WaveOutput out(QFile::encodeName(plain).constData(), Settings(48000, 2, 1, 16), QString(),
                       Handle(new EBUInfo), false);
        QVERIFY(!out.ebuInfo().isNull());
    }
    QByteArray bytes = contents(plain);
    QCOMPARE(bytes.mid(12, 4), QByteArray("bext"));
    // The default record's body is 602 bytes, so fmt starts at 12 + 8 + 602 = 622.
    QCOMPARE(le(bytes, 16, 4), 602u);
    QCOMPARE(bytes.mid(12 + 610, 4), QByteArray("fmt "));

    // Eight bits mono: the coding history has 31 characters, the body is odd.
    const QString odd = path("my take.wav");
    {
        // A null handle with the flag set makes the writer build its own record from the settings
        // and the file name.
        WaveOutput out(QFile::encodeName(odd).constData(), Settings(44100, 1, 1, 8), "note", Handle(), true);
        const EBUInfo* record = out.ebuInfo().get();
        QCOMPARE(record->codingHistory(), QString("A=PCM,F=44100,W=8,M=mono,T=\r\n"));
        QVERIFY(record->description().contains("sFILENAME=my_take.wav"));
        QCOMPARE(record->size() % 2, 1);
    }
    bytes = contents(odd);
    const int size = int(le(bytes, 16, 4));
    // An odd body of 631 bytes: the pad byte sits at 651 and the LIST at 652.
    QCOMPARE(size, 602 + 29);
    QCOMPARE(bytes.at(20 + size), '\0');
    QCOMPARE(bytes.mid(20 + size + 1, 4), QByteArray("LIST"));
    // The LIST for "note" takes 26 bytes and the fmt chunk 24.
    QCOMPARE(chunkAt(bytes, "data"), 20 + size + 1 + 26 + 24);
    QCOMPARE(le(bytes, 4, 4), quint32(bytes.size() - 8));
}

void TestWaveOutput::refusals()
{
    // Sample sizes without an integer PCM form: no file at all.
    const QString twenty = path("twenty.wav");
    {
        WaveOutput out(QFile::encodeName(twenty).constData(), Settings(48000, 1, 1, 20), QString(), Handle(), false);
        QVERIFY(!out.isOpen());
        // The refused writer reports FormatU8, and write, writeBytes and close all fail.
        QCOMPARE(out.settings().format(), int(Settings::FormatU8));
        const float sample = 0.5f;
        QCOMPARE(out.write(&sample, 1), 0);
        QVERIFY(!out.writeBytes("ab", 2));
        QVERIFY(!out.close());
    }
    QVERIFY(!QFile::exists(twenty));

    const QString file = path("refusals.wav");
    WaveOutput out(QFile::encodeName(file).constData(), Settings(48000, 2, 1, 32), QString(), Handle(), false);
    const float samples[] = {0.5f, 0.5f, 0.5f, 0.5f};
    // With a big-endian format the write is dropped: no data, no peaks.
    out.settings().setFormat(Settings::FormatS16BE);
    out.write(samples, 4);
    QCOMPARE(out.fileInfo().dataSize(), quint64(0));
    QVERIFY(out.peaks().isEmpty());
    out.settings().setFormat(Settings::FormatS16LE);

    MTools::SharedHandle<AudioFloatBuffer> buffer(new AudioFloatBuffer(2, 2));
    QTest::ignoreMessage(QtWarningMsg, "WaveOutput::writeBuffer: the buffer holds fewer frames than asked");
    // Asking more frames or bytes than a buffer holds warns and writes nothing.
    QCOMPARE(out.writeBuffer(buffer, 3), 0);
    MTools::SharedHandle<RawBuffer> raw(new RawBuffer(4));
    QTest::ignoreMessage(QtWarningMsg, "WaveOutput::writeBuffer: the buffer holds fewer bytes than asked");
    QVERIFY(!out.writeBuffer(raw, 5));
    QCOMPARE(out.fileInfo().dataSize(), quint64(0));
    QCOMPARE(out.writeBuffer(buffer, 2), 0);
    QVERIFY(out.writeBuffer(raw, 4));
    // 20 bytes: the two frames of the float buffer plus the 4 raw bytes.
    QCOMPARE(out.fileInfo().dataSize(), quint64(20));
    QVERIFY(out.close());
}

void TestWaveOutput::timecodes()
{
    const QString file = path("timecode.wav");
    // A time reference of 480000 samples at 48000 Hz is 10 s, so 250 frames at 25 fps.
    WaveOutput out(QFile::encodeName(file).constData(), Settings(48000, 2, 1, 16), QString(),
                   Handle(new EBUInfo(48000 * 10, 0, 25.0f)), false);
    QVector<float> second(2 * 48000);
    out.write(second.constData(), unsigned(second.size()));
    QCOMPARE(out.frameRate(), 25.0f);
    // One second of stereo at 48000 Hz is 25 frames.
    QCOMPARE(out.durationTimecode(), FrameCount(25, 25.0f).timecodeText());
    QCOMPARE(out.startTimecode(), FrameCount(250, 25.0f).timecodeText());
    // timecodeAt does not add the start: 96000 at 48000 Hz is 2 s, 50 frames.
    QCOMPARE(out.timecodeAt(96000), FrameCount(50, 25.0f).timecodeText());
    out.settings().setSampleRate(0);
    // With a sample rate of 0 any position maps to frame 0.
    QCOMPARE(out.timecodeAt(96000), FrameCount(0, 25.0f).timecodeText());
}

TV_TEST_MAIN_CORE(TestWaveOutput)
#include "tst_waveoutput.moc"
