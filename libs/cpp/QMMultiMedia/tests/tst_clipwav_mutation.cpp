// Seeded mutations of valid wave files: whatever the reader accepts must be
// self-consistent, and nothing may read or write outside its buffers (the
// sanitizer build checks that).
#include "Mutation.h"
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

// A byte of the headers replaced: most edits should reach the fields.
void replaceInHeaders(QByteArray& bytes, QRandomGenerator& rng)
{
    if (!bytes.isEmpty())
        bytes[int(rng.bounded(qMin(48, bytes.size())))] = char(rng.bounded(256));
}

// A run of up to eight equal bytes inserted.
void insertRun(QByteArray& bytes, QRandomGenerator& rng)
{
    const int at = bytes.isEmpty() ? 0 : int(rng.bounded(bytes.size()));
    bytes.insert(at, QByteArray(int(rng.bounded(9)), char(rng.bounded(256))));
}

// The RIFF size, the format chunk's size and the data size sit at 4, 16
// and 40 of the seeds.
const Mutation::Mutator<QByteArray> mutate = Mutation::Mutator<QByteArray>(4)
                                                 .add(replaceInHeaders)
                                                 .replace()
                                                 .truncate()
                                                 .sizeField({4, 16, 40}, Mutation::FieldValue::Any)
                                                 .add(insertRun)
                                                 .remove(8);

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
