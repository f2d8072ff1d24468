// Finding LTC in audio and assembling its frames: a biphase-mark encoder
// puts ten seconds of timecode on one channel of a stereo input.
#include "LtcFixtures.h"
#include "MTools/FrameCount.h"
#include "QMMultiMedia/_KelAudio/Common/LTCDecoder.h"
#include "TestSupport.h"

#include <QRandomGenerator>

#include <climits>
#include <memory>

using namespace QMMultiMedia;
using namespace LtcFixtures;

namespace {

// Every sample count below is derived from this rate; for example, at 25 fps one bit lasts 48000 /
// 25 / 80 = 24 samples.
const int sampleRate = 48000;
// A tenth of a second at sampleRate. It gives the scan some silence before the first edge without
// leaving the first window.
const qint64 shortLeadIn = 4800;

// Holds the audio and what the decoder must find in it. starts holds doubles because at 29.97 fps
// a bit lasts about 20.02 samples, so frame starts fall between samples.
struct Encoded
{
    // Owns the input. Tests hand the decoder only get(), so an Encoded must outlive any decoder
    // built on it.
    std::unique_ptr<FakeInput> input;
    std::vector<Timecode> frames;
    std::vector<double> starts; // sample at which each frame begins
};

// Ten seconds of LTC at a rate, counted from a timecode, on channel 1 after
// a silent lead-in; a sine on channel 0.
Encoded encode(float rate, const QString& startText, float amplitude, bool inverted, qint64 leadIn = shortLeadIn)
{
    Encoded e;
    // Drop frame is chosen only for exactly 29.97f; every other rate is counted non-drop.
    const bool drop = rate == 29.97f;
    // At 29.97 the real rate is 30000 / 1001, about 29.97003, not the rounded float.
    const double framesPerSecond = drop ? 30000.0 / 1001.0 : double(rate);
    // The fraction is truncated: 250 frames at 25, 300 at 30 and 299 at 29.97 (10 × 29.97003 =
    // 299.7).
    const int frameCount = int(10.0 * framesPerSecond);
    // This is 24 samples at 25 fps, 20 at 30 and about 20.02 at 29.97.
    const double samplesPerBit = sampleRate / framesPerSecond / 80.0;

    // FrameCount turns the start text into a frame number and each later number back into digits.
    // Whatever it does at midnight or at a dropped minute is what the decoder must reproduce.
    FrameCount position(0, rate);
    const qint64 first = position.frameCountOfText(startText);
    QString bits;
    for (int k = 0; k < frameCount; ++k) {
        Timecode tc;
        position.setFrameCount(first + k);
        position.timecodeFromFrameCount(tc.hours, tc.minutes, tc.seconds, tc.frames);
        tc.drop = drop;
        // Each byte differs per frame and per position, so a swapped frame or shifted byte shows
        // up in decodes. For example, k = 1 and u = 2 gives 7 + 122 + 13 = 142.
        for (int u = 0; u < 4; ++u)
            tc.user[u] = (k * 7 + u * 61 + 13) & 0xFF;
        e.frames.push_back(tc);
        // Frame k begins 80 × k bits after the lead-in. At 25 fps, frame 2 begins at 4800 + 160 ×
        // 24 = 8640.
        e.starts.push_back(double(leadIn) + 80.0 * k * samplesPerBit);
        // The frames are concatenated into one bit stream, so the encoder writes them back to back
        // with no gaps.
        bits += ltcBits(tc);
    }

    // Half a second of tail past the ten seconds of timecode, so the last frame ends inside the
    // buffer.
    const qint64 length = leadIn + qint64(10.5 * sampleRate);
    e.input.reset(new FakeInput(2, sampleRate, rate));
    e.input->resizeFrames(length);
    // Negating the amplitude flips polarity. Biphase mark carries bits in transitions, so the
    // inverted rows must decode the same.
    std::vector<float> ltc = biphaseMark(bits, double(leadIn), samplesPerBit, length, inverted ? -amplitude : amplitude);
    // LTC always goes on channel 1 and a 440 Hz sine on channel 0; channelZero swaps them
    // afterwards.
    e.input->setChannel(1, ltc);
    e.input->setChannel(0, sine(length, 440.0, sampleRate, 0.5f));
    return e;
}

} // namespace

class TestLtcAssembly : public QObject
{
    Q_OBJECT
private slots:
    void decodes_data();
    void decodes();
    void lookupsOnDecodedFrames();
    void channelZero();
    void noTimecode_data();
    void noTimecode();
    void timecodeAfterSilence_data();
    void timecodeAfterSilence();
    void lookupBeforeTheFirstFrame();
};

void TestLtcAssembly::decodes_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("start");
    QTest::addColumn<float>("amplitude");
    QTest::addColumn<bool>("inverted");

    const struct
    {
        const char* name;
        float rate;
        const char* start;
    } rates[] = {
        {"25", 25.0f, "10:59:55:00"},
        {"30", 30.0f, "23:59:55:00"},       // runs over midnight
        {"29.97 drop", 29.97f, "00:00:55:00"}, // runs over a dropped minute
    };
    for (const auto& r : rates) {
        // Three variants per rate: normal, inverted, and a quiet one at amplitude 0.0316, which is
        // 20·log10(0.0316) ≈ -30 dBFS.
        QTest::addRow("%s", r.name) << r.rate << QString(r.start) << 0.8f << false;
        QTest::addRow("%s inverted", r.name) << r.rate << QString(r.start) << 0.8f << true;
        QTest::addRow("%s at -30 dBFS", r.name) << r.rate << QString(r.start) << 0.0316f << false;
    }
}

void TestLtcAssembly::decodes()
{
    QFETCH(float, rate);
    QFETCH(QString, start);
    QFETCH(float, amplitude);
    QFETCH(bool, inverted);

    Encoded e = encode(rate, start, amplitude, inverted);
    // Constructing the decoder on an input runs the channel scan; these checks observe what that
    // scan did.
    LTCDecoder decoder(e.input.get());
    QCOMPARE(decoder.ltcChannel(), 1);
    // The scan reads one window only.
    QVERIFY(e.input->samplesRead < qint64(2 * sampleRate));
    QVERIFY(decoder.hasLtc());
    // After scanning, the input must be rewound to 0.
    QCOMPARE(e.input->position, qint64(0));

    const std::vector<LTCData>& frames = decoder.frames();
    QCOMPARE(frames.size(), e.frames.size());
    for (size_t k = 0; k < frames.size(); ++k) {
        const LTCData& got = frames[k];
        const Timecode& want = e.frames[k];
        const QString context = QStringLiteral("frame %1").arg(k);
        QVERIFY2(got.valid(), qPrintable(context));
        QCOMPARE(got.hours(), want.hours);
        QCOMPARE(got.minutes(), want.minutes);
        QCOMPARE(got.seconds(), want.seconds);
        QCOMPARE(got.frameDigit(), want.frames);
        QCOMPARE(got.dropFrame(), want.drop);
        for (int u = 0; u < 4; ++u)
            QCOMPARE(got.userByte(u), want.user[u]);
        // The decoded position may differ from the encoded frame start by at most 2 samples.
        QVERIFY2(std::abs(double(got.audioFrame()) - e.starts[k]) <= 2.0,
                 qPrintable(QStringLiteral("%1 at %2, encoded at %3").arg(context).arg(got.audioFrame()).arg(e.starts[k])));
    }
    // The reported rate is 30 for the 29.97 drop stream as well as for 30.
    QCOMPARE(decoder.ltcFrameRate(), rate == 25.0f ? 25.0f : 30.0f);
}

void TestLtcAssembly::lookupsOnDecodedFrames()
{
    Encoded e = encode(29.97f, QStringLiteral("00:00:55:00"), 0.8f, false);
    LTCDecoder decoder(e.input.get());
    // The first lookup decodes the channel.
    const LTCData& after = decoder.getLTC(qint32(e.starts[100]) + 3);
    QCOMPARE(after.frameDigit(), e.frames[101].frames);
    QCOMPARE(after.seconds(), e.frames[101].seconds);
    // In drop frame, 00;01;00;00 and 00;01;00;01 do not exist, so 00;01;00;02 is the first frame
    // of minute 1, reached about five seconds after the start.
    const qint64 at = decoder.frameOfTimecode(0, 1, 0, 2);
    QVERIFY(at > 0);
    QCOMPARE(decoder.getLTC(qint32(at)).audioFrame(), at);
    // Drop-frame text uses ';' separators.
    QCOMPARE(LTCData::timecodeText(decoder.getLTC(qint32(at)), decoder.frameRate(), false), QStringLiteral("00;01;00;02"));
    QCOMPARE(decoder.frameOfTimecode(0, 1, 0, 0), qint64(-1)); // dropped
}

void TestLtcAssembly::channelZero()
{
    // Timecode on the first channel: the second (a sine) is tested first.
    Encoded e = encode(25.0f, QStringLiteral("01:00:00:00"), 0.5f, false);
    // Samples are interleaved per frame (index 2n is channel 0, 2n + 1 is channel 1), so swapping
    // each pair moves the LTC to channel 0. The i + 1 bound skips a trailing odd value.
    std::vector<float> swapped(e.input->samples.size());
    for (size_t i = 0; i + 1 < swapped.size(); i += 2) {
        swapped[i] = e.input->samples[i + 1];
        swapped[i + 1] = e.input->samples[i];
    }
    e.input->samples = swapped;
    LTCDecoder decoder(e.input.get());
    QCOMPARE(decoder.ltcChannel(), 0);
    QCOMPARE(decoder.frames().size(), e.frames.size());
    QCOMPARE(decoder.frames().front().hours(), 1);
}

void TestLtcAssembly::noTimecode_data()
{
    QTest::addColumn<QString>("signal");
    QTest::newRow("noise") << "noise";
    QTest::newRow("sine") << "sine";
    QTest::newRow("square") << "square";
    QTest::newRow("silence") << "silence";
}

void TestLtcAssembly::noTimecode()
{
    QFETCH(QString, signal);

    // Two seconds per channel.
    const qint64 length = 2 * sampleRate;
    FakeInput input(2, sampleRate, 25.0f);
    input.resizeFrames(length);
    // A fixed seed makes the noise row the same on every run.
    QRandomGenerator rng(0x17C0DEu);
    for (int channel = 0; channel < 2; ++channel) {
        std::vector<float> samples(size_t(length), 0.0f);
        if (signal == "noise") {
            for (float& s : samples)
                s = float(rng.generateDouble() - 0.5);
        } else if (signal == "sine") {
            // The two channels get different tones: 1000 Hz and 2000 Hz.
            samples = sine(length, 1000.0 + 1000.0 * channel, sampleRate, 0.7f);
        } else if (signal == "square") {
            // Edges every 12 samples match the half-bit spacing of a run of ones at 25 fps (24
            // samples per bit), but the signal has no zeros or sync word.
            for (qint64 n = 0; n < length; ++n)
                samples[size_t(n)] = (n / 12) % 2 ? 0.5f : -0.5f;
        }
        // The silence row leaves the zero-filled vector as it is.
        input.setChannel(channel, samples);
    }
    LTCDecoder decoder(&input);
    QCOMPARE(decoder.ltcChannel(), -1);
    QVERIFY(!decoder.hasLtc());
    QVERIFY(decoder.frames().empty());
    // With no LTC, a lookup answers a frame whose audio frame is -1.
    QCOMPARE(decoder.getLTC(100).audioFrame(), qint64(-1));
}

void TestLtcAssembly::timecodeAfterSilence_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<double>("silence"); // seconds before the timecode
    QTest::addColumn<bool>("found");

    QTest::newRow("30, 0.3 s") << 30.0f << 0.3 << true;
    QTest::newRow("25, 0.3 s") << 25.0f << 0.3 << true;
    QTest::newRow("29.97 drop, 2.5 s") << 29.97f << 2.5 << true;
    // At 9.5 s the timecode starts inside the ten scanned seconds; at 10.5 s it starts after them.
    QTest::newRow("25, 9.5 s") << 25.0f << 9.5 << true;
    // The scan stops after ten seconds of audio.
    QTest::newRow("25, 10.5 s") << 25.0f << 10.5 << false;
}

void TestLtcAssembly::timecodeAfterSilence()
{
    QFETCH(float, rate);
    QFETCH(double, silence);
    QFETCH(bool, found);

    // The lead-in is the silence in samples; for example, 2.5 s gives 120000.
    Encoded e = encode(rate, QStringLiteral("01:00:00:00"), 0.5f, false, qint64(silence * sampleRate));
    LTCDecoder decoder(e.input.get());
    // Never more than ten seconds of audio and the window that crosses them.
    QVERIFY2(e.input->samplesRead <= qint64(11 * sampleRate * 2), qPrintable(QString::number(e.input->samplesRead)));
    if (!found) {
        QCOMPARE(decoder.ltcChannel(), -1);
        QVERIFY(!decoder.hasLtc());
        return;
    }
    QCOMPARE(decoder.ltcChannel(), 1);
    const std::vector<LTCData>& frames = decoder.frames();
    QCOMPARE(frames.size(), e.frames.size());
    // Removing both separators lets drop (';') and non-drop (':') text compare against the same
    // digits.
    QCOMPARE(LTCData::timecodeText(frames.front(), rate, false).remove(';').remove(':'), QStringLiteral("01000000"));
    QVERIFY(std::abs(double(frames.front().audioFrame()) - e.starts.front()) <= 2.0);
    QCOMPARE(frames.back().frameDigit(), e.frames.back().frames);
    QCOMPARE(frames.back().seconds(), e.frames.back().seconds);
}

void TestLtcAssembly::lookupBeforeTheFirstFrame()
{
    // The frame at or after a position: before the timecode starts, that is
    // the first frame.
    Encoded e = encode(25.0f, QStringLiteral("10:00:00:00"), 0.5f, false, qint64(0.3 * sampleRate));
    LTCDecoder decoder(e.input.get());
    QVERIFY(decoder.hasLtc());
    const LTCData& first = decoder.frames().front();
    // Every position from INT_MIN up to the first frame's own position must answer the first
    // frame.
    for (qint32 position : {INT_MIN, -1, 0, 1000, qint32(first.audioFrame()) - 1, qint32(first.audioFrame())}) {
        const LTCData& frame = decoder.getLTC(position);
        QVERIFY(frame.valid());
        QCOMPARE(frame.audioFrame(), first.audioFrame());
        QCOMPARE(frame.hours(), 10);
        QCOMPARE(frame.frameDigit(), 0);
    }
    // One sample past the first frame, the next frame (frame digit 1) is the answer.
    QCOMPARE(decoder.getLTC(qint32(first.audioFrame()) + 1).frameDigit(), 1);
}

TV_TEST_MAIN_CORE(TestLtcAssembly)
#include "tst_ltcassembly.moc"
