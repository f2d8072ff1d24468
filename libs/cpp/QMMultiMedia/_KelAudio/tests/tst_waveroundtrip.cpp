// Files of our WAV writer read back: the same format, counts, comment and
// Broadcast Wave record, the very integer samples written, and the envelope
// taken from the levl chunk without a scan.
#include "QMMultiMedia/_KelAudio/Common/GeneralFileInput.h"
#include "TestSupport.h"
#include "WaveFixtures.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using namespace QMMultiMedia;
using namespace WaveFixtures;

namespace {

// The input a caller uses for a file of unknown format; it hands
// everything to the WAV reader.
std::unique_ptr<GeneralFileInput> openReader(const QString& path)
{
    std::unique_ptr<GeneralFileInput> input(new GeneralFileInput);
    if (!input->openFile(QFile::encodeName(path).constData()))
        return nullptr;
    return input;
}

// The data chunk's bytes, found by walking the file's chunks.
QByteArray dataChunk(const QByteArray& file)
{
    int offset = 12;
    while (offset + 8 <= file.size()) {
        const quint32 size = ChunkBytes::le(file, offset + 4, 4);
        if (file.mid(offset, 4) == "data")
            return file.mid(offset + 8, int(size));
        offset += 8 + int(size + (size & 1));
    }
    return QByteArray();
}

// Sample i of little-endian data, as a float of full scale 1.0.
float decoded(const QByteArray& data, int i, int bits)
{
    const int width = bits / 8;
    quint32 value = 0;
    for (int b = 0; b < width; ++b)
        value |= quint32(quint8(data[i * width + b])) << (8 * b);
    if (bits == 8)
        return float(int(value) - 128) / 128.0f;
    // Left-aligned, the top bit is the sign.
    const qint32 aligned = qint32(value << (32 - bits));
    return float(aligned) / 2147483648.0f;
}

} // namespace

class TestWaveRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void roundTrip_data();
    void roundTrip();

private:
    QTemporaryDir m_dir;
};

void TestWaveRoundTrip::roundTrip_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("bext");
    QTest::addColumn<QString>("comment");

    for (int bits : {8, 16, 24, 32}) {
        for (int channels : {1, 2, 6}) {
            const bool bext = channels != 2;
            const QString comment = channels == 1 ? QString() : QString::fromUtf8("Take 3, Grüße");
            QTest::addRow("%d bits, %d channels%s", bits, channels, bext ? ", bext" : "")
                << bits << channels << bext << comment;
        }
    }
}

void TestWaveRoundTrip::roundTrip()
{
    QFETCH(int, bits);
    QFETCH(int, channels);
    QFETCH(bool, bext);
    QFETCH(QString, comment);

    // A multiple of the block length: the writer's envelope then has one
    // pair more per channel than a scan would make.
    const int frames = 1024;
    QVector<float> samples = testSignal(frames, channels);
    for (int c = 0; c < channels; ++c) {
        samples[c] = 1.0f;
        samples[channels + c] = -1.0f;
    }
    const QString file = m_dir.filePath(QString("rt-%1-%2.wav").arg(bits).arg(channels));
    MTools::SharedHandle<EBUInfo> written;
    {
        WaveOutput out(QFile::encodeName(file).constData(), Settings(44100, channels, 1, bits), comment,
                       MTools::SharedHandle<EBUInfo>(), bext);
        QVERIFY(out.isOpen());
        out.write(samples.constData(), unsigned(samples.size()));
        written = out.ebuInfo();
        QVERIFY(out.close());
    }

    std::unique_ptr<GeneralFileInput> input = openReader(file);
    QVERIFY(input);
    QCOMPARE(input->typeName(), QString(bext ? "BWF" : "WAVE"));
    QCOMPARE(input->sampleRate(), 44100);
    QCOMPARE(input->channels(), channels);
    QCOMPARE(input->bitsPerSample(), bits);
    QCOMPARE(input->settings().format(), int(bits == 8    ? Settings::FormatU8
                                             : bits == 24 ? Settings::FormatS24LE
                                                          : Settings::FormatS16LE));
    QCOMPARE(input->fileInfo()->numberOfSamples(), quint64(frames * channels));
    QCOMPARE(input->fileInfo()->dataSize(), quint64(frames * channels * bits / 8));
    QCOMPARE(input->fileInfo()->comment(), comment);
    QCOMPARE(input->fileInfo()->url().toLocalFile(), QFileInfo(file).absoluteFilePath());

    QCOMPARE(input->ebuInfo().isNull(), !bext);
    if (bext) {
        const EBUInfo* expected = written.get();
        const EBUInfo* read = input->ebuInfo().get();
        QCOMPARE(read->description(), expected->description());
        QCOMPARE(read->originator(), expected->originator());
        QCOMPARE(read->originatorReference(), expected->originatorReference());
        QCOMPARE(read->originationDate(), expected->originationDate());
        QCOMPARE(read->originationTime(), expected->originationTime());
        QCOMPARE(read->timeReference(), expected->timeReference());
        QCOMPARE(read->version(), expected->version());
        QCOMPARE(read->codingHistory(), expected->codingHistory());
    }

    // The very bytes written, and their values.
    const QByteArray data = dataChunk(readFile(file));
    QCOMPARE(data.size(), frames * channels * bits / 8);
    QByteArray raw(data.size() + 16, '\0');
    QCOMPARE(input->readBytes(raw.data(), raw.size()), data.size());
    QCOMPARE(raw.left(data.size()), data);
    QCOMPARE(input->rewind(), 0);
    QVector<float> read(samples.size());
    QCOMPARE(input->read(read.data(), unsigned(read.size())), samples.size());
    for (int i = 0; i < samples.size(); ++i) {
        if (read[i] != decoded(data, i, bits))
            QFAIL(qPrintable(QString("sample %1: %2 against %3").arg(i).arg(read[i]).arg(decoded(data, i, bits))));
    }
    QVERIFY(read[0] > 0.99f);
    QVERIFY(read[channels] < -0.99f);

    // The envelope is the writer's, from the levl chunk: no scan, no file.
    QVERIFY(!input->ebuEnvelope().isNull());
    input->buildEnvelope();
    QCOMPARE(input->peakVector().get()->numberOfChannels(), channels);
    QCOMPARE(input->peakVector().get()->numberOfPeaks(), frames / 256 + 1);
    QVERIFY(!QFileInfo::exists(input->envelopePath()));
    QCOMPARE(input->peakVector().get()->safePeakAt(0, 0).first, 1.0f);
    QCOMPARE(input->peakVector().get()->safePeakAt(0, 0).second, -1.0f);
}

TV_TEST_MAIN_CORE(TestWaveRoundTrip)
#include "tst_waveroundtrip.moc"
