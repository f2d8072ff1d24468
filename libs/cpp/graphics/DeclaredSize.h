#pragma once

#include <QByteArray>
#include <QtGlobal>

class QImageReader;

namespace MGraphX {

// What decoding a picture may allocate for the picture itself, read from
// its header before decoding: pixels, and bits per pixel.
struct DeclaredSize
{
    qint64 pixels = 0;
    int bits = 32;
};

// The reader's size and pixel format (32 bits when it does not tell),
// widened for the formats whose decoder allocates more than the reader
// reports: a GIF's logical screen, an icon's embedded picture.
DeclaredSize declaredSize(QImageReader& reader, const QByteArray& format, const QByteArray& bytes);

} // namespace MGraphX
