// Seeded mutations of valid wave files: whatever the reader accepts must be
// self-consistent, and nothing may read or write outside its buffers (the
// sanitizer build checks that).
#include "QMMultiMedia/ClipWav.h"
#include "TestSupport.h"
#include "WavSynth.h"

#include <QRandomGenerator>

using namespace QMMultiMedia;

class TestClipWavMutation : public QObject
{
    Q_OBJECT
private slots:
    void mutatedFiles();
};

namespace {

QByteArray mutate(QByteArray bytes, QRandomGenerator& rng)
{
    const int edits = 1 + int(rng.bounded(4));
    for (int e = 0; e < edits; ++e) {
        const int at = bytes.isEmpty() ? 0 : int(rng.bounded(bytes.size()));
        switch (rng.bounded(6)) {
        case 0: // flip a byte, most often in the headers
            if (!bytes.isEmpty())
                bytes[qMin(at, int(rng.bounded(48)) % qMax(1, bytes.size()))] = char(rng.bounded(256));
            break;
        case 1:
            if (!bytes.isEmpty())
                bytes[at] = char(rng.bounded(256));
            break;
        case 2:
            bytes.truncate(at);
            break;
        case 3: // a size field set to something large
            if (bytes.size() >= 44) {
                const int field = QList<int>{4, 16, 40}.at(int(rng.bounded(3)));
                const quint32 v = rng.generate();
                for (int i = 0; i < 4; ++i)
                    bytes[field + i] = char(v >> (8 * i));
            }
            break;
        case 4:
            bytes.insert(at, QByteArray(int(rng.bounded(9)), char(rng.bounded(256))));
            break;
        default:
            bytes.remove(at, int(rng.bounded(9)));
            break;
        }
    }
    return bytes;
}

} // namespace

void TestClipWavMutation::mutatedFiles()
{
    QRandomGenerator rng(0x3C11A9u);
    const QList<QByteArray> seeds = {
        WavSynth::make(8000, 1, 8, 40, WavSynth::sine(440, 8000, 0.9)),
        WavSynth::make(22050, 2, 16, 30, WavSynth::sine(440, 22050, 0.9)),
        WavSynth::make(48000, 2, 24, 20, WavSynth::sine(440, 48000, 0.9)),
        WavSynth::make(44100, 1, 16, 25, WavSynth::sine(440, 44100, 0.9), WavSynth::Extensible),
    };
    int accepted = 0;
    for (int round = 0; round < 10000; ++round) {
        const QByteArray bytes = mutate(seeds.at(round % seeds.size()), rng);
        ClipWavInfo info;
        std::vector<float> samples;
        if (!decodeClipWav(bytes, &info, &samples))
            continue;
        ++accepted;
        QVERIFY(info.channels == 1 || info.channels == 2);
        QVERIFY(info.frames >= 1);
        QVERIFY(info.frames * info.channels * info.bitsPerSample / 8 <= bytes.size());
        QCOMPARE(qint64(samples.size()), info.frames * info.channels);
        for (float v : samples)
            QVERIFY(v >= -1.0f && v < 1.0f);
        const auto converted = convertClip(samples, info.channels, info.sampleRate, 44100, 2);
        QVERIFY(!converted.empty());
        QCOMPARE(converted.size() % 2, size_t(0));
    }
    QVERIFY2(accepted > 100, "the mutations should leave many files readable");
}

TV_TEST_MAIN_CORE(TestClipWavMutation)
#include "tst_clipwav_mutation.moc"
