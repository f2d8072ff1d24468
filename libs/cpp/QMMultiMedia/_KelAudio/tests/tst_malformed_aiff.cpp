// Hostile and broken AIFF files: each either opens with what it really
// holds or is refused, and no case makes the heap grow by more than the
// file (plus the fixed buffers of the stream and the scan). The heap is
// watched in the address-sanitizer build.
#include "AiffBytes.h"
#include "QMMultiMedia/_KelAudio/Common/AiffInput.h"
#include "TestSupport.h"
#include "WaveFixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include <limits>
#include <vector>

using namespace QMMultiMedia;
using namespace AiffBytes;

namespace {

// Conversion blocks, the scan's frames and the records, whatever the file,
// and the scan's bookkeeping per channel (at most 65535 of them).
const qint64 WorkingBuffers = 512 * 1024;
// Added once per channel to the heap bound; the 65535-channel row adds 65535 × 64 = 4194240 bytes.
const qint64 PerChannel = 64;

// Eight bytes, four 16-bit samples, which is why most opening rows expect 4 samples.
const QByteArray Sound = QByteArray::fromHex("4000 c000 2000 e000");

// Defaults give one channel of 16 bits at 44100 Hz holding four frames, matching Sound.
QByteArray format(double rate = 44100, int bits = 16, int channels = 1, quint32 frames = 4)
{
    return comm(channels, frames, bits, rate);
}

// A chunk the reader skips, so that short files still reach the parser.
QByteArray filler()
{
    // Sixteen bytes of body plus its header pad out files that would otherwise end too soon.
    return chunk("FLLR", QByteArray(16, 'x'));
}

// A chunk with a size field that claims more than the file holds.
QByteArray claiming(const char* id, const QByteArray& body, quint32 size)
{
    // size is written into the header as given, whatever the length of body.
    return chunk(id, body, size);
}

} // namespace

// Data-driven test: files_data builds each AIFF as bytes, and files writes it, opens it, reads it
// through and checks samples and heap growth.
class TestMalformedAiff : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The path handed to FileInput lies inside m_dir, so anything written there is removed
        // with the directory.
        FileInput::setTempDir(m_dir.filePath(QStringLiteral("cache")));
    }
    void files_data();
    void files();

private:
    QTemporaryDir m_dir;
    // Numbers the file of each row so no row reuses another's path.
    int m_count = 0;
};

void TestMalformedAiff::files_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens");
    // The count is checked twice: against the reader's numberOfSamples and against the total
    // returned by read.
    QTest::addColumn<qint64>("samples"); // when it opens

    // These six rows break the structure and must be refused: no sound data, a file that ends
    // first, no COMM, a COMM body of 16 bytes, an AIFC form type, and a RIFF id in place of FORM.
    QTest::newRow("no SSND") << form(format() + filler()) << false << qint64(0);
    QTest::newRow("ends before any SSND") << form(format() + filler(), 5000) << false << qint64(0);
    QTest::newRow("no COMM") << form(filler() + ssnd(Sound)) << false << qint64(0);
    QTest::newRow("COMM of 16 bytes")
        << form(chunk("COMM", format().mid(8, 16)) + filler() + ssnd(Sound)) << false << qint64(0);
    QTest::newRow("AIFC") << form(format() + ssnd(Sound), -1, "AIFC") << false << qint64(0);
    QTest::newRow("not a FORM") << QByteArray("RIFF") + form(format() + ssnd(Sound)).mid(4) << false << qint64(0);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN, both infinities, zero, a fraction of a hertz, a negative rate and 1e9 must each be
    // refused, while 768000 below is accepted.
    for (double rate : {nan, inf, -inf, 0.0, 0.5, -44100.0, 1e9})
        QTest::newRow(qPrintable(QStringLiteral("rate %1").arg(rate))) << form(format(rate) + ssnd(Sound)) << false
                                                                         << qint64(0);
    QTest::newRow("highest rate") << form(format(768000) + ssnd(Sound)) << true << qint64(4);

    // Bit depths of 0, 4, 12 and 64 are all refused.
    for (int bits : {0, 4, 12, 64})
        QTest::newRow(qPrintable(QStringLiteral("bits %1").arg(bits)))
            << form(format(44100, bits) + ssnd(Sound)) << false << qint64(0);
    QTest::newRow("0 channels") << form(format(44100, 16, 0) + ssnd(Sound)) << false << qint64(0);

    QByteArray offsetBeyond = ssnd(Sound);
    // Bytes 8 to 11 of the chunk, the first field after its 8-byte header, receive 9.
    offsetBeyond.replace(8, 4, be(9, 4)); // 8 + 9 > the 16-byte body
    QTest::newRow("SSND offset beyond its chunk") << form(format() + offsetBeyond) << false << qint64(0);
    // A 4-byte SSND body cannot hold its own 8-byte header; filler keeps the file from ending
    // right there.
    QTest::newRow("SSND shorter than its header") << form(format() + chunk("SSND", "abcd") + filler()) << false
                                                 << qint64(0);

    // Sizes far beyond the file are held to the bytes present.
    QTest::newRow("SSND size 0xFFFFFFF0") << form(format() + claiming("SSND", be(0, 8) + Sound, 0xFFFFFFF0u)) << true
                                          << qint64(4);
    // The oversized COMT comes after SSND, so the sound is already found and the file opens.
    QTest::newRow("COMT size 0xFFFFFFF0 after SSND")
        << form(format() + ssnd(Sound) + claiming("COMT", comt("x").mid(8), 0xFFFFFFF0u)) << true << qint64(4);
    // Here the oversized COMT comes before SSND and takes the rest of the file with it, so no
    // sound data is found and the file is refused.
    QTest::newRow("COMT size 0xFFFFFFF0 before SSND")
        << form(format() + claiming("COMT", comt("x").mid(8), 0xFFFFFFF0u) + ssnd(Sound)) << false << qint64(0);
    QByteArray textClaim = comt("abcd");
    // Overwrites the two bytes at offset 16 of the COMT chunk with 65535, more text than the chunk
    // holds; the file must still open.
    textClaim.replace(16, 2, be(0xFFFF, 2));
    QTest::newRow("COMT text length 65535") << form(format() + textClaim + ssnd(Sound)) << true << qint64(4);
    // An unknown chunk claiming 0xFFFFFFFF bytes hides the SSND behind it, so the file is refused.
    QTest::newRow("unknown chunk of 0xFFFFFFFF before SSND")
        << form(format() + claiming("JUNK", "abcd", 0xFFFFFFFFu) + ssnd(Sound)) << false << qint64(0);
    // The FORM size is not relied on: whether it is 0xFFFFFFFF or 0, the chunks present are read.
    QTest::newRow("FORM size 0xFFFFFFFF") << form(format() + ssnd(Sound), 0xFFFFFFFFu) << true << qint64(4);
    QTest::newRow("FORM size 0") << form(format() + ssnd(Sound), 0) << true << qint64(4);
    // COMM claims 0xFFFFFFFF stereo frames and the FORM size overshoots, yet only the 8 bytes
    // present count; with 4 expected here as for one channel and for 65535, samples are counted
    // across channels, not frames.
    QTest::newRow("COMM frames 0xFFFFFFFF, file ends early")
        << form(format(44100, 16, 2, 0xFFFFFFFFu) + ssnd(Sound), 5000) << true << qint64(4);
    QTest::newRow("COMM channels 65535") << form(format(44100, 16, 65535) + ssnd(Sound)) << true << qint64(4);
    // Six bytes at 32 bits hold one whole sample; the last two bytes are dropped.
    QTest::newRow("32-bit, data not whole samples") << form(format(44100, 32) + ssnd(Sound.left(6))) << true
                                                     << qint64(1);
}

void TestMalformedAiff::files()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    QFETCH(qint64, samples);

    // ++m_count gives each row the next file number.
    const QString path = m_dir.filePath(QStringLiteral("case%1.aif").arg(++m_count));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    WaveFixtures::HeapWatch heap;
    // channels stays 0 for a refused file, so the per-channel allowance then adds nothing.
    qint64 growth = 0;
    int channels = 0;
    {
        AiffInput input;
        QCOMPARE(input.openFile(QFile::encodeName(path).constData(), false), opens);
        if (opens) {
            channels = input.channels();
            QCOMPARE(qint64(input.fileInfo()->numberOfSamples()), samples);
            std::vector<float> block(1024);
            qint64 total = 0;
            int got;
            // Reads until read returns 0 or less, adding up the samples each call delivers.
            while ((got = input.read(block.data(), unsigned(block.size()))) > 0)
                total += got;
            QCOMPARE(total, samples);
            // The results of these calls are not checked; they only have to finish and stay inside
            // the heap bound, including on files with a single channel.
            input.peakAt(0, 0, 100.0f);
            input.peakAt(1, 0, 1.0f);
            input.buildEnvelope();
        } else {
            // A refused file leaves the reader without an open file.
            QVERIFY(!input.file());
        }
        // Taken while input still exists, so the reader's own buffers are counted.
        growth = heap.peakGrowth();
    }
    // The bound is the file size, the fixed buffers and 64 bytes per channel the file declares.
    if (WaveFixtures::HeapWatch::active())
        QVERIFY2(growth <= bytes.size() + WorkingBuffers + PerChannel * channels,
                 qPrintable(QStringLiteral("heap grew by %1 for a file of %2 bytes").arg(growth).arg(bytes.size())));
}

TV_TEST_MAIN_CORE(TestMalformedAiff)
#include "tst_malformed_aiff.moc"
