// Seeded mutation of WAV files and envelope files: whatever the bytes,
// opening, reading everything, building the envelope and asking for peaks
// stays inside the file and every buffer (the sanitizer build checks the
// memory side), the counts found never exceed what the file holds, and the
// heap grows by no more than the file plus the working buffers.
#include "ChunkBytes.h"
#include "DebugCapture.h"
#include "Mutation.h"
#include "QMMultiMedia/_KelAudio/Common/WaveInput.h"
#include "TestSupport.h"
#include "WaveFixtures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace QMMultiMedia;
using namespace WaveFixtures;
using Mutation::mutated;

namespace {

const int Iterations = 10000;
// Fixed buffers plus what grows with a channel count of up to 65535.
const qint64 WorkingBuffers = 4 * 1024 * 1024;

struct Seed
{
    QByteArray bytes;
    QVector<int> fields; // offsets of size and count fields
};

// The offsets of every chunk's size field (and, in fmt and levl chunks, of
// the counts that size buffers), found by walking the chunks.
QVector<int> fieldsOf(const QByteArray& file)
{
    QVector<int> fields{4};
    int offset = 12;
    while (offset + 8 <= file.size()) {
        fields << offset + 4;
        const QByteArray id = file.mid(offset, 4);
        const int body = offset + 8;
        if (id == "fmt ")
            fields << body + 2 << body + 14;
        else if (id == "levl")
            fields << body + 4 << body + 12 << body + 16 << body + 20 << body + 28;
        else if (id == "LIST")
            fields << body + 8;
        const quint32 size = ChunkBytes::le(file, offset + 4, 4);
        offset = body + int(size + (size & 1));
    }
    return fields;
}

Seed seedOf(const QByteArray& bytes)
{
    return Seed{bytes, fieldsOf(bytes)};
}

} // namespace

class TestWaveMutation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void waveFiles();
    void envelopeFiles();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestWaveMutation::waveFiles()
{
    QVector<Seed> seeds;
    struct Made
    {
        int channels;
        int bits;
        int frames;
        bool bext;
        const char* comment;
    };
    for (const Made& made : {Made{2, 16, 600, true, "take"}, Made{1, 8, 300, false, ""},
                             Made{6, 24, 100, true, "six"}, Made{1, 32, 257, false, "odd"}}) {
        const QString file = path("seed.wav");
        QVERIFY(writeOurWave(file, made.channels, 48000, made.bits, testSignal(made.frames, made.channels),
                             made.comment, made.bext));
        seeds << seedOf(readFile(file));
    }
    // An odd bext body written without its pad.
    const QByteArray bext = ChunkBytes::written([](FILE* stream) {
        EBUInfo record;
        record.setCodingHistory("A=PCM\r\n");
        record.writeTo(stream);
    });
    seeds << seedOf(riff(chunk("bext", bext.mid(8), -1, false) + fmtChunk(1, 2, 44100, 16)
                         + chunk("data", QByteArray(400, '\x33'))));

    const QString file = path("mutated.wav");
    QRandomGenerator rng(0x3A7E);
    int opened = 0;
    // The readers' complaints about the damage are expected.
    DebugCapture quietLog;
    StderrCapture quietErrors;
    for (int i = 0; i < Iterations; ++i) {
        const Seed& seed = seeds.at(int(rng.bounded(seeds.size())));
        const QByteArray bytes = mutated(seed.bytes, seed.fields, rng);
        QVERIFY(writeFile(file, bytes));
        const WaveOutcome outcome = exerciseWave(file);
        const QString where = QString("iteration %1").arg(i);
        if (outcome.opened) {
            ++opened;
            QVERIFY2(outcome.dataSize <= quint64(bytes.size()), qPrintable(where));
            QVERIFY2(outcome.numberOfSamples * quint64(outcome.bytesPerSample) <= outcome.dataSize, qPrintable(where));
            QVERIFY2(outcome.samplesRead <= outcome.numberOfSamples, qPrintable(where));
            QVERIFY2(outcome.peakChannels == outcome.channels, qPrintable(where));
        }
        if (HeapWatch::active())
            QVERIFY2(outcome.heapGrowth <= bytes.size() + WorkingBuffers,
                     qPrintable(where + ": " + QString::number(outcome.heapGrowth)));
    }
    // The damage leaves many files readable, so the reading side was reached.
    QVERIFY(opened > Iterations / 10);
}

void TestWaveMutation::envelopeFiles()
{
    // An audio file without levl chunk: its envelope comes from the file.
    const QString audio = path("enveloped.wav");
    QByteArray data;
    for (int i = 0; i < 2 * 1000; ++i)
        data += le16(quint32((i * 7919) & 0xFFFF));
    QVERIFY(writeFile(audio, riff(fmtChunk(1, 2, 48000, 16) + chunk("data", data))));
    QString envelope;
    QVector<Seed> seeds;
    {
        WaveInput input;
        QVERIFY(input.openFile(QFile::encodeName(audio).constData()));
        input.buildEnvelope();
        envelope = input.envelopePath();
        const QByteArray scanned = readFile(envelope);
        QVERIFY(input.saveEnvelope(QFile::encodeName(path("sixteen.bef")).constData(), 2) == 0);
        for (const QByteArray& bytes : {scanned, readFile(path("sixteen.bef"))})
            seeds << Seed{bytes, {4, 12, 16, 20, 24, 28, 32, 36}};
    }
    const QDateTime audioTime = QFileInfo(audio).lastModified();

    QRandomGenerator rng(0xE7E1);
    DebugCapture quietLog;
    StderrCapture quietErrors;
    for (int i = 0; i < Iterations; ++i) {
        const Seed& seed = seeds.at(int(rng.bounded(seeds.size())));
        const QByteArray bytes = mutated(seed.bytes, seed.fields, rng);
        QVERIFY(writeFile(envelope, bytes));
        {
            QFile file(envelope);
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.setFileTime(audioTime.addSecs(1), QFileDevice::FileModificationTime);
        }
        const QString where = QString("iteration %1").arg(i);
        HeapWatch heap;
        {
            // Validated: a damaged file is rescanned, so the shape is right.
            WaveInput input;
            QVERIFY(input.openFile(QFile::encodeName(audio).constData()));
            input.buildEnvelope();
            QVERIFY2(input.peakVector().get()->numberOfChannels() == 2, qPrintable(where));
            QVERIFY2(input.peakVector().get()->numberOfPeaks() == 4, qPrintable(where));
            // Loaded as it is: only memory safety is asked.
            QVERIFY(writeFile(path("direct.bef"), bytes));
            WaveInput direct;
            direct.loadEnvelope(QFile::encodeName(path("direct.bef")).constData());
            direct.peakAt(3, 1, 512.0f);
        }
        if (HeapWatch::active())
            QVERIFY2(heap.peakGrowth() <= bytes.size() + WorkingBuffers,
                     qPrintable(where + ": " + QString::number(heap.peakGrowth())));
    }
}

TV_TEST_MAIN_CORE(TestWaveMutation)
#include "tst_wave_mutation.moc"
