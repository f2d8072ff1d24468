#include "graphics/ImageFilters.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace MGraphX {

namespace {

int blurAlpha(int radius)
{
    static const int table[17] = {14, 10, 8, 6, 5, 5, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2};
    if (radius < 1)
        return 16;
    if (radius > 17)
        return 1;
    return table[radius - 1];
}

// One step of the recursive filter: the accumulator moves alpha / 16 of
// the way to the byte (in 1/16 units), and the byte takes its value.
inline void smooth(int& acc, uchar& byte, int alpha)
{
    acc += (((int(byte) << 4) - acc) * alpha) / 16;
    byte = uchar(acc >> 4);
}

} // namespace

QImage blurRect(const QImage& p, const QRect& rect, int radius, bool alphaOnly)
{
    QImage result = p.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = result.width();
    const int h = result.height();
    const QRect r = rect.normalized();
    const int top = std::max(r.top(), 0);
    const int left = std::max(r.left(), 0);
    const int bottom = r.bottom() < h ? r.bottom() : h - 1;
    const int right = r.right() < w ? r.right() : w - 1;
    if (top > bottom || left > right)
        return result;
    const int alpha = blurAlpha(radius);
    // The bytes of a pixel in memory order, or only its alpha byte.
    const int firstByte = alphaOnly ? (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 3 : 0) : 0;
    const int byteCount = alphaOnly ? 1 : 4;
    const int columns = right - left + 1;
    std::vector<int> acc(std::size_t(columns) * 4);

    auto bytesAt = [&](int y) { return result.scanLine(y) + 4 * left + firstByte; };

    // Columns, downwards then upwards: every column runs its own
    // accumulator, walked a row at a time.
    auto columnPass = [&](int startRow, int endRow, int step) {
        uchar* line = bytesAt(startRow);
        for (int c = 0; c < columns; ++c) {
            for (int i = 0; i < byteCount; ++i)
                acc[std::size_t(c) * 4 + i] = int(line[4 * c + i]) << 4;
        }
        for (int y = startRow + step; y != endRow + step; y += step) {
            line = bytesAt(y);
            for (int c = 0; c < columns; ++c) {
                for (int i = 0; i < byteCount; ++i)
                    smooth(acc[std::size_t(c) * 4 + i], line[4 * c + i], alpha);
            }
        }
    };
    // Rows, rightwards then leftwards.
    auto rowPass = [&](bool rightwards) {
        for (int y = top; y <= bottom; ++y) {
            uchar* line = bytesAt(y);
            const int start = rightwards ? 0 : columns - 1;
            const int step = rightwards ? 1 : -1;
            int a[4];
            for (int i = 0; i < byteCount; ++i)
                a[i] = int(line[4 * start + i]) << 4;
            for (int c = start + step; c >= 0 && c < columns; c += step) {
                for (int i = 0; i < byteCount; ++i)
                    smooth(a[i], line[4 * c + i], alpha);
            }
        }
    };
    columnPass(top, bottom, 1);
    rowPass(true);
    columnPass(bottom, top, -1);
    rowPass(false);
    return result;
}

} // namespace MGraphX
