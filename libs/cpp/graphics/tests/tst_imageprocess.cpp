// The channel-plane image: splitting a picture (with its alpha) and joining
// it back, brightness, thresholding, tables, pixel access at the edges,
// copies, and the progress record.
#include "TestSupport.h"
#include "graphics/ImageProcess.h"
#include "graphics/ProgressLine.h"

#include <QDir>
#include <QFile>

using namespace MGraphX;

class TestImageProcess : public QObject
{
    Q_OBJECT
private slots:
    void splitsColoursAndAlpha();
    void fileSourceKeepsAlphaAndReadsAnyName();
    void unreadableFileIsEmpty();
    void brightness_data();
    void brightness();
    void indexedImageChangesItsPaletteUntilGreyed();
    void thresholdGreysFirst();
    void lookupTableLeavesAlphaAlone();
    void edges();
    void copies();
    void sizeConstructorDepths();
    void floatSamples();
    void progressLine();
};

namespace {

QImage twoPixels()
{
    // One opaque pixel and one half-transparent white pixel, with different values in every
    // channel.
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(16, 32, 48, 255));
    image.setPixel(1, 0, qRgba(255, 255, 255, 128));
    return image;
}

} // namespace

void TestImageProcess::splitsColoursAndAlpha()
{
    ImageProcess planes(twoPixels());
    QCOMPARE(planes.width(), 2);
    QCOMPARE(planes.height(), 1);
    // Depth 24 here and pixel() returning 0x102030 show that pixel() packs red, green and blue
    // without alpha.
    QCOMPARE(planes.depth(), 24);
    QCOMPARE(int(planes.redPlane()[0]), 16);
    QCOMPARE(int(planes.redPlane()[1]), 255);
    QCOMPARE(int(planes.alphaPlane()[0]), 255);
    QCOMPARE(int(planes.alphaPlane()[1]), 128);
    QCOMPARE(planes.pixel(0, 0), 0x102030);
    const QImage back = planes.toImage();
    QCOMPARE(back.format(), QImage::Format_ARGB32);
    QCOMPARE(back.pixel(0, 0), qRgba(16, 32, 48, 255));
    QCOMPARE(back.pixel(1, 0), qRgba(255, 255, 255, 128));

    // An opaque picture comes back opaque.
    QImage opaque(1, 1, QImage::Format_RGB32);
    // RGB32 has no alpha of its own, yet the joined picture must come back with alpha 255.
    opaque.fill(qRgb(1, 2, 3));
    QCOMPARE(ImageProcess(opaque).toImage().pixel(0, 0), qRgba(1, 2, 3, 255));
}

void TestImageProcess::fileSourceKeepsAlphaAndReadsAnyName()
{
    QTemporaryDir dir;
    // The name has non-ASCII letters. The constructor takes bytes, so the path is passed through
    // QFile::encodeName.
    const QString path = dir.filePath(QString::fromUtf8("bild-\xc3\xa9\xe4\xb8\xad.png"));
    QVERIFY(twoPixels().save(path));
    ImageProcess planes(QFile::encodeName(path).constData());
    QCOMPARE(planes.width(), 2);
    QCOMPARE(int(planes.alphaPlane()[1]), 128);
    QCOMPARE(planes.toImage().pixel(1, 0), qRgba(255, 255, 255, 128));
}

void TestImageProcess::unreadableFileIsEmpty()
{
    // A file that can't be read gives zero size, a null picture and 0 from pixel().
    ImageProcess planes("no such picture.png");
    QCOMPARE(planes.width(), 0);
    QCOMPARE(planes.height(), 0);
    QVERIFY(planes.toImage().isNull());
    QCOMPARE(planes.pixel(0, 0), 0);
}

void TestImageProcess::brightness_data()
{
    QTest::addColumn<int>("sample");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    // Results clamp to 0..255, as the first two rows check.
    QTest::newRow("240 + 30 clamps") << 240 << 30 << 255;
    QTest::newRow("20 - 30 clamps") << 20 << -30 << 0;
    QTest::newRow("100 + 30") << 100 << 30 << 130;
    QTest::newRow("0 + 0") << 0 << 0 << 0;
}

void TestImageProcess::brightness()
{
    QFETCH(int, sample);
    QFETCH(int, delta);
    QFETCH(int, expected);
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(sample, sample, sample, 77));
    ImageProcess planes(image);
    planes.changeBrightness(delta);
    QCOMPARE(planes.toImage().pixel(0, 0), qRgba(expected, expected, expected, 77));
    QCOMPARE(int(planes.alphaPlane()[0]), 77);
}

void TestImageProcess::indexedImageChangesItsPaletteUntilGreyed()
{
    // Going by the other tests, the arguments are depth, width, height and fill value: here depth
    // 8, 3 x 2, filled with 100. At this depth brightening changes the palette, not the plane, so
    // entry 100 becomes 130 and entry 250 clamps to 255.
    ImageProcess planes(8, 3, 2, 100);
    planes.changeBrightness(30);
    QCOMPARE(int(planes.redPlane()[0]), 100);
    QCOMPARE(int(planes.paletteRed()[100]), 130);
    QCOMPARE(int(planes.paletteBlue()[250]), 255);
    QVERIFY(!(planes.flags() & ImageProcess::Grey));

    // The threshold greys the plane through the brightened palette (130 is at least 50, so 255)
    // and resets the palette to identity. Later brightness changes therefore hit the plane
    // directly: 255 - 30 = 225.
    planes.threshold(50);
    QVERIFY(planes.flags() & ImageProcess::Grey);
    // Greyed through the brightened palette, then thresholded; the
    // palette is back to identity.
    QCOMPARE(int(planes.redPlane()[0]), 255);
    QCOMPARE(int(planes.paletteRed()[100]), 100);
    planes.changeBrightness(-30);
    QCOMPARE(int(planes.redPlane()[0]), 225);
    QCOMPARE(int(planes.paletteRed()[100]), 100);
}

void TestImageProcess::thresholdGreysFirst()
{
    ImageProcess planes(24, 2, 1, 0);
    // The grey values are truncated channel means: (100 + 200 + 90) / 3 = 130 and (100 + 100 + 90)
    // / 3 = 96.
    planes.setPixel(0, 0, 0x64C85A); // (100, 200, 90): grey 130
    planes.setPixel(1, 0, 0x64645A); // (100, 100, 90): grey 96
    planes.threshold(128);
    QCOMPARE(planes.pixel(0, 0), 0xFFFFFF);
    QCOMPARE(planes.pixel(1, 0), 0);

    ImageProcess grey(24, 1, 1, 0x64C85A);
    // With grey 130, a level of 131 gives black and a level of 130 gives white, so a grey equal to
    // the level counts as white.
    grey.threshold(131);
    QCOMPARE(grey.pixel(0, 0), 0);
    ImageProcess atLevel(24, 1, 1, 0x64C85A);
    atLevel.threshold(130);
    QCOMPARE(atLevel.pixel(0, 0), 0xFFFFFF);
}

void TestImageProcess::lookupTableLeavesAlphaAlone()
{
    uchar inverse[256];
    for (int i = 0; i < 256; ++i)
        inverse[i] = uchar(255 - i);
    ImageProcess planes(twoPixels());
    int counts[256];
    // Each pixel is counted once: pixel 1's three 255s add only 1 to counts[255], and the 16
    // matches pixel 0's red.
    planes.histogram(counts);
    QCOMPARE(counts[16], 1);
    QCOMPARE(counts[255], 1);
    // The table maps every colour channel, 16 to 239 for example, while alphas 255 and 128 pass
    // through unchanged.
    planes.applyLookupTable(inverse);
    const QImage back = planes.toImage();
    QCOMPARE(back.pixel(0, 0), qRgba(239, 223, 207, 255));
    QCOMPARE(back.pixel(1, 0), qRgba(0, 0, 0, 128));
}

void TestImageProcess::edges()
{
    // The flags() check shows that copying sets UnchangedCopy. Reads outside 4 x 3 give 0, and
    // writes outside are dropped without clearing the flag. Only the in-range write at (3, 2)
    // clears it.
    const ImageProcess original(24, 4, 3, 0x010203);
    ImageProcess copy(original);
    QVERIFY(copy.flags() & ImageProcess::UnchangedCopy);
    QCOMPARE(copy.pixel(-1, 0), 0);
    QCOMPARE(copy.pixel(0, -1), 0);
    QCOMPARE(copy.pixel(4, 0), 0);
    QCOMPARE(copy.pixel(3, 2), 0x010203);
    copy.setPixel(4, 0, 0xFFFFFF);
    copy.setPixel(0, 3, 0xFFFFFF);
    copy.setPixel(-1, -1, 0xFFFFFF);
    QVERIFY(copy.flags() & ImageProcess::UnchangedCopy);
    copy.setPixel(3, 2, 0xFFFFFF);
    QVERIFY(!(copy.flags() & ImageProcess::UnchangedCopy));
    QCOMPARE(copy.pixel(3, 2), 0xFFFFFF);
}

void TestImageProcess::copies()
{
    ImageProcess original(twoPixels());
    // Thresholding sets Grey. The first pixel's grey, (16 + 32 + 48) / 3 = 32, is below 100, so it
    // becomes 0.
    original.threshold(100);
    ImageProcess copy(original);
    // The copy's flags must be exactly UnchangedCopy plus the Grey it inherits.
    QCOMPARE(int(copy.flags()), ImageProcess::UnchangedCopy | ImageProcess::Grey);
    // The planes are separate buffers, so writing to the copy leaves the original's 0 intact.
    QVERIFY(copy.redPlane() != original.redPlane());
    copy.setPixel(0, 0, 0x123456);
    QCOMPARE(original.pixel(0, 0), 0);
    QCOMPARE(copy.toImage().pixel(1, 0), qRgba(255, 255, 255, 128));
}

void TestImageProcess::sizeConstructorDepths()
{
    // At depth 1 the value 1 is stored as 255 in the red plane, but pixel() returns 1 and no alpha
    // plane exists.
    ImageProcess twoLevel(1, 2, 2, 1);
    QCOMPARE(int(twoLevel.redPlane()[0]), 255);
    QCOMPARE(twoLevel.pixel(1, 1), 1);
    twoLevel.setPixel(1, 1, 0);
    QCOMPARE(twoLevel.pixel(1, 1), 0);
    QVERIFY(!twoLevel.alphaPlane());
    // Joined back, the value lands in the blue byte.
    QCOMPARE(twoLevel.toImage().pixel(0, 0), qRgba(0, 0, 1, 255));

    // At depth 8 the fill 0x1FF keeps only its low byte, 0xFF, and the palette starts as identity.
    ImageProcess grey(8, 2, 1, 0x1FF);
    QCOMPARE(grey.pixel(0, 0), 0xFF);
    QCOMPARE(int(grey.paletteGreen()[7]), 7);

    ImageProcess colour(24, 1, 1, 0xA1B2C3);
    QCOMPARE(int(colour.greenPlane()[0]), 0xB2);
    QCOMPARE(colour.toImage().pixel(0, 0), qRgba(0xA1, 0xB2, 0xC3, 255));
}

void TestImageProcess::floatSamples()
{
    ImageProcessFloat planes(twoPixels());
    QCOMPARE(planes.pixel(0, 0), 0x102030);
    QCOMPARE(planes.alphaPlane()[1], 128.0f);
    ImageProcessDouble twoLevel(1, 1, 1, 1);
    QCOMPARE(twoLevel.redPlane()[0], 255.0);
    QCOMPARE(twoLevel.pixel(0, 0), 1);
    ImageProcessDouble copy(twoLevel);
    // A line from (0, 0) to (0, 0) paints that single pixel with 0.
    copy.drawLine(0, 0, 0, 0, 0);
    QCOMPARE(copy.pixel(0, 0), 0);
}

void TestImageProcess::progressLine()
{
    // The five numbers are read back by zero-based index, so parameter(4) is the fifth. The value
    // starts at 0.
    ProgressLine progress(1, 2, 3, 4, 5);
    QCOMPARE(progress.value(), 0);
    QCOMPARE(progress.parameter(4), 5);
    progress.setValue(50);
    // setValue never lowers the value, so 30 after 50 leaves 50.
    progress.setValue(30);
    QCOMPARE(progress.value(), 50);
    // Adding 80 to 50 caps at 100, and a negative add does not lower the value.
    progress.addValue(80);
    QCOMPARE(progress.value(), 100);
    progress.addValue(-5);
    QCOMPARE(progress.value(), 100);
    ProgressLine capped(0, 0, 0, 0, 0);
    // Set values are clamped to 0..100: -1 gives 0 and 250 gives 100.
    capped.setValue(-1);
    QCOMPARE(capped.value(), 0);
    capped.setValue(250);
    QCOMPARE(capped.value(), 100);
}

TV_TEST_MAIN(TestImageProcess)
#include "tst_imageprocess.moc"
