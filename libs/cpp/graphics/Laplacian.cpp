/*
 * Returns an edge map of the picture. Each inner pixel gets, per colour channel, eight times its
 * value less the sum of its eight neighbours, divided by nine, with negatives made 0 and alpha set
 * to 255.
 */
#include "graphics/ImageFilters.h"
#include "graphics/Pixels32.h"

namespace MGraphX {

QImage laplacian(const QImage& p)
{
    const QImage src = as32Bit(p);
    if (src.isNull())
        return QImage();
    const int w = src.width();
    const int h = src.height();
    QImage result(w, h, src.format());
    // Pixels outside rows 1..h-3 and columns 1..w-3 keep this fill of 0, which is transparent
    // black.
    result.fill(0);
    if (w <= 3)
        return result;
    for (int y = 1; y <= h - 3; ++y) {
        const QRgb* above = reinterpret_cast<const QRgb*>(src.constScanLine(y - 1));
        const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        const QRgb* below = reinterpret_cast<const QRgb*>(src.constScanLine(y + 1));
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 1; x <= w - 3; ++x) {
            uint out = 0xFF000000u;
            for (int shift = 16; shift >= 0; shift -= 8) {
                auto c = [shift](QRgb px) { return int((px >> shift) & 0xFF); };
                const int around = c(above[x - 1]) + c(above[x]) + c(above[x + 1]) + c(row[x - 1])
                    + c(row[x + 1]) + c(below[x - 1]) + c(below[x]) + c(below[x + 1]);
                // A centre of 90 with all neighbours 60 gives (720 - 480) / 9 = 26. The largest
                // possible result, 2040 / 9 = 226, still fits its byte.
                const int v = (8 * c(row[x]) - around) / 9;
                out |= uint(v > 0 ? v : 0) << shift;
            }
            line[x] = out;
        }
    }
    return result;
}

} // namespace MGraphX
