#include "graphics/DeclaredSize.h"

#include <QImage>
#include <QImageReader>
#include <QSize>

#include <algorithm>

namespace MGraphX {

namespace {

qint64 littleEndian(const QByteArray& bytes, qint64 at, int count)
{
    qint64 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | uchar(bytes.at(int(at + i)));
    return value;
}

qint64 bigEndian(const QByteArray& bytes, qint64 at, int count)
{
    qint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | uchar(bytes.at(int(at + i)));
    return value;
}

// The decoder makes a picture of the logical screen (bytes 6 to 9), or of
// the first frame's extent where the screen's side is 0; the reader tells
// only the first frame's size.
qint64 gifPixels(const QByteArray& bytes)
{
    const qint64 n = bytes.size();
    if (n < 13)
        return 0;
    qint64 width = littleEndian(bytes, 6, 2);
    qint64 height = littleEndian(bytes, 8, 2);
    const int flags = uchar(bytes.at(10));
    qint64 at = 13;
    if (flags & 0x80)
        at += qint64(3) << ((flags & 7) + 1);
    // Extensions come before the first frame: a label, then sub-blocks.
    while (at < n && uchar(bytes.at(int(at))) == 0x21) {
        at += 2;
        while (at < n && bytes.at(int(at)) != 0)
            at += uchar(bytes.at(int(at))) + 1;
        ++at;
    }
    if (at + 9 <= n && uchar(bytes.at(int(at))) == 0x2C) {
        width = std::max(width, littleEndian(bytes, at + 1, 2) + littleEndian(bytes, at + 5, 2));
        height = std::max(height, littleEndian(bytes, at + 3, 2) + littleEndian(bytes, at + 7, 2));
    }
    return width * height;
}

// The decoder makes a picture of the size in the first icon's own header
// (an embedded PNG's, or a bitmap's with its height doubled for the mask);
// the reader tells the size in the icon directory.
qint64 iconPixels(const QByteArray& bytes)
{
    const qint64 n = bytes.size();
    if (n < 6 + 16)
        return 0;
    const qint64 at = littleEndian(bytes, 6 + 12, 4);
    if (at + 24 <= n && bytes.mid(int(at), 8) == QByteArray("\x89PNG\r\n\x1a\n", 8))
        return bigEndian(bytes, at + 16, 4) * bigEndian(bytes, at + 20, 4);
    if (at + 12 <= n) {
        const qint64 width = qint32(littleEndian(bytes, at + 4, 4));
        const qint64 height = qint32(littleEndian(bytes, at + 8, 4));
        return std::abs(width) * (std::abs(height) / 2);
    }
    return 0;
}

} // namespace

DeclaredSize declaredSize(QImageReader& reader, const QByteArray& format, const QByteArray& bytes)
{
    DeclaredSize declared;
    const QSize size = reader.size();
    if (size.isValid())
        declared.pixels = qint64(size.width()) * size.height();
    // A decoder that failed to read its header may answer any number: only
    // a format that exists is asked for its depth.
    const int pixelFormat = reader.imageFormat();
    if (pixelFormat > QImage::Format_Invalid && pixelFormat < QImage::NImageFormats)
        declared.bits = QImage::toPixelFormat(QImage::Format(pixelFormat)).bitsPerPixel();
    const QByteArray name = format.toLower();
    if (name == "gif") {
        declared.pixels = std::max(declared.pixels, gifPixels(bytes));
        declared.bits = 32;
    } else if (name == "ico" || name == "cur") {
        // An embedded PNG may hold 64-bit pixels.
        declared.pixels = std::max(declared.pixels, iconPixels(bytes));
        declared.bits = 64;
    }
    return declared;
}

} // namespace MGraphX
