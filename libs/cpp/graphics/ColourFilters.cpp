/*
 * Per-pixel colour filters built on scanPixels: most replace red, green and blue while
 * withChannels keeps the pixel's alpha. The file also holds channel swaps, inversion, snapping to
 * breakpoints and a four-value mid-range. A filter whose channel result depends on that channel
 * alone builds a 256-entry table once; filters that need the pixel's luminance compute per pixel.
 */
#include "graphics/ImageFilters.h"
#include "graphics/ScanPixels.h"

#include <cmath>

namespace MGraphX {

namespace {

QRgb withChannels(QRgb p, int r, int g, int b)
{
    return (p & 0xFF000000u) | uint(r) << 16 | uint(g) << 8 | uint(b);
}

// The luminance of a pixel: the squares weighted in single precision.
float luminance(QRgb p)
{
    const int r = qRed(p);
    const int g = qGreen(p);
    const int b = qBlue(p);
    // The weights sum to 1, so a grey of value v gives about v, white about 255.
    return std::sqrt(0.299f * float(r * r) + 0.587f * float(g * g) + 0.114f * float(b * b));
}

} // namespace

QImage grayscale(const QImage& p)
{
    return scanPixels(p, [](QRgb px) {
        // The integer quotient is the truncated one of (R + G + B) / 3.0.
        const int grey = (qRed(px) + qGreen(px) + qBlue(px)) / 3;
        return withChannels(px, grey, grey, grey);
    });
}

QImage brightnessContrast(const QImage& p, int brightness, int contrast)
{
    // Contrast 0 gives f = 1, 127 doubles and -127 gives 0. With brightness 10 and contrast 0,
    // channel 100 passes (100 + 10) * 1 = 110 to clampTruncated.
    const float f = float((double(contrast) + 127) / 127.0);
    // The result of a channel depends on the channel alone.
    uchar table[256];
    for (int c = 0; c < 256; ++c)
        table[c] = uchar(clampTruncated(float(qint64(c) + brightness) * f));
    return scanPixels(p, [&table](QRgb px) {
        return withChannels(px, table[qRed(px)], table[qGreen(px)], table[qBlue(px)]);
    });
}

QImage saturate(const QImage& p, float s)
{
    return scanPixels(p, [s](QRgb px) {
        const float l = luminance(px);
        // s = 0 gives the luminance in all three channels, s = 1 the channel itself, and s above 1
        // pushes it away: channel 200, luminance 150, s = 2 gives 250.
        auto channel = [&](int c) { return clampTruncated(l + s * (float(c) - l)); };
        return withChannels(px, channel(qRed(px)), channel(qGreen(px)), channel(qBlue(px)));
    });
}

QImage brightnessContrastSaturation(const QImage& p, int brightness, int contrast, float s)
{
    const float f = float((double(contrast) + 127) / 127.0);
    // Saturation, then brightness, then contrast in one expression; there is no table because the
    // luminance differs per pixel.
    return scanPixels(p, [=](QRgb px) {
        const float l = luminance(px);
        auto channel = [&](int c) { return clampTruncated((l + s * (float(c) - l) + float(brightness)) * f); };
        return withChannels(px, channel(qRed(px)), channel(qGreen(px)), channel(qBlue(px)));
    });
}

QImage channelThreshold(const QImage& p, int level)
{
    return scanPixels(p, [level](QRgb px) {
        // Level 0 turns every channel to 255; any level above 255 turns every channel to 0.
        auto channel = [level](int c) { return c >= level ? 255 : 0; };
        return withChannels(px, channel(qRed(px)), channel(qGreen(px)), channel(qBlue(px)));
    });
}

QImage swapRedBlue(const QImage& p)
{
    return scanPixels(p, [](QRgb px) { return withChannels(px, qBlue(px), qGreen(px), qRed(px)); });
}

QImage swapRedGreen(const QImage& p)
{
    return scanPixels(p, [](QRgb px) { return withChannels(px, qGreen(px), qRed(px), qBlue(px)); });
}

QImage swapGreenBlue(const QImage& p)
{
    return scanPixels(p, [](QRgb px) { return withChannels(px, qRed(px), qBlue(px), qGreen(px)); });
}

QImage invert(const QImage& p)
{
    QImage result = p;
    // InvertRgb leaves alpha alone, and the write detaches the copy, so p is unchanged.
    result.invertPixels(QImage::InvertRgb);
    return result;
}

QImage snapToLevels(const QImage& p, const QVector<int>& breakpoints)
{
    const int n = breakpoints.size();
    if (n == 0)
        return as32Bit(p);
    // Each channel is snapped alone, so one table serves all three.
    uchar table[256];
    // A value below the first breakpoint becomes 0, one above the last becomes 255, and one
    // between neighbours goes to the nearer of the two, a tie going up. Breakpoints 64, 128, 192
    // map 30 to 0, 96 and 100 to 128, 160 to 192 and 200 to 255. A single breakpoint keeps only
    // its own value. The final clamp handles breakpoints outside 0..255.
    for (int c = 0; c < 256; ++c) {
        qint64 v = c;
        for (int k = 0; k < n; ++k) {
            const qint64 b = breakpoints.at(k);
            if (k == 0) {
                if (v < b)
                    v = 0;
                else if (n == 1 && v > b)
                    v = 255;
                continue;
            }
            const qint64 below = breakpoints.at(k - 1);
            if (below <= v && v <= b)
                v = v - below < b - v ? below : b;
            else if (v > b && k == n - 1)
                v = 255;
        }
        table[c] = uchar(v < 0 ? 0 : v > 255 ? 255 : v);
    }
    return scanPixels(p, [&table](QRgb px) {
        return withChannels(px, table[qRed(px)], table[qGreen(px)], table[qBlue(px)]);
    });
}

int midRange(int a, int b, int c, int d)
{
    // Widening to 64 bits keeps largest + smallest from overflowing; halving truncates toward
    // zero, so 1, 2, 3, 4 give 2.
    const qint64 largest = qMax(qMax(a, b), qMax(c, d));
    const qint64 smallest = qMin(qMin(a, b), qMin(c, d));
    return int((largest + smallest) / 2);
}

} // namespace MGraphX
