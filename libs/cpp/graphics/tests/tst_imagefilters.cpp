// The picture filters, one table: each row runs a filter on a small drawn
// picture and checks the result against a worked example, a property or
// the toolkit's own operation. Every filter must leave its input alone.
#include "TestSupport.h"
#include "graphics/ImageFilters.h"

#include <QPainter>
#include <QTransform>

#include <functional>

using namespace MGraphX;

using Filter = std::function<QImage(const QImage&)>;
// Returns an empty text when the result is right, else what is wrong.
using Check = std::function<QString(const QImage& input, const QImage& result)>;
// Registering both function types is what lets the table columns below hold them and QFETCH take
// them back out in filters().
Q_DECLARE_METATYPE(Filter)
Q_DECLARE_METATYPE(Check)

class TestImageFilters : public QObject
{
    Q_OBJECT
private slots:
    // Each row carries an input picture, a filter to run on it and a check to judge the result.
    void filters_data();
    void filters();
    void textBadgePaints();
    void alphaMaskTakesTheMasksRed();
    void midRangeOfFour();
};

namespace {

// The format can be overridden, but every caller relies on the ARGB32 default.
QImage filled(int w, int h, QRgb colour, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(w, h, format);
    image.fill(colour);
    return image;
}

// Pixels from a fixed scramble of x and y, alpha included.
QImage pattern(int w, int h)
{
    // Neighbouring pixels differ in every channel, so a wrong rotation, mirror or crop shows up.
    // Alpha varies too, so a filter that drops alpha is caught; for example (1, 0) is qRgba(37, 5,
    // 0, 69).
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba((x * 37 + y * 11) % 256, (x * 5 + y * 71) % 256, (x * y * 13) % 256,
                                       (x * 29 + y * 3 + 40) % 256));
    }
    return image;
}

// One row of red values, green and blue 0.
QImage reds(const QVector<int>& values)
{
    // qRgb makes every pixel opaque, and the value at index x lands at column x of the single row.
    QImage image(values.size(), 1, QImage::Format_ARGB32);
    for (int x = 0; x < values.size(); ++x)
        image.setPixel(x, 0, qRgb(values.at(x), 0, 0));
    return image;
}

QString hex(QRgb c)
{
    // Base 16 without padding, so an opaque black prints as ff000000 and a fully transparent black
    // prints as 0.
    return QString::number(c, 16);
}

// Both sides are converted to ARGB32 before comparing, so indexed, one-bit or premultiplied
// pictures compare by their ARGB32 values. A size mismatch is reported first. After that, only the
// first differing pixel in row order is reported.
Check samePixels(const QImage& expected)
{
    return [expected](const QImage&, const QImage& result) -> QString {
        const QImage want = expected.convertToFormat(QImage::Format_ARGB32);
        const QImage got = result.convertToFormat(QImage::Format_ARGB32);
        if (want.size() != got.size())
            return QString("size %1x%2").arg(got.width()).arg(got.height());
        for (int y = 0; y < want.height(); ++y) {
            for (int x = 0; x < want.width(); ++x) {
                if (want.pixel(x, y) != got.pixel(x, y))
                    return QString("(%1, %2): %3, expected %4")
                        .arg(x)
                        .arg(y)
                        .arg(hex(got.pixel(x, y)))
                        .arg(hex(want.pixel(x, y)));
            }
        }
        return QString();
    };
}

Check sameAsInput()
{
    // The comparison is built when the check runs, against the same input the filter received.
    return [](const QImage& input, const QImage& result) { return samePixels(input)(input, result); };
}

// The red channel of row 0 against the expected values.
Check redRow(const QVector<int>& expected)
{
    // Only red is compared, and only over the first expected.size() pixels of row 0. Green, blue
    // and alpha are not looked at.
    return [expected](const QImage&, const QImage& result) -> QString {
        for (int x = 0; x < expected.size(); ++x) {
            if (qRed(result.pixel(x, 0)) != expected.at(x))
                return QString("x %1: red %2, expected %3").arg(x).arg(qRed(result.pixel(x, 0))).arg(expected.at(x));
        }
        return QString();
    };
}

Filter times(int n, Filter f)
{
    // With n of 0 the input comes back unchanged. The rows use this to test that an operation
    // repeated n times gives back the original.
    return [n, f](const QImage& p) {
        QImage result = p;
        for (int i = 0; i < n; ++i)
            result = f(result);
        return result;
    };
}

} // namespace

void TestImageFilters::filters_data()
{
    QTest::addColumn<QImage>("input");
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<Check>("check");

    // The expected 60 matches the channel mean with truncation: (30 + 60 + 91) / 3 = 60.33.
    QTest::newRow("grayscale (30, 60, 91) is 60, alpha kept")
        << filled(2, 2, qRgba(30, 60, 91, 99)) << Filter([](const QImage& p) { return grayscale(p); })
        << samePixels(filled(2, 2, qRgba(60, 60, 60, 99)));
    QTest::newRow("brightnessContrast (0, 0) keeps")
        << pattern(5, 4) << Filter([](const QImage& p) { return brightnessContrast(p, 0, 0); }) << sameAsInput();
    // The expected reds fit 2 * (c + 10), clamped at 255: 0 gives 20, 117 gives 254, and 118 would
    // give 256 and so clamps.
    QTest::newRow("brightnessContrast (10, 127) doubles c + 10")
        << reds({0, 50, 117, 118, 200})
        << Filter([](const QImage& p) { return brightnessContrast(p, 10, 127); }) << redRow({20, 120, 254, 255, 255});
    QTest::newRow("saturate 1 keeps") << pattern(6, 3) << Filter([](const QImage& p) { return saturate(p, 1); })
                                      << sameAsInput();
    // 127 and 128 sit on either side of the level, so a value equal to the level must come out
    // 255.
    QTest::newRow("channelThreshold 128") << reds({0, 127, 128, 255})
                                          << Filter([](const QImage& p) { return channelThreshold(p, 128); })
                                          << redRow({0, 0, 255, 255});
    QTest::newRow("swapRedBlue twice keeps")
        << pattern(4, 4) << times(2, [](const QImage& p) { return swapRedBlue(p); }) << sameAsInput();

    // Geometry, against the toolkit's own transforms.
    const QImage wide = pattern(3, 2);
    // The 3 x 2 picture is not square, so the result must also come out 2 x 3, as the toolkit's
    // -90 degree rotation gives.
    QTest::newRow("rotateLeft of 3 x 2") << wide << Filter([](const QImage& p) { return rotateLeft(p); })
                                         << samePixels(wide.transformed(QTransform().rotate(-90)));
    QTest::newRow("rotateLeft four times keeps")
        << pattern(7, 3) << times(4, [](const QImage& p) { return rotateLeft(p); }) << sameAsInput();
    QTest::newRow("rotateRight") << pattern(5, 2) << Filter([](const QImage& p) { return rotateRight(p); })
                                 << samePixels(pattern(5, 2).transformed(QTransform().rotate(90)));
    QTest::newRow("rotate180") << pattern(4, 3) << Filter([](const QImage& p) { return rotate180(p); })
                               << samePixels(pattern(4, 3).mirrored(true, true));
    // The four numbers are the amounts cut from the left, right, top and bottom. On 9 x 7 that
    // leaves width 9 - 2 - 3 = 4 starting at x 2, and height 7 - 1 - 4 = 2 starting at y 1.
    QTest::newRow("crop") << pattern(9, 7) << Filter([](const QImage& p) { return crop(p, 2, 3, 1, 4); })
                          << samePixels(pattern(9, 7).copy(2, 1, 4, 2));
    // INT_MIN is included so the most negative amount is covered as well.
    QTest::newRow("negative crops crop nothing")
        << pattern(4, 4) << Filter([](const QImage& p) { return crop(p, -3, -1, INT_MIN, -2); }) << sameAsInput();
    // Cutting 2 from each side of a 4-wide picture leaves zero width, and the result must be a
    // null image.
    QTest::newRow("crop to nothing") << pattern(4, 4) << Filter([](const QImage& p) { return crop(p, 2, 2, 0, 0); })
                                     << Check([](const QImage&, const QImage& r) {
                                            return r.isNull() ? QString() : QString("not empty");
                                        });
    // On 10 x 20: 10 % of the width cuts 1 on the left, and 25 % cuts 2.5 on the right, which
    // gives width 7. 50 % of the height cuts 10 from the top, and the bottom's -5 cuts nothing,
    // which gives height 10.
    QTest::newRow("cropPercent") << pattern(10, 20)
                                 << Filter([](const QImage& p) { return cropPercent(p, 10, 25, 50, -5); })
                                 << samePixels(pattern(10, 20).copy(1, 10, 7, 10));
    {
        // The expected frame is 2 pixels on every side: 25 % of the width 10 is 2.5, taken as 2.
        // The same 2 is used vertically rather than 25 % of the height 6.
        QImage framed = filled(14, 10, qRgb(1, 2, 3));
        const QImage inner = pattern(10, 6);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 10; ++x)
                framed.setPixel(x + 2, y + 2, inner.pixel(x, y));
        }
        QTest::newRow("addMargin 25 % of the width")
            << pattern(10, 6) << Filter([](const QImage& p) { return addMargin(p, 25, QColor(1, 2, 3)); })
            << samePixels(framed);
    }

    // Levels keep the picture's alpha.
    QTest::newRow("autoLevels (0, 0) on reds 50..200") << [] {
        // Value v sits at column v - 50, which is why the check subtracts 50 to find it.
        QVector<int> values;
        for (int v = 50; v <= 200; ++v)
            values << v;
        return reds(values);
    }() << Filter([](const QImage& p) { return autoLevels(p, 0, 0); })
        << Check([](const QImage&, const QImage& r) {
               // The ends 50 and 200 must stretch to 0 and 255. 100 lies a third of the way
               // between them and must become 85, a third of 255.
               const int at[4][2] = {{50, 0}, {100, 85}, {199, 254}, {200, 255}};
               for (const auto& pair : at) {
                   if (qRed(r.pixel(pair[0] - 50, 0)) != pair[1])
                       return QString("%1 became %2").arg(pair[0]).arg(qRed(r.pixel(pair[0] - 50, 0)));
               }
               return QString();
           });
    QTest::newRow("outputLevels (0, 0): 255 becomes 254, 1 becomes 0")
        << reds({255, 1, 0}) << Filter([](const QImage& p) { return outputLevels(p, 0, 0); }) << redRow({254, 0, 0});
    // With 50 cut at the bottom and 55 at the top, the range 50..200 stretches over 0..255. This
    // is the same mapping the autoLevels row expects.
    QTest::newRow("inputLevels (50, 55)") << reds({0, 50, 100, 199, 200, 255})
                                          << Filter([](const QImage& p) { return inputLevels(p, 50, 55); })
                                          << redRow({0, 0, 85, 254, 255, 255});
    QTest::newRow("levels keep alpha") << filled(2, 1, qRgba(40, 80, 120, 33))
                                       << Filter([](const QImage& p) { return inputLevels(p, 0, 0); })
                                       << Check([](const QImage&, const QImage& r) {
                                              return qAlpha(r.pixel(1, 0)) == 33 ? QString() : QString("alpha lost");
                                          });
    // Both sides run on the same pattern, so this row pins the composition exactly, rounding
    // included.
    QTest::newRow("compressExpandLevels is outputLevels, then inputLevels")
        << pattern(16, 16) << Filter([](const QImage& p) { return compressExpandLevels(p, 30); })
        << samePixels(inputLevels(outputLevels(pattern(16, 16), 30, 30), 30, 30));
    // Whatever the clamping makes of -40 and 999, every red must come out 0.
    QTest::newRow("levels out of range are clamped")
        << reds({0, 128, 255}) << Filter([](const QImage& p) { return outputLevels(p, -40, 999); })
        << redRow({0, 0, 0});

    // On a uniform 6 x 5 picture, pixels with x from 1 to 3 and y from 1 to 2 must be opaque
    // black. Every other pixel must be 0, alpha included.
    QTest::newRow("laplacian of a uniform picture")
        << filled(6, 5, qRgba(90, 20, 200, 10)) << Filter([](const QImage& p) { return laplacian(p); })
        << Check([](const QImage&, const QImage& r) {
               for (int y = 0; y < 5; ++y) {
                   for (int x = 0; x < 6; ++x) {
                       const bool interior = x >= 1 && x <= 3 && y >= 1 && y <= 2;
                       if (r.pixel(x, y) != (interior ? 0xFF000000u : 0u))
                           return QString("(%1, %2): %3").arg(x).arg(y).arg(hex(r.pixel(x, y)));
                   }
               }
               return QString();
           });
    QTest::newRow("laplacian of a spot")
        << [] {
               // A single coloured pixel in the centre of a black picture.
               QImage p = filled(5, 5, qRgb(0, 0, 0));
               p.setPixel(2, 2, qRgb(90, 9, 0));
               return p;
           }()
        << Filter([](const QImage& p) { return laplacian(p); })
        << Check([](const QImage&, const QImage& r) {
               // 8 * 90 / 9 at the spot, nothing around it.
               if (r.pixel(2, 2) != qRgb(80, 8, 0) || r.pixel(1, 1) != qRgb(0, 0, 0))
                   return QString("%1 %2").arg(hex(r.pixel(2, 2)), hex(r.pixel(1, 1)));
               return QString();
           });
    // A 3-wide picture has no columns in the written range, so every pixel must be 0, alpha
    // included.
    QTest::newRow("laplacian 3 wide writes nothing")
        << filled(3, 6, qRgb(5, 5, 5)) << Filter([](const QImage& p) { return laplacian(p); })
        << samePixels(filled(3, 6, 0));

    // Neither 0 nor 255 is in the list, yet both appear in the expected values. 96, exactly midway
    // between 64 and 128, must become 128.
    QTest::newRow("snapToLevels 64, 128, 192")
        << reds({10, 70, 96, 100, 192, 200})
        << Filter([](const QImage& p) { return snapToLevels(p, {64, 128, 192}); })
        << redRow({0, 64, 128, 128, 192, 255});
    QTest::newRow("snapToLevels, empty list keeps")
        << pattern(3, 3) << Filter([](const QImage& p) { return snapToLevels(p, {}); }) << sameAsInput();

    // The expected picture goes through a premultiplied conversion, and samePixels converts it
    // back. Both sides therefore carry the same premultiplication rounding.
    QTest::newRow("blur radius 0 keeps")
        << pattern(9, 8) << Filter([](const QImage& p) { return blurRect(p, QRect(1, 1, 6, 5), 0, false); })
        << samePixels(pattern(9, 8).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QTest::newRow("blur outside the picture keeps")
        << pattern(4, 4) << Filter([](const QImage& p) { return blurRect(p, QRect(10, 10, 5, 5), 9, false); })
        << samePixels(pattern(4, 4).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Black on the left half and white on the right. The check wants reds that never decrease from
    // left to right, and both pixels beside the edge must have moved off their original values.
    QTest::newRow("blur of an edge: values move between its sides")
        << [] {
               QImage p = filled(8, 1, qRgb(0, 0, 0));
               for (int x = 4; x < 8; ++x)
                   p.setPixel(x, 0, qRgb(255, 255, 255));
               return p;
           }()
        << Filter([](const QImage& p) { return blurRect(p, QRect(0, 0, 8, 1), 5, false); })
        << Check([](const QImage&, const QImage& r) {
               int previous = -1;
               for (int x = 0; x < 8; ++x) {
                   const int v = qRed(r.pixel(x, 0));
                   if (v < previous || (x == 3 && v == 0) || (x == 4 && v == 255))
                       return QString("x %1: %2").arg(x).arg(v);
                   previous = v;
               }
               return QString();
           });

    // The source hue 245 is 5 above blue's 240, so with the target at hue 100 the pixel must land
    // near 105. Its saturation and value must stay put.
    QTest::newRow("recolorHue moves hue 245 to the target's + 5, greys stay")
        << [] {
               QImage p(4, 1, QImage::Format_ARGB32);
               p.setPixel(0, 0, QColor::fromHsv(245, 200, 180).rgb());
               p.setPixel(1, 0, qRgb(255, 255, 255));
               p.setPixel(2, 0, qRgb(0, 0, 0));
               p.setPixel(3, 0, qRgb(128, 128, 128));
               return p;
           }()
        << Filter([](const QImage& p) { return recolorHue(p, QColor(0, 0, 255), QColor::fromHsv(100, 255, 255)); })
        << Check([](const QImage& input, const QImage& r) {
               // The result must be premultiplied; pixel() on that format still returns the plain
               // values for these opaque pixels.
               if (r.format() != QImage::Format_ARGB32_Premultiplied)
                   return QString("format %1").arg(r.format());
               // Within the rounding of the colour's trip through RGB.
               const QColor moved = QColor::fromRgb(r.pixel(0, 0));
               if (qAbs(moved.hsvHue() - 105) > 1 || qAbs(moved.hsvSaturation() - 200) > 2
                   || qAbs(moved.value() - 180) > 2)
                   return QString("hue %1, saturation %2, value %3")
                       .arg(moved.hsvHue())
                       .arg(moved.hsvSaturation())
                       .arg(moved.value());
               for (int x = 1; x < 4; ++x) {
                   if (r.pixel(x, 0) != input.pixel(x, 0))
                       return QString("grey %1 changed").arg(x);
               }
               return QString();
           });
    // Both the grey input and the black "from" colour have no hue.
    QTest::newRow("recolorHue from a grey")
        << filled(2, 2, qRgb(128, 128, 128))
        << Filter([](const QImage& p) { return recolorHue(p, QColor(0, 0, 0), QColor(0, 0, 255)); })
        << Check([](const QImage&, const QImage& r) {
               // Achromatic pixels are within the window of an achromatic
               // "from"; with factor 1 they keep saturation and value.
               const QColor c = QColor::fromRgb(r.pixel(0, 0));
               return c.value() == 128 && c.hsvSaturation() == 0 ? QString() : QString("%1").arg(hex(r.pixel(0, 0)));
           });

    {
        // The common area is 3 x 4. There each channel becomes the absolute difference with alpha
        // 255, even though the second picture's alpha is 0. Columns 3 and 4 keep the pattern.
        QImage expected = pattern(5, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 3; ++x) {
                const QRgb a = expected.pixel(x, y);
                const QRgb b = qRgba(10, 200, 30, 0);
                expected.setPixel(x, y, qRgba(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                              qAbs(qBlue(a) - qBlue(b)), 255));
            }
        }
        QTest::newRow("difference of unequal sizes touches only the common area")
            << pattern(5, 4)
            << Filter([](const QImage& p) { return difference(p, filled(3, 6, qRgba(10, 200, 30, 0))); })
            << samePixels(expected);
    }
    // The second picture is 2 wide, so only columns 0 and 1 are averaged. At (1, 2) each channel
    // is halved with truncation: (10 + 21) / 2 = 15 and (255 + 100) / 2 = 177. Column 2 keeps the
    // first picture.
    QTest::newRow("average") << filled(3, 3, qRgba(10, 20, 31, 255))
                             << Filter([](const QImage& p) { return average(p, filled(2, 3, qRgba(21, 0, 30, 100))); })
                             << Check([](const QImage&, const QImage& r) {
                                    const bool common = r.pixel(1, 2) == qRgba(15, 10, 30, 177);
                                    const bool beyond = r.pixel(2, 2) == qRgba(10, 20, 31, 255);
                                    return common && beyond ? QString() : QString("%1").arg(hex(r.pixel(1, 2)));
                                });
    {
        // The common area of the 4 x 4, 3 x 5 and 2 x 2 pictures is 2 x 2. Mask pixel (1, 0) has
        // blue 1, so it is not black and that pixel keeps its 1s.
        QImage mask = filled(2, 2, qRgba(0, 0, 0, 255));
        mask.setPixel(1, 0, qRgb(0, 0, 1));
        QImage expected = filled(4, 4, qRgb(1, 1, 1));
        expected.setPixel(0, 0, qRgb(9, 9, 9));
        expected.setPixel(0, 1, qRgb(9, 9, 9));
        expected.setPixel(1, 1, qRgb(9, 9, 9));
        QTest::newRow("replaceWhereBlack over the common area of all three")
            << filled(4, 4, qRgb(1, 1, 1))
            << Filter([mask](const QImage& p) { return replaceWhereBlack(p, filled(3, 5, qRgb(9, 9, 9)), mask); })
            << samePixels(expected);
    }
    // With tolerance 5, the differences 4, 5 and 4 give replace, keep and replace. So only
    // differences below 5 count as similar.
    QTest::newRow("replaceSimilar") << reds({10, 10, 10})
                                    << Filter([](const QImage& p) { return replaceSimilar(p, reds({14, 15, 6}), 5); })
                                    << redRow({14, 10, 6});
    QTest::newRow("interleaveHalf of a picture with itself keeps")
        << filled(4, 3, qRgb(50, 60, 70)) << Filter([](const QImage& p) { return interleaveHalf(p, p); })
        << sameAsInput();
    // The check only asks for a value strictly between the halfway point and the second picture,
    // not an exact one.
    QTest::newRow("interleaveThreeQuarters lies between the two")
        << filled(4, 4, qRgb(0, 0, 0))
        << Filter([](const QImage& p) { return interleaveThreeQuarters(p, filled(4, 4, qRgb(200, 200, 200))); })
        << Check([](const QImage&, const QImage& r) {
               const int v = qRed(r.pixel(2, 2));
               return v > 100 && v < 200 ? QString() : QString("%1").arg(v);
           });
    // Each colour channel becomes 255 minus itself, and the alpha 7 stays.
    QTest::newRow("invert") << filled(2, 2, qRgba(0, 100, 255, 7)) << Filter([](const QImage& p) { return invert(p); })
                            << samePixels(filled(2, 2, qRgba(255, 155, 0, 7)));
    QTest::newRow("mirror") << pattern(3, 2) << Filter([](const QImage& p) { return mirror(p, true, false); })
                            << samePixels(pattern(3, 2).mirrored(true, false));
    {
        // A 4 x 2 picture fits 10 x 10 as 10 x 5. It is centred with 2 blue rows above it and 3
        // below.
        QImage expected = filled(10, 10, qRgb(0, 0, 255));
        QPainter painter(&expected);
        painter.fillRect(0, 2, 10, 5, QColor(255, 0, 0));
        painter.end();
        QTest::newRow("letterbox centres a wide picture")
            << filled(4, 2, qRgb(255, 0, 0))
            << Filter([](const QImage& p) { return letterbox(p, QSize(10, 10), Qt::blue); })
            << samePixels(expected);
    }

    // Pictures without 0xAARRGGBB pixels are read through their ARGB32
    // conversion.
    {
        // The expected results come from running the same filter on the ARGB32 conversion. An
        // indexed input must therefore give what its conversion gives.
        QImage indexed(3, 2, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(1, 2, 3), qRgb(250, 100, 7)});
        indexed.fill(0);
        indexed.setPixel(2, 1, 1);
        const QImage argb = indexed.convertToFormat(QImage::Format_ARGB32);
        QTest::newRow("indexed input, scan") << indexed << Filter([](const QImage& p) { return swapRedBlue(p); })
                                             << samePixels(swapRedBlue(argb));
        QTest::newRow("indexed input, copy") << indexed << Filter([](const QImage& p) { return rotateRight(p); })
                                             << samePixels(rotateRight(argb));
        // 9 columns need two bytes per one-bit row, so the partly used last byte is read as well.
        QImage mono(9, 2, QImage::Format_Mono);
        mono.fill(1);
        QTest::newRow("one-bit input") << mono << Filter([](const QImage& p) { return grayscale(p); })
                                       << samePixels(grayscale(mono.convertToFormat(QImage::Format_ARGB32)));
    }
    // The null picture passes through two filters in a chain, and the result must still be null.
    QTest::newRow("null input") << QImage()
                                << Filter([](const QImage& p) { return addMargin(rotateLeft(p), 10, Qt::red); })
                                << Check([](const QImage&, const QImage& r) {
                                       return r.isNull() ? QString() : QString("not null");
                                   });
}

void TestImageFilters::filters()
{
    QFETCH(QImage, input);
    QFETCH(Filter, filter);
    QFETCH(Check, check);
    // copy() is a deep copy taken before the filter runs, so the final comparison catches a filter
    // that writes into its input's pixels.
    const QImage before = input.copy();
    const QImage result = filter(input);
    const QString problem = check(input, result);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(input, before);
}

void TestImageFilters::textBadgePaints()
{
    // The canvas is 120 x 40 in black, so any painted pixel shows up against it.
    QImage canvas = filled(120, 40, qRgb(0, 0, 0));
    QPainter painter(&canvas);
    painter.setPen(Qt::red);
    drawTextBadge(&painter, QPoint(4, 4), "Badge", QFont("Sans", 10), QColor(0, 0, 200), true, 1.0f);
    // The painter's own state is back.
    QCOMPARE(painter.pen().color(), QColor(Qt::red));
    painter.end();
    // Something blue-ish is painted inside the badge, nothing far outside it.
    bool body = false;
    // Column 20 between y 4 and 19 lies inside the badge; a single blue pixel above 100 there is
    // enough.
    for (int y = 4; y < 20; ++y)
        body = body || qBlue(canvas.pixel(20, y)) > 100;
    QVERIFY(body);
    QCOMPARE(canvas.pixel(119, 39), qRgb(0, 0, 0));
}

void TestImageFilters::alphaMaskTakesTheMasksRed()
{
    QPixmap colours(4, 2);
    colours.fill(QColor(10, 20, 30));
    QImage maskPicture = filled(2, 1, qRgb(200, 0, 0));
    maskPicture.setPixel(1, 0, qRgb(0, 255, 255));
    // The mask's two pixels cover the colour pixmap's left and right halves. (0, 0) takes alpha
    // 200 from the first pixel's red, and (3, 1) takes 0 from the second's red, even though its
    // green and blue are 255.
    const QImage result = applyAlphaMask(colours, QPixmap::fromImage(maskPicture))
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(result.size(), QSize(4, 2));
    QCOMPARE(qAlpha(result.pixel(0, 0)), 200);
    QCOMPARE(qAlpha(result.pixel(3, 1)), 0);
    QCOMPARE(qRed(result.pixel(1, 1)), 10);
}

void TestImageFilters::midRangeOfFour()
{
    // The expectations fit half the sum of the smallest and largest: (10 + 200) / 2 = 105.
    QCOMPARE(midRange(10, 200, 30, 41), 105);
    QCOMPARE(midRange(7, 7, 7, 7), 7);
    // The halving truncates toward zero.
    QCOMPARE(midRange(-3, 0, -1, 0), -1);
    // Smallest 0 and largest INT_MAX give INT_MAX / 2.
    QCOMPARE(midRange(INT_MAX, 0, 0, INT_MAX), INT_MAX / 2);
}

TV_TEST_MAIN(TestImageFilters)
#include "tst_imagefilters.moc"
