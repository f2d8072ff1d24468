// The colour matrix: presets as worked examples (single-precision weights,
// sums truncated and clamped), and the picture shortcuts.
#include "TestSupport.h"
#include "graphics/ColorMatrix.h"

#include <functional>

using namespace MGraphX;

using Preset = std::function<void(ColorMatrix&)>;
// Registering the std::function type lets each preset be stored in a QTest data column and read
// back with QFETCH.
Q_DECLARE_METATYPE(Preset)

class TestColorMatrix : public QObject
{
    Q_OBJECT
private slots:
    void presets_data();
    void presets();
    void presetsComposeWhereTheyOverlap();
    void copyAndAssign();
    void shortcuts_data();
    void shortcuts();
    void applyConvertsIndexedPictures();
};

void TestColorMatrix::presets_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QRgb>("input");
    QTest::addColumn<QRgb>("expected");
    const Preset none = [](ColorMatrix&) {};
    // A default-constructed matrix passes all four channels through unchanged, alpha included.
    QTest::newRow("identity") << none << qRgba(12, 34, 56, 78) << qRgba(12, 34, 56, 78);
    // With saturation 0 every output channel is the plain mean of the inputs: (90 + 150 + 210) / 3
    // = 150.
    QTest::newRow("saturation 0 greys") << Preset([](ColorMatrix& m) { m.setSaturation(0); })
                                        << qRgb(90, 150, 210) << qRgb(150, 150, 150);
    QTest::newRow("saturation 1 keeps") << Preset([](ColorMatrix& m) { m.setSaturation(1); })
                                        << qRgba(90, 150, 210, 9) << qRgba(90, 150, 210, 9);
    // The weights add up to just under 1.
    QTest::newRow("luminance of white") << Preset([](ColorMatrix& m) { m.setGrayLuminance(); })
                                        << qRgb(255, 255, 255) << qRgb(254, 254, 254);
    // Pure red gives 78 in every channel: 255 times the red weight, truncated.
    QTest::newRow("luminance of red") << Preset([](ColorMatrix& m) { m.setGrayLuminance(); })
                                      << qRgb(255, 0, 0) << qRgb(78, 78, 78);
    // Equal thirds: (30 + 60 + 90) / 3 = 60.
    QTest::newRow("average grey") << Preset([](ColorMatrix& m) { m.setGrayAverage(); })
                                  << qRgb(30, 60, 90) << qRgb(60, 60, 60);
    // 255 * 0.5 = 127.5 is truncated to 127, not rounded to 128.
    QTest::newRow("tint (0.5, 0.5, 0.5)") << Preset([](ColorMatrix& m) { m.setTint(0.5f, 0.5f, 0.5f, 1); })
                                          << qRgb(255, 255, 255) << qRgb(127, 127, 127);
    // Red and blue come out at 191, three quarters of 255 truncated from 191.25, while green
    // reaches 255 and is clamped there.
    QTest::newRow("tint (1, 2, 1)") << Preset([](ColorMatrix& m) { m.setTint(1, 2, 1, 1); })
                                    << qRgb(255, 255, 255) << qRgb(191, 255, 191);
    // Colour moves into alpha and the colour channels are cleared, so opaque (10, 20, 30) becomes
    // 0xFF000000, and fully transparent black stays 0.
    QTest::newRow("rgb to alpha") << Preset([](ColorMatrix& m) { m.setRgbToAlpha(); }) << qRgb(10, 20, 30)
                                  << QRgb(0xFF000000);
    QTest::newRow("rgb to alpha, transparent black")
        << Preset([](ColorMatrix& m) { m.setRgbToAlpha(); }) << QRgb(0) << QRgb(0);
    // 100 * -1 and 100 * -0.5 are negative and clamp to 0, while 100 * 2 = 200 fits.
    QTest::newRow("negative sums give 0") << Preset([](ColorMatrix& m) { m.setScale(-1, 2, -0.5f, 1); })
                                          << qRgb(100, 100, 100) << qRgb(0, 200, 0);
    QTest::newRow("swap red and blue") << Preset([](ColorMatrix& m) { m.swapRedBlue(); }) << qRgb(1, 2, 3)
                                       << qRgb(3, 2, 1);
    QTest::newRow("swap red and green") << Preset([](ColorMatrix& m) { m.swapRedGreen(); }) << qRgb(1, 2, 3)
                                        << qRgb(2, 1, 3);
    QTest::newRow("swap green and blue") << Preset([](ColorMatrix& m) { m.swapGreenBlue(); }) << qRgb(1, 2, 3)
                                         << qRgb(1, 3, 2);
    // Only the colour channels are scaled: 3 * 0.5 = 1.5 truncates to 1, and alpha 200 is left as
    // it is.
    QTest::newRow("rgb scale 0.5") << Preset([](ColorMatrix& m) { m.setRgbScale(0.5f); })
                                   << qRgba(255, 100, 3, 200) << qRgba(127, 50, 1, 200);
}

// map() and apply() must agree on one pixel, and apply() must return a new picture and leave its
// argument untouched.
void TestColorMatrix::presets()
{
    QFETCH(Preset, preset);
    QFETCH(QRgb, input);
    QFETCH(QRgb, expected);
    ColorMatrix matrix;
    preset(matrix);
    // Every preset in the table, the empty one included, leaves flags() at 31.
    QCOMPARE(matrix.flags(), 31);
    QCOMPARE(matrix.map(qRed(input), qGreen(input), qBlue(input), qAlpha(input)), expected);
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, input);
    QCOMPARE(matrix.apply(picture).pixel(0, 0), expected);
    QCOMPARE(picture.pixel(0, 0), input);
}

void TestColorMatrix::presetsComposeWhereTheyOverlap()
{
    ColorMatrix matrix;
    matrix.setSaturation(0);
    matrix.setScale(1, 1, 1, 0.5f);
    // setScale rewrites only the diagonal, so the off-diagonal third set by saturation 0 survives
    // while red's own weight becomes 1.
    QCOMPARE(matrix.coefficient(ColorMatrix::Red, ColorMatrix::Green), 1.0f / 3.0f);
    QCOMPARE(matrix.coefficient(ColorMatrix::Red, ColorMatrix::Red), 1.0f);
    QCOMPARE(matrix.coefficient(ColorMatrix::Alpha, ColorMatrix::Alpha), 0.5f);
    // (30 * (1 + 1/3 + 1/3), ...) with half the alpha.
    QCOMPARE(matrix.map(30, 0, 0, 200), qRgba(30, 10, 10, 100));
}

// Both the copy constructor and assign() carry the coefficients over, checked through the tint
// that maps white to (191, 255, 191).
void TestColorMatrix::copyAndAssign()
{
    ColorMatrix tint;
    tint.setTint(1, 2, 1, 1);
    ColorMatrix copy(tint);
    // The copy comes without a QObject parent, even though it is built from another matrix.
    QVERIFY(!copy.parent());
    QCOMPARE(copy.map(255, 255, 255, 255), qRgb(191, 255, 191));
    ColorMatrix other;
    // assign() returns a reference to the matrix it was called on, so calls can be chained.
    QCOMPARE(&other.assign(tint), &other);
    QCOMPARE(other.map(255, 255, 255, 255), qRgb(191, 255, 191));
}

void TestColorMatrix::shortcuts_data()
{
    // kind 0 runs colorBalance with a, b and c as its three channel arguments, and kind 1 runs
    // scaleColors with a alone.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<QRgb>("input");
    QTest::addColumn<QRgb>("expected");
    QTest::newRow("colorBalance 127 keeps") << 0 << 127 << 127 << 127 << qRgba(9, 99, 199, 50)
                                            << qRgba(9, 99, 199, 50);
    // On these examples 127 leaves a channel unchanged, 254 doubles it (100 to 200) and 0 clears
    // it.
    QTest::newRow("colorBalance 254 doubles red") << 0 << 254 << 127 << 0 << qRgb(100, 100, 100)
                                                  << qRgb(200, 100, 0);
    // scaleColors takes a percentage: 100 leaves the colours unchanged, and 50 halves 255 to 127
    // after truncation, with alpha kept at 40.
    QTest::newRow("scaleColors 100 keeps") << 1 << 100 << 0 << 0 << qRgba(9, 99, 199, 50) << qRgba(9, 99, 199, 50);
    QTest::newRow("scaleColors 50 halves, keeps alpha") << 1 << 50 << 0 << 0 << qRgba(255, 255, 255, 40)
                                                        << qRgba(127, 127, 127, 40);
}

void TestColorMatrix::shortcuts()
{
    QFETCH(int, kind);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(QRgb, input);
    QFETCH(QRgb, expected);
    // The bottom-right pixel of a 3 x 2 picture is checked, so the whole area must be processed
    // and not only the first pixel.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(input);
    const QImage result = kind == 0 ? colorBalance(picture, a, b, c) : scaleColors(picture, a);
    QCOMPARE(result.format(), QImage::Format_ARGB32);
    QCOMPARE(result.pixel(2, 1), expected);
}

// apply() on an Indexed8 picture must give the same ARGB32 result as converting it first and then
// applying the matrix.
void TestColorMatrix::applyConvertsIndexedPictures()
{
    QImage indexed(5, 3, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
    indexed.fill(0);
    indexed.setPixel(4, 2, 1);
    ColorMatrix matrix;
    matrix.setSaturation(0);
    const QImage expected = matrix.apply(indexed.convertToFormat(QImage::Format_ARGB32));
    const QImage result = matrix.apply(indexed);
    QCOMPARE(result.format(), QImage::Format_ARGB32);
    QCOMPARE(result, expected);
    // Palette entry 1, (200, 100, 50), turns grey at (200 + 100 + 50) / 3 = 116.67, truncated to
    // 116.
    QCOMPARE(result.pixel(4, 2), qRgb(116, 116, 116));
}

TV_TEST_MAIN(TestColorMatrix)
#include "tst_colormatrix.moc"
