#pragma once

#include "graphics/Pixels32.h"

#include <QImage>
#include <QRgb>

#include <algorithm>

namespace MGraphX {

// A copy of the picture (as 0xAARRGGBB values) with each pixel rewritten
// in place by f, row by row.
template <typename F>
QImage scanPixels(const QImage& p, F f)
{
    QImage result = as32Bit(p);
    const int w = result.width();
    const int h = result.height();
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = f(line[x]);
    }
    return result;
}

// A copy of first with f(firstPixel, secondPixel) over the common area.
template <typename F>
QImage scanPairs(const QImage& first, const QImage& second, F f)
{
    QImage result = as32Bit(first);
    const QImage other = as32Bit(second);
    const int w = std::min(result.width(), other.width());
    const int h = std::min(result.height(), other.height());
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        const QRgb* with = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = f(line[x], with[x]);
    }
    return result;
}

inline int clampToByte(int v)
{
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

// A floating value truncated toward zero and clamped to 0..255.
inline int clampTruncated(double v)
{
    if (!(v > 0.0))
        return 0;
    if (v >= 255.0)
        return 255;
    return int(v);
}

} // namespace MGraphX
