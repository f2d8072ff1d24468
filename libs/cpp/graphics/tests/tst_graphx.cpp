// The drawing surface: lines, rectangles, circles and ellipses as worked
// examples and properties, and the flood fill against a breadth-first
// search of the same region.
#include "TestSupport.h"
#include "graphics/GraphX.h"
#include "graphics/ImageProcess.h"

#include <QHash>
#include <QPoint>
#include <QRandomGenerator>
#include <QSet>
#include <QVector>

#include <cmath>
#include <queue>

using namespace MGraphX;

// This hash lets QPoint be used in QSet, building on the hash of the (x, y) pair.
inline uint qHash(const QPoint& p, uint seed = 0)
{
    return qHash(qMakePair(p.x(), p.y()), seed);
}

namespace {

// An unbounded surface that records every plot.
class Recorder : public GraphX
{
public:
    // Every call is appended to plots, repeats included, so plots.size() counts the plots made.
    // pixels keeps only the last colour for each point.
    void setPixel(int x, int y, int colour) override
    {
        plots.append(QPoint(x, y));
        pixels.insert(qMakePair(x, y), colour);
    }
    // Points that were never plotted read as 0.
    int pixel(int x, int y) const override { return pixels.value(qMakePair(x, y), 0); }

    // The distinct points plotted, in no particular order.
    QSet<QPoint> plotted() const { return QSet<QPoint>(plots.cbegin(), plots.cend()); }

    QVector<QPoint> plots;
    QHash<QPair<int, int>, int> pixels;
};

QSet<QPoint> points(std::initializer_list<QPoint> list)
{
    return QSet<QPoint>(list);
}

} // namespace

class TestGraphX : public QObject
{
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void rectangles();
    void circleOutlineLiesOnTheCircle();
    void discStaysInsideItsRadius();
    void zeroRadii_data();
    void zeroRadii();
    void ellipseIsSymmetricAndWithinItsBox();
    void floodFillMatchesBreadthFirstRegion();
    void floodFillClimbsTheSeedsColumn();
    void floodFillOfALargeRegionTouchingEveryEdge();
    void floodFillWithTheSeedsValueChangesNothing_data();
    void floodFillWithTheSeedsValueChangesNothing();
    void floodFillOutsideTheImageDoesNothing();
};

void TestGraphX::lines_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QVector<QPoint>>("expected");
    // Going from (0, 0) to (4, 2), y steps up at x = 1 (y = 0.5) and again at x = 3 (y = 1.5).
    const QVector<QPoint> shallow = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
    QTest::newRow("shallow") << QPoint(0, 0) << QPoint(4, 2) << shallow;
    // The same pixels must come out whichever end the line is drawn from.
    QTest::newRow("shallow, reversed") << QPoint(4, 2) << QPoint(0, 0) << shallow;
    QTest::newRow("single point") << QPoint(3, 3) << QPoint(3, 3) << QVector<QPoint>{{3, 3}};
    QTest::newRow("diagonal goes along y")
        << QPoint(2, 2) << QPoint(0, 0) << QVector<QPoint>{{0, 0}, {1, 1}, {2, 2}};
    // The line is steep with y falling, so x changes once, between y = -2 and y = -1.
    QTest::newRow("steep, upwards")
        << QPoint(0, 0) << QPoint(1, -3) << QVector<QPoint>{{1, -3}, {1, -2}, {0, -1}, {0, 0}};
    QTest::newRow("horizontal, leftwards")
        << QPoint(2, 5) << QPoint(-1, 5) << QVector<QPoint>{{-1, 5}, {0, 5}, {1, 5}, {2, 5}};
}

void TestGraphX::lines()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QVector<QPoint>, expected);
    Recorder surface;
    surface.drawLine(from.x(), from.y(), to.x(), to.y(), 7);
    // Both the set and the count are compared, so a pixel plotted twice fails the test.
    QCOMPARE(surface.plotted(), QSet<QPoint>(expected.cbegin(), expected.cend()));
    // One plot per pixel: a line never comes back to a pixel.
    QCOMPARE(surface.plots.size(), expected.size());
}

void TestGraphX::rectangles()
{
    Recorder flat;
    // drawRect with a height of 1 draws a single row of width 3.
    flat.drawRect(1, 2, 3, 1, 5);
    QCOMPARE(flat.plotted(), points({{1, 2}, {2, 2}, {3, 2}}));

    Recorder outline;
    // A 4 x 3 outline is its 10 border pixels, and the inner (1, 1) and (2, 1) are left out.
    outline.drawRect(0, 0, 4, 3, 5);
    QCOMPARE(outline.plotted(),
             points({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}}));

    Recorder filled;
    filled.fillRect(2, 1, 3, 2, 5);
    QCOMPARE(filled.plotted(), points({{2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 2}, {4, 2}}));
    // Bottom row first.
    QCOMPARE(filled.plots.first(), QPoint(2, 2));
}

void TestGraphX::circleOutlineLiesOnTheCircle()
{
    for (int r : {1, 5, 12, 40}) {
        Recorder surface;
        surface.drawCircle(0, 0, r, 1);
        const QSet<QPoint> plotted = surface.plotted();
        // Each point must lie within 1 of the radius, and its mirror across the y axis and its
        // swap across the diagonal must be plotted too.
        for (const QPoint& p : plotted) {
            const double d = std::hypot(p.x(), p.y());
            QVERIFY2(std::abs(d - r) < 1.0, qPrintable(QString("r %1: (%2, %3)").arg(r).arg(p.x()).arg(p.y())));
            QVERIFY(plotted.contains(QPoint(-p.x(), p.y())) && plotted.contains(QPoint(p.y(), p.x())));
        }
        // The four extreme points belong to every circle.
        QVERIFY(plotted.contains(QPoint(r, 0)) && plotted.contains(QPoint(0, -r)));
    }
}

void TestGraphX::discStaysInsideItsRadius()
{
    for (int r : {1, 6, 25}) {
        Recorder surface;
        surface.fillCircle(10, 10, r, 1);
        const QSet<QPoint> plotted = surface.plotted();
        QVERIFY(plotted.contains(QPoint(10, 10)));
        // No point may lie further than r + 0.5 from the centre, and the centre itself must be
        // filled.
        for (const QPoint& p : plotted)
            QVERIFY(std::hypot(p.x() - 10, p.y() - 10) <= r + 0.5);
        // Spans are half-open: the right-most column is left out.
        QVERIFY(!plotted.contains(QPoint(10 + r, 10)));
        QVERIFY(plotted.contains(QPoint(10 - r, 10)));
    }
}

void TestGraphX::zeroRadii_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QVector<QPoint>>("expected");
    // A filled shape with zero radius draws nothing, while an outline of zero radius plots only
    // its centre.
    QTest::newRow("fillCircle r 0") << 0 << QVector<QPoint>{};
    QTest::newRow("drawCircle r 0") << 1 << QVector<QPoint>{{3, 4}};
    QTest::newRow("fillEllipse 0, 0") << 2 << QVector<QPoint>{};
    QTest::newRow("drawEllipse 0, 0") << 3 << QVector<QPoint>{{3, 4}};
}

void TestGraphX::zeroRadii()
{
    QFETCH(int, shape);
    QFETCH(QVector<QPoint>, expected);
    Recorder surface;
    switch (shape) {
    case 0:
        surface.fillCircle(3, 4, 0, 9);
        break;
    case 1:
        surface.drawCircle(3, 4, 0, 9);
        break;
    case 2:
        surface.fillEllipse(3, 4, 0, 0, 9);
        break;
    default:
        surface.drawEllipse(3, 4, 0, 0, 9);
    }
    QCOMPARE(surface.plotted(), QSet<QPoint>(expected.cbegin(), expected.cend()));
}

void TestGraphX::ellipseIsSymmetricAndWithinItsBox()
{
    // The radii (7, 0) give a flat ellipse. Each outline point must have its point-mirror about
    // the centre plotted and stay within the box.
    for (const QPoint& radii : {QPoint(12, 5), QPoint(4, 9), QPoint(7, 0)}) {
        Recorder outline;
        outline.drawEllipse(0, 0, radii.x(), radii.y(), 1);
        const QSet<QPoint> plotted = outline.plotted();
        QVERIFY(plotted.contains(QPoint(radii.x(), 0)) || plotted.contains(QPoint(0, radii.y())));
        for (const QPoint& p : plotted) {
            QVERIFY(std::abs(p.x()) <= radii.x() && std::abs(p.y()) <= radii.y());
            QVERIFY(plotted.contains(QPoint(-p.x(), -p.y())));
        }
        Recorder filled;
        filled.fillEllipse(0, 0, radii.x(), radii.y(), 1);
        for (const QPoint& p : filled.plotted())
            QVERIFY(std::abs(p.x()) <= radii.x() && std::abs(p.y()) <= radii.y());
    }
}

namespace {

// The 4-connected region of the seed's value, found breadth first.
QSet<QPoint> region(const ImageProcess& image, QPoint seed)
{
    QSet<QPoint> found;
    const int target = image.pixel(seed.x(), seed.y());
    std::queue<QPoint> open;
    open.push(seed);
    found.insert(seed);
    while (!open.empty()) {
        const QPoint p = open.front();
        open.pop();
        for (const QPoint& d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = p + d;
            if (n.x() < 0 || n.y() < 0 || n.x() >= image.width() || n.y() >= image.height())
                continue;
            if (!found.contains(n) && image.pixel(n.x(), n.y()) == target) {
                found.insert(n);
                open.push(n);
            }
        }
    }
    return found;
}

} // namespace

void TestGraphX::floodFillMatchesBreadthFirstRegion()
{
    QRandomGenerator rng(0xF100D);
    for (int round = 0; round < 20; ++round) {
        // A maze of walls (1) and floor (0), with a few winding corridors.
        ImageProcess image(24, 48, 40, 0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (rng.bounded(100) < 38)
                    image.setPixel(x, y, 1);
            }
        }
        const QPoint seed(int(rng.bounded(48)), int(rng.bounded(40)));
        const int target = image.pixel(seed.x(), seed.y());
        const QSet<QPoint> expected = region(image, seed);
        // The flood fill works on a copy, so the unfilled picture is kept for the comparison.
        ImageProcess filled(image);
        filled.floodFill(seed.x(), seed.y(), 0xABCDEF);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Pixels in the reference region must hold the fill colour, and every other pixel
                // must keep its old value.
                const int want = expected.contains(QPoint(x, y)) ? 0xABCDEF : image.pixel(x, y);
                QCOMPARE(filled.pixel(x, y), want);
            }
        }
        QVERIFY(target == 0 || target == 1);
    }
}

void TestGraphX::floodFillClimbsTheSeedsColumn()
{
    // A one-pixel corridor straight up from the seed: the only way on is
    // the pixel above the seed.
    ImageProcess image(24, 3, 4, 0xFFFFFF);
    // Column 1 now holds 0 from row 0 to row 3 inside a white 3 x 4 picture. A seed on its bottom
    // row must fill all four rows, and column 0 must stay white.
    image.drawVerticalSpan(0, 4, 1, 0);
    image.floodFill(1, 3, 0x00FF00);
    for (int y = 0; y < 4; ++y) {
        QCOMPARE(image.pixel(1, y), 0x00FF00);
        QCOMPARE(image.pixel(0, y), 0xFFFFFF);
    }
}

void TestGraphX::floodFillOfALargeRegionTouchingEveryEdge()
{
    // One uniform 2000 x 2000 region: every one of its 4,000,000 pixels must be filled, edges
    // included.
    ImageProcess image(24, 2000, 2000, 0);
    image.floodFill(1000, 1000, 0x123456);
    int filled = 0;
    for (int y = 0; y < 2000; ++y) {
        for (int x = 0; x < 2000; ++x)
            filled += image.pixel(x, y) == 0x123456;
    }
    QCOMPARE(filled, 4000000);
}

void TestGraphX::floodFillWithTheSeedsValueChangesNothing_data()
{
    QTest::addColumn<int>("colour");
    QTest::newRow("the seed's value") << 0x202020;
    // A colour with alpha bits reads back as the seed's value once written.
    QTest::newRow("reads back as the seed's value") << int(0xFF202020u);
}

void TestGraphX::floodFillWithTheSeedsValueChangesNothing()
{
    QFETCH(int, colour);
    // A green block sits in a grey field. Filling from the grey part with a colour that reads back
    // as that grey must leave every pixel as it was.
    ImageProcess image(24, 30, 20, 0x202020);
    image.fillRect(5, 5, 10, 4, 0x00FF00);
    ImageProcess before(image);
    image.floodFill(1, 1, colour);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x)
            QCOMPARE(image.pixel(x, y), before.pixel(x, y));
    }
}

void TestGraphX::floodFillOutsideTheImageDoesNothing()
{
    ImageProcess image(24, 8, 8, 0);
    // The seeds (-1, 3) and (3, 8) lie just outside the 8 x 8 picture, so no pixel may change.
    image.floodFill(-1, 3, 0xFF);
    image.floodFill(3, 8, 0xFF);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            QCOMPARE(image.pixel(x, y), 0);
    }
}

TV_TEST_MAIN(TestGraphX)
#include "tst_graphx.moc"
