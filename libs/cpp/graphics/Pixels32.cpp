/*
 * Converts only pictures not already in a 32-bit RGB layout; null pictures come back as they are.
 */
#include "graphics/Pixels32.h"

namespace MGraphX {

QImage as32Bit(const QImage& picture)
{
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_Invalid:
        return picture;
    default:
        return picture.convertToFormat(QImage::Format_ARGB32);
    }
}

} // namespace MGraphX
