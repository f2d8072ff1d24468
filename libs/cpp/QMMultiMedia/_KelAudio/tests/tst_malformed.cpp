// Damaged and hostile WAV files: each opens or fails as a careful reader
// would, and neither opening nor reading everything, building the envelope
// and asking for peaks crashes or takes more memory than the file's size
// plus the reader's fixed working buffers. (The heap is watched in the
// address-sanitizer build.)
#include "QMMultiMedia/_KelAudio/Common/EBUInfo.h"
#include "QMMultiMedia/_KelAudio/Common/WaveInput.h"
#include "TestSupport.h"
#include "ChunkBytes.h"
#include "WaveFixtures.h"

#include <QTemporaryDir>


using namespace QMMultiMedia;
using namespace WaveFixtures;

namespace {

// Conversion blocks, the scan's frames and the records: all fixed sizes.
const qint64 WorkingBuffers = 512 * 1024;

// Builds count 16-bit samples of two bytes each, so the 20 used below make the 40-byte data size
// most rows expect; the mask keeps i × 2311 within 16 bits, though for 20 samples the largest
// product, 19 × 2311 = 43909, already fits.
QByteArray samples(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += le16(quint32((i * 2311) & 0xFFFF));
    return bytes;
}

// A bext body with an odd coding history (so an odd size).
QByteArray oddBextBody()
{
    EBUInfo record;
    record.setOriginator("ODD");
    record.setCodingHistory("A=PCM\r\n");
    // The record writes itself as a whole chunk through a FILE stream; mid(8) drops the 8-byte
    // chunk id and size so the rows can wrap the body again with a size and padding of their own.
    const QByteArray whole = ChunkBytes::written([&record](FILE* stream) { record.writeTo(stream); });
    return whole.mid(8);
}

} // namespace

// Data-driven test: wave_data builds each hostile file as bytes, and wave writes it to disk, runs
// it through the reader and checks the outcome and the heap growth.
class TestMalformed : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void wave_data();
    void wave();

private:
    // Holds one file per row; each file is named after its row's data tag.
    QTemporaryDir m_dir;
};

// opens tells whether the file must open; dataSize, comment (from ICMT) and originator (from bext)
// are compared only for rows that open.
void TestMalformed::wave_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<qint64>("dataSize");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("originator");

    // Format code 1, one channel, 8000 Hz and 16 bits, judging by which argument the "bits" and "0
    // channels" rows change; audio is 40 bytes.
    const QByteArray fmt = fmtChunk(1, 1, 8000, 16);
    const QByteArray audio = samples(20);

    // A recording never closed: RIFF and data sizes are still 0.
    QTest::newRow("RIFF size 0, data size 0") << riff(fmt + chunk("data", audio, 0), 0) << true << qint64(40)
                                              << QString() << QString();
    // A declared data size of 30, below the 40 bytes present, is kept as declared even though the
    // RIFF size is 0 and a junk chunk follows.
    QTest::newRow("RIFF size 0, data size known")
        << riff(fmt + chunk("data", audio, 30) + chunk("junk", "1234"), 0) << true << qint64(30) << QString()
        << QString();
    // The data chunk claims 100000 bytes and the RIFF size claims more than the file holds; the
    // data size is held to the 40 bytes actually present.
    QTest::newRow("RIFF size beyond the file, data cut")
        << riff(fmt + chunk("data", audio, 100000), 100036) << true << qint64(40) << QString() << QString();
    // The largest 32-bit data size is held to the bytes present in the same way.
    QTest::newRow("data size 0xFFFFFFFF") << riff(fmt + chunk("data", audio, 0xFFFFFFFFll)) << true << qint64(40)
                                          << QString() << QString();
    // Three stray bytes after the data are too short to be a chunk header, and the RIFF size of
    // 5000 points past them; the file must still open.
    QTest::newRow("RIFF size beyond a cut chunk header")
        << riff(fmt + chunk("data", audio) + QByteArray("lev", 3), 5000) << true << qint64(40) << QString()
        << QString();

    // This row and the four after it must be refused: bit depths of 0, 4 and 12, zero channels,
    // and a fmt body cut to 14 bytes, short of the 16 a PCM fmt body holds.
    QTest::newRow("bits 0") << riff(fmtChunk(1, 1, 8000, 0) + chunk("data", audio)) << false << qint64(0)
                            << QString() << QString();
    QTest::newRow("bits 4") << riff(fmtChunk(1, 1, 8000, 4) + chunk("data", audio)) << false << qint64(0)
                            << QString() << QString();
    QTest::newRow("bits 12") << riff(fmtChunk(1, 1, 8000, 12) + chunk("data", audio)) << false << qint64(0)
                             << QString() << QString();
    QTest::newRow("0 channels") << riff(fmtChunk(1, 0, 8000, 16) + chunk("data", audio)) << false << qint64(0)
                                << QString() << QString();
    QTest::newRow("fmt of 14 bytes") << riff(chunk("fmt ", fmtBody(1, 1, 8000, 16).left(14)) + chunk("data", audio))
                                     << false << qint64(0) << QString() << QString();

    // ICMT claims almost 4 GiB but only 18 bytes follow; the comment expected is the text up to
    // the embedded NUL, so the reader must stop at the bytes present and at the terminator.
    const QByteArray hugeComment =
        chunk("LIST", QByteArray("INFO") + "ICMT" + le32(0xFFFFFFF0u) + QByteArray("what is there\0rest", 18));
    QTest::newRow("ICMT size 0xFFFFFFF0") << riff(fmt + chunk("data", audio) + hugeComment) << true << qint64(40)
                                          << QString("what is there") << QString();
    // Both the list and its sub-chunk claim 0xFFFFFFF0 bytes; only the four bytes "tail" exist,
    // and they become the comment.
    QTest::newRow("LIST and ICMT sizes 0xFFFFFFF0")
        << riff(fmt + chunk("data", audio)
                + chunk("LIST", QByteArray("INFO") + "ICMT" + le32(0xFFFFFFF0u) + "tail", 0xFFFFFFF0ll))
        << true << qint64(40) << QString("tail") << QString();
    // INAM claims 400 bytes, far more than its list holds, so the ICMT after it is not taken and
    // the comment stays empty; fmt and data after the list must still be found.
    QTest::newRow("sub-chunk overrunning its list")
        << riff(infoList(chunk("INAM", "ab", 400) + chunk("ICMT", QByteArray("lost\0", 5))) + fmt
                + chunk("data", audio))
        << true << qint64(40) << QString() << QString();
    // A LIST body of two bytes is shorter than its four-byte list type; the file opens with no
    // comment.
    QTest::newRow("list shorter than its type") << riff(chunk("LIST", "IN") + fmt + chunk("data", audio)) << true
                                                << qint64(40) << QString() << QString();

    const QByteArray bext = oddBextBody();
    // A check inside the data function: the two pad rows below only test something if the bext
    // body really has an odd size.
    QVERIFY(bext.size() & 1);
    QTest::newRow("odd bext with its pad") << riff(chunk("bext", bext) + fmt + chunk("data", audio)) << true
                                           << qint64(40) << QString() << QString("ODD");
    // Passing false drops the pad byte that the row above keeps after the odd body, so the fmt
    // chunk starts one byte earlier; the originator must still be read in both layouts.
    QTest::newRow("odd bext without its pad") << riff(chunk("bext", bext, -1, false) + fmt + chunk("data", audio))
                                              << true << qint64(40) << QString() << QString("ODD");
    // bext at the end of the file claims 0xFFFFFFFF bytes; its body is still read up to the end of
    // the file.
    QTest::newRow("bext size 0xFFFFFFFF") << riff(fmt + chunk("data", audio) + chunk("bext", bext, 0xFFFFFFFFll))
                                          << true << qint64(40) << QString() << QString("ODD");
    // Two of the levl fields hold 0x7FFFFFFF; memory sized from them instead of from the bytes
    // present would break the heap bound that wave checks.
    QTest::newRow("levl counts 0x7FFFFFFF")
        << riff(fmt + chunk("data", audio)
                + chunk("levl", le32(0) + le32(2) + le32(2) + le32(256) + le32(0x7FFFFFFF) + le32(0x7FFFFFFF)
                                    + le32(0) + le32(128) + QByteArray(88, '\0')))
        << true << qint64(40) << QString() << QString();
}

void TestMalformed::wave()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, opens);
    QFETCH(qint64, dataSize);
    QFETCH(QString, comment);
    QFETCH(QString, originator);

    // Spaces in the data tag become underscores, so each row writes a distinct file name inside
    // m_dir.
    const QString path = m_dir.filePath(QString("malformed-%1.wav").arg(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(writeFile(path, file));
    const WaveOutcome outcome = exerciseWave(path);
    QCOMPARE(outcome.opened, opens);
    // dataSize, comment and originator mean nothing for a file that was refused.
    if (opens) {
        QCOMPARE(qint64(outcome.dataSize), dataSize);
        QCOMPARE(outcome.comment, comment);
        QCOMPARE(outcome.originator, originator);
    }
    // The bound is checked only when HeapWatch is active; the message shows the measured growth in
    // bytes.
    if (HeapWatch::active())
        QVERIFY2(outcome.heapGrowth <= file.size() + WorkingBuffers, qPrintable(QString::number(outcome.heapGrowth)));
}

// Supplies main for this test object.
TV_TEST_MAIN_CORE(TestMalformed)
#include "tst_malformed.moc"
