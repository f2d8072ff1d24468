/*
 * Builds 256-entry tables that remap colour values and runs them over the red, green and blue
 * planes, leaving alpha as it is. The tables give automatic stretching from a histogram, input
 * black and white points, an output range, or both at once.
 */
#include "graphics/ImageFilters.h"
#include "graphics/ImageProcess.h"

#include <QtGlobal>

namespace MGraphX {

namespace {

// trunc((v - start) * (256 / span)), its low 8 bits.
uchar ramp(int v, int start, int span)
{
    return uchar(int((v - start) * (256.0 / span)) & 0xFF);
}

QImage throughTable(ImageProcess& planes, const uchar table[256])
{
    planes.applyLookupTable(table);
    return planes.toImage().convertToFormat(QImage::Format_ARGB32);
}

// v < black: 0; black .. w - 1: the ramp; from w up: 255.
void fillInputTable(uchar table[256], int black, int w)
{
    for (int v = 0; v < 256; ++v) {
        if (v < black)
            table[v] = 0;
        else if (v < w)
            table[v] = ramp(v, black, w - black);
        else
            table[v] = 255;
    }
}

// trunc(low + i * (255 - high - low) / 256), its low 8 bits.
void fillOutputTable(uchar table[256], int low, int high)
{
    // 0.00390625 is 1/256. With low 20 and high 30 the step is 205 / 256, and entry 255 becomes
    // int(20 + 204.2) = 224.
    const double step = (255 - high - low) * 0.00390625;
    for (int i = 0; i < 256; ++i)
        table[i] = uchar(int(low + i * step) & 0xFF);
}

} // namespace

QImage autoLevels(const QImage& p, int highClip, int lowClip)
{
    ImageProcess planes(p);
    const double n = double(planes.width()) * planes.height();
    // The clips are in half percent, capped at 100%. For example, 1000 samples with lowClip 2 give
    // lowCount 10.
    const qint64 lowCount = qint64(n * qMin(lowClip * 0.5, 100.0) / 100);
    const qint64 highCount = qint64(n * qMin(highClip * 0.5, 100.0) / 100);
    int counts[256];
    // The histogram counts the red plane only.
    planes.histogram(counts);
    int lo = 256;
    qint64 sum = 0;
    for (int v = 0; v < 256; ++v) {
        sum += counts[v];
        // lo is the first value whose running count from below passes lowCount. It stays 256 if
        // none does.
        if (sum > lowCount) {
            lo = v;
            break;
        }
    }
    int hi = -1;
    sum = 0;
    for (int v = 255; v >= 0; --v) {
        sum += counts[v];
        if (sum > highCount) {
            hi = v;
            break;
        }
    }
    uchar table[256];
    for (int v = 0; v < 256; ++v) {
        if (v < lo)
            table[v] = 0;
        else if (hi > lo && v < hi)
            table[v] = ramp(v, lo, hi - lo);
        else
            table[v] = 255;
    }
    return throughTable(planes, table);
}

QImage inputLevels(const QImage& p, int black, int whiteOffset)
{
    black = qBound(0, black, 255);
    whiteOffset = qBound(0, whiteOffset, 255);
    uchar table[256];
    // With black 50 and whiteOffset 55, the ramp runs over 50..199 with span 150, so 125 maps to
    // int(75 * 256 / 150) = 128.
    fillInputTable(table, black, 255 - whiteOffset);
    ImageProcess planes(p);
    return throughTable(planes, table);
}

QImage outputLevels(const QImage& p, int low, int high)
{
    uchar table[256];
    fillOutputTable(table, qBound(0, low, 255), qBound(0, high, 255));
    ImageProcess planes(p);
    return throughTable(planes, table);
}

QImage compressExpandLevels(const QImage& p, int n)
{
    // outputLevels(n, n), then inputLevels(n, n) of its result: both map
    // each colour channel alone, so one table of the two does it at once.
    n = qBound(0, n, 255);
    uchar output[256];
    uchar input[256];
    fillOutputTable(output, n, n);
    fillInputTable(input, n, 255 - n);
    uchar both[256];
    // The output table is applied first, then the input table, as applying the two in order would.
    for (int v = 0; v < 256; ++v)
        both[v] = input[output[v]];
    ImageProcess planes(p);
    return throughTable(planes, both);
}

} // namespace MGraphX
