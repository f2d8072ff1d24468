// The WAV reader's walk over well-formed containers: chunk order, repeated
// and unknown chunks, fmt extensions, the comment of a LIST/INFO ICMT
// sub-chunk, and the files it refuses.
#include "QMMultiMedia/_KelAudio/Common/WaveInput.h"
#include "TestSupport.h"
#include "WaveFixtures.h"

#include <QTemporaryDir>

using namespace QMMultiMedia;
using namespace WaveFixtures;

namespace {

// Each value goes to le16 as its two's-complement low 16 bits, so -2000 is masked to 0xF830 before
// being packed.
QByteArray pcm16(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes += le16(quint32(v) & 0xFFFFu);
    return bytes;
}

// Four mono 16-bit samples, 8 bytes; Other is different data, so a row where the reader took the
// second data chunk would fail the byte comparison.
const QByteArray Samples = pcm16({1000, -2000, 3000, -4000});
const QByteArray Other = pcm16({-7, 7});

// Format tag 1, one channel, 8000 Hz, 16 bits: the format most rows expect the reader to report.
QByteArray monoFmt()
{
    return fmtChunk(1, 1, 8000, 16);
}

} // namespace

class TestWaveInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void containers_data();
    void containers();
    void refused_data();
    void refused();

private:
    QTemporaryDir m_dir;
};

// Each row is a whole RIFF file plus the channel count, rate, comment and data bytes the reader
// must report for it.
void TestWaveInput::containers_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QByteArray>("data");

    const QByteArray data = chunk("data", Samples);
    QTest::newRow("fmt, data") << riff(monoFmt() + data) << 1 << 8000 << QString() << Samples;
    // The 16-byte fmt body is followed by a 2-byte extension holding 0; the reader must accept the
    // longer chunk and still find data.
    QTest::newRow("fmt of 18 bytes") << riff(chunk("fmt ", fmtBody(1, 1, 8000, 16, le16(0))) + data) << 1 << 8000
                                     << QString() << Samples;
    // The stereo 44100 Hz 8-bit fmt comes second, and the expectations stay at mono 8000 Hz: only
    // the first fmt counts.
    QTest::newRow("second fmt ignored") << riff(monoFmt() + fmtChunk(1, 2, 44100, 8) + data) << 1 << 8000 << QString()
                                        << Samples;
    QTest::newRow("second data skipped") << riff(monoFmt() + data + chunk("data", Other)) << 1 << 8000 << QString()
                                         << Samples;
    // Chunk order is not fixed: the reader must still find fmt after walking past the data chunk.
    QTest::newRow("data before fmt") << riff(data + monoFmt()) << 1 << 8000 << QString() << Samples;
    QTest::newRow("unknown chunk of 5 bytes and its pad")
        << riff(monoFmt() + chunk("abcd", "12345") + data) << 1 << 8000 << QString() << Samples;
    // A LIST whose type is adtl rather than INFO yields no comment, even though it holds a
    // sub-chunk.
    QTest::newRow("LIST of another type") << riff(chunk("LIST", "adtlnote\4\0\0\0abcd") + monoFmt() + data) << 1
                                          << 8000 << QString() << Samples;
    QTest::newRow("INFO with INAM only") << riff(infoList(chunk("INAM", QByteArray("name\0", 5))) + monoFmt() + data)
                                         << 1 << 8000 << QString() << Samples;
    // The trailing NUL of the ICMT body is not part of the comment.
    QTest::newRow("ICMT abcd and NUL") << riff(infoList(chunk("ICMT", QByteArray("abcd\0", 5))) + monoFmt() + data)
                                       << 1 << 8000 << QString("abcd") << Samples;
    // The pad after the odd first sub-chunk must be skipped to find the
    // second one.
    QTest::newRow("ICMT pad, then another ICMT")
        << riff(infoList(chunk("ICMT", QByteArray("abcd\0", 5)) + chunk("ICMT", QByteArray("second\0", 7))) + monoFmt()
                + data)
        << 1 << 8000 << QString("second") << Samples;
    QTest::newRow("ICMT without NUL") << riff(monoFmt() + infoList(chunk("ICMT", "abcdef")) + data) << 1 << 8000
                                      << QString("abcdef") << Samples;
    // The bytes FC and DF are read as Latin-1, giving ü and ß.
    QTest::newRow("ICMT in Latin-1") << riff(monoFmt() + infoList(chunk("ICMT", QByteArray("Gr\xfc\xdf" "e\0", 6))) + data)
                                     << 1 << 8000 << QString::fromUtf8("Grüße") << Samples;
    QTest::newRow("empty INFO list") << riff(infoList(QByteArray()) + monoFmt() + data) << 1 << 8000 << QString()
                                     << Samples;
    // With two channels the same 8 bytes still count as 4 samples, since numberOfSamples is
    // checked as dataSize / 2.
    QTest::newRow("stereo") << riff(fmtChunk(1, 2, 96000, 16) + data) << 2 << 96000 << QString() << Samples;
}

void TestWaveInput::containers()
{
    QFETCH(QByteArray, file);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(QString, comment);
    QFETCH(QByteArray, data);

    const QString path = m_dir.filePath("container.wav");
    QVERIFY(writeFile(path, file));
    WaveInput input;
    QVERIFY(input.openFile(QFile::encodeName(path).constData()));
    QCOMPARE(input.channels(), channels);
    QCOMPARE(input.sampleRate(), rate);
    QCOMPARE(input.bitsPerSample(), 16);
    QCOMPARE(input.settings().format(), int(Settings::FormatS16LE));
    QCOMPARE(input.fileInfo()->comment(), comment);
    // dataSize and numberOfSamples come from the data chunk alone, never from the file size.
    QCOMPARE(input.fileInfo()->dataSize(), quint64(data.size()));
    QCOMPARE(input.fileInfo()->numberOfSamples(), quint64(data.size() / 2));
    QCOMPARE(input.tellByte(), 0);
    // The buffer is 8 bytes longer than the data; readBytes must stop at the end of the data chunk
    // and return only its size, so following chunks are never delivered as samples.
    QByteArray bytes(data.size() + 8, '\0');
    QCOMPARE(input.readBytes(bytes.data(), bytes.size()), data.size());
    QCOMPARE(bytes.left(data.size()), data);
}

void TestWaveInput::refused_data()
{
    QTest::addColumn<QByteArray>("file");

    const QByteArray data = chunk("data", Samples);
    // Float (tag 3) and extensible (0xFFFE) formats are refused even though the rest of the file
    // is well formed.
    QTest::newRow("float samples (tag 3)") << riff(fmtChunk(3, 1, 8000, 32) + data);
    QTest::newRow("extensible tag") << riff(fmtChunk(0xFFFE, 1, 8000, 16) + data);
    QTest::newRow("no fmt") << riff(data + chunk("junk", "1234"));
    QTest::newRow("no data") << riff(monoFmt() + chunk("junk", QByteArray(40, 'j')));
    // Only the RIFF identifier at offset 0 changes here, and only the form type at offset 8 in the
    // AVI row.
    QByteArray rifx = riff(monoFmt() + data);
    rifx.replace(0, 4, "RIFX");
    QTest::newRow("RIFX") << rifx;
    QByteArray avi = riff(monoFmt() + data);
    avi.replace(8, 4, "AVI ");
    QTest::newRow("form AVI") << avi;
}

void TestWaveInput::refused()
{
    QFETCH(QByteArray, file);
    const QString path = m_dir.filePath("refused.wav");
    QVERIFY(writeFile(path, file));
    WaveInput input;
    QVERIFY(!input.openFile(QFile::encodeName(path).constData()));
    // After a refused open the input keeps no file.
    QVERIFY(!input.file());
}

TV_TEST_MAIN_CORE(TestWaveInput)
#include "tst_waveinput.moc"
