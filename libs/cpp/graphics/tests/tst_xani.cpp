// The animated picture: the file's exact bytes and offsets, a description
// any XML reader takes, failed saves, the reader's checks, playback tick by
// tick, copies and the widget.
#include "ChildProcess.h"
#include "TestSupport.h"
#include "graphics/Xani.h"
#include "graphics/XaniWidget.h"

#include <QBuffer>
#include <QFile>
#include <QLoggingCategory>
#include <QXmlStreamReader>

using namespace MGraphX;

// QtTest runs these slots as test cases in declaration order, feeding the rows of each slot whose
// name ends in _data to the slot of the same name without that suffix; initTestCase runs once
// before all of them.
class TestXani : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void emptyAnimationFile();
    void twoFrameOffsets();
    void namesRoundTripThroughAnXmlReader_data();
    void namesRoundTripThroughAnXmlReader();
    void saveFails_data();
    void saveFails();
    void loadChecksTheLayout_data();
    void loadChecksTheLayout();
    void frameRecord();
    void framesAndIndices();
    void ticksCycleThroughTheFrames();
    void timerPlaysAndStopsWithoutFrames();
    void copiesAndAssignment();
    void widgetStretchesTheFrame();
};

namespace {

// A grey picture whose PGM encoding ("P5", the size, "255", the samples)
// takes exactly the given number of bytes.
XaniFrame pgmFrame(int bytes, const QString& name)
{
    // For 100 bytes the width is 88 and the header "P5\n88 1\n255\n" takes 3 + 5 + 4 = 12 bytes,
    // giving 100 in all; the sum holds only for widths of 10 to 99, so for requests of 22 to 111
    // bytes.
    const int samples = bytes - 12; // "P5\n" + "NN 1\n" + "255\n" for a two-digit width
    QImage image(samples, 1, QImage::Format_Grayscale8);
    image.fill(Qt::gray);
    XaniFrame frame;
    frame.setImage(image);
    frame.setName(name);
    frame.setFormat("PGM");
    return frame;
}

// Encodes the frame's image in the frame's own format into memory and returns those bytes
// themselves, which callers compare with the saved file or measure.
QByteArray encodedSize(const XaniFrame& frame)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    frame.image().save(&buffer, frame.format().toLatin1().constData());
    return bytes;
}

// A file that cannot be opened yields an empty array, so a failed save shows up as a mismatch
// rather than an error.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 16-byte header field: the text followed by spaces; text longer than 16 bytes is kept whole,
// not cut.
QByteArray field(const char* text)
{
    return QByteArray(text).leftJustified(16, ' ');
}

QImage solid(const QColor& colour, int w = 2, int h = 2)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A frame with only its picture set; its name, format and timing keep the defaults checked in
// frameRecord.
XaniFrame frameOf(const QImage& image)
{
    XaniFrame frame;
    frame.setImage(image);
    return frame;
}

} // namespace

void TestXani::initTestCase()
{
    // The reader's diagnostics would fill the log.
    QLoggingCategory::setFilterRules("tempovisor.graphics.debug=false");
}

// An animation without frames still saves the full layout: three tags, each followed by a 16-byte
// hexadecimal field, then the XML description.
void TestXani::emptyAnimationFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.xani");
    Xani xani;
    QVERIFY(xani.save(path));
    const QByteArray description = "<Xani loop = \"1\" frameduration=\"1000\" framecount=\"0\">\n</Xani>";
    QCOMPARE(description.size(), 61);
    // The header is 3 × (4 + 16) = 60 bytes; with the 61-byte description the file is 121 = 0x79
    // bytes, the BIND length is 0 and the XMLD length is 61 = 0x3d.
    const QByteArray expected = "XANI" + field("79") + "BIND" + field("0") + "XMLD" + field("3d") + description;
    QCOMPARE(readAll(path), expected);
    QCOMPARE(expected.size(), 121);
}

void TestXani::twoFrameOffsets()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("two.xani");
    Xani xani;
    xani.addFrame(pgmFrame(100, "first"));
    xani.addFrame(pgmFrame(50, "second"));
    QCOMPARE(encodedSize(xani.frame(0)).size(), 100);
    QCOMPARE(encodedSize(xani.frame(1)).size(), 50);
    QVERIFY(xani.save(path));
    const QByteArray bytes = readAll(path);
    // The frames' bytes follow BIND's field at offset 40, and their length 100 + 50 = 150 is
    // written as 96.
    QCOMPARE(bytes.mid(20, 20), "BIND" + field("96"));
    QCOMPARE(bytes.mid(40, 100), encodedSize(xani.frame(0)));
    QCOMPARE(bytes.mid(140, 50), encodedSize(xani.frame(1)));
    QCOMPARE(bytes.mid(190, 4), QByteArray("XMLD"));
    // XMLD lands at 40 + 150 = 190, its field fills 194 to 210, and the description runs from 210
    // to the end of the file.
    const QByteArray description = bytes.mid(210);
    QCOMPARE(bytes.mid(194, 16), field(QByteArray::number(description.size(), 16).constData()));
    QCOMPARE(bytes.mid(4, 16), field(QByteArray::number(bytes.size(), 16).constData()));

    // Each data element's start and size are absolute file offsets of one frame's encoded bytes,
    // in frame order.
    QXmlStreamReader xml(description);
    QVector<QPair<qint64, qint64>> data;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("data"))
            data.append({xml.attributes().value("start").toLongLong(), xml.attributes().value("size").toLongLong()});
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    const QVector<QPair<qint64, qint64>> expected = {{40, 100}, {140, 50}};
    QCOMPARE(data, expected);
}

void TestXani::namesRoundTripThroughAnXmlReader_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("markup and non-ASCII") << QString::fromUtf8("a\"<&\xc3\xa9\xe4\xb8\xad");
    QTest::newRow("a placeholder") << QString("<!SIZE!>");
    QTest::newRow("line breaks and tabs") << QString("a\nb\tc\r");
    QTest::newRow("beyond the basic plane") << QString::fromUtf8("\xf0\x9f\x8e\xb5>");
}

void TestXani::namesRoundTripThroughAnXmlReader()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath("names.xani");
    Xani xani;
    XaniFrame frame = frameOf(solid(Qt::red));
    frame.setName(name);
    xani.addFrame(frame);
    QVERIFY(xani.save(path));
    const QByteArray bytes = readAll(path);
    const int xmld = bytes.indexOf("XMLD");
    // The description begins 20 bytes after the XMLD tag, past its 16-byte length field.
    const QByteArray description = bytes.mid(xmld + 20);
    // Every non-ASCII character has to be written as a character reference, so the description is
    // pure ASCII whatever the name holds.
    for (char c : description)
        QVERIFY(uchar(c) < 0x80);
    QXmlStreamReader xml(description);
    QString read;
    QString size;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("Image"))
            read = xml.attributes().value("name").toString();
        if (xml.name() == QLatin1String("data"))
            size = xml.attributes().value("size").toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Tabs, line breaks and carriage returns come back only if escaped, since an XML reader turns
    // literal ones in attribute values into spaces.
    QCOMPARE(read, name);
    // With one frame, its bytes fill everything between offset 40 and the XMLD tag.
    QCOMPARE(size.toLongLong(), qint64(xmld - 40));
}

void TestXani::saveFails_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("the name is a folder") << true;
    QTest::newRow("the disk fills up") << false;
}

void TestXani::saveFails()
{
    QFETCH(bool, folder);
    QTemporaryDir dir;
    Xani xani;
    xani.addFrame(frameOf(solid(Qt::blue, 64, 64)));
    if (folder) {
        QVERIFY(QDir(dir.path()).mkdir("taken"));
        QVERIFY(!xani.save(dir.filePath("taken")));
        QVERIFY(QFileInfo(dir.filePath("taken")).isDir());
        return;
    }
    const QString path = dir.filePath("full.xani");
    // A normal save first, whose bytes become the reference that the failed save must leave
    // untouched.
    QVERIFY(xani.save(path));
    const QByteArray whole = readAll(path);
    QVERIFY(whole.size() > 200);
    // A write limit below the file's size: the save reports the failure and
    // the complete file that was there stays.
    const int result = TvTest::runWithFileSizeLimit(rlim_t(whole.size() - 100), [&] {
        Xani other;
        // Loop 2 makes the new description differ from the saved one, so a file that had been
        // overwritten could not pass the final comparison by chance.
        other.setLoop(2);
        other.addFrame(frameOf(solid(Qt::blue, 64, 64)));
        return other.save(path) ? 1 : 0;
    });
    QCOMPARE(result, 0);
    QCOMPARE(readAll(path), whole);
}

void TestXani::loadChecksTheLayout_data()
{
    Xani xani;
    xani.addFrame(pgmFrame(100, "first"));
    QTemporaryDir dir;
    xani.save(dir.filePath("valid.xani"));
    const QByteArray valid = readAll(dir.filePath("valid.xani"));
    // With one 100-byte frame the frame bytes span 40 to 140, so the XMLD tag sits at 140 and its
    // length field at 144; the broken rows overwrite exactly these offsets.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loads");
    QTest::newRow("valid") << valid << true;
    QTest::newRow("no XANI") << QByteArray(valid).replace(0, 4, "XAN!") << false;
    QTest::newRow("no BIND") << QByteArray(valid).replace(20, 4, "BINX") << false;
    QTest::newRow("no XMLD") << QByteArray(valid).replace(140, 4, "XMLX") << false;
    // 0x7fffffffffffffff is the largest qint64, so the data length stays positive yet reaches far
    // past the file.
    QTest::newRow("data length past the end") << QByteArray(valid).replace(24, 16, field("7fffffffffffffff")) << false;
    QTest::newRow("negative data length") << QByteArray(valid).replace(24, 16, field("-1")) << false;
    QTest::newRow("description past the end") << QByteArray(valid).replace(144, 16, field("ffffff")) << false;
    QTest::newRow("truncated") << valid.left(valid.size() - 1) << false;
    QTest::newRow("header only") << valid.left(40) << false;
    QTest::newRow("empty") << QByteArray() << false;
    // The file-length field is not checked, and a shorter description is
    // read as far as its field says.
    QTest::newRow("wrong file length") << QByteArray(valid).replace(4, 16, field("1")) << true;
    QTest::newRow("trailing bytes") << valid + "tail" << true;
}

void TestXani::loadChecksTheLayout()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    QTemporaryDir dir;
    const QString path = dir.filePath("read.xani");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    Xani xani;
    // A frame added before loading lets the later count show that load neither clears nor adds
    // frames, whether it succeeds or fails.
    xani.addFrame(frameOf(solid(Qt::red)));
    QCOMPARE(xani.load(path), loads);
    // The file name is recorded on every load attempt, even one that fails.
    QCOMPARE(xani.fileName(), path);
    // The reader builds nothing.
    QCOMPARE(xani.frameCount(), 1);
}

void TestXani::frameRecord()
{
    XaniFrame frame;
    QCOMPARE(frame.name(), QString(""));
    QCOMPARE(frame.format(), QString("PNG"));
    QCOMPARE(frame.duration(), -1);
    QCOMPARE(frame.start(), qint64(-1));
    QCOMPARE(frame.size(), qint64(-1));
    QVERIFY(!frame.background());
    QVERIFY(frame.image().isNull());
    frame.setName("walk.2.png");
    // The base name is the text before the first dot, or the whole name when there is none.
    QCOMPARE(frame.baseName(), QString("walk"));
    frame.setName("plain");
    QCOMPARE(frame.baseName(), QString("plain"));
    // 2^40 does not fit in 32 bits, so the start offset is held at its full 64-bit width.
    frame.setStart(qint64(1) << 40);
    QCOMPARE(frame.start(), qint64(1) << 40);

    Xani missing;
    QVERIFY(!missing.load("no such file.xani"));
    QCOMPARE(missing.fileName(), QString("no such file.xani"));
}

void TestXani::framesAndIndices()
{
    Xani xani;
    // addFrame returns the new frame count, which is one past the new frame's index.
    QCOMPARE(xani.addFrame(frameOf(solid(Qt::red))), 1);
    QCOMPARE(xani.addFrame(frameOf(solid(Qt::blue))), 2);
    xani.setFrame(1, frameOf(solid(Qt::green)));
    xani.setFrame(2, frameOf(solid(Qt::black)));
    // Index 2 is one past the end and -1 is below it; both calls are ignored, leaving two frames.
    xani.setFrame(-1, frameOf(solid(Qt::black)));
    QCOMPARE(xani.frameCount(), 2);
    QCOMPARE(xani.frame(1).image().pixel(0, 0), QColor(Qt::green).rgba());
    QVERIFY(xani.frame(2).image().isNull());
    QVERIFY(xani.frame(-1).image().isNull());

    QSignalSpy changed(&xani, &Xani::frameChanged);
    xani.setCurrentIndex(1);
    QCOMPARE(changed.size(), 1);
    // Viewed as a QImage the animation is its current picture, here frame 1 filled green.
    QCOMPARE(static_cast<const QImage&>(xani).pixel(1, 1), QColor(Qt::green).rgba());
    // Each out-of-range index is set starting from a valid current picture, and it still signals
    // once while the picture becomes null.
    for (int index : {5, -1}) {
        xani.setCurrentIndex(1);
        changed.clear();
        xani.setCurrentIndex(index);
        QCOMPARE(changed.size(), 1);
        QVERIFY(static_cast<const QImage&>(xani).isNull());
    }
}

void TestXani::ticksCycleThroughTheFrames()
{
    Xani xani;
    // Loop 0 still lets manual ticks wrap: tick t shows frame t % 3, so ticks 3 and 6 show red
    // again.
    xani.setLoop(0);
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
    for (const QColor& c : colours)
        xani.addFrame(frameOf(solid(c)));
    QSignalSpy changed(&xani, &Xani::frameChanged);
    for (int tick = 0; tick < 7; ++tick) {
        xani.nextFrame();
        QCOMPARE(changed.size(), tick + 1);
        QCOMPARE(static_cast<const QImage&>(xani).pixel(0, 0), colours.at(tick % 3).rgba());
    }
    // Frames removed while the counter points past the new end: the next
    // tick starts from frame 0 again.
    xani.clear();
    xani.addFrame(frameOf(solid(Qt::yellow)));
    xani.nextFrame();
    QCOMPARE(static_cast<const QImage&>(xani).pixel(0, 0), QColor(Qt::yellow).rgba());
}

void TestXani::timerPlaysAndStopsWithoutFrames()
{
    Xani empty;
    // start on an empty animation reports playing; only the next tick finds no frame, stops
    // playback and emits nothing.
    empty.start();
    QVERIFY(empty.isPlaying());
    QSignalSpy none(&empty, &Xani::frameChanged);
    empty.nextFrame();
    QVERIFY(!empty.isPlaying());
    QCOMPARE(none.size(), 0);

    // A copy plays on its own timer.
    Xani original;
    original.addFrame(frameOf(solid(Qt::cyan)));
    Xani copy(original);
    QSignalSpy changed(&copy, &Xani::frameChanged);
    copy.start();
    QVERIFY(changed.wait(3000));
    QCOMPARE(static_cast<const QImage&>(copy).pixel(0, 0), QColor(Qt::cyan).rgba());
    copy.stop();
    QVERIFY(!copy.isPlaying());
    // The original was never started, and starting or stopping the copy leaves it stopped.
    QVERIFY(!original.isPlaying());
}

void TestXani::copiesAndAssignment()
{
    Xani original;
    original.setLoop(4);
    original.setFrameDuration(250);
    original.addFrame(frameOf(solid(Qt::red)));
    original.addFrame(frameOf(solid(Qt::blue)));
    original.setCurrentIndex(0);

    Xani copy(original);
    QCOMPARE(copy.loop(), 4);
    QCOMPARE(copy.frameDuration(), 250);
    QCOMPARE(copy.frameCount(), 2);
    // A copy takes the settings and frames but not the current picture: the original showed frame
    // 0, yet the copy shows nothing.
    QVERIFY(static_cast<const QImage&>(copy).isNull());

    Xani assigned;
    assigned.addFrame(frameOf(solid(Qt::green)));
    assigned.setCurrentIndex(0);
    assigned.nextFrame(); // the counter now points at 1
    assigned = original;
    QCOMPARE(assigned.loop(), 4);
    QCOMPARE(assigned.frameCount(), 2);
    // Its picture and its place in the playback stay.
    QCOMPARE(static_cast<const QImage&>(assigned).pixel(0, 0), QColor(Qt::green).rgba());
    // The kept counter of 1 picks the new frame 1, so the tick shows blue rather than the first
    // frame's red.
    assigned.nextFrame();
    QCOMPARE(static_cast<const QImage&>(assigned).pixel(0, 0), QColor(Qt::blue).rgba());
}

void TestXani::widgetStretchesTheFrame()
{
    // A 2 by 1 picture, red on the left and blue on the right; stretched to 40 by 20, the boundary
    // between the two colours lands at x = 20.
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    Xani xani;
    xani.addFrame(frameOf(picture));
    XaniWidget widget;
    widget.resize(40, 20);
    widget.setXani(xani);
    QImage shot(widget.size(), QImage::Format_ARGB32);
    shot.fill(Qt::transparent);
    widget.render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(shot.pixel(5, 5), 0u); // nothing shown before the first tick
    widget.play();
    // The macro evaluates the lambda again on each try, so every attempt renders the widget anew
    // until the first tick has painted red at the lower left.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            shot.fill(Qt::transparent);
            widget.render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
            return shot.pixel(2, 18) == qRgb(255, 0, 0);
        }(),
        3000);
    widget.stop();
    // These checks read the last rendering made during the wait, before stop; it shows the picture
    // stretched over the whole widget and split at x = 20.
    QCOMPARE(shot.pixel(37, 1), qRgb(0, 0, 255));
    QCOMPARE(shot.pixel(19, 10), qRgb(255, 0, 0));
    QCOMPARE(shot.pixel(21, 10), qRgb(0, 0, 255));
}

TV_TEST_MAIN(TestXani)
#include "tst_xani.moc"
