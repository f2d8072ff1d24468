// One LTC frame parsed from its bits, and the decoder's list operations:
// lookups by position and timecode, the frame rate and the calibration.
#include "LtcFixtures.h"
#include "MTools/tests/StdCapture.h"
#include "QMMultiMedia/_KelAudio/Common/LTCDecoder.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <climits>

using namespace QMMultiMedia;
using namespace LtcFixtures;

namespace {

// Builds a string of '0's with the given indices set to '1'; every index must be below length.
QString bitsWithSet(std::initializer_list<int> set, int length = 80)
{
    QString bits(length, QLatin1Char('0'));
    for (int b : set)
        bits[b] = QLatin1Char('1');
    return bits;
}

// The exact line getLTC prints when no frame lies at or after the position.
const char* const notFound = "LTCDecoder::getLTC() : Error LTC for this frame does not exists\n";

} // namespace

class TestLtcData : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void validity_data();
    void validity();
    void fieldConstructorAndCopy();
    void timecodeText();
    void print();
    void getLtc_data();
    void getLtc();
    void getLtcEmptyListIsSilent();
    void getLtcSharedPosition();
    void frameOfTimecode();
    void ltcFrameRate_data();
    void ltcFrameRate();
    void calibration_data();
    void calibration();
    void slicing();
    void notCalibrated();

private:
    // A decoder without input holding the given frames.
    LTCDecoder* decoderWith(const std::vector<CacheFrame>& frames);
    // Every decoderWith call writes its list here.
    QTemporaryDir m_dir;
    // Owns the decoders, so the pointers decoderWith returns stay valid until the test object is
    // destroyed.
    std::vector<std::unique_ptr<LTCDecoder>> m_decoders;
};

LTCDecoder* TestLtcData::decoderWith(const std::vector<CacheFrame>& frames)
{
    // Each call overwrites the same file. That is harmless because earlier decoders have already
    // loaded their copy.
    const QString path = m_dir.filePath(QStringLiteral("list.ltc"));
    writeFile(path, cacheBytes(frames));
    m_decoders.emplace_back(new LTCDecoder(nullptr));
    LTCDecoder* decoder = m_decoders.back().get();
    // The decoder stays in m_decoders even when load fails; callers only see nullptr.
    if (!decoder->load(path))
        return nullptr;
    return decoder;
}

void TestLtcData::parse_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("timecode");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<QString>("user");

    // Bits 0 and 1 give frame units 1 + 2 = 3, and bits 16 and 19 give seconds units 1 + 8 = 9.
    QTest::newRow("units 3 and 9") << bitsWithSet({0, 1, 16, 19}) << 25.0f << "00:00:09:03" << false << "0 0 0 0";
    // Each tens field is filled: frames 3, seconds 7, minutes 7 and hours 3 tens. The parser keeps
    // these out-of-range digits and prints 30:70:70:30.
    QTest::newRow("all tens") << bitsWithSet({8, 9, 24, 25, 26, 40, 41, 42, 56, 57}) << 30.0f << "30:70:70:30"
                              << false << "0 0 0 0";
    // Bits 48 and 49 give hours units 3, and bit 57 gives hours tens 2.
    QTest::newRow("hours 23") << bitsWithSet({48, 49, 57}) << 30.0f << "23:00:00:00" << false << "0 0 0 0";
    // Bit 10 sets drop frame only at 29.97 and 30; at 25 and 24 it is ignored.
    QTest::newRow("drop at 25") << bitsWithSet({10}) << 25.0f << "00:00:00:00" << false << "0 0 0 0";
    QTest::newRow("drop at 24") << bitsWithSet({10}) << 24.0f << "00:00:00:00" << false << "0 0 0 0";
    QTest::newRow("drop at 29.97") << bitsWithSet({10}) << 29.97f << "00;00;00;00" << true << "0 0 0 0";
    QTest::newRow("drop at 30") << bitsWithSet({10}) << 30.0f << "00;00;00;00" << true << "0 0 0 0";
    // Bit 4 is the low nibble and bit 12 the high nibble of user byte 0: 0x11 = 17.
    QTest::newRow("u1 0x11") << bitsWithSet({4, 12}) << 25.0f << "00:00:00:00" << false << "17 0 0 0";
    // Bits 60–63 fill the high nibble of the fourth user byte: 0xF0 = 240.
    QTest::newRow("u4 0xF0") << bitsWithSet({60, 61, 62, 63}) << 25.0f << "00:00:00:00" << false << "0 0 0 240";
    // Bits 20 and 31 give 1 + 0x80 = 129 for the second byte, and bits 39 and 44 give 8 + 0x10 =
    // 24 for the third.
    QTest::newRow("u2 u3") << bitsWithSet({20, 31, 39, 44}) << 25.0f << "00:00:00:00" << false << "0 129 24 0";
    // These bits, including part of the sync word, must not change the digits or user bytes.
    QTest::newRow("unread bits and sync") << bitsWithSet({11, 27, 43, 58, 59, 66, 67, 68, 69, 70, 71, 72, 73,
                                                          74, 75, 76, 77, 79})
                                          << 25.0f << "00:00:00:00" << false << "0 0 0 0";
    QString other = bitsWithSet({0, 16});
    other[1] = QLatin1Char('x');
    other[2] = QLatin1Char('I');
    // 'x' and 'I' read as zero, so only bits 0 and 16 count: 00:00:01:01.
    QTest::newRow("only '1' is set") << other << 25.0f << "00:00:01:01" << false << "0 0 0 0";
}

void TestLtcData::parse()
{
    QFETCH(QString, bits);
    QFETCH(float, rate);
    QFETCH(QString, timecode);
    QFETCH(bool, drop);
    QFETCH(QString, user);

    const LTCData frame(1000, bits, rate);
    QVERIFY(frame.valid());
    QCOMPARE(frame.audioFrame(), qint64(1000));
    QCOMPARE(frame.dropFrame(), drop);
    QCOMPARE(LTCData::timecodeText(frame, rate, false), timecode);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(frame.userByte(0)).arg(frame.userByte(1)).arg(frame.userByte(2)).arg(frame.userByte(3)),
             user);
    // Indices outside 0..3 answer -1.
    QCOMPARE(frame.userByte(4), -1);
    QCOMPARE(frame.userByte(-1), -1);
}

void TestLtcData::validity_data()
{
    QTest::addColumn<qint64>("audioFrame");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("valid");
    // A frame is valid only with exactly 80 characters and a positive audio frame.
    QTest::newRow("79 characters") << qint64(100) << 79 << false;
    QTest::newRow("81 characters") << qint64(100) << 81 << false;
    QTest::newRow("audio frame 0") << qint64(0) << 80 << false;
    QTest::newRow("audio frame -1") << qint64(-1) << 80 << false;
    QTest::newRow("audio frame 1") << qint64(1) << 80 << true;
    // A position above 32 bits stays valid and is kept in full.
    QTest::newRow("beyond 32 bits") << (qint64(1) << 33) << 80 << true;
}

void TestLtcData::validity()
{
    QFETCH(qint64, audioFrame);
    QFETCH(int, length);
    QFETCH(bool, valid);

    const LTCData frame(audioFrame, bitsWithSet({0, 16, 32, 48}, length), 25.0f);
    QCOMPARE(frame.valid(), valid);
    QCOMPARE(frame.audioFrame(), audioFrame);
    // Bit 48 sets hours 1 only in valid frames, and invalid frames print as empty text.
    QCOMPARE(frame.hours(), valid ? 1 : 0);
    QCOMPARE(LTCData::timecodeText(frame, 25.0f, false).isEmpty(), !valid);
}

void TestLtcData::fieldConstructorAndCopy()
{
    // Arguments in order: valid, audio frame, hours, minutes, seconds, frame digit, drop, then
    // four user bytes. 300 is kept as 300 & 0xFF = 44.
    const LTCData frame(true, 4800, 1, 2, 3, 4, true, 5, 6, 7, 300);
    LTCData copy(frame);
    QCOMPARE(copy.audioFrame(), qint64(4800));
    QCOMPARE(copy.frameDigit(), 4);
    QCOMPARE(copy.userByte(3), 300 & 0xFF);
    // A frame at -1 with no bits starts invalid, and assignment then takes every field of frame.
    LTCData assigned(-1, QString(), 30.0f);
    QVERIFY(!assigned.valid());
    assigned = frame;
    QVERIFY(assigned.valid());
    QVERIFY(assigned.dropFrame());
    QCOMPARE(assigned.seconds(), 3);
}

void TestLtcData::timecodeText()
{
    const LTCData frame(true, 4800, 1, 2, 3, 4, true, 10, 20, 30, 255);
    QCOMPARE(LTCData::timecodeText(frame, 29.97f, false), QStringLiteral("01;02;03;04"));
    // With true, the text shows the four user bytes instead of the timecode.
    QCOMPARE(LTCData::timecodeText(frame, 29.97f, true), QStringLiteral("10;20;30;255"));
    const LTCData plain(true, 4800, 1, 2, 3, 4, false, 0, 0, 0, 0);
    QCOMPARE(LTCData::timecodeText(plain, 24.0f, false), QStringLiteral("01:02:03:04"));
    const LTCData invalid(false, 4800, 1, 2, 3, 4, true, 0, 0, 0, 0);
    // An invalid frame gives empty text whatever its fields hold.
    QCOMPARE(LTCData::timecodeText(invalid, 25.0f, false), QString());
}

void TestLtcData::print()
{
    // The debug line is matched exactly, field order included.
    QTest::ignoreMessage(QtDebugMsg, "LTC: AudioFrame=4800; hour=1; min=2; sec=3; frame=4; u1=5; u2=6; u3=7; "
                                     "u4=8; drop=true; valid=false");
    LTCData(false, 4800, 1, 2, 3, 4, true, 5, 6, 7, 8).print();
}

void TestLtcData::getLtc_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<bool>("message");

    // Frames lie at 0, 1600, 3200 and 4800. Positions after 4800 have no answer and print the
    // not-found line.
    QTest::newRow("between frames") << 2000 << qint64(3200) << false;
    QTest::newRow("just after a frame") << 1601 << qint64(3200) << false;
    QTest::newRow("on the first frame") << 0 << qint64(0) << false;
    QTest::newRow("on a frame") << 3200 << qint64(3200) << false;
    QTest::newRow("on the last frame") << 4800 << qint64(4800) << false;
    QTest::newRow("after the last") << 4801 << qint64(-1) << true;
    QTest::newRow("far after the last") << INT_MAX << qint64(-1) << true;
    // At or after: a position before the first frame finds the first.
    QTest::newRow("before the first") << -1 << qint64(0) << false;
    QTest::newRow("far before the first") << INT_MIN << qint64(0) << false;
}

void TestLtcData::getLtc()
{
    QFETCH(int, position);
    QFETCH(qint64, expected);
    QFETCH(bool, message);

    // Reads the fetched position and expects the frame at or after it, plus the message only for
    // the rows that set it.
    LTCDecoder* decoder = decoderWith(evenFrames(4, 0, 1600, 25));
    QVERIFY(decoder);
    StdCapture err(stderr);
    const LTCData& frame = decoder->getLTC(position);
    QCOMPARE(frame.audioFrame(), expected);
    QCOMPARE(err.text(), message ? QByteArray(notFound) : QByteArray());
}

void TestLtcData::getLtcEmptyListIsSilent()
{
    // An empty list answers -1 without printing, unlike a lookup past the end of a filled list.
    LTCDecoder decoder(nullptr);
    QVERIFY(!decoder.hasLtc());
    StdCapture err(stderr);
    const LTCData& frame = decoder.getLTC(100);
    QVERIFY(!frame.valid());
    QCOMPARE(frame.audioFrame(), qint64(-1));
    QCOMPARE(err.text(), QByteArray());
    QCOMPARE(decoder.frameOfTimecode(0, 0, 0, 0), qint64(-1));
    QCOMPARE(decoder.ltcFrameRate(), 0.0f);
}

void TestLtcData::getLtcSharedPosition()
{
    // Frames sharing positions, unevenly spaced: the walk finds the first
    // frame at or after the position and never leaves the list.
    std::vector<CacheFrame> frames = evenFrames(6, 100, 0, 25);
    frames[2].audioFrame = 100;
    frames[3].audioFrame = 500;
    frames[4].audioFrame = 90000;
    frames[5].audioFrame = 90000;
    LTCDecoder* decoder = decoderWith(frames);
    QVERIFY(decoder);
    QCOMPARE(decoder->getLTC(100).audioFrame(), qint64(100));
    QCOMPARE(decoder->getLTC(101).audioFrame(), qint64(500));
    QCOMPARE(decoder->getLTC(501).audioFrame(), qint64(90000));
    QCOMPARE(decoder->getLTC(90000).audioFrame(), qint64(90000));

    // A single-frame list must also find its one frame at its own position.
    LTCDecoder* single = decoderWith(evenFrames(1, 700, 0, 25));
    QVERIFY(single);
    QCOMPARE(single->getLTC(700).audioFrame(), qint64(700));
}

void TestLtcData::frameOfTimecode()
{
    // Frames sit at 48000 + k × 1920 with 25 fps digits, so frame 32 reads 00:00:01:07.
    std::vector<CacheFrame> frames = evenFrames(60, 48000, 1920, 25);
    frames[40].frames = 7; // a second frame reads 00:00:01:07
    // A frame at -5 after ascending frames breaks order, so the whole list is refused.
    frames.push_back(CacheFrame());
    frames.back().audioFrame = -5; // not ascending: the list is refused
    QVERIFY(!decoderWith(frames));
    frames.pop_back();
    LTCDecoder* decoder = decoderWith(frames);
    QVERIFY(decoder);
    // Frames 32 and 40 share the same digits; the lookup answers the first, 48000 + 32 × 1920 =
    // 109440.
    QCOMPARE(decoder->frameOfTimecode(0, 0, 1, 7), qint64(48000 + 32 * 1920));
    QCOMPARE(decoder->frameOfTimecode(0, 0, 2, 9), qint64(48000 + 59 * 1920));
    // 00:00:03:00 would be frame 75, beyond the 60 frames, so the lookup answers -1.
    QCOMPARE(decoder->frameOfTimecode(0, 0, 3, 0), qint64(-1));
    QCOMPARE(decoder->frameOfTimecode(1, 0, 1, 7), qint64(-1));
}

void TestLtcData::ltcFrameRate_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rate");
    QTest::addColumn<float>("expected");
    QTest::newRow("60 frames, digits 0..29") << 60 << 30 << 30.0f;
    QTest::newRow("10 frames, digits 0..9") << 10 << 10 << 10.0f;
    QTest::newRow("25 fps") << 200 << 25 << 25.0f;
}

void TestLtcData::ltcFrameRate()
{
    QFETCH(int, count);
    QFETCH(int, rate);
    QFETCH(float, expected);

    std::vector<CacheFrame> frames = evenFrames(count, 10, 10, rate);
    // Digit 39 at index 60 would raise the rate if it were counted.
    if (count > 60)
        frames[60].frames = 39; // only the first 60 frames count
    LTCDecoder* decoder = decoderWith(frames);
    QVERIFY(decoder);
    // Each expected rate is the highest frame digit among the first 60 frames plus one.
    QCOMPARE(decoder->ltcFrameRate(), expected);
    // A second call must give the same answer.
    QCOMPARE(decoder->ltcFrameRate(), expected);
}

void TestLtcData::calibration_data()
{
    QTest::addColumn<QVector<int>>("runs");
    QTest::addColumn<int>("bitLength");

    // No run is short enough to measure, so bitLength keeps its default of 200.
    QTest::newRow("no run under 100") << QVector<int>{150, 100, 120, 300} << 200;
    QTest::newRow("empty window") << QVector<int>{} << 200;
    // The shortest run, 12, is a half bit, so a bit lasts 24 samples.
    QTest::newRow("half bits of 12") << QVector<int>{24, 12, 12, 24, 24, 12, 12, 12, 12, 24} << 24;
    // The first short run is not trusted: it may be cut by the window.
    QTest::newRow("first short run ignored") << QVector<int>{40, 3, 50, 20, 20, 20} << 40;
    QTest::newRow("noise") << QVector<int>{1, 1, 1, 1, 1, 1} << 2;
}

void TestLtcData::calibration()
{
    QFETCH(QVector<int>, runs);
    QFETCH(int, bitLength);

    // 50 silent samples, then runs of alternating ±0.5.
    std::vector<float> window(50, 0.0f); // silent lead-in
    float level = 0.5f;
    for (int run : runs) {
        window.insert(window.end(), size_t(run), level);
        level = -level;
    }
    FakeInput input(1, 48000);
    // A nonzero position shows that calibrate rewinds the input to 0.
    input.position = 7;
    LTCDecoder decoder(&input);
    decoder.calibrate(window.data(), int(window.size()));
    QCOMPARE(decoder.bitLength(), bitLength);
    QCOMPARE(input.position, qint64(0));
    // With any runs, the threshold is the 0.5 level divided by 7; an empty window gives 0.
    QCOMPARE(decoder.threshold(), runs.isEmpty() ? 0.0f : 0.5f / 7.0f);
}

void TestLtcData::slicing()
{
    LTCDecoder decoder(nullptr);
    // 0.1 is the threshold before any measurement.
    QCOMPARE(decoder.threshold(), 0.1f);
    float samples[] = {0.05f, 0.2f, 0.05f, -0.05f, -0.1f, 0.0f, 0.1f, -0.3f};
    decoder.slice(samples, 8);
    // Values at or beyond ±threshold switch the output; values in between hold the previous one,
    // starting from 0. For example, 0.05 after 0.2 stays 1, and 0.0 after -0.1 stays -1.
    const float expected[] = {0.0f, 1.0f, 1.0f, 1.0f, -1.0f, -1.0f, 1.0f, -1.0f};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(samples[i], expected[i]);

    // A silent window: threshold 0 keeps zeros at 0.
    float silent[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    decoder.measureThreshold(silent, 4);
    QCOMPARE(decoder.threshold(), 0.0f);
    // With threshold 0, a zero sample slices to 0 even right after a 1, so silence never becomes a
    // level.
    QCOMPARE(decoder.slice(0.0f), 0.0f);
    QCOMPARE(decoder.slice(0.01f), 1.0f);
    QCOMPARE(decoder.slice(0.0f), 0.0f);
    // A silent window is not LTC; the bit length keeps 200 and no bits are produced.
    QVERIFY(!decoder.testChannel(silent, 4));
    QCOMPARE(decoder.bitLength(), 200);
    QVERIFY(decoder.bits().isEmpty());
}

void TestLtcData::notCalibrated()
{
    FakeInput input(1, 48000);
    input.resizeFrames(100);
    LTCDecoder decoder(&input);
    StdCapture err(stderr);
    // Decoding before calibration prints the message and reads no samples.
    decoder.decodeChannel(0);
    QCOMPARE(err.text(), QByteArray("The LTC decoder is not calibrated\n"));
    QCOMPARE(input.samplesRead, qint64(0));

    QTest::ignoreMessage(QtDebugMsg, "----- LTC Decoder Begin ------");
    // Uncalibrated, print reports 0 samples per bit.
    QTest::ignoreMessage(QtDebugMsg, "Calibrated Samples Per Bit = 0");
    QTest::ignoreMessage(QtDebugMsg, "----- LTC Decoder End ------");
    decoder.print();
}

TV_TEST_MAIN_CORE(TestLtcData)
#include "tst_ltcdata.moc"
