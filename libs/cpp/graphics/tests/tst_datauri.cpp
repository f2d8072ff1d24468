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

// A whole black one-bit PNG of the given size: it compresses to almost
// nothing, so only the declared size is large.
QByteArray blackPng(quint32 width, quint32 height)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 1; // bit depth
    header[9] = 0; // greyscale
    const QByteArray rows(int((width + 7) / 8 + 1) * int(height), '\0'); // filter byte 0 and zero bits
    // qCompress puts a 4-byte length before the zlib stream.
    const QByteArray idat = qCompress(rows, 9).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", idat) + chunk("IEND", {});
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
    QTest::addColumn<bool>("loads");
    // The same picture just under the bound loads, so the one above is
    // refused for its size and not for its bytes.
    QTest::newRow("64 000 000 pixels") << 8000 << 8000 << true;
    QTest::newRow("64 008 000 pixels") << 8001 << 8000 << false;
}

void TestDataUri::declaredSizeBound()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, loads);
    const QImage image = imageFromDataUri(uri("png", blackPng(quint32(width), quint32(height))));
    QCOMPARE(!image.isNull(), loads);
    if (loads)
        QCOMPARE(image.size(), QSize(width, height));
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
