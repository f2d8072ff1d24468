// Pictures from outside are refused when the size their own header
// declares, or the size the reader reports, is beyond the limit, before any
// decoder runs; ordinary pictures load as before, from bytes and from files.
#include "MTools/PictureGuard.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

class TestPictureGuard : public QObject
{
    Q_OBJECT
private slots:
    void refusesOversizedOrCutHeaders_data();
    void refusesOversizedOrCutHeaders();
    void loadsOrdinaryPictures_data();
    void loadsOrdinaryPictures();
    void loadsFromFilesByName();
    void leavesNothingDecodedOnASequentialDevice();
};

namespace {

QByteArray le16(int value)
{
    return QByteArray(1, char(value & 0xFF)) + char((value >> 8) & 0xFF);
}

// A GIF whose logical screen is screenW x screenH around one frame of
// frameW x frameH at the origin, its image data cut after the code size
// when `complete` is false (24 bytes in all), with a comment of `comment`
// blocks of 255 bytes before the frame.
QByteArray gif(int screenW, int screenH, int frameW = 1, int frameH = 1, bool complete = true, int comment = 0)
{
    QByteArray bytes = "GIF89a" + le16(screenW) + le16(screenH) + QByteArray(3, '\0');
    if (comment > 0) {
        bytes += "\x21\xFE";
        for (int i = 0; i < comment; ++i)
            bytes += char(255) + QByteArray(255, 'c');
        bytes += '\0';
    }
    bytes += ',' + le16(0) + le16(0) + le16(frameW) + le16(frameH) + '\0';
    bytes += '\x02';
    if (complete)
        bytes += QByteArray::fromHex("02 4401 00 3B"); // one code of colour 0, end, trailer
    return bytes;
}

QImage drawn(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(1, 1, w / 2, h / 2, Qt::darkBlue);
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) ? bytes : QByteArray();
}

// The JPEG with the height and width of its frame header replaced.
QByteArray withFrameSize(QByteArray jpeg, int w, int h)
{
    const int sof = jpeg.indexOf("\xFF\xC0");
    if (sof < 0)
        return QByteArray();
    jpeg.replace(sof + 5, 2, QByteArray(1, char(h >> 8)) + char(h & 0xFF));
    jpeg.replace(sof + 7, 2, QByteArray(1, char(w >> 8)) + char(w & 0xFF));
    return jpeg;
}

// A PNG signature and an IHDR chunk for a picture of w x h (CRC not
// checked by the guard).
QByteArray pngHeader(quint32 w, quint32 h, const QByteArray& chunk = "IHDR")
{
    auto be32 = [](quint32 v) {
        return QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
    };
    return QByteArray("\x89PNG\r\n\x1a\n") + be32(13) + chunk + be32(w) + be32(h)
           + QByteArray::fromHex("08 02 00 00 00") + be32(0);
}

// Bytes that remember how far into them anything was read. Not a QBuffer,
// whose data some decoders take without reading.
class WatchedBytes : public QIODevice
{
public:
    explicit WatchedBytes(const QByteArray& bytes)
        : m_bytes(bytes)
    {
    }
    qint64 size() const override { return m_bytes.size(); }
    qint64 furthest = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::max<qint64>(0, std::min<qint64>(maxSize, m_bytes.size() - pos()));
        std::memcpy(data, m_bytes.constData() + pos(), size_t(count));
        furthest = std::max(furthest, pos() + count);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

QImage fromBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return MTools::readBoundedPicture(reader);
}

} // namespace

void TestPictureGuard::refusesOversizedOrCutHeaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // How far the refusal may read: the header, so no decoder (nor the
    // reader's scan for the size) ran; -1 where the reader's size decides.
    QTest::addColumn<int>("headerEnd");
    QVERIFY(MTools::maxPictureSide == 8192);
    // The reader reports the frame, 1 x 1, for these: only the header tells.
    QTest::newRow("GIF screen 65535 x 65535, one pixel, 24 bytes") << gif(65535, 65535, 1, 1, false) << 24;
    QTest::newRow("GIF screen one pixel too wide") << gif(8193, 1, 1, 1, true, 8) << 24;
    QTest::newRow("GIF screen one pixel too tall") << gif(1, 8193, 1, 1, true, 8) << 24;
    QTest::newRow("GIF cut in the screen") << QByteArray("GIF89a\x01\x00\x01", 9) << 9;
    // Without a screen size the frame's place makes the canvas.
    QTest::newRow("GIF without screen, frame too wide") << gif(0, 0, 8193, 1) << -1;

    const QByteArray junk(2000, 'j');
    QTest::newRow("PNG one pixel too wide") << pngHeader(8193, 1) + junk << 24;
    QTest::newRow("PNG width beyond 31 bits") << pngHeader(0x80000001u, 1) + junk << 24;
    QTest::newRow("PNG cut in IHDR") << pngHeader(10, 10).left(22) << 22;
    QTest::newRow("PNG without IHDR first") << pngHeader(10, 10, "IDAT") + junk << 24;

    const QByteArray jpeg = encoded(drawn(40, 30), "JPEG");
    const int frameEnd = jpeg.indexOf("\xFF\xC0") + 9;
    QTest::newRow("JPEG frame one pixel too tall") << withFrameSize(jpeg, 40, 8193) << frameEnd;
    QTest::newRow("JPEG frame 65535 wide") << withFrameSize(jpeg, 65535, 30) << frameEnd;
    QTest::newRow("JPEG cut in its frame header") << jpeg.left(frameEnd - 3) << frameEnd - 3;
    QTest::newRow("JPEG whose segment length runs past the end")
        << QByteArray("\xFF\xD8\xFF\xE0\xFF\xF0", 6) + junk << 24;
    QTest::newRow("JPEG scan before any frame header") << QByteArray("\xFF\xD8\xFF\xDA\x00\x02", 6) + junk << 24;

    QImage wide(8193, 2, QImage::Format_RGB32);
    wide.fill(Qt::black);
    QTest::newRow("BMP one pixel too wide") << encoded(wide, "BMP") << -1;
}

void TestPictureGuard::refusesOversizedOrCutHeaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, headerEnd);
    QVERIFY(!bytes.isEmpty());
    WatchedBytes device(bytes);
    QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QImageReader reader(&device);
    QVERIFY(MTools::readBoundedPicture(reader).isNull());
    if (headerEnd >= 0)
        QVERIFY2(device.furthest <= headerEnd, qPrintable(QString::number(device.furthest)));
}

void TestPictureGuard::loadsOrdinaryPictures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    const QImage picture = drawn(48, 32);
    QTest::newRow("PNG") << encoded(picture, "PNG") << QSize(48, 32);
    QTest::newRow("JPEG") << encoded(picture, "JPEG") << QSize(48, 32);
    QTest::newRow("BMP") << encoded(picture, "BMP") << QSize(48, 32);
    QTest::newRow("GIF screen at the limit") << gif(8192, 1) << QSize(8192, 1);
    QTest::newRow("GIF screen larger than its frame") << gif(20, 10) << QSize(20, 10);

    // Fill bytes, a restart marker and a long segment before the frame
    // header are walked over.
    QByteArray jpeg = encoded(picture, "JPEG");
    const QByteArray comment = QByteArray("\xFF\xD0\xFF\xFF\xFF\xFE\xFF\xF2", 8) + QByteArray(0xFFF0, 'c');
    jpeg.insert(2, comment);
    QTest::newRow("JPEG with a long comment first") << jpeg << QSize(48, 32);
}

void TestPictureGuard::loadsOrdinaryPictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QVERIFY(!bytes.isEmpty());
    const QImage image = fromBytes(bytes);
    QCOMPARE(image.size(), size);
}

void TestPictureGuard::loadsFromFilesByName()
{
    QTemporaryDir dir;
    const QImage picture = drawn(30, 20);
    const QString png = dir.filePath("picture.png");
    QVERIFY(picture.save(png));
    QImageReader reader(png);
    const QImage loaded = MTools::readBoundedPicture(reader);
    QCOMPARE(loaded.size(), QSize(30, 20));
    QCOMPARE(loaded.pixel(2, 2), picture.pixel(2, 2));

    const QString huge = dir.filePath("huge.gif");
    QFile file(huge);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(gif(65535, 65535));
    file.close();
    QImageReader hugeReader(huge);
    QVERIFY(MTools::readBoundedPicture(hugeReader).isNull());

    QImageReader missing(dir.filePath("missing.png"));
    QVERIFY(MTools::readBoundedPicture(missing).isNull());
}

void TestPictureGuard::leavesNothingDecodedOnASequentialDevice()
{
    // The header cannot be looked at without consuming it.
    class Pipe : public QBuffer
    {
    public:
        bool isSequential() const override { return true; }
    };
    Pipe pipe;
    pipe.setData(encoded(drawn(8, 8), "PNG"));
    QImageReader reader(&pipe);
    QVERIFY(MTools::readBoundedPicture(reader).isNull());
}

TV_TEST_MAIN_CORE(TestPictureGuard)
#include "tst_picture_guard.moc"
