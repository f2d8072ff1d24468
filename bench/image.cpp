// Every picture filter against a plain reference written here from its
// formula over scan lines, on a 3840 x 2160 ARGB32 picture drawn here
// (gradients, seeded noise, text and a transparent band). Each line gives
// ms per megapixel for both, their ratio, and "identical" or the first
// pixel that differs.
// Goals: every result identical; the filter within 1.5 times the
// reference's time (3 times for the level filters, which split the picture
// into channel planes and join it again). A miss exits with 1.
// Colour reduction to 256 colours with dithering on 1920 x 1080 is timed
// and reported only.
//   make bench && build-bench/bin/bench_image
#include "graphics/ColorMatrix.h"
#include "graphics/ColorReducer.h"
#include "graphics/ImageFilters.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// 3840 x 2160 is 8,294,400 pixels, the size of every timed picture.
constexpr int Width = 3840;
constexpr int Height = 2160;
// This is the number of timed runs in bestMs, after its one warm-up run.
constexpr int Runs = 3;

// Gradients, seeded noise, text and a band of falling alpha.
QImage drawPicture(int w, int h, quint32 seed)
{
    // Format_ARGB32 is not premultiplied, so the falling-alpha band below leaves the colour
    // channels unchanged.
    QImage picture(w, h, QImage::Format_ARGB32);
    QPainter painter(&picture);
    QLinearGradient across(0, 0, w, h);
    across.setColorAt(0, QColor(20, 40, 200));
    across.setColorAt(0.5, QColor(240, 200, 30));
    across.setColorAt(1, QColor(10, 160, 90));
    // The gradient runs diagonally from the top-left corner to the bottom-right corner.
    painter.fillRect(picture.rect(), across);
    painter.setPen(Qt::white);
    painter.setFont(QFont("Sans", 90, QFont::Bold));
    // The text is centred in the upper half, which the noise below leaves alone.
    painter.drawText(QRect(0, 0, w, h / 2), Qt::AlignCenter, "Tempovisor 1.9 picture bench");
    painter.end();
    // The seed makes the noise the same on every run, and different seeds give p and q different
    // noise.
    QRandomGenerator rng(seed);
    for (int y = h / 2; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // n lies in [-32, 31]. Red gets +n, green gets -n and blue gets n/2, each clamped,
            // with alpha set to 255: (100, 150, 80) with n = -20 becomes (80, 170, 70).
            const int n = int(rng.bounded(64)) - 32;
            const QRgb p = line[x];
            line[x] = qRgba(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) - n, 255), qBound(0, qBlue(p) + n / 2, 255),
                            255);
        }
    }
    // The transparent band, alpha from 0 to 254 across its width.
    for (int y = h / 3; y < h / 3 + h / 8; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = (line[x] & 0x00FFFFFFu) | uint(x * 255 / w) << 24;
    }
    return picture;
}

// A black-and-white mask of blocks.
QImage drawMask(int w, int h)
{
    QImage mask(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = ((x / 97 + y / 61) % 2) ? 0xFF000000u : 0xFFFFFFFFu;
    }
    return mask;
}

int clampByte(int v)
{
    // The value is clamped to 0..255 with no rounding.
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

// A floating value truncated toward zero, then clamped.
int truncClamp(double v)
{
    if (v <= 0)
        return 0;
    if (v >= 255)
        return 255;
    // For example, 254.9 gives 254, -3 gives 0 and 300 gives 255.
    return int(v);
}

// The reference's loop: a copy whose every pixel is rewritten by f.
template <typename F>
QImage eachPixel(const QImage& source, F f)
{
    // The copy leaves source untouched. The QRgb casts require a 32-bit format, which every caller
    // here passes.
    QImage out = source.copy();
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = f(line[x]);
    }
    return out;
}

template <typename F>
QImage eachPair(const QImage& first, const QImage& second, F f)
{
    QImage out = first.copy();
    // Only the overlap of the two sizes is combined; any pixels of first outside it stay as
    // copied. Here p and q are the same size.
    const int w = std::min(first.width(), second.width());
    const int h = std::min(first.height(), second.height());
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const QRgb* other = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = f(line[x], other[x]);
    }
    return out;
}

QRgb rgbKeepingAlpha(QRgb p, int r, int g, int b)
{
    // Only the three colour channels are replaced; alpha is kept from p.
    return qRgba(r, g, b, qAlpha(p));
}

float refLuminance(QRgb p)
{
    const float r2 = float(qRed(p) * qRed(p));
    const float g2 = float(qGreen(p) * qGreen(p));
    const float b2 = float(qBlue(p) * qBlue(p));
    // This is the square root of a weighted sum of squared channels. White gives 255, and pure red
    // 255 gives sqrt(0.299) * 255, about 139.4.
    return std::sqrt(0.299f * r2 + 0.587f * g2 + 0.114f * b2);
}

// A 256-entry table on red, green and blue; alpha kept; ARGB32 out.
QImage throughTable(const QImage& source, const int table[256])
{
    // The source is converted to ARGB32 first, so the result is ARGB32 whatever the input format.
    // The table pointer is captured by value and must outlive the call.
    return eachPixel(source.convertToFormat(QImage::Format_ARGB32), [table](QRgb p) {
        return rgbKeepingAlpha(p, table[qRed(p)], table[qGreen(p)], table[qBlue(p)]);
    });
}

void inputTable(int table[256], int black, int white)
{
    for (int v = 0; v < 256; ++v) {
        // Values below black map to 0 and values at or above white map to 255. For black 20 and
        // white 225, values in between are stretched by 256 / 205: v = 100 gives int(80 * 1.2488)
        // = 99.
        if (v < black)
            table[v] = 0;
        else if (v < white)
            table[v] = int((v - black) * (256.0 / (white - black))) & 0xFF;
        else
            table[v] = 255;
    }
}

void outputTable(int table[256], int low, int high)
{
    // For low 10 and high 20, step is 225 / 256. Entry 255 is 10 + 224.1, so the table runs from
    // 10 to 234.
    const double step = (255 - high - low) / 256.0;
    for (int i = 0; i < 256; ++i)
        table[i] = int(low + i * step) & 0xFF;
}

QImage refAutoLevels(const QImage& p, int highClip, int lowClip)
{
    // Only the red channel is counted, and the resulting table is applied to all three colour
    // channels.
    long long counts[256] = {};
    for (int y = 0; y < p.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(p.constScanLine(y));
        for (int x = 0; x < p.width(); ++x)
            ++counts[qRed(line[x])];
    }
    const double n = double(p.width()) * p.height();
    // Each clip value is halved and read as a percentage of all pixels. Clip 3 gives 1.5% of
    // 8,294,400, which is 124,416 pixels.
    const long long lowCount = (long long)(n * std::min(lowClip / 2.0, 100.0) / 100);
    const long long highCount = (long long)(n * std::min(highClip / 2.0, 100.0) / 100);
    // lo is the first value whose count from below exceeds lowCount. It stays 256 only when no sum
    // passes lowCount, which means a clip of 200 or more; every value then maps to 0.
    int lo = 256;
    for (long long sum = 0, v = 0; v < 256; ++v) {
        sum += counts[v];
        if (sum > lowCount) {
            lo = int(v);
            break;
        }
    }
    // This mirrors the search from 255 downward; hi stays -1 only when no sum passes highCount.
    int hi = -1;
    for (long long sum = 0, v = 255; v >= 0; --v) {
        sum += counts[v];
        if (sum > highCount) {
            hi = int(v);
            break;
        }
    }
    int table[256];
    for (int v = 0; v < 256; ++v) {
        if (v < lo)
            table[v] = 0;
        else if (hi > lo && v < hi)
            table[v] = int((v - lo) * (256.0 / (hi - lo))) & 0xFF;
        else
            table[v] = 255;
    }
    return throughTable(p, table);
}

// result(x, y) = source(sx(x, y), sy(x, y)), row by row of the result.
template <typename Map>
QImage refRemap(const QImage& source, int w, int h, Map map)
{
    // The output keeps the source's format. map must return coordinates inside the source, because
    // they are read without a check.
    QImage out(w, h, source.format());
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int sx = 0, sy = 0;
            map(x, y, sx, sy);
            line[x] = reinterpret_cast<const QRgb*>(source.constScanLine(sy))[sx];
        }
    }
    return out;
}

QImage refLaplacian(const QImage& p)
{
    const int w = p.width();
    const int h = p.height();
    QImage out(w, h, p.format());
    // fill(0) gives transparent black. Rows 0, h-2 and h-1 and columns 0, w-2 and w-1 keep it,
    // since the loops stop at h-3 and w-3.
    out.fill(0);
    // Reads one 8-bit channel of the source pixel at (x, y), chosen by shift.
    auto at = [&](int x, int y, int shift) { return int((reinterpret_cast<const QRgb*>(p.constScanLine(y))[x] >> shift) & 0xFF); };
    for (int y = 1; y <= h - 3; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 1; x <= w - 3; ++x) {
            int c[3];
            for (int k = 0; k < 3; ++k) {
                const int shift = 16 - 8 * k;
                int v = 8 * at(x, y, shift);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (dx || dy)
                            v -= at(x + dx, y + dy, shift);
                    }
                }
                // The value is eight times the centre minus the eight neighbours, divided by 9 and
                // truncated, with negatives clamped to 0. A centre of 100 among neighbours of 90
                // gives (800 - 720) / 9 = 8.
                c[k] = std::max(0, v / 9);
            }
            // qRgb makes every computed pixel opaque; the source alpha is not read.
            line[x] = qRgb(c[0], c[1], c[2]);
        }
    }
    return out;
}

QImage refBlur(const QImage& p, int radius)
{
    static const int alphas[17] = {14, 10, 8, 6, 5, 5, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2};
    // Radius 10 selects alphas[9] = 3. A radius below 1 gives 16, which copies each pixel
    // unchanged; a radius above 17 gives 1, the strongest smoothing.
    const int a = radius < 1 ? 16 : radius > 17 ? 1 : alphas[radius - 1];
    QImage out = p.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = out.width();
    const int h = out.height();
    // One line of pixels, from the first along the step (in pixels).
    auto smoothLine = [&](uchar* first, int count, std::ptrdiff_t step) {
        int acc[4];
        for (int i = 0; i < 4; ++i)
            acc[i] = first[i] << 4;
        for (int n = 1; n < count; ++n) {
            uchar* px = first + n * step * 4;
            for (int i = 0; i < 4; ++i) {
                // The running value keeps 4 fractional bits. With a = 3, an accumulator of 1600
                // (100) meeting a pixel of 200 gains (3200 - 1600) * 3 / 16 = 300, so 1900 >> 4 =
                // 118 is written back.
                acc[i] += ((px[i] << 4) - acc[i]) * a / 16;
                px[i] = uchar(acc[i] >> 4);
            }
        }
    };
    // Steps are counted in pixels, so one row is bytesPerLine / 4.
    const std::ptrdiff_t row = out.bytesPerLine() / 4;
    // The image is smoothed down each column, right along each row, up each column and left along
    // each row. The spread goes both ways in both directions, and the order fixes the exact
    // result.
    for (int x = 0; x < w; ++x)
        smoothLine(out.scanLine(0) + 4 * x, h, row);
    for (int y = 0; y < h; ++y)
        smoothLine(out.scanLine(y), w, 1);
    for (int x = 0; x < w; ++x)
        smoothLine(out.scanLine(h - 1) + 4 * x, h, -row);
    for (int y = 0; y < h; ++y)
        smoothLine(out.scanLine(y) + 4 * (w - 1), w, -1);
    return out;
}

QImage refRecolorHue(const QImage& p, const QColor& from, const QColor& to)
{
    int hf, sf, vf, ht, st, vt;
    from.getHsv(&hf, &sf, &vf);
    to.getHsv(&ht, &st, &vt);
    QImage out = p.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            int h, s, v, a;
            QColor::fromRgba(line[x]).getHsv(&h, &s, &v, &a);
            // Only pixels whose hue is within 9 of the from colour's hue change; all others keep
            // their values.
            if (std::abs(h - hf) > 9)
                continue;
            // Saturation and value are scaled by the to/from ratio and capped at 255. They stay
            // unchanged when the from colour's value is 0.
            const int sNew = sf ? std::min(255, int(s * (double(st) / sf))) : s;
            const int vNew = vf ? std::min(255, int(v * (double(vt) / vf))) : v;
            // For a hue of 235 with from hue 230 and to hue 30, the new hue is (235 - 230 + 30 +
            // 359) % 359 = 35.
            line[x] = QColor::fromHsv((h - hf + ht + 359) % 359, sNew, vNew, a).rgba();
        }
    }
    // The result is premultiplied, and firstDifference compares formats too.
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString firstDifference(const QImage& ours, const QImage& reference)
{
    // A size or format mismatch is reported before any pixel is compared.
    if (ours.size() != reference.size() || ours.format() != reference.format())
        return QString("differs: %1x%2 format %3, reference %4x%5 format %6")
            .arg(ours.width())
            .arg(ours.height())
            .arg(ours.format())
            .arg(reference.width())
            .arg(reference.height())
            .arg(reference.format());
    for (int y = 0; y < ours.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(ours.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        for (int x = 0; x < ours.width(); ++x) {
            // This reports the first differing pixel in row order, with both values printed as
            // eight hex digits.
            if (a[x] != b[x])
                return QString("differs at (%1, %2): %3, reference %4")
                    .arg(x)
                    .arg(y)
                    .arg(a[x], 8, 16, QChar('0'))
                    .arg(b[x], 8, 16, QChar('0'));
        }
    }
    return QStringLiteral("identical");
}

// The best of a few runs after one that warms the caches and the memory
// allocator up, in milliseconds; the last result is kept.
double bestMs(const std::function<QImage()>& run, QImage* result)
{
    *result = run();
    // The fastest run counts. *result ends up holding the last run's image, and the warm-up result
    // is overwritten.
    double best = 1e300;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        *result = run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

struct Line
{
    const char* name;
    // limit is the highest allowed ratio of the filter's time to the reference's time.
    double limit;
    std::function<QImage()> ours;
    std::function<QImage()> reference;
};

} // namespace

int main(int argc, char** argv)
{
    // Offscreen is set only when no platform is given, so a caller's choice is kept.
    // QGuiApplication is needed for the font used by drawText.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QImage p = drawPicture(Width, Height, 0x1A2B3C);
    // A different seed and a horizontal mirror make q differ from p at most pixels, which gives
    // the two-picture filters real work.
    const QImage q = drawPicture(Width, Height, 0x55AA).mirrored(true, false);
    const QImage mask = drawMask(Width, Height);
    // The picture is 8.2944 megapixels; every ms figure is divided by this.
    const double megapixels = Width * Height / 1e6;
    constexpr double Scan = 1.5;
    constexpr double Planes = 3.0;

    MGraphX::ColorMatrix matrix;
    matrix.setSaturation(0.4f);
    matrix.setScale(1.1f, 0.9f, 1.0f, 0.8f);
    const QVector<int> breakpoints = {40, 100, 180};

    const std::vector<Line> lines = {
        {"grayscale", Scan, [&] { return MGraphX::grayscale(p); },
         [&] {
             return eachPixel(p, [](QRgb c) {
                 // The three channels are averaged and truncated: (10, 20, 31) gives 61 / 3, which
                 // is 20.
                 const int g = int((qRed(c) + qGreen(c) + qBlue(c)) / 3.0);
                 return rgbKeepingAlpha(c, g, g, g);
             });
         }},
        {"brightnessContrast", Scan, [&] { return MGraphX::brightnessContrast(p, 20, 40); },
         [&] {
             // f is 167 / 127, about 1.315. A channel of 100 gives (100 + 20) * 1.315 = 157.8,
             // truncated to 157.
             const float f = float((40 + 127) / 127.0);
             return eachPixel(p, [f](QRgb c) {
                 auto ch = [f](int v) { return clampByte(int(float(v + 20) * f)); };
                 return rgbKeepingAlpha(c, ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
             });
         }},
        {"saturate", Scan, [&] { return MGraphX::saturate(p, 1.6f); },
         [&] {
             return eachPixel(p, [](QRgb c) {
                 const float l = refLuminance(c);
                 // Each channel moves 1.6 times its distance away from the luminance, so channels
                 // below it fall and channels above it rise.
                 auto ch = [l](int v) { return truncClamp(l + 1.6f * (float(v) - l)); };
                 return rgbKeepingAlpha(c, ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
             });
         }},
        {"brightnessContrastSaturation", Scan, [&] { return MGraphX::brightnessContrastSaturation(p, 10, 20, 0.5f); },
         [&] {
             const float f = float((20 + 127) / 127.0);
             return eachPixel(p, [f](QRgb c) {
                 const float l = refLuminance(c);
                 // The channel is first pulled halfway to the luminance, then brightened by 10 and
                 // multiplied by 167 / 127.
                 auto ch = [l, f](int v) { return truncClamp((l + 0.5f * (float(v) - l) + 10.0f) * f); };
                 return rgbKeepingAlpha(c, ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
             });
         }},
        {"channelThreshold", Scan, [&] { return MGraphX::channelThreshold(p, 100); },
         [&] {
             return eachPixel(p, [](QRgb c) {
                 // A channel of 100 or more becomes 255; anything lower becomes 0.
                 return rgbKeepingAlpha(c, qRed(c) >= 100 ? 255 : 0, qGreen(c) >= 100 ? 255 : 0,
                                        qBlue(c) >= 100 ? 255 : 0);
             });
         }},
        {"swapRedBlue", Scan, [&] { return MGraphX::swapRedBlue(p); },
         [&] { return eachPixel(p, [](QRgb c) { return rgbKeepingAlpha(c, qBlue(c), qGreen(c), qRed(c)); }); }},
        {"swapRedGreen", Scan, [&] { return MGraphX::swapRedGreen(p); },
         [&] { return eachPixel(p, [](QRgb c) { return rgbKeepingAlpha(c, qGreen(c), qRed(c), qBlue(c)); }); }},
        {"swapGreenBlue", Scan, [&] { return MGraphX::swapGreenBlue(p); },
         [&] { return eachPixel(p, [](QRgb c) { return rgbKeepingAlpha(c, qRed(c), qBlue(c), qGreen(c)); }); }},
        {"snapToLevels", Scan, [&] { return MGraphX::snapToLevels(p, breakpoints); },
         [&] {
             auto snap = [&](int v) {
                 const int n = breakpoints.size();
                 // With breakpoints 40, 100 and 180: below 40 gives 0, and above 180 gives 255.
                 // Between two breakpoints the value snaps to the nearer one, and a tie goes to
                 // the upper: 69 gives 40, 70 gives 100. A value already snapped equals a
                 // breakpoint and stays put at later steps.
                 for (int k = 0; k < n; ++k) {
                     const int b = breakpoints[k];
                     if (k == 0) {
                         if (v < b)
                             v = 0;
                         else if (n == 1 && v > b)
                             v = 255;
                     } else if (breakpoints[k - 1] <= v && v <= b) {
                         v = v - breakpoints[k - 1] < b - v ? breakpoints[k - 1] : b;
                     } else if (v > b && k == n - 1) {
                         v = 255;
                     }
                 }
                 return v;
             };
             return eachPixel(p, [&](QRgb c) { return rgbKeepingAlpha(c, snap(qRed(c)), snap(qGreen(c)), snap(qBlue(c))); });
         }},
        {"difference", Scan, [&] { return MGraphX::difference(p, q); },
         [&] {
             return eachPair(p, q, [](QRgb a, QRgb b) {
                 // qRgb makes every result opaque.
                 return qRgb(std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)));
             });
         }},
        {"average", Scan, [&] { return MGraphX::average(p, q); },
         [&] {
             return eachPair(p, q, [](QRgb a, QRgb b) {
                 // Alpha is averaged too, with integer halving: 255 and 0 give 127.
                 return qRgba((qRed(a) + qRed(b)) / 2, (qGreen(a) + qGreen(b)) / 2, (qBlue(a) + qBlue(b)) / 2,
                              (qAlpha(a) + qAlpha(b)) / 2);
             });
         }},
        {"replaceWhereBlack", Scan, [&] { return MGraphX::replaceWhereBlack(p, q, mask); },
         [&] {
             QImage out = p.copy();
             for (int y = 0; y < Height; ++y) {
                 QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
                 const QRgb* with = reinterpret_cast<const QRgb*>(q.constScanLine(y));
                 const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
                 for (int x = 0; x < Width; ++x) {
                     // A pixel is taken whole from q, alpha included, where all three mask
                     // channels are 0.
                     if (qRed(m[x]) == 0 && qGreen(m[x]) == 0 && qBlue(m[x]) == 0)
                         line[x] = with[x];
                 }
             }
             return out;
         }},
        {"replaceSimilar", Scan, [&] { return MGraphX::replaceSimilar(p, q, 40); },
         [&] {
             return eachPair(p, q, [](QRgb a, QRgb b) {
                 // q's pixel replaces p's only when every channel differs by less than 40: (100,
                 // 100, 100) against (130, 70, 139) is replaced.
                 return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40
                         && std::abs(qBlue(a) - qBlue(b)) < 40
                     ? b
                     : a;
             });
         }},
        {"rotateLeft", Scan, [&] { return MGraphX::rotateLeft(p); },
         [&] { return refRemap(p, Height, Width, [](int x, int y, int& sx, int& sy) { sx = Width - 1 - y; sy = x; }); }},
        {"rotateRight", Scan, [&] { return MGraphX::rotateRight(p); },
         [&] { return refRemap(p, Height, Width, [](int x, int y, int& sx, int& sy) { sx = y; sy = Height - 1 - x; }); }},
        {"rotate180", Scan, [&] { return MGraphX::rotate180(p); },
         [&] {
             return refRemap(p, Width, Height, [](int x, int y, int& sx, int& sy) {
                 sx = Width - 1 - x;
                 sy = Height - 1 - y;
             });
         }},
        {"addMargin", Scan, [&] { return MGraphX::addMargin(p, 7, QColor(12, 34, 56)); },
         [&] {
             // The margin is 7% of the width on every side: 268 pixels, giving 4376 x 2696.
             const int m = Width * 7 / 100;
             QImage out(Width + 2 * m, Height + 2 * m, p.format());
             for (int y = 0; y < out.height(); ++y) {
                 QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
                 const bool inside = y >= m && y < m + Height;
                 const QRgb* from = inside ? reinterpret_cast<const QRgb*>(p.constScanLine(y - m)) : nullptr;
                 for (int x = 0; x < out.width(); ++x)
                     line[x] = inside && x >= m && x < m + Width ? from[x - m] : qRgb(12, 34, 56);
             }
             return out;
         }},
        {"crop", Scan, [&] { return MGraphX::crop(p, 100, 200, 50, 70); },
         [&] {
             // The reference takes a 3540 x 2040 region starting at (100, 50).
             return refRemap(p, Width - 300, Height - 120, [](int x, int y, int& sx, int& sy) {
                 sx = 100 + x;
                 sy = 50 + y;
             });
         }},
        {"cropPercent", Scan, [&] { return MGraphX::cropPercent(p, 5, 10, 15, 20); },
         [&] {
             // Left 192, right 384, top 324 and bottom 432 leave 3264 x 1404, starting at (192,
             // 324).
             const int l = 5 * Width / 100, r = 10 * Width / 100, t = 15 * Height / 100, b = 20 * Height / 100;
             return refRemap(p, Width - l - r, Height - t - b, [l, t](int x, int y, int& sx, int& sy) {
                 sx = l + x;
                 sy = t + y;
             });
         }},
        {"laplacian", Scan, [&] { return MGraphX::laplacian(p); }, [&] { return refLaplacian(p); }},
        {"autoLevels", Planes, [&] { return MGraphX::autoLevels(p, 2, 3); }, [&] { return refAutoLevels(p, 2, 3); }},
        {"inputLevels", Planes, [&] { return MGraphX::inputLevels(p, 20, 30); },
         [&] {
             int table[256];
             // A white point of 225 is the 30 taken from the top.
             inputTable(table, 20, 255 - 30);
             return throughTable(p, table);
         }},
        {"outputLevels", Planes, [&] { return MGraphX::outputLevels(p, 10, 20); },
         [&] {
             int table[256];
             outputTable(table, 10, 20);
             return throughTable(p, table);
         }},
        {"compressExpandLevels", Planes, [&] { return MGraphX::compressExpandLevels(p, 15); },
         [&] {
             int out[256];
             int in[256];
             outputTable(out, 15, 15);
             inputTable(in, 15, 255 - 15);
             int both[256];
             for (int v = 0; v < 256; ++v)
                 both[v] = in[out[v]];
             return throughTable(p, both);
         }},
        {"ColorMatrix::apply", Scan, [&] { return matrix.apply(p); },
         [&] {
             return eachPixel(p, [&](QRgb c) {
                 const int in[4] = {qRed(c), qGreen(c), qBlue(c), qAlpha(c)};
                 int out[4];
                 for (int k = 0; k < 4; ++k) {
                     double sum = 0;
                     for (int j = 0; j < 4; ++j)
                         sum += in[j] * double(matrix.coefficient(j, k));
                     out[k] = truncClamp(sum);
                 }
                 return qRgba(out[0], out[1], out[2], out[3]);
             });
         }},
        {"blurRect", Scan, [&] { return MGraphX::blurRect(p, p.rect(), 10, false); }, [&] { return refBlur(p, 10); }},
        {"recolorHue", Scan, [&] { return MGraphX::recolorHue(p, QColor(20, 40, 200), QColor(230, 120, 20)); },
         [&] { return refRecolorHue(p, QColor(20, 40, 200), QColor(230, 120, 20)); }},
    };

    // The first large pictures a process makes cost more than later ones
    // (the allocator and the processor settle): neither side pays for that.
    for (int i = 0; i < 8; ++i)
        eachPixel(p, [](QRgb c) { return c ^ 1u; });

    bool allMet = true;
    std::printf("%-30s %12s %12s %7s  %s\n", "filter", "ms/MP", "ref ms/MP", "ratio", "result");
    for (const Line& line : lines) {
        QImage ours;
        QImage reference;
        // Each side gets its own warm-up run in bestMs before it is timed.
        const double oursMs = bestMs(line.ours, &ours);
        const double refMs = bestMs(line.reference, &reference);
        const double ratio = oursMs / refMs;
        const QString verdict = firstDifference(ours, reference);
        // A line is met only if the images are identical and the ratio is within the limit. For
        // example, 30 ms against 25 ms is 1.20, which meets the 1.5 limit.
        const bool met = verdict == QLatin1String("identical") && ratio <= line.limit;
        allMet = allMet && met;
        std::printf("%-30s %12.3f %12.3f %7.2f  %s (limit %.1f)%s\n", line.name, oursMs / megapixels, refMs / megapixels,
                    ratio, qPrintable(verdict), line.limit, met ? "" : "  MISSED");
        // Flushing shows each line as soon as it is done, during the long runs.
        std::fflush(stdout);
    }

    const QImage hd = drawPicture(1920, 1080, 0x77).convertToFormat(QImage::Format_RGB32);
    QElapsedTimer timer;
    timer.start();
    // Timing covers both building the reducer and the reduction itself.
    MGraphX::ColorReducer reducer(hd);
    const QImage reduced = reducer.reduce(256);
    std::printf("reduce(256), dithered, 1920 x 1080: %.0f ms, %d colours\n", timer.nsecsElapsed() / 1e6,
                reduced.colorCount());
    // The exit status is 1 if any line missed; the colour reduction does not affect it.
    return allMet ? 0 : 1;
}
