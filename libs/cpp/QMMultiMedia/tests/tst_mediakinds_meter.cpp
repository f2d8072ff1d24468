// Media kinds by file name, duration texts and the level meter's picture.
#include "QMMultiMedia/MediaKinds.h"
#include "QMMultiMedia/Peekmeter.h"
#include "TestSupport.h"

#include <QImage>

using namespace QMMultiMedia;

// Each private slot is a QTest function; a slot ending in _data fills the rows that its partner
// without the suffix runs once for.
class TestMediaKindsMeter : public QObject
{
    Q_OBJECT
private slots:
    void everyExtension_data();
    void everyExtension();
    void names_data();
    void names();
    void durationText_data();
    void durationText();
    void meterLevels_data();
    void meterLevels();
    void meterClamps_data();
    void meterClamps();
};

void TestMediaKindsMeter::everyExtension_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("kind");
    // Each group pairs a kind number with its extensions; the checks below tie 0 to audio, 1 to
    // video, 2 to image and 4 to text, and 5 means no kind.
    const QList<QPair<int, QStringList>> table = {
        {1, {".avi", ".mp4", ".mov", ".wmv", ".3gp", ".3g2", ".m4v", ".mpg", ".flv", ".swf", ".mkv", ".asf", ".vob", ".ts"}},
        {0, {".wav", ".mp3", ".mp2", ".mp1", ".m4a", ".m4b", ".m4r", ".wma", ".ac3", ".aac", ".ogg", ".3ga", ".aiff",
             ".aif", ".caf", ".bwf", ".amr", ".awb", ".flac"}},
        {2, {".jpg", ".png", ".bmp", ".tif", ".tiff", ".jpeg", ".ppm", ".xpm", ".gif"}},
        {4, {".doc", ".txt", ".rtf", ".html", ".htm", ".xml", ".docx"}},
    };
    int count = 0;
    for (const auto& group : table) {
        for (const QString& ext : group.second) {
            QTest::newRow(qPrintable(ext)) << ext << group.first;
            ++count;
        }
    }
    // Checks the table itself: 14 video, 19 audio, 9 image and 7 text extensions make 49 rows, so
    // a lost or added entry fails here.
    QCOMPARE(count, 49);
}

void TestMediaKindsMeter::everyExtension()
{
    QFETCH(QString, extension);
    QFETCH(int, kind);
    QCOMPARE(mediaKind("name" + extension), kind);
    // The same extension after a folder path and in upper case must give the same kind, so the
    // match ignores both case and directories.
    QCOMPARE(mediaKind("/some/folder/NAME" + extension.toUpper()), kind);
    QCOMPARE(mediaKind(extension.mid(1)), 5); // no dot, no kind
    // Each predicate must agree with mediaKind for every listed extension, and be true only for
    // its own kind.
    QCOMPARE(isAudioFile("x" + extension), kind == 0);
    QCOMPARE(isVideoFile("x" + extension), kind == 1);
    QCOMPARE(isImageFile("x" + extension), kind == 2);
    QCOMPARE(isTextFile("x" + extension), kind == 4);
}

void TestMediaKindsMeter::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::newRow("upper-case audio") << "Song.MP3" << 0;
    QTest::newRow("upper-case video") << "clip.M4V" << 1;
    QTest::newRow("html") << "notes.HTML" << 4;
    QTest::newRow("htm") << "notes.htm" << 4;
    QTest::newRow("jpeg") << "photo.JPEG" << 2;
    QTest::newRow("zip") << "archive.zip" << 5;
    QTest::newRow("ts") << "stream.ts" << 1;
    QTest::newRow("flac") << "x.flac" << 0;
    // An empty name has no suffix and gets kind 5.
    QTest::newRow("empty") << "" << 5;
    // Only the last suffix counts: ".part" is not listed, so the ".mp3" before it gives no kind.
    QTest::newRow("extension inside") << "song.mp3.part" << 5;
}

void TestMediaKindsMeter::names()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(mediaKind(name), kind);
}

void TestMediaKindsMeter::durationText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00:00";
    // 3723999 ms is 1 h, 2 min and 3.999 s; the text drops the remainder instead of rounding up to
    // 01:02:04.
    QTest::newRow("milliseconds dropped") << qint64(3723999) << "01:02:03";
    QTest::newRow("last of a day") << qint64(24 * 3600000 - 1) << "23:59:59";
    // Only durations from zero up to one millisecond short of a day get a text; a full day or any
    // negative value gives an empty string.
    QTest::newRow("a whole day") << qint64(24 * 3600000) << "";
    QTest::newRow("negative") << qint64(-1) << "";
    QTest::newRow("far negative") << qint64(-90000000) << "";
}

void TestMediaKindsMeter::durationText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(QMMultiMedia::durationText(ms), text);
}

void TestMediaKindsMeter::meterLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("height");
    // Counted from the top: every row from firstLitRow down to the bottom must be red, and a value
    // equal to height means no row is lit.
    QTest::addColumn<int>("firstLitRow"); // height: nothing lit
    // -30 lies 40 steps above -70 in the 80-step range, half the scale; half of 101 rows is 50.5,
    // and 50 rows light, starting at row 51.
    QTest::newRow("-30 on 101") << -30 << 101 << 51;
    // -69 is 1 step of 80, less than one of 50 rows, so nothing lights.
    QTest::newRow("-69 on 50") << -69 << 50 << 50;
    QTest::newRow("bottom") << -70 << 40 << 40;
    QTest::newRow("top") << 10 << 40 << 0;
}

void TestMediaKindsMeter::meterLevels()
{
    QFETCH(int, level);
    QFETCH(int, height);
    QFETCH(int, firstLitRow);
    Peekmeter meter;
    // Lets grab() paint the widget without a window ever appearing.
    meter.setAttribute(Qt::WA_DontShowOnScreen);
    meter.resize(7, height);
    meter.slotSetValue(level);
    const QImage picture = meter.grab().toImage();
    QCOMPARE(picture.height(), height);
    for (int y = 0; y < height; ++y) {
        // Columns 0 and 6 are the two edges of the 7-pixel-wide meter, so the lit band must span
        // the full width.
        for (int x : {0, 6}) {
            const bool red = picture.pixelColor(x, y) == QColor(Qt::red);
            QVERIFY2(red == (y >= firstLitRow), qPrintable(QString("row %1").arg(y)));
        }
    }
}

void TestMediaKindsMeter::meterClamps_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("percent");
    // Values are clamped to -70..10 before they are stored, and percent follows the stored value.
    QTest::newRow("above") << 50 << 10 << 100;
    QTest::newRow("below") << -100 << -70 << 0;
    // 9 is 79 of 80 steps, 98.75 percent, reported as 98.
    QTest::newRow("inside") << 9 << 9 << 98;
    QTest::newRow("middle") << -30 << -30 << 50;
}

void TestMediaKindsMeter::meterClamps()
{
    QFETCH(int, given);
    QFETCH(int, stored);
    QFETCH(int, percent);
    Peekmeter meter;
    // A new meter starts at the bottom of the range.
    QCOMPARE(meter.value(), -70);
    meter.slotSetValue(given);
    QCOMPARE(meter.value(), stored);
    QCOMPARE(meter.percent(), percent);
}

TV_TEST_MAIN(TestMediaKindsMeter)
#include "tst_mediakinds_meter.moc"
