// Seeded mutation of bext chunks and files, levl chunks and envelope
// files: reading them must stay inside the chunk, the file and every buffer
// (the sanitizer build checks the memory side), and fields must keep their
// widths.
#include "ChunkBytes.h"
#include "Mutation.h"
#include "QMMultiMedia/_KelAudio/Common/EBUEnvelope.h"
#include "QMMultiMedia/_KelAudio/Common/EBUInfo.h"
#include "TestSupport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

using namespace QMMultiMedia;

namespace {

const int Iterations = 10000;

// A rewound temporary stream holding the bytes; the caller closes it.
FILE* streamOf(const QByteArray& bytes)
{
    FILE* stream = std::tmpfile();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::rewind(stream);
    return stream;
}

// Reads the little-endian 32-bit size field at offsets 4 to 7, after the 4-byte chunk id; an array
// shorter than 8 bytes yields only the bytes present, e.g. bext then 5A 02 00 00 gives 602.
quint32 sizeField(const QByteArray& bytes)
{
    quint32 value = 0;
    for (int i = 0; i < 4 && 4 + i < bytes.size(); ++i)
        value |= quint32(quint8(bytes.at(4 + i))) << (8 * i);
    return value;
}

} // namespace

class TestChunkMutation : public QObject
{
    Q_OBJECT
private slots:
    void bextChunks();
    void levlChunksAndEnvelopeFiles();
};

void TestChunkMutation::bextChunks()
{
    EBUInfo source;
    source.setNewRecordingDefaults("take.wav", 48000, 24, 6);
    source.setUmidByte(5, 0x55);
    const QByteArray chunk = ChunkBytes::written([&](FILE* stream) { source.writeTo(stream); });
    QTemporaryDir dir;
    const QString path = dir.filePath("mutated.bext");
    // A fixed seed makes every run mutate the same way, so a failing iteration can be replayed by
    // its index.
    QRandomGenerator rng(0xB3A7);
    for (int i = 0; i < Iterations; ++i) {
        // Offset 4 in the list given to Mutation::mutated is the size field that sizeField reads.
        const QByteArray bytes = Mutation::mutated(chunk, {4, 8 + 338, 8 + 342}, rng);
        EBUInfo info;
        const int body = std::max(0, bytes.size() - 8);
        // Nine iterations in ten read the body from a stream, with the chunk size taken from the
        // mutated size field; every tenth loads the whole array, framing included, from a file.
        if (i % 10) {
            FILE* stream = streamOf(bytes.mid(8));
            info.setChunkSize(int(sizeField(bytes)));
            info.readFrom(stream);
            const qint64 at = ftello(stream);
            std::fclose(stream);
            // The stream must never end up past the body, whatever the size field claims; the
            // iteration index is printed on failure.
            QVERIFY2(at <= body, qPrintable(QString::number(i)));
        } else {
            // The same bytes as a file of their own, framing included.
            QVERIFY(Mutation::writeInPlace(path, bytes));
            info.load(path);
        }
        // The coding history can hold at most what is left of the body after the fixed part, and
        // body is clamped at 0 when mutation cut the array below 8 bytes.
        QVERIFY(info.codingHistory().size() <= std::max(0, body - EBUInfo::FixedSize));
        // Fixed-width fields keep their widths, 256 and 8 characters, however short or damaged the
        // input.
        QCOMPARE(info.description().size(), 256);
        QCOMPARE(info.originationTime().size(), 8);
    }
}

void TestChunkMutation::levlChunksAndEnvelopeFiles()
{
    PeakVector peaks;
    for (int i = 0; i < 40; ++i) {
        peaks.append(-0.01f * i, 0.02f * i, 0);
        peaks.append(-0.02f * i, 0.01f * i, 1);
    }
    EBUEnvelope source;
    source.setBlockSize(256);
    const QByteArray chunk = ChunkBytes::written([&](FILE* stream) { source.writeTo(stream, peaks, 2); });
    QTemporaryDir dir;
    const QString path = dir.filePath("mutated.bef");
    QRandomGenerator rng(0x1E71);
    for (int i = 0; i < Iterations; ++i) {
        // The listed offsets step by 4 from the size field at 4 through the header words up to 36.
        const QByteArray bytes = Mutation::mutated(chunk, {4, 8, 12, 16, 20, 24, 28, 32, 36}, rng);
        EBUEnvelope header;
        if (i % 10) {
            FILE* stream = streamOf(bytes.mid(8));
            header.readFrom(stream);
            std::fclose(stream);
        } else {
            QVERIFY(Mutation::writeInPlace(path, bytes));
            header.load(path);
        }
        // The timestamp keeps its 28-character width whatever was read.
        QCOMPARE(header.timeStamp().size(), 28);
        // Nothing of the offset field is in the file: it reads as 0.
        if (bytes.size() <= 8 + 28) {
            QCOMPARE(header.offsetToPeaks(), 0);
        }
    }
}

TV_TEST_MAIN_CORE(TestChunkMutation)
#include "tst_chunk_mutation.moc"
