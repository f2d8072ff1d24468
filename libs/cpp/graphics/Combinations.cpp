/*
 * Combines two pictures pixel by pixel: channel differences and averages through scanPairs, and a
 * swap of similar pixels. A mask replaces pixels over the overlap of three pictures. The
 * interleave pair mixes a half or three quarters of second into first by painting sub-pixels at
 * double size and scaling back smoothly.
 */
#include "graphics/ImageFilters.h"
#include "graphics/ScanPixels.h"

#include <cstdlib>

namespace MGraphX {

QImage difference(const QImage& first, const QImage& second)
{
    // Each channel is the absolute difference, and alpha is forced opaque.
    return scanPairs(first, second, [](QRgb a, QRgb b) {
        return 0xFF000000u | uint(std::abs(qRed(a) - qRed(b))) << 16 | uint(std::abs(qGreen(a) - qGreen(b))) << 8
            | uint(std::abs(qBlue(a) - qBlue(b)));
    });
}

QImage average(const QImage& first, const QImage& second)
{
    return scanPairs(first, second, [](QRgb a, QRgb b) {
        // Alpha is averaged too; each sum is halved by a shift, so 255 and 0 give 127.
        return uint((qAlpha(a) + qAlpha(b)) >> 1) << 24 | uint((qRed(a) + qRed(b)) >> 1) << 16
            | uint((qGreen(a) + qGreen(b)) >> 1) << 8 | uint((qBlue(a) + qBlue(b)) >> 1);
    });
}

namespace {

// Both pictures at twice their size; every even pixel of second goes
// over first's right and lower neighbours (and the diagonal one with
// threeQuarters), then the mix is scaled back to first's size.
QImage interleave(const QImage& first, const QImage& second, bool threeQuarters)
{
    const QImage a = as32Bit(first);
    const QImage b = as32Bit(second);
    if (a.isNull())
        return QImage();
    // Nearest-neighbour doubling turns each pixel into a 2x2 block, so b2 at an even (x, y) holds
    // second's pixel (x / 2, y / 2).
    QImage a2 = a.scaled(a.width() * 2, a.height() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage b2 = b.scaled(b.width() * 2, b.height() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Both doubled sizes are even, so x + 1 and y + 1 stay inside a2; where second is smaller,
    // only the overlap is mixed.
    const int w = qMin(a2.width(), b2.width());
    const int h = qMin(a2.height(), b2.height());
    for (int y = 0; y < h; y += 2) {
        for (int x = 0; x < w; x += 2) {
            const QRgb t = b2.pixel(x, y);
            a2.setPixel(x + 1, y, t);
            a2.setPixel(x, y + 1, t);
            if (threeQuarters)
                a2.setPixel(x + 1, y + 1, t);
        }
    }
    // The smooth downscale blends each block, so first keeps 2 of 4 sub-pixels, or 1 of 4 with
    // threeQuarters.
    return a2.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage interleaveHalf(const QImage& first, const QImage& second)
{
    return interleave(first, second, false);
}

QImage interleaveThreeQuarters(const QImage& first, const QImage& second)
{
    return interleave(first, second, true);
}

QImage replaceWhereBlack(const QImage& first, const QImage& second, const QImage& mask)
{
    QImage result = as32Bit(first);
    const QImage with = as32Bit(second);
    const QImage where = as32Bit(mask);
    const int w = qMin(result.width(), qMin(with.width(), where.width()));
    const int h = qMin(result.height(), qMin(with.height(), where.height()));
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        const QRgb* from = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const QRgb* black = reinterpret_cast<const QRgb*>(where.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Only the mask's RGB is tested and its alpha is ignored; outside the common area,
            // pixels keep first's value, and the result has first's size.
            if ((black[x] & 0x00FFFFFFu) == 0)
                line[x] = from[x];
        }
    }
    return result;
}

QImage replaceSimilar(const QImage& first, const QImage& second, const int& tolerance)
{
    const int t = tolerance;
    return scanPairs(first, second, [t](QRgb a, QRgb b) {
        // Every channel must differ by less than t, and alpha is not compared: tolerance 0 never
        // replaces, tolerance 1 replaces only exact RGB matches.
        const bool similar = std::abs(qRed(a) - qRed(b)) < t && std::abs(qGreen(a) - qGreen(b)) < t
            && std::abs(qBlue(a) - qBlue(b)) < t;
        return similar ? b : a;
    });
}

} // namespace MGraphX
