#pragma once

#include <QImage>

namespace MGraphX {

// The picture in a layout whose pixels read as 0xAARRGGBB values: RGB32,
// ARGB32 and premultiplied ARGB32 stay as they are, every other format is
// converted to QImage::Format_ARGB32 (indexed, one-bit and 16-bit pictures
// hold no such values in their scan lines).
QImage as32Bit(const QImage& picture);

} // namespace MGraphX
