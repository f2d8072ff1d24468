// The ID3v2.4 tag: exact bytes of the frames, the genre rule, covers whose
// MIME type matches their bytes, and tagging a file without ever losing it.
#include "ChildProcess.h"
#include "Id3Record.h"
#include "FileBytes.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

using namespace QMMultiMedia;

class TestId3Writer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newRecord();
    void fourFrames();
    void everyFrameInOrder();
    void frameLength();
    void genres_data();
    void genres();
    void tables();
    void hasTagsAndClear();
    void covers_data();
    void covers();
    void unsynchronisation_data();
    void unsynchronisation();
    void imageFromTagData();
    void imageFromTagDataRefusesHugePictures_data();
    void imageFromTagDataRefusesHugePictures();
    void writeTagsReplacesLeadingTags_data();
    void writeTagsReplacesLeadingTags();
    void writeTagsFailures();
    void failedWriteKeepsFile();
};

using FileBytes::hex;

namespace {

QImage drawnCover(int w = 48, int h = 32)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QRect(4, 4, w - 8, h - 8));
    return image;
}

// Frame ids in order, walking the frames of a tag.
QStringList frameIds(const QByteArray& tag)
{
    QStringList ids;
    int pos = 10;
    while (pos + 10 <= tag.size()) {
        const auto* h = reinterpret_cast<const uchar*>(tag.constData() + pos);
        const int len = (h[4] << 21) | (h[5] << 14) | (h[6] << 7) | h[7];
        ids << QString::fromLatin1(tag.mid(pos, 4));
        pos += 10 + len;
    }
    return ids;
}

// Walks the frames as frameIds does; gives the payload, without its 10-byte frame header, of the
// first frame with this id, or an empty array when no frame has it.
QByteArray framePayload(const QByteArray& tag, const char* id)
{
    int pos = 10;
    while (pos + 10 <= tag.size()) {
        const auto* h = reinterpret_cast<const uchar*>(tag.constData() + pos);
        const int len = (h[4] << 21) | (h[5] << 14) | (h[6] << 7) | h[7];
        if (tag.mid(pos, 4) == id)
            return tag.mid(pos + 10, len);
        pos += 10 + len;
    }
    return QByteArray();
}

} // namespace

void TestId3Writer::initTestCase()
{
    // The encoder name that every tag carries in TENC comes from the application name, as
    // newRecord's bytes show.
    QCoreApplication::setApplicationName("Tempovisor");
}

void TestId3Writer::newRecord()
{
    Id3Record record;
    const QByteArray tag = record.tag();
    // Even an empty record holds one frame: 10 header bytes, plus a 10-byte TENC frame header,
    // plus an 11-byte payload (an encoding byte and the 10 characters of "Tempovisor") = 31; the
    // tag size 15 hex = 21 counts everything after the header.
    QCOMPARE(tag.size(), 31);
    QCOMPARE(tag.toHex(' '), (hex("49 44 33 04 00 00 00 00 00 15 54 45 4E 43 00 00 00 0B 00 00 03") + "Tempovisor").toHex(' '));
}

void TestId3Writer::fourFrames()
{
    Id3Record record;
    record.titleField() = "Tick";
    record.artistField() = "Tobrine";
    record.genreField() = "Rock";
    record.commentsField() = "ok";
    // Tag size 56 hex = 86 bytes of frames after the 10-byte header, 96 in all. The TCON payload
    // starts with encoding byte 0 and holds the name as Latin-1, while the other text frames use
    // 3. COMM's 7 bytes are the encoding byte, "eng", an empty description with its terminator,
    // and "ok".
    const QByteArray expected = hex("49 44 33 04 00 00 00 00 00 56") + "TENC" + hex("00 00 00 0B 00 00 03") + "Tempovisor"
                                + "TCON" + hex("00 00 00 05 00 00 00") + "Rock" + "COMM"
                                + hex("00 00 00 07 00 00 03") + "eng" + QByteArray(1, '\0') + "ok" + "TPE1"
                                + hex("00 00 00 08 00 00 03") + "Tobrine" + "TIT2" + hex("00 00 00 05 00 00 03") + "Tick";
    QCOMPARE(expected.size(), 96);
    QCOMPARE(record.tag().toHex(' '), expected.toHex(' '));
}

void TestId3Writer::everyFrameInOrder()
{
    Id3Record record;
    record.fillAll(drawnCover());
    const QByteArray tag = record.tag();
    // The frame order is fixed, not alphabetical; fourFrames shows the same relative order for its
    // subset.
    QCOMPARE(frameIds(tag), QString("TENC TCOM TCON TPOS COMM TPE1 TIT2 TEXT TIT3 TCOP TRCK TDRC TALB APIC").split(' '));
    // Comment text is stored as UTF-8 (encoding byte 3), so the non-ASCII letters come out as
    // multi-byte sequences after the empty description's terminator.
    QCOMPARE(framePayload(tag, "COMM"), QByteArray("\x03" "eng", 4) + '\0' + QString("Kommentar äö").toUtf8());
    QCOMPARE(framePayload(tag, "TRCK"), QByteArray("\x03" "3/12"));
    QCOMPARE(framePayload(tag, "TDRC"), QByteArray("\x03" "2026"));
    // Building does not change the record.
    QCOMPARE(record.tag(), tag);
}

void TestId3Writer::frameLength()
{
    // A 200-byte payload and a tag of 300 bytes after its header.
    Id3Record record;
    // The encoding byte plus 199 characters makes a 200-byte payload, whose syncsafe size is 1 ×
    // 128 + 72, hence 01 48.
    record.titleField() = QString(199, 'x');
    const QByteArray tag = record.tag();
    const int tit2 = tag.indexOf("TIT2");
    QCOMPARE(tag.mid(tit2 + 4, 4), hex("00 00 01 48"));
    record.titleField() = QString(268, 'x'); // TENC 21 + TIT2 10 + 269 = 300 bytes of frames
    // 300 bytes = 2 × 128 + 44, so the syncsafe tag size is 00 00 02 2C.
    QCOMPARE(record.tag().mid(6, 4), hex("00 00 02 2C"));
}

void TestId3Writer::genres_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<bool>("written");
    // A genre gets a TCON frame only when it matches a name in genreNames exactly, case included;
    // the first and last table entries show that both ends of the table count.
    QTest::newRow("Rock") << "Rock" << true;
    QTest::newRow("Blues, the first") << "Blues" << true;
    QTest::newRow("Dance Hall, the last") << "Dance Hall" << true;
    QTest::newRow("lower case") << "rock" << false;
    // Video genre names come from a separate list and are never written as TCON.
    QTest::newRow("video genre") << "Drama" << false;
    QTest::newRow("empty") << "" << false;
}

void TestId3Writer::genres()
{
    QFETCH(QString, genre);
    QFETCH(bool, written);
    Id3Record record;
    record.genreField() = genre;
    const QByteArray tag = record.tag();
    QCOMPARE(frameIds(tag).contains("TCON"), written);
    if (written)
        QCOMPARE(framePayload(tag, "TCON"), QByteArray(1, '\0') + genre.toLatin1());
}

void TestId3Writer::tables()
{
    Id3Record record;
    // The table has 126 names, indexed from 0; the spot checks pin down positions at the start, in
    // the middle and at the end.
    QCOMPARE(record.genreNames().size(), 126);
    QCOMPARE(record.genreNames().at(0), QString("Blues"));
    QCOMPARE(record.genreNames().at(17), QString("Rock"));
    QCOMPARE(record.genreNames().at(67), QString("Psychedelic"));
    QCOMPARE(record.genreNames().at(80), QString("Folk"));
    QCOMPARE(record.genreNames().at(123), QString("A Capella"));
    QCOMPARE(record.genreNames().at(125), QString("Dance Hall"));
    QCOMPARE(record.videoGenreNames(),
             QStringList({"Drama", "Animation", "Action & Adventure", "Classic", "Kids", "Nonfiction", "Reality TV",
                          "Sci-Fi & Fantasy", "Sports", "Teens", "Latino TV"}));
}

void TestId3Writer::hasTagsAndClear()
{
    Id3Record record;
    QVERIFY(!record.hasTags());
    // Neither the input file name nor the picture type alone counts as tag content for hasTags.
    record.inputFile() = "song.mp3";
    record.picTypeField() = "PNG";
    QVERIFY(!record.hasTags());
    // A tempo of 0 counts as set; the cleared value is -1, as the check below shows.
    record.tempoField() = 0;
    QVERIFY(record.hasTags());
    record.clear();
    QVERIFY(!record.hasTags());
    QCOMPARE(record.tempo(), -1);
    // The encoding application counts as content once it is set again after clear.
    record.setEncodingApplication("Encoder");
    QVERIFY(record.hasTags());
    record.clear();
    record.coverField() = drawnCover();
    QVERIFY(record.hasTags());
    record.fillAll(drawnCover());
    record.clear();
    QVERIFY(!record.hasTags());
    QVERIFY(record.cover().isNull());
    QVERIFY(record.title().isEmpty());
    // clear empties the fields but keeps the genre tables.
    QCOMPARE(record.genreNames().size(), 126);
}

void TestId3Writer::covers_data()
{
    QTest::addColumn<QString>("picType");
    QTest::addColumn<QByteArray>("mime");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("JPEG") << "JPEG" << QByteArray("image/jpeg") << QByteArray("jpeg");
    // Only the exact upper-case "JPEG" gives a JPEG picture; every other value, including "BMP",
    // lower case, empty or unknown, falls back to PNG.
    QTest::newRow("BMP") << "BMP" << QByteArray("image/png") << QByteArray("png");
    QTest::newRow("empty") << "" << QByteArray("image/png") << QByteArray("png");
    QTest::newRow("jpeg, lower case") << "jpeg" << QByteArray("image/png") << QByteArray("png");
    QTest::newRow("unknown format") << "NOSUCH" << QByteArray("image/png") << QByteArray("png");
}

void TestId3Writer::covers()
{
    QFETCH(QString, picType);
    QFETCH(QByteArray, mime);
    QFETCH(QByteArray, format);
    Id3Record record;
    record.coverField() = drawnCover();
    record.picTypeField() = picType;
    const QByteArray payload = framePayload(record.tag(), "APIC");
    // APIC starts with encoding byte 0, the MIME type ending in a NUL, the picture type 3 (read by
    // TagLib as front cover in the TagLib tests) and an empty description ending in a NUL; the
    // image bytes follow.
    const QByteArray heading = QByteArray(1, '\0') + mime + QByteArray(1, '\0') + '\x03' + QByteArray(1, '\0');
    QVERIFY(payload.startsWith(heading));
    QByteArray picture = payload.mid(heading.size());
    QBuffer buffer(&picture);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QImageReader reader(&buffer);
    // The actual format of the image bytes must match the MIME type written in front of them.
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.read().size(), QSize(48, 32));
}

void TestId3Writer::unsynchronisation_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    // Only a 00 that follows an FF is removed, one 00 for each FF, so FF 00 00 keeps its second 00
    // and a leading 00 stays.
    QTest::newRow("FF 00 E0") << hex("FF00E0") << hex("FFE0");
    QTest::newRow("FF 00 00") << hex("FF0000") << hex("FF00");
    // Of FF FF 00, only the 00 after the second FF goes.
    QTest::newRow("FF FF 00") << hex("FFFF00") << hex("FFFF");
    QTest::newRow("leading 00") << hex("0000FF") << hex("0000FF");
    QTest::newRow("trailing FF") << hex("12FF") << hex("12FF");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestId3Writer::unsynchronisation()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    QCOMPARE(MetaTagsBase::undoUnsynchronisation(in).toHex(' '), out.toHex(' '));
}

void TestId3Writer::imageFromTagData()
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(drawnCover().save(&buffer, "JPEG"));
    // Unsynchronise: a 00 after every FF.
    QByteArray unsynced;
    for (char c : jpeg) {
        unsynced.append(c);
        if (uchar(c) == 0xFF)
            unsynced.append('\0');
    }
    QVERIFY(unsynced.size() > jpeg.size());
    // With the flag set, unsynchronised data is restored first; without it, the inserted 00 bytes
    // stay in the data and the picture does not decode.
    QCOMPARE(MetaTagsBase::imageFromTagData(jpeg, false).size(), QSize(48, 32));
    QCOMPARE(MetaTagsBase::imageFromTagData(unsynced, true).size(), QSize(48, 32));
    // The check expects the plain JPEG to come back at full size even when the unsynchronisation
    // flag is set.
    QCOMPARE(MetaTagsBase::imageFromTagData(jpeg, true).size(), QSize(48, 32));
    QVERIFY(MetaTagsBase::imageFromTagData(unsynced, false).isNull());
    // Undecodable or empty input gives a null image, not an error.
    QVERIFY(MetaTagsBase::imageFromTagData("not a picture", true).isNull());
    QVERIFY(MetaTagsBase::imageFromTagData(QByteArray(), false).isNull());
}

void TestId3Writer::imageFromTagDataRefusesHugePictures_data()
{
    QTest::addColumn<QByteArray>("picture");
    // Decodable, but one pixel wider than allowed.
    QImage large(8193, 2, QImage::Format_RGB32);
    large.fill(Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(large.save(&buffer, "PNG"));
    QTest::newRow("PNG") << png;
    // 24 bytes: a logical screen of 65535 x 65535 around a 1 x 1 frame.
    QTest::newRow("GIF screen") << QByteArray::fromHex("474946383961 FFFF FFFF 000000 2C 0000 0000 0100 0100 00 02");
}

void TestId3Writer::imageFromTagDataRefusesHugePictures()
{
    QFETCH(QByteArray, picture);
    QVERIFY(MetaTagsBase::imageFromTagData(picture, false).isNull());
    // The picture is refused whether or not unsynchronisation is undone first.
    QVERIFY(MetaTagsBase::imageFromTagData(picture, true).isNull());
}

void TestId3Writer::writeTagsReplacesLeadingTags_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("kept");
    // The audio stands for the content after any tags; writeTags must keep it byte for byte.
    const QByteArray audio = hex("FFFB9064") + QByteArray(300, '\x55');
    // A v2.3 tag whose syncsafe size of 5 covers its 5 body bytes.
    const QByteArray v3 = hex("494433 0300 00 00000005") + "abcde";
    // Flag byte 10 announces a footer; the 10-byte footer after the 2 body bytes must be removed
    // together with the tag.
    const QByteArray v4footer = hex("494433 0400 10 00000002") + "xy" + hex("334449 0400 10 00000002");
    QTest::newRow("plain file") << audio << audio;
    QTest::newRow("empty file") << QByteArray() << QByteArray();
    QTest::newRow("one v2.3 tag") << v3 + audio << audio;
    // Several tags in a row are all removed, whatever their versions, until the first byte that
    // does not start a valid tag.
    QTest::newRow("a run of tags") << v3 + v4footer + v3 + audio << audio;
    QTest::newRow("tag only") << v3 << QByteArray();
    // A header is taken as a tag only when it passes every check; the rows from here on fail one
    // check each and must stay as content.
    QTest::newRow("version 5 is content") << hex("494433 0500 00 00000001") + "z" + audio
                                          << hex("494433 0500 00 00000001") + "z" + audio;
    QTest::newRow("revision FF is content") << hex("494433 03FF 00 00000001") + "z" << hex("494433 03FF 00 00000001") + "z";
    // A size byte with its top bit set is not syncsafe, so this header does not start a tag.
    QTest::newRow("size byte 80 is content") << hex("494433 0300 00 00000080") + audio
                                             << hex("494433 0300 00 00000080") + audio;
    // The declared size of 7F7F hex reaches past the end of the file, so the header is kept as
    // content.
    QTest::newRow("size beyond the file is content") << hex("494433 0300 00 00007F7F") + "abc"
                                                     << hex("494433 0300 00 00007F7F") + "abc";
    QTest::newRow("short header is content") << QByteArray("ID3\x03") << QByteArray("ID3\x03");
}

void TestId3Writer::writeTagsReplacesLeadingTags()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath("song.mp3");
    QVERIFY(FileBytes::write(path, before));
    Id3Record record;
    record.titleField() = "Tick";
    const QByteArray tag = record.tag();
    QCOMPARE(record.writeTags(path), 1);
    // Our tag replaces every leading tag, and exactly the kept bytes follow it.
    QCOMPARE(FileBytes::read(path).toHex(' '), (tag + kept).toHex(' '));
    // Tagging again replaces our own tag too.
    record.titleField() = "Tock";
    QCOMPARE(record.writeTags(path), 1);
    QCOMPARE(FileBytes::read(path).toHex(' '), (record.tag() + kept).toHex(' '));
    // Only the tagged file remains in the directory, so the write leaves no temporary or backup
    // file behind, hidden ones included.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"song.mp3"});
}

void TestId3Writer::writeTagsFailures()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    Id3Record record;
    // A missing directory, a missing file and a directory path all return 0; the listing below
    // shows that nothing was created on the way.
    QCOMPARE(record.writeTags(dir.filePath("missing/song.mp3")), 0);
    QCOMPARE(record.writeTags(dir.filePath("absent.mp3")), 0);
    QCOMPARE(record.writeTags(dir.filePath("folder")), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"folder"});
}

void TestId3Writer::failedWriteKeepsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("song.mp3");
    // A file that already carries a v2.3 tag, so that a failed write would have something to lose.
    const QByteArray original = hex("494433 0300 00 00000003") + "abc" + QByteArray(200, '\x42');
    QVERIFY(FileBytes::write(path, original));
    // The helper runs the write under a file size limit of 100; a full tag with a cover cannot fit
    // below that limit, so the write fails.
    const int code = TvTest::runWithFileSizeLimit(100, [&path] {
        Id3Record record;
        record.fillAll(drawnCover());
        return record.writeTags(path);
    });
    QCOMPARE(code, 0);
    // After the failed write the file still holds its original bytes and no leftover file remains
    // beside it.
    QCOMPARE(FileBytes::read(path), original);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"song.mp3"});
}

TV_TEST_MAIN_CORE(TestId3Writer)
#include "tst_id3writer.moc"
