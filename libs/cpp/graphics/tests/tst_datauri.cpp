// Pictures as data URIs: a lossless round trip, and the texts that must
// give a null picture, a forged picture size among them.
#include "MTools/Base64.h"
#include "TestSupport.h"
#include "graphics/DataUri.h"

#include <QBuffer>
#include <QtEndian>

using namespace MGraphX;

class TestDataUri : public QObject
{
    Q_OBJECT
private slots:
    void pngRoundTrip();
    void rejected_data();
    void rejected();
    void declaredSizeBound_data();
    void declaredSizeBound();
    void gifScreenBound_data();
    void gifScreenBound();
    void iconPictureBound_data();
    void iconPictureBound();
    void recompressShowsTheEncoder();
};

namespace {

QImage drawn()
{
    QImage image(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x)
            image.setPixel(x, y, qRgba(x * 30, y * 50, 255 - x * y * 7, 60 + x * 20));
    }
    return image;
}

// CRC-32 as PNG chunks use it (the polynomial 0xEDB88320, reflected).
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray out(4, '\0');
    qToBigEndian(quint32(data.size()), out.data());
    out += type + data;
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(type + data), crc.data());
    return out + crc;
}

// A whole black greyscale PNG of the given size and bit depth (1 or 8): it
// compresses to almost nothing, so only the declared size is large.
QByteArray blackPng(quint32 width, quint32 height, int bits = 1)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = char(bits);
    header[9] = 0; // greyscale
    // Each row: filter byte 0, then zero samples.
    const QByteArray rows(int((qint64(width) * bits + 7) / 8 + 1) * int(height), '\0');
    // qCompress puts a 4-byte length before the zlib stream.
    const QByteArray idat = qCompress(rows, 9).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", idat) + chunk("IEND", {});
}

// A GIF whose logical screen has the given size, with one black pixel in
// its top-left corner: the decoder makes a picture of the whole screen.
QByteArray onePixelGif(quint16 width, quint16 height)
{
    QByteArray gif("GIF89a");
    gif += char(width & 0xFF);
    gif += char(width >> 8);
    gif += char(height & 0xFF);
    gif += char(height >> 8);
    gif += QByteArray("\x00\x00\x00", 3);                  // no global colours
    gif += QByteArray("\x2c\0\0\0\0\x01\0\x01\0\x80", 10);     // a 1 x 1 image, two local colours
    gif += QByteArray("\0\0\0\xff\xff\xff", 6);                // black, white
    gif += QByteArray("\x02\x02\x44\x01\x00", 5);             // codes clear, 0, end in 3 bits
    return gif + ';';
}

// An icon file whose one entry says 256 x 256 and holds a PNG picture.
QByteArray iconWithPng(const QByteArray& png)
{
    QByteArray ico("\0\0\x01\0\x01\0", 6);                  // an icon file of one entry
    ico += QByteArray("\0\0\0\0\x01\0\x20\0", 8);            // 256 x 256, one plane, 32 bits
    QByteArray sizes(8, '\0');
    qToLittleEndian(quint32(png.size()), sizes.data());
    qToLittleEndian(quint32(22), sizes.data() + 4); // the picture follows the directory
    return ico + sizes + png;
}

QString uri(const QString& format, const QByteArray& bytes)
{
    return "data:image/" + format + ";base64," + MTools::toBase64(bytes);
}

} // namespace

void TestDataUri::pngRoundTrip()
{
    const QString text = imageToDataUri(drawn(), "PNG", -1);
    QVERIFY(text.startsWith("data:image/png;base64,"));
    const QImage back = imageFromDataUri(text);
    QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), drawn());
    // Whatever comes before ":image/" is not looked at.
    QCOMPARE(imageFromDataUri("x" + text.mid(4)).convertToFormat(QImage::Format_ARGB32), drawn());
}

void TestDataUri::rejected_data()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    drawn().save(&buffer, "PNG");
    const QString payload = MTools::toBase64(buffer.data());
    QTest::addColumn<QString>("text");
    QTest::newRow("no :image/") << "data:text/png;base64," + payload;
    QTest::newRow("no ;base64,") << "data:image/png," + payload;
    QTest::newRow(";base64, before :image/") << ";base64,data:image/png" + payload;
    QTest::newRow("bad Base64") << QString("data:image/png;base64,!!!!not base64 at all$$");
    QTest::newRow("unknown format") << "data:image/nosuchformat;base64," + payload;
    QTest::newRow("another format than named") << "data:image/bmp;base64," + payload;
    QTest::newRow("empty") << QString();
    QTest::newRow("a header declaring 20 000 x 20 000") << uri("png", blackPng(20000, 20000));
    // The decoder cannot read this header and tells no pixel format.
    QTest::newRow("a JPEG header that does not read") << QString("data:image/jpg;base64,XbosAAAgYQAA1TI=");
}

void TestDataUri::rejected()
{
    QFETCH(QString, text);
    QVERIFY(imageFromDataUri(text).isNull());
}

void TestDataUri::declaredSizeBound_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("loads");
    // The same picture just within a bound loads, so the one beyond it is
    // refused for what it declares and not for its bytes.
    QTest::newRow("64 000 000 one-bit pixels") << 8000 << 8000 << 1 << true;
    QTest::newRow("64 008 000 one-bit pixels") << 8001 << 8000 << 1 << false;
    QTest::newRow("46 MiB of grey") << 6900 << 7000 << 8 << true;
    QTest::newRow("48.01 MiB of grey") << 7100 << 7090 << 8 << false;
}

void TestDataUri::declaredSizeBound()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bits);
    QFETCH(bool, loads);
    const QImage image = imageFromDataUri(uri("png", blackPng(quint32(width), quint32(height), bits)));
    QCOMPARE(!image.isNull(), loads);
    if (loads)
        QCOMPARE(image.size(), QSize(width, height));
}

void TestDataUri::gifScreenBound_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("loads");
    // The decoder does not tell its pixel format beforehand: 32 bits.
    QTest::newRow("24 MB screen") << 3000 << 2000 << true;
    QTest::newRow("64 MiB screen") << 4096 << 4096 << false;
}

void TestDataUri::gifScreenBound()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, loads);
    const QImage image = imageFromDataUri(uri("gif", onePixelGif(quint16(width), quint16(height))));
    QCOMPARE(!image.isNull(), loads);
    if (loads) {
        QCOMPARE(image.size(), QSize(width, height));
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
    }
}

void TestDataUri::iconPictureBound_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("loads");
    // The embedded picture may hold 64-bit pixels.
    QTest::newRow("1024 x 1024") << 1024 << true;
    QTest::newRow("4096 x 4096") << 4096 << false;
}

void TestDataUri::iconPictureBound()
{
    QFETCH(int, side);
    QFETCH(bool, loads);
    const QByteArray png = blackPng(quint32(side), quint32(side), 8);
    const QImage image = imageFromDataUri(uri("ico", iconWithPng(png)));
    QCOMPARE(!image.isNull(), loads);
    if (loads)
        QCOMPARE(image.size(), QSize(side, side));
}

void TestDataUri::recompressShowsTheEncoder()
{
    QCOMPARE(recompress(drawn(), "PNG", -1).convertToFormat(QImage::Format_ARGB32), drawn());
    const QImage lossy = recompress(drawn(), "JPG", 5);
    QCOMPARE(lossy.size(), drawn().size());
    QVERIFY(lossy.convertToFormat(QImage::Format_ARGB32) != drawn());
}

TV_TEST_MAIN(TestDataUri)
#include "tst_datauri.moc"
