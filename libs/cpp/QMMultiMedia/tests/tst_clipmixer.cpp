// The clip path without a device: the mixing core driven by a made-up
// clock, sample by sample, and the wave reader that decides which files
// take the clip path.
#include "QMMultiMedia/ClipMixerCore.h"
#include "QMMultiMedia/ClipWav.h"
#include "QMMultiMedia/NativeAudioPlayer_p.h"
#include "TestSupport.h"
#include "WavSynth.h"

#include <QPoint>
#include <QTemporaryDir>
#include <QVector>

#include <cmath>

using namespace QMMultiMedia;

namespace {

constexpr int kRate = 44100;
constexpr qint64 kLatency = 1323; // 30 ms
constexpr int kBlock = 441;       // one render call every 10 ms

qint64 stampOfFrame(qint64 frame)
{
    return qint64(std::llround(double(frame) * 1e9 / kRate));
}

ClipPtr constantClip(qint16 value, qint64 frames, int channels = 2)
{
    auto clip = std::make_shared<ClipData>();
    clip->channels = channels;
    clip->sampleRate = kRate;
    clip->samples.assign(size_t(frames * channels), value);
    return clip;
}

// Renders regular blocks on an exact clock and keeps everything rendered.
struct Stream
{
    ClipMixerCore core{kRate, 2, kLatency};
    std::vector<qint16> out;
    std::vector<ClipMixerCore::Event> events;
    qint64 blocks = 0;

    void renderUntil(qint64 frames)
    {
        while (qint64(out.size()) / 2 < frames) {
            std::vector<qint16> block(kBlock * 2);
            core.render(block.data(), kBlock, blocks * 10000000LL);
            takeEvents();
            out.insert(out.end(), block.begin(), block.end());
            ++blocks;
        }
    }
    // The same for a device that reports its own clock points.
    void renderReportedUntil(qint64 frames)
    {
        while (core.framesRendered() < frames) {
            std::vector<qint16> block(kBlock * 2);
            core.render(block.data(), kBlock);
            takeEvents();
            out.insert(out.end(), block.begin(), block.end());
        }
    }
    void takeEvents()
    {
        ClipMixerCore::Event event;
        while (core.nextEvent(&event))
            events.push_back(event);
    }
    qint64 firstNonZeroFrame(qint64 from = 0) const
    {
        for (size_t i = size_t(from * 2); i < out.size(); ++i) {
            if (out[i] != 0)
                return qint64(i / 2);
        }
        return -1;
    }
    int count(ClipMixerCore::Event::Kind kind, quint64 voice) const
    {
        return int(std::count_if(events.begin(), events.end(), [&](const ClipMixerCore::Event& e) {
            return e.kind == kind && e.voice == voice;
        }));
    }
};

} // namespace

class TestClipMixer : public QObject
{
    Q_OBJECT
private slots:
    void voiceStartsAtItsStampPlusLatency();
    void spacingOfRequestsIsKept();
    void overlappingVoicesSumAndClamp_data();
    void overlappingVoicesSumAndClamp();
    void gainScalesEverySample();
    void lateVoiceStartsAtOnce();
    void clockFromDeviceReports_data();
    void clockFromDeviceReports();
    void waitingVoiceFollowsAPause_data();
    void waitingVoiceFollowsAPause();
    void stopEndsSilently();
    void loader_data();
    void loader();
    void decodedValues();
    void conversion();
};

void TestClipMixer::voiceStartsAtItsStampPlusLatency()
{
    Stream s;
    s.core.start(1, constantClip(1000, 100), stampOfFrame(10000), 0, 1.0f);
    s.renderUntil(13000);
    QCOMPARE(s.firstNonZeroFrame(), 10000 + kLatency);
    // The whole clip, and nothing after it.
    QCOMPARE(s.out[size_t((10000 + kLatency + 99) * 2 + 1)], qint16(1000));
    QCOMPARE(s.firstNonZeroFrame(10000 + kLatency + 100), qint64(-1));
    QCOMPARE(s.count(ClipMixerCore::Event::Ended, 1), 1);
    QCOMPARE(s.count(ClipMixerCore::Event::Late, 1), 0);
    QCOMPARE(s.core.activeVoices(), 0);
}

void TestClipMixer::spacingOfRequestsIsKept()
{
    // Requests made between render calls, long before their frames play.
    Stream s;
    s.renderUntil(15000);
    s.core.start(1, constantClip(500, 10), stampOfFrame(15100), 0, 1.0f);
    s.renderUntil(17000);
    s.core.start(2, constantClip(700, 10), stampOfFrame(17321), 0, 1.0f);
    s.renderUntil(25000);
    const qint64 first = s.firstNonZeroFrame();
    const qint64 second = s.firstNonZeroFrame(first + 10);
    QCOMPARE(first, 15100 + kLatency);
    QCOMPARE(second - first, qint64(17321 - 15100));
}

void TestClipMixer::overlappingVoicesSumAndClamp_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("mixed");
    QTest::newRow("sum") << 1000 << -300 << 700;
    QTest::newRow("clamped high") << 20000 << 20000 << 32767;
    QTest::newRow("clamped low") << -20000 << -20000 << -32768;
}

void TestClipMixer::overlappingVoicesSumAndClamp()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, mixed);
    Stream s;
    s.core.start(1, constantClip(qint16(a), 200), stampOfFrame(2000), 0, 1.0f);
    s.core.start(2, constantClip(qint16(b), 200), stampOfFrame(2100), 0, 1.0f);
    s.renderUntil(5000);
    const qint64 at = 2000 + kLatency;
    QCOMPARE(int(s.out[size_t(at * 2)]), a);
    QCOMPARE(int(s.out[size_t((at + 150) * 2)]), mixed);
    QCOMPARE(int(s.out[size_t((at + 150) * 2 + 1)]), mixed);
    QCOMPARE(int(s.out[size_t((at + 250) * 2)]), b);
}

void TestClipMixer::gainScalesEverySample()
{
    auto clip = std::make_shared<ClipData>();
    clip->channels = 2;
    for (int i = 0; i < 441; ++i) {
        const auto v = qint16(std::lround(30000 * std::sin(2 * M_PI * i / 44.1)));
        clip->samples.push_back(v);
        clip->samples.push_back(qint16(-v));
    }
    Stream s;
    s.core.start(7, clip, stampOfFrame(1000), 0, 0.4f);
    s.renderUntil(4000);
    const qint64 at = 1000 + kLatency;
    for (size_t i = 0; i < clip->samples.size(); ++i) {
        const double expected = clip->samples[i] * 0.4;
        QVERIFY2(std::abs(s.out[size_t(at * 2) + i] - expected) <= 1.0, qPrintable(QString::number(i)));
    }
}

void TestClipMixer::lateVoiceStartsAtOnce()
{
    Stream s;
    s.renderUntil(20000);
    const qint64 next = s.core.framesRendered();
    s.core.start(3, constantClip(1000, 50), stampOfFrame(0), 0, 1.0f);
    s.renderUntil(22000);
    QCOMPARE(s.firstNonZeroFrame(), next);
    QCOMPARE(s.count(ClipMixerCore::Event::Late, 3), 1);
    QCOMPARE(s.core.lateVoices(), 1);
    QCOMPARE(s.count(ClipMixerCore::Event::Ended, 3), 1);
}

void TestClipMixer::clockFromDeviceReports_data()
{
    // A device that says which frame goes out when: points (time in frames
    // of the stream rate, frame). The sound is asked for at frame-time 10000.
    QTest::addColumn<QVector<QPoint>>("points");
    QTest::addColumn<qint64>("placed");
    // Reports in steps: the points lie at or below the truth, which is
    // frame = time - 500.
    QTest::newRow("steps below the truth")
        << QVector<QPoint>{{9000, 8500}, {9100, 8480}, {9200, 8700}, {9300, 8610}, {9400, 8860}}
        << qint64(10000 - 500 + kLatency);
    // The device ran dry for 3000 frames: all that follows plays that much
    // later, from the first point that shows it.
    QTest::newRow("paused device")
        << QVector<QPoint>{{9000, 8500}, {9100, 8600}, {9200, 8700}, {9300, 5800}}
        << qint64(10000 - 3500 + kLatency);
    // A step down smaller than the latency is the device's granularity.
    QTest::newRow("small step")
        << QVector<QPoint>{{9000, 8500}, {9100, 8600}, {9200, 8700}, {9300, 8300}}
        << qint64(10000 - 500 + kLatency);
}

void TestClipMixer::clockFromDeviceReports()
{
    QFETCH(QVector<QPoint>, points);
    QFETCH(qint64, placed);
    Stream s;
    for (const QPoint& p : points)
        s.core.clockPoint(stampOfFrame(p.x()), p.y());
    s.core.start(1, constantClip(1000, 10), stampOfFrame(10000), 0, 1.0f);
    s.renderReportedUntil(placed + 100);
    QCOMPARE(s.firstNonZeroFrame(), placed);
}

void TestClipMixer::waitingVoiceFollowsAPause_data()
{
    // The device reports frame = time - 500 until the sound is placed (at
    // 10000 - 500 + latency), then a point at time 9300 that lies below:
    // it ran dry. How far the stream had got when that report came, how far
    // below the point lies and whether the stream said it paused decide
    // what moves.
    QTest::addColumn<qint64>("renderedBeforeReport");
    QTest::addColumn<qint64>("reportedFrame");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<qint64>("placed");
    QTest::newRow("still waiting: follows the pause")
        << qint64(4410) << qint64(5800) << false << qint64(10000 - 3500 + kLatency);
    QTest::newRow("already playing: keeps going")
        << qint64(10000 - 500 + kLatency + 441) << qint64(5800) << false << qint64(10000 - 500 + kLatency);
    // Less than a latency below: scatter, unless the stream said it paused.
    QTest::newRow("short pause, announced")
        << qint64(4410) << qint64(7800) << true << qint64(10000 - 1500 + kLatency);
    QTest::newRow("short step, not announced")
        << qint64(4410) << qint64(7800) << false << qint64(10000 - 500 + kLatency);
}

void TestClipMixer::waitingVoiceFollowsAPause()
{
    QFETCH(qint64, renderedBeforeReport);
    QFETCH(qint64, reportedFrame);
    QFETCH(bool, announced);
    QFETCH(qint64, placed);
    Stream s;
    for (int t = 9000; t <= 9200; t += 100)
        s.core.clockPoint(stampOfFrame(t), t - 500);
    const qint64 clipFrames = 2000;
    s.core.start(1, constantClip(1000, clipFrames), stampOfFrame(10000), 0, 1.0f);
    s.renderReportedUntil(renderedBeforeReport);
    if (announced)
        s.core.clockPaused();
    s.core.clockPoint(stampOfFrame(9300), reportedFrame);
    s.renderReportedUntil(placed + clipFrames + kBlock);
    // The whole clip, in one piece, from where it was placed.
    QCOMPARE(s.firstNonZeroFrame(), placed);
    QCOMPARE(s.firstNonZeroFrame(placed + clipFrames), qint64(-1));
    for (qint64 f = placed; f < placed + clipFrames; ++f)
        QVERIFY2(s.out[size_t(f * 2)] != 0, qPrintable(QString("silent at %1").arg(f)));
    QCOMPARE(s.core.lateVoices(), 0);
}

void TestClipMixer::stopEndsSilently()
{
    Stream s;
    s.core.start(4, constantClip(1000, 5000), stampOfFrame(0), 0, 1.0f);
    s.renderUntil(3000);
    QVERIFY(s.firstNonZeroFrame() >= 0);
    s.core.stop(4);
    const qint64 stoppedAt = s.core.framesRendered();
    s.renderUntil(9000);
    QCOMPARE(s.firstNonZeroFrame(stoppedAt), qint64(-1));
    QCOMPARE(s.count(ClipMixerCore::Event::Ended, 4), 0);
    QCOMPARE(s.core.activeVoices(), 0);
}

void TestClipMixer::loader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("clip");
    const auto tone = WavSynth::sine(440, 44100, 0.5);
    for (int bits : {8, 16, 24}) {
        for (int channels : {1, 2}) {
            for (int rate : {22050, 44100, 48000}) {
                QTest::addRow("%d bit, %d ch, %d Hz", bits, channels, rate)
                    << WavSynth::make(rate, channels, bits, rate / 10, tone) << true;
            }
        }
    }
    QTest::newRow("extensible PCM") << WavSynth::make(44100, 2, 16, 4410, tone, WavSynth::Extensible) << true;
    QTest::newRow("8000 Hz") << WavSynth::make(8000, 1, 16, 800, tone) << true;
    QTest::newRow("96000 Hz") << WavSynth::make(96000, 1, 16, 9600, tone) << true;
    QTest::newRow("10 s") << WavSynth::make(8000, 1, 8, 80000, tone) << true;

    QTest::newRow("float") << WavSynth::make(44100, 1, 32, 4410, tone, WavSynth::Float) << false;
    QTest::newRow("ADPCM") << WavSynth::make(44100, 1, 4, 4410, tone, WavSynth::Adpcm) << false;
    QTest::newRow("32-bit integer") << WavSynth::make(44100, 1, 32, 4410, tone) << false;
    QByteArray truncated = WavSynth::make(44100, 2, 16, 4410, tone);
    truncated.chop(100);
    QTest::newRow("truncated") << truncated << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("no sound") << WavSynth::make(44100, 1, 16, 0, tone) << false;
    QTest::newRow("12 s") << WavSynth::make(8000, 1, 8, 96000, tone) << false;
    QTest::newRow("three channels") << WavSynth::make(44100, 3, 16, 4410, tone) << false;
    QTest::newRow("7000 Hz") << WavSynth::make(7000, 1, 16, 700, tone) << false;
    QTest::newRow("not a wave") << QByteArray("ID3\x04\x00\x00\x00\x00\x00\x00 mp3 frames follow") << false;
}

void TestClipMixer::loader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, clip);
    QTemporaryDir dir;
    const QString path = dir.filePath("sound.wav");
    QVERIFY(WavSynth::write(path, bytes));
    QCOMPARE(NativeAudioPlayerInternal::isClipFile(path), clip);
}

void TestClipMixer::decodedValues()
{
    ClipWavInfo info;
    std::vector<float> samples;
    const QByteArray eight = WavSynth::make(8000, 2, 8, 2, [](qint64 f, int c) { return f == 0 ? (c ? 0.5 : -1.0) : 0.0; });
    QVERIFY(decodeClipWav(eight, &info, &samples));
    QCOMPARE(info.channels, 2);
    QCOMPARE(info.frames, qint64(2));
    QCOMPARE(samples.size(), size_t(4));
    QCOMPARE(samples[0], -1.0f);
    QCOMPARE(samples[1], 0.5f);
    QCOMPARE(samples[2], 0.0f);

    const QByteArray deep = WavSynth::make(8000, 1, 24, 3, [](qint64 f, int) { return f == 0 ? -1.0 : f == 1 ? 0.25 : 0.0; });
    QVERIFY(decodeClipWav(deep, &info, &samples));
    QCOMPARE(info.bitsPerSample, 24);
    QCOMPARE(samples[0], -1.0f);
    QCOMPARE(samples[1], 0.25f);

    // Odd-sized chunks are padded, and unknown chunks are skipped.
    QByteArray padded = WavSynth::make(8000, 1, 16, 4, WavSynth::constant(0.5));
    padded.insert(12, QByteArray("LIST\x03\x00\x00\x00" "abc\x00", 12));
    QVERIFY(decodeClipWav(padded, &info, &samples));
    QCOMPARE(info.frames, qint64(4));
    QCOMPARE(samples[3], 0.5f);
}

void TestClipMixer::conversion()
{
    // 16-bit stereo at the stream rate comes through unchanged.
    std::vector<float> same = {0.5f, -0.25f, 1.0f / 32768, -1.0f};
    QCOMPARE(convertClip(same, 2, 44100, 44100, 2), (std::vector<qint16>{16384, -8192, 1, -32768}));
    // Mono at half the rate: both sides, with the frames in between
    // interpolated.
    std::vector<float> mono = {0.0f, 0.5f};
    QCOMPARE(convertClip(mono, 1, 22050, 44100, 2), (std::vector<qint16>{0, 0, 8192, 8192, 16384, 16384, 16384, 16384}));
    // Stereo into a mono stream: the average.
    std::vector<float> stereo = {0.5f, 0.0f};
    QCOMPARE(convertClip(stereo, 2, 44100, 44100, 1), (std::vector<qint16>{8192}));
    // A full-scale positive sample stays in range.
    QCOMPARE(convertClip({1.0f}, 1, 44100, 44100, 1), (std::vector<qint16>{32767}));
}

TV_TEST_MAIN_CORE(TestClipMixer)
#include "tst_clipmixer.moc"
