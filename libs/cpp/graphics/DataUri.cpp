#include "graphics/DataUri.h"

#include "MTools/Base64.h"
#include "graphics/DeclaredSize.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace MGraphX {

namespace {

// The most a picture from outside may declare: a forged header would
// otherwise have the decoder allocate gigabytes. The picture's memory
// counts as well as its pixels.
constexpr qint64 MaximumPixels = 64 * 1000 * 1000;
constexpr qint64 MaximumBytes = 48 * 1024 * 1024;

} // namespace

QImage imageFromDataUri(const QString& text)
{
    const int a = text.indexOf(QLatin1String(":image/"));
    if (a < 0)
        return QImage();
    const int c = text.indexOf(QLatin1String(";base64,"), a + 7);
    if (c < 0)
        return QImage();
    const QByteArray format = text.mid(a + 7, c - a - 7).toLocal8Bit();
    QByteArray bytes = MTools::fromBase64(text.mid(c + 8));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Only the named format is tried: a payload in another one is not a
    // picture of this URI.
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const DeclaredSize declared = declaredSize(reader, format, bytes);
    if (declared.pixels > MaximumPixels || declared.pixels * declared.bits / 8 > MaximumBytes)
        return QImage();
    return reader.read();
}

QString imageToDataUri(const QImage& p, const QString& format, const int& quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    p.save(&buffer, format.toLocal8Bit().constData(), quality);
    return QLatin1String("data:image/") + format.toLower() + QLatin1String(";base64,") + MTools::toBase64(bytes);
}

QImage recompress(const QImage& p, const QString& format, const int& quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray name = format.toLocal8Bit();
    p.save(&buffer, name.constData(), quality);
    return QImage::fromData(bytes, name.constData());
}

} // namespace MGraphX
