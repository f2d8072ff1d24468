// Seeded mutation of LTC cache files and random input to the timecode
// parsers: nothing may read or write memory it does not own (the sanitizer
// build checks that), and what loads must keep the list's promises.
#include "LtcFixtures.h"
#include "MTools/FrameCount.h"
#include "MTools/tests/StdCapture.h"
#include "Mutation.h"
#include "QMMultiMedia/_KelAudio/Common/LTCDecoder.h"
#include "TestSupport.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

using namespace QMMultiMedia;
using namespace LtcFixtures;

namespace {

// Swallows debug lines while it exists.
class QuietDebug
{
public:
    QuietDebug() : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    ~QuietDebug() { qInstallMessageHandler(m_previous); }

private:
    QtMessageHandler m_previous;
};

// Any bytes replaced, flipped, inserted or removed (up to a record and
// more), a cut end, or a new frame count after the magic, small or hostile.
const Mutation::Mutator<QByteArray> mutate = Mutation::Mutator<QByteArray>(4)
                                                 .replace()
                                                 .flipBit()
                                                 .insert()
                                                 .remove(14)
                                                 .truncate()
                                                 .sizeField({4}, Mutation::FieldValue::SmallOrAny);

bool ascending(const std::vector<LTCData>& frames)
{
    return std::is_sorted(frames.begin(), frames.end(),
                          [](const LTCData& a, const LTCData& b) { return a.audioFrame() < b.audioFrame(); });
}

QString randomText(QRandomGenerator& rng, int length)
{
    static const char pool[] = "0123456789:;+- x\t\xff";
    QString text;
    for (int i = 0; i < length; ++i)
        text += rng.bounded(10) ? QChar(uchar(pool[rng.bounded(int(sizeof pool - 1))])) : QChar(ushort(rng.bounded(0x3000)));
    return text;
}

float randomRate(QRandomGenerator& rng)
{
    static const float rates[] = {23.98f, 24.0f, 25.0f, 29.97f, 30.0f, 0.0f, 0.5f, -25.0f, 1.0f, 1e30f,
                                  std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                  -29.97f, 60.0f};
    return rates[rng.bounded(int(sizeof rates / sizeof rates[0]))];
}

} // namespace

class TestLtcMutation : public QObject
{
    Q_OBJECT
private slots:
    void mutatedCaches();
    void randomTimecodeInput();
};

void TestLtcMutation::mutatedCaches()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("mutant.ltc");
    const QString again = dir.filePath("again.ltc");

    std::vector<CacheFrame> uneven = evenFrames(7, 100, 333, 30);
    uneven[3].audioFrame = uneven[2].audioFrame;
    uneven[6].audioFrame = 2147483647;
    const QList<QByteArray> seeds = {cacheBytes(evenFrames(12, 1920, 1920, 25)), cacheBytes(uneven),
                                     cacheBytes(evenFrames(1, 5, 0, 24)), cacheBytes({})};

    QRandomGenerator rng(0x17CC0001u);
    StdCapture quiet(stderr);
    int loaded = 0;
    for (int round = 0; round < 10000; ++round) {
        const QByteArray bytes = mutate(seeds.at(round % seeds.size()), rng);
        // Removed rather than truncated: some file systems flush a truncated
        // file to disk when it is closed, which makes the loop slow.
        QFile::remove(path);
        QFile::remove(again);
        QVERIFY(writeFile(path, bytes));
        LTCDecoder decoder(nullptr);
        if (!decoder.load(path)) {
            QVERIFY(decoder.frames().empty());
            continue;
        }
        ++loaded;
        const std::vector<LTCData>& frames = decoder.frames();
        QVERIFY(qint64(frames.size()) <= (qint64(bytes.size()) - 8) / 14);
        QVERIFY(ascending(frames));
        if (frames.empty())
            continue;

        // Lookups find the first frame at or after a position, also before
        // the first frame.
        for (int probe = 0; probe < 4; ++probe) {
            const qint64 low = std::max<qint64>(INT_MIN, frames.front().audioFrame() - 2000);
            const qint64 high = frames.back().audioFrame();
            const qint32 p = qint32(low + qint64(rng.bounded(quint32(std::min<qint64>(high - low, 1 << 30)) + 1)));
            const auto expected = std::lower_bound(frames.begin(), frames.end(), qint64(p),
                                                   [](const LTCData& f, qint64 v) { return f.audioFrame() < v; });
            QVERIFY(expected != frames.end());
            QCOMPARE(decoder.getLTC(p).audioFrame(), expected->audioFrame());
        }
        // A timecode lookup answers the first frame with those digits.
        const LTCData& some = frames[rng.bounded(quint32(frames.size()))];
        const auto match = std::find_if(frames.begin(), frames.end(), [&some](const LTCData& f) {
            return f.hours() == some.hours() && f.minutes() == some.minutes() && f.seconds() == some.seconds()
                   && f.frameDigit() == some.frameDigit();
        });
        QCOMPARE(decoder.frameOfTimecode(some.hours(), some.minutes(), some.seconds(), some.frameDigit()),
                 match->audioFrame());
        const float rate = decoder.ltcFrameRate();
        QVERIFY(rate >= 1.0f && rate <= 256.0f);

        // What loads saves back to a cache that loads to the same list.
        QVERIFY(decoder.save(again));
        LTCDecoder copy(nullptr);
        QVERIFY(copy.load(again));
        QCOMPARE(copy.frames().size(), frames.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            QCOMPARE(copy.frames()[i].audioFrame(), frames[i].audioFrame());
            QCOMPARE(copy.frames()[i].userByte(3), frames[i].userByte(3));
        }
    }
    // The mutations must leave enough caches loadable to exercise lookups.
    QVERIFY2(loaded > 500, qPrintable(QString::number(loaded)));
}

void TestLtcMutation::randomTimecodeInput()
{
    QuietDebug quiet;
    QRandomGenerator rng(0x17CC0002u);
    for (int round = 0; round < 20000; ++round) {
        const float rate = randomRate(rng);
        const bool pulldown = rng.bounded(3) == 0;
        const int phase = int(rng.bounded(8)) - 1;

        const int length = rng.bounded(4) ? 11 : int(rng.bounded(14));
        FrameCount count(qint64(rng.generate64()), rate);
        const qint64 fromText = count.frameCountOfText(randomText(rng, length), pulldown, phase);
        if (length != 11)
            QCOMPARE(fromText, FrameCount::Unknown);

        const quint32 code = rng.generate();
        count.setSmpteTimecode(code, rate, pulldown, phase);
        QCOMPARE(count.smpteTimecode(), code);
        const QString text = count.timecodeText(rng.bounded(2), pulldown, phase);
        QVERIFY(text.isEmpty() || text.size() >= 11);
        count.setFrameCount(qint64(rng.generate64()) >> rng.bounded(64));
        count.timecodeText(rng.bounded(2), pulldown, phase);
        count.smpteTimecode();
        count.convertedFrameCount(randomRate(rng));

        const int bitsLength = rng.bounded(4) ? 80 : int(rng.bounded(100));
        QString bits;
        for (int i = 0; i < bitsLength; ++i)
            bits += rng.bounded(2) ? QLatin1Char('1') : QLatin1Char(rng.bounded(2) ? '0' : 'z');
        const qint64 audioFrame = qint64(rng.generate64()) >> rng.bounded(64);
        const LTCData frame(audioFrame, bits, rate);
        QCOMPARE(frame.valid(), bitsLength == 80 && audioFrame > 0);
        if (frame.valid()) {
            QVERIFY(frame.frameDigit() <= 39 + 6 && frame.seconds() <= 79 + 6);
            QVERIFY(frame.hours() <= 39 + 6 && frame.minutes() <= 79 + 6);
            QCOMPARE(LTCData::timecodeText(frame, rate, rng.bounded(2)).size() >= 11, true);
        }
    }
}

TV_TEST_MAIN_CORE(TestLtcMutation)
#include "tst_ltc_mutation.moc"
