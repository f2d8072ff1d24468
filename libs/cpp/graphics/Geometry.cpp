/*
 * Geometric operations on QImages, each returning a new picture: mirroring, quarter and half
 * turns, a margin, crops and letterboxing. All but mirror go through as32Bit, directly or by way
 * of crop, and then move whole QRgb words, so the copying code relies on that 32-bit layout. The
 * two quarter turns share remapped, which builds the result and asks a lambda for the source pixel
 * of each result pixel. The others work row by row or through QImage and QPainter.
 */
#include "graphics/ImageFilters.h"
#include "graphics/Pixels32.h"

#include <QPainter>

#include <algorithm>
#include <climits>

namespace MGraphX {

namespace {

// result(x, y) = p(sourceX, sourceY) for every pixel of a w x h result,
// walked in tiles so that the rows read across stay in the cache.
template <typename Source>
QImage remapped(const QImage& p, int w, int h, Source source)
{
    if (p.isNull())
        return QImage();
    QImage result(w, h, p.format());
    // Tiles are 64 x 64 result pixels: a quarter turn reads down source columns, and a tile bounds
    // how many source rows one pass touches.
    const int tile = 64;
    for (int ty = 0; ty < h; ty += tile) {
        for (int tx = 0; tx < w; tx += tile) {
            const int yEnd = std::min(h, ty + tile);
            const int xEnd = std::min(w, tx + tile);
            for (int y = ty; y < yEnd; ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
                for (int x = tx; x < xEnd; ++x) {
                    int sx = 0;
                    int sy = 0;
                    source(x, y, sx, sy);
                    line[x] = reinterpret_cast<const QRgb*>(p.constScanLine(sy))[sx];
                }
            }
        }
    }
    return result;
}

} // namespace

QImage mirror(const QImage& p, bool horizontal, bool vertical)
{
    return p.mirrored(horizontal, vertical);
}

QImage rotateLeft(const QImage& p)
{
    const QImage src = as32Bit(p);
    const int w = src.width();
    // Result (x, y) reads source (w - 1 - y, x). For a 3 x 2 source, result (0, 0) is the
    // top-right pixel, so this is an anticlockwise quarter turn.
    return remapped(src, src.height(), w, [w](int x, int y, int& sx, int& sy) {
        sx = w - 1 - y;
        sy = x;
    });
}

QImage rotateRight(const QImage& p)
{
    const QImage src = as32Bit(p);
    const int h = src.height();
    // Result (x, y) reads source (y, h - 1 - x). Result (0, 0) is the bottom-left pixel, so this
    // is a clockwise quarter turn.
    return remapped(src, h, src.width(), [h](int x, int y, int& sx, int& sy) {
        sx = y;
        sy = h - 1 - x;
    });
}

QImage rotate180(const QImage& p)
{
    const QImage src = as32Bit(p);
    if (src.isNull())
        return QImage();
    const int w = src.width();
    const int h = src.height();
    QImage result(w, h, src.format());
    for (int y = 0; y < h; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(src.constScanLine(h - 1 - y));
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = from[w - 1 - x];
    }
    return result;
}

QImage addMargin(const QImage& p, int percent, const QColor& colour)
{
    const QImage src = as32Bit(p);
    if (src.isNull())
        return QImage();
    const int w = src.width();
    const int h = src.height();
    // The margin comes from the width alone and frames all four sides.
    const qint64 m = qint64(w) * std::max(percent, 0) / 100;
    // The sums are made in 64 bits. With w = 200 and percent = 5, m = 10 and the result is 220 x
    // (h + 20); a side past INT_MAX returns null instead.
    if (w + 2 * m > INT_MAX || h + 2 * m > INT_MAX)
        return QImage();
    const int margin = int(m);
    QImage result(w + 2 * margin, h + 2 * margin, src.format());
    if (result.isNull())
        return result;
    result.fill(colour);
    for (int y = 0; y < h; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        std::copy(from, from + w, reinterpret_cast<QRgb*>(result.scanLine(y + margin)) + margin);
    }
    return result;
}

QImage crop(const QImage& p, int left, int right, int top, int bottom)
{
    const QImage src = as32Bit(p);
    const qint64 l = std::max(left, 0);
    const qint64 t = std::max(top, 0);
    // Negative edges count as 0. Width 100 with left 30 and right 80 leaves -10, and a null
    // picture comes back.
    const qint64 w = src.width() - l - std::max(right, 0);
    const qint64 h = src.height() - t - std::max(bottom, 0);
    if (w <= 0 || h <= 0)
        return QImage();
    return src.copy(int(l), int(t), int(w), int(h));
}

QImage cropPercent(const QImage& p, int left, int right, int top, int bottom)
{
    const qint64 w = p.width();
    const qint64 h = p.height();
    // Percents truncate against their own side: 10 percent of 95 is 9 pixels.
    auto part = [](qint64 percent, qint64 side) { return int(std::max<qint64>(percent, 0) * side / 100); };
    return crop(p, part(left, w), part(right, w), part(top, h), part(bottom, h));
}

QImage letterbox(const QImage& p, const QSize& size, const QColor& colour)
{
    const QImage src = as32Bit(p);
    if (src.isNull())
        return QImage();
    QImage result(size, src.format());
    if (result.isNull())
        return result;
    result.fill(colour);
    const QImage scaled = src.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPoint at(0, 0);
    // 400 x 200 into 300 x 300 scales to 300 x 150. Its width fits, so it is drawn at (0, 75).
    if (scaled.width() < size.width())
        at = QPoint((size.width() - scaled.width()) / 2, 0);
    else if (scaled.height() < size.height())
        at = QPoint(0, (size.height() - scaled.height()) / 2);
    QPainter painter(&result);
    painter.drawImage(at, scaled);
    return result;
}

} // namespace MGraphX
