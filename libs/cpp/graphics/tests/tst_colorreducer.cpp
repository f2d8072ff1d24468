// Colour reduction: palettes from the median cut as worked examples, the
// alpha and grey paths, error diffusion against a plain column-by-column
// reference written here, progress values and out-of-range arguments.
#include "TestSupport.h"
#include "graphics/ColorReducer.h"

#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>

using namespace MGraphX;

class TestColorReducer : public QObject
{
    Q_OBJECT
private slots:
    void singleColour_data();
    void singleColour();
    void fewerColoursThanRequested();
    void alphaKeepsIndex255ForTransparentPixels();
    void greyPath();
    void ditherMatchesColumnByColumnReference();
    void ditherNeverSendsErrorBack();
    void tiesGoToTheLowerIndex();
    void emptyPaletteLeavesThePicture();
    void progressValues();
    void outOfRangeArguments();
    void posterizeKeepsLevelsAndAlpha();
    void savesAnIndexedFile();
    void emptyPicture();
};

namespace {

// Returns a picture of the given size with every pixel set to one colour.
QImage filled(int w, int h, QRgb colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    image.fill(colour);
    return image;
}

// Each seed gives the same random picture every time, and the OR with 0xFF000000 keeps every pixel
// opaque.
QImage noise(int w, int h, quint32 seed, QImage::Format format = QImage::Format_RGB32)
{
    QRandomGenerator rng(seed);
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, rng.generate() | 0xFF000000u);
    }
    return image;
}

// Error diffusion as written down: columns outer, the nearest entry by
// squared distance (the first of equals), 7/16 to the right, 5/16 below,
// 1/16 to the lower right, each clamped and written opaque.
QImage referenceDither(const QImage& input, const QVector<QRgb>& palette)
{
    // work is a writable copy that takes the diffused error, and out gets only the palette colours
    // chosen for each pixel.
    QImage work = input.convertToFormat(QImage::Format_RGB32);
    QImage out(work.size(), QImage::Format_RGB32);
    // Error only ever goes right or down, so only the right and bottom edges need a check. Integer
    // division truncates toward zero: an error of -5 sends -35 / 16 = -2 to the right. Each
    // channel is clamped to 0..255.
    auto add = [&](int x, int y, int er, int eg, int eb, int part) {
        if (x >= work.width() || y >= work.height())
            return;
        const QRgb c = work.pixel(x, y);
        work.setPixel(x, y, qRgb(qBound(0, qRed(c) + er * part / 16, 255), qBound(0, qGreen(c) + eg * part / 16, 255),
                                 qBound(0, qBlue(c) + eb * part / 16, 255)));
    };
    // Columns are the outer loop. The shares sent to (x, y + 1), (x + 1, y) and (x + 1, y + 1)
    // therefore always land on pixels that have not been visited yet.
    for (int x = 0; x < work.width(); ++x) {
        for (int y = 0; y < work.height(); ++y) {
            const QRgb p = work.pixel(x, y);
            int best = 0;
            int bestDistance = INT_MAX;
            for (int i = 0; i < palette.size(); ++i) {
                const int dr = qRed(p) - qRed(palette[i]);
                const int dg = qGreen(p) - qGreen(palette[i]);
                const int db = qBlue(p) - qBlue(palette[i]);
                const int d = dr * dr + dg * dg + db * db;
                // The strict < keeps the earliest of several palette entries at the same distance.
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            const QRgb q = palette[best];
            out.setPixel(x, y, q);
            // The error is measured from p, the pixel as changed by earlier diffusion, not from
            // the input pixel.
            const int er = qRed(p) - qRed(q);
            const int eg = qGreen(p) - qGreen(q);
            const int eb = qBlue(p) - qBlue(q);
            add(x + 1, y, er, eg, eb, 7);
            add(x, y + 1, er, eg, eb, 5);
            add(x + 1, y + 1, er, eg, eb, 1);
        }
    }
    return out;
}

// Collects the distinct colours of a picture. For an indexed picture pixel() gives the
// colour-table entry, so index 255 reads as its table colour.
QSet<QRgb> coloursOf(const QImage& indexed)
{
    QSet<QRgb> colours;
    for (int y = 0; y < indexed.height(); ++y) {
        for (int x = 0; x < indexed.width(); ++x)
            colours.insert(indexed.pixel(x, y));
    }
    return colours;
}

} // namespace

void TestColorReducer::singleColour_data()
{
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("expected");
    // A box's colour is the lower edge of its bins, but the top bins are
    // white.
    QTest::newRow("red") << qRgb(255, 0, 0) << QSize(10, 10) << qRgb(248, 0, 0);
    QTest::newRow("white") << qRgb(255, 255, 255) << QSize(10, 10) << qRgb(255, 255, 255);
    // A large picture with odd sides must give the same one-entry palette as the 10 x 10 one.
    QTest::newRow("white, 1001 x 1003") << qRgb(255, 255, 255) << QSize(1001, 1003) << qRgb(255, 255, 255);
    // The 255 channels fall to 248 as in the red row, while blue 200 comes back as 200. Only an
    // all-white colour stays white.
    QTest::newRow("nearly white stays") << qRgb(255, 255, 200) << QSize(3, 3) << qRgb(248, 248, 200);
}

void TestColorReducer::singleColour()
{
    QFETCH(QRgb, colour);
    QFETCH(QSize, size);
    QFETCH(QRgb, expected);
    ColorReducer reducer(filled(size.width(), size.height(), colour));
    // Grey detection and dithering are turned off, so the palette comes from the median cut alone
    // and every pixel maps straight to it.
    reducer.setGrayDetection(false);
    reducer.setDithering(false);
    const QImage result = reducer.reduce(256);
    QCOMPARE(result.format(), QImage::Format_Indexed8);
    QCOMPARE(reducer.palette(), QVector<QRgb>{expected});
    QCOMPARE(coloursOf(result), QSet<QRgb>{expected});
}

// The five colours repeat by (x + y) % 5. Asking for 256 must give a palette of exactly those
// five, with every pixel kept exact.
void TestColorReducer::fewerColoursThanRequested()
{
    const QVector<QRgb> colours = {qRgb(8, 16, 24), qRgb(200, 0, 40), qRgb(0, 96, 0), qRgb(64, 64, 240),
                                   qRgb(120, 8, 8)};
    QImage picture(10, 3, QImage::Format_RGB32);
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 3; ++y)
            picture.setPixel(x, y, colours[(x + y) % colours.size()]);
    }
    ColorReducer reducer(picture);
    const QImage result = reducer.reduce(256);
    QCOMPARE(reducer.palette().size(), colours.size());
    QCOMPARE(coloursOf(result), QSet<QRgb>(colours.cbegin(), colours.cend()));
    for (int x = 0; x < 10; ++x)
        QCOMPARE(result.pixel(x, 1), picture.pixel(x, 1));
}

// A gradient with two alpha values in the top-left corner: 126 must become transparent and 127
// must stay opaque.
void TestColorReducer::alphaKeepsIndex255ForTransparentPixels()
{
    QImage picture(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y, qRgba(x * 8, y * 8, (x + y) * 4, 255));
    }
    picture.setPixel(0, 0, qRgba(200, 100, 50, 126));
    picture.setPixel(1, 0, qRgba(200, 100, 50, 127));
    ColorReducer reducer(picture);
    reducer.setDithering(false);
    const QImage result = reducer.reduce(256);
    // Index 255 is kept back for transparency, so the reduced palette holds at most 254 entries.
    // The table is then padded to 256 entries, the last being transparent black.
    QVERIFY(reducer.palette().size() <= 254);
    QCOMPARE(result.colorTable().size(), 256);
    QCOMPARE(result.colorTable().at(255), QRgb(0));
    QCOMPARE(int(result.pixelIndex(0, 0)), 255);
    QVERIFY(result.pixelIndex(1, 0) != 255);
    // An alpha of 127 maps to an opaque palette colour, not a semi-transparent one.
    QCOMPARE(qAlpha(result.pixel(1, 0)), 255);
    // No other pixel is transparent.
    for (int x = 2; x < 32; ++x)
        QVERIFY(result.pixelIndex(x, 5) != 255);
}

// With grey detection left on, an all-grey gradient takes the grey path. The table has 256 opaque
// greys, darkest first and ending in white, and each pixel lands within 2 of its level.
void TestColorReducer::greyPath()
{
    QImage gradient(256, 3, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) {
        for (int y = 0; y < 3; ++y)
            gradient.setPixel(x, y, qRgb(x, x, x));
    }
    ColorReducer reducer(gradient);
    reducer.setDithering(false);
    const QImage result = reducer.reduce(256);
    QCOMPARE(result.format(), QImage::Format_Indexed8);
    const QVector<QRgb> table = result.colorTable();
    QCOMPARE(table.size(), 256);
    QSet<QRgb> greys;
    for (int i = 0; i < 256; ++i) {
        QVERIFY(qIsGray(table[i]) && qAlpha(table[i]) == 255);
        // Comparing QRgb values as unsigned ints orders opaque greys by level.
        if (i > 0)
            QVERIFY2(table[i - 1] <= table[i], "darkest first");
        greys.insert(table[i]);
    }
    // 128 levels: at most 129 greys, white filling the rest.
    QVERIFY(greys.size() <= 129);
    QCOMPARE(table.last(), qRgb(255, 255, 255));
    for (int x = 0; x < 256; ++x)
        QVERIFY2(qAbs(qRed(result.pixel(x, 1)) - x) <= 2, qPrintable(QString::number(x)));
}

void TestColorReducer::ditherMatchesColumnByColumnReference()
{
    // Eight rounds use widths 9 to 16 and palettes of 2 to 9 random opaque colours. The results
    // must match the reference exactly, so the visiting order, rounding, clamping and tie rule
    // must all agree.
    QRandomGenerator rng(0xD17E);
    for (int round = 0; round < 8; ++round) {
        const QImage picture = noise(9 + round, 7, rng.generate());
        QVector<QRgb> palette;
        for (int i = 0; i < 2 + round; ++i)
            palette << (rng.generate() | 0xFF000000u);
        ColorReducer reducer(picture);
        const QImage result = reducer.dither(picture, palette).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(result, referenceDither(picture, palette));
    }
}

// Column 3 is changed after a first run. Columns 0 to 2 must come out as before, which holds only
// when error never moves left.
void TestColorReducer::ditherNeverSendsErrorBack()
{
    const QVector<QRgb> palette = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0)};
    QImage picture = noise(6, 6, 7);
    ColorReducer reducer(picture);
    const QImage before = reducer.dither(picture, palette);
    for (int y = 0; y < 6; ++y)
        picture.setPixel(3, y, qRgb(128, 128, 128));
    const QImage after = reducer.dither(picture, palette);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 6; ++y)
            QCOMPARE(after.pixel(x, y), before.pixel(x, y));
    }
}

void TestColorReducer::tiesGoToTheLowerIndex()
{
    // (100, 100, 100) lies at squared distance 100 from both entries, so the one listed first wins
    // in either order.
    const QImage pixel = filled(1, 1, qRgb(100, 100, 100));
    ColorReducer reducer(pixel);
    QCOMPARE(reducer.dither(pixel, {qRgb(90, 100, 100), qRgb(110, 100, 100)}).pixel(0, 0), qRgb(90, 100, 100));
    QCOMPARE(reducer.dither(pixel, {qRgb(110, 100, 100), qRgb(90, 100, 100)}).pixel(0, 0), qRgb(110, 100, 100));
}

// With an empty palette, dither() returns the picture unchanged.
void TestColorReducer::emptyPaletteLeavesThePicture()
{
    const QImage picture = noise(3, 3, 1);
    ColorReducer reducer(picture);
    QCOMPARE(reducer.dither(picture, {}), picture);
}

// The first progress value must be 0. Later values never decrease and stay below 100. Values under
// 10 count as the splitting stage and values from 10 up as the column stage, and both must occur.
void TestColorReducer::progressValues()
{
    ColorReducer reducer(noise(40, 30, 99));
    QSignalSpy spy(&reducer, &ColorReducer::progress);
    reducer.reduce(16);
    QVERIFY(spy.size() > 2);
    QCOMPARE(spy.first().first().toInt(), 0);
    int previous = 0;
    bool splits = false;
    bool columns = false;
    for (int i = 1; i < spy.size(); ++i) {
        const int v = spy.at(i).first().toInt();
        QVERIFY2(v >= previous && v < 100, qPrintable(QString::number(v)));
        splits = splits || v < 10;
        columns = columns || v >= 10;
        previous = v;
    }
    QVERIFY(splits && columns);
}

// Asking for 1000 colours is capped at a 256-entry palette, and -5 is raised to a single entry.
void TestColorReducer::outOfRangeArguments()
{
    const QImage picture = noise(20, 20, 3);
    ColorReducer many(picture);
    many.setDithering(false);
    const QImage reduced = many.reduce(1000);
    QCOMPARE(reduced.format(), QImage::Format_Indexed8);
    QCOMPARE(many.palette().size(), 256);
    ColorReducer one(picture);
    one.reduce(-5);
    QCOMPARE(one.palette().size(), 1);

    ColorReducer poster(picture);
    // posterize(0) leaves each channel at either 0 or 255.
    const QImage none = poster.posterize(0);
    for (int x = 0; x < 20; ++x) {
        const QRgb c = none.pixel(x, 4);
        for (int v : {qRed(c), qGreen(c), qBlue(c)})
            QVERIFY(v == 0 || v == 255);
    }
    // posterize(300) gives back the picture unchanged, as ARGB32.
    QCOMPARE(poster.posterize(300), picture.convertToFormat(QImage::Format_ARGB32));
}

void TestColorReducer::posterizeKeepsLevelsAndAlpha()
{
    QImage picture(256, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 256; ++x)
        picture.setPixel(x, 0, qRgba(x, 255 - x, x / 2, 50));
    ColorReducer reducer(picture);
    // Three levels produce four distinct red values, 0 and 255 among them, and alpha 50 passes
    // through untouched.
    const QImage result = reducer.posterize(3);
    QCOMPARE(result.format(), QImage::Format_ARGB32);
    QSet<int> reds;
    for (int x = 0; x < 256; ++x) {
        reds.insert(qRed(result.pixel(x, 0)));
        QCOMPARE(qAlpha(result.pixel(x, 0)), 50);
    }
    QCOMPARE(reds.size(), 4);
    QVERIFY(reds.contains(0) && reds.contains(255));
}

void TestColorReducer::savesAnIndexedFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("reduced.png");
    // The PNG must read back as an indexed picture with no more than the 32 colours asked for. The
    // BMP save is checked only for its size.
    saveReducedImage(noise(30, 20, 5), path, 32, true, true);
    const QImage back(path);
    QCOMPARE(back.format(), QImage::Format_Indexed8);
    QVERIFY(coloursOf(back).size() <= 32);
    const QString bmp = dir.filePath("reduced.bmp");
    saveReducedImage(noise(30, 20, 5), bmp, 8, "BMP");
    QCOMPARE(QImage(bmp).size(), QSize(30, 20));
}

void TestColorReducer::emptyPicture()
{
    // An empty picture gives a null result from both reduce() and posterize(), and reduce() still
    // emits progress exactly once.
    ColorReducer reducer{QImage()};
    QSignalSpy spy(&reducer, &ColorReducer::progress);
    QVERIFY(reducer.reduce(256).isNull());
    QCOMPARE(spy.size(), 1);
    QVERIFY(reducer.posterize(4).isNull());
}

TV_TEST_MAIN(TestColorReducer)
#include "tst_colorreducer.moc"
