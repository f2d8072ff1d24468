// Seeded mutation of AIFF files: whatever the bytes, the reader either
// refuses the file or opens it with a format it can read and counts that
// stay inside the file; reading, peaks, the envelope and the timecode
// questions then stay inside every buffer (the sanitizer build checks the
// memory side).
#include "AiffBytes.h"
#include "Mutation.h"
#include "QMMultiMedia/_KelAudio/Common/AiffInput.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <vector>

using namespace QMMultiMedia;
using namespace AiffBytes;

namespace {

const int Iterations = 10000;

struct Seed
{
    QByteArray bytes;
    QVector<int> fields; // offsets of big-endian size and count fields
};

// The offsets of every chunk's size field, and of the fields inside COMM,
// SSND and COMT that hold counts.
QVector<int> fieldsOf(const QByteArray& bytes)
{
    QVector<int> fields{4};
    int at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const int size = int(quint32(quint8(bytes[at + 4])) << 24 | quint32(quint8(bytes[at + 5])) << 16
                             | quint32(quint8(bytes[at + 6])) << 8 | quint32(quint8(bytes[at + 7])));
        fields << at + 4;
        if (id == "COMM")
            fields << at + 8 << at + 10 << at + 14;
        else if (id == "SSND")
            fields << at + 8;
        else if (id == "COMT")
            fields << at + 8 << at + 14;
        at += 8 + size + (size & 1);
    }
    return fields;
}

std::vector<int> ramp(int count, int bits)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(int(quint32((i * 37) % (1 << (bits - 1))) << (32 - bits)));
    return values;
}

QVector<Seed> seeds()
{
    QVector<Seed> list;
    const QByteArray stereo =
        form(comm(2, 300, 16, 44100) + comt("seed take") + ssnd(samples(ramp(600, 16), 16)) + chunk("ANNO", "odd"));
    const QByteArray mono24 = form(chunk("ANNO", "x") + ssnd(samples(ramp(257, 24), 24), 4) + comm(1, 257, 24, 48000));
    const QByteArray bytes8 = form(comm(3, 100, 8, 8000) + ssnd(samples(ramp(300, 8), 8)) + comt("", 0));
    for (const QByteArray& bytes : {stereo, mono24, bytes8})
        list.append(Seed{bytes, fieldsOf(bytes)});
    return list;
}

} // namespace

class TestAiffMutation : public QObject
{
    Q_OBJECT
private slots:
    void mutatedFiles();
};

void TestAiffMutation::mutatedFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FileInput::setTempDir(dir.filePath(QStringLiteral("cache")));
    const QString path = dir.filePath(QStringLiteral("mutated.aif"));
    const QByteArray name = QFile::encodeName(path);
    const QVector<Seed> list = seeds();
    QRandomGenerator rng(0xA1FF);
    std::vector<float> block(512);
    int opened = 0;
    for (int i = 0; i < Iterations; ++i) {
        const Seed& seed = list.at(i % list.size());
        const QByteArray bytes = Mutation::mutated(seed.bytes, seed.fields, rng, true);
        QVERIFY(Mutation::writeInPlace(path, bytes));
        AiffInput input;
        if (!input.openFile(name.constData(), true)) {
            QVERIFY(!input.file());
            continue;
        }
        ++opened;
        const QString at = QStringLiteral("iteration %1").arg(i);
        const int bits = input.bitsPerSample();
        QVERIFY2(bits == 8 || bits == 16 || bits == 24 || bits == 32, qPrintable(at));
        QVERIFY2(input.channels() >= 1, qPrintable(at));
        QVERIFY2(input.sampleRate() >= 1 && input.sampleRate() <= 768000, qPrintable(at));
        const FileInfo* facts = input.fileInfo();
        QVERIFY2(facts->dataOffset() + 4 + facts->dataSize() <= quint64(bytes.size()), qPrintable(at));
        QVERIFY2(facts->numberOfSamples() * quint64(bits / 8) <= facts->dataSize(), qPrintable(at));

        qint64 total = 0;
        int got;
        while ((got = input.read(block.data(), unsigned(block.size()))) > 0)
            total += got;
        QVERIFY2(quint64(total) * quint64(bits / 8) <= facts->dataSize(), qPrintable(at));
        input.peakAt(1, 0, 100.0f);
        input.peakAt(2, input.channels() - 1, 1.0f);
        input.peakAt(1, 0, 512.0f);
        if (i % 10 == 0) {
            input.buildEnvelope();
            input.checkLtcChannel(-1);
            input.frameOfTimecodeText(QStringLiteral("00:00:01:00"));
            input.endTimecode();
        }
    }
    // The mutations must leave enough files readable to reach past open.
    QVERIFY(opened > Iterations / 10);
}

TV_TEST_MAIN_CORE(TestAiffMutation)
#include "tst_aiff_mutation.moc"
