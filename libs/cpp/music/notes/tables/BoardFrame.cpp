/*
 * Maps points between widget pixels and the 800 by 194 reference frame, and draws random training
 * frets and positions. All draws use one process-wide generator, which tests can reseed.
 */
#include "music/notes/tables/BoardFrame.h"
#include "music/notes/tables/BoardFrame_p.h"

#include <QRandomGenerator>

#include <algorithm>

namespace QMMusic {
namespace BoardFrame {

float aspect(int pictureWidth, int pictureHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return float(Width) / float(Height);
    return float(pictureWidth) / float(pictureHeight);
}

QPoint toReference(QPoint widgetPoint, int widgetWidth, int widgetHeight)
{
    // A zero-sized widget gives the origin instead of dividing by zero. For example, (200, 50) in
    // a 400 by 97 widget gives (400, 100).
    if (widgetWidth <= 0 || widgetHeight <= 0)
        return QPoint();
    return QPoint(int(double(widgetPoint.x()) * Width / widgetWidth),
                  int(double(widgetPoint.y()) * Height / widgetHeight));
}

QPoint toWidget(QPoint referencePoint, int widgetWidth, int widgetHeight)
{
    return QPoint(int(double(widgetWidth) * referencePoint.x() / Width),
                  int(double(widgetHeight) * referencePoint.y() / Height));
}

bool isNearPoint(int x, int y, QPoint p)
{
    return p.x() >= x - 16 && p.x() <= x + 15 && p.y() >= y - 5 && p.y() <= y + 4;
}

int drawFret(int min, int max, int last, QRandomGenerator& random)
{
    // For example, with min 3, max 5 and last 15, lo is 3 and hi is 6, and bounded(4) yields 0 to
    // 3, so the fret is 3 to 6. A min beyond last makes lo and hi both equal last, so last is
    // drawn every time.
    if (last < 0)
        return -1;
    if (min > max)
        std::swap(min, max);
    // max + 1 in 64 bits: a stored maximum may be the largest int.
    const int lo = int(std::clamp<qint64>(min, 0, last));
    const int hi = int(std::clamp<qint64>(qint64(max) + 1, 0, last));
    return lo + int(random.bounded(quint32(hi - lo) + 1));
}

Position drawPosition(const PointMap& points, int min, int max, QRandomGenerator& random)
{
    Position drawn;
    if (points.isEmpty())
        return drawn;
    // The row is picked by its place in the map's ascending key order, not by its key value.
    const int row = int(random.bounded(quint32(points.size())));
    const auto it = points.constBegin() + row;
    const int fret = drawFret(min, max, it.value().size() - 1, random);
    if (fret < 0)
        return drawn;
    drawn.string = it.key();
    drawn.fret = fret;
    drawn.point = it.value().at(fret);
    return drawn;
}

namespace {

QRandomGenerator& generator()
{
    // Built on first use and seeded once from the system generator; every training draw and
    // setTrainingSeed share this one instance.
    static QRandomGenerator random(QRandomGenerator::system()->generate());
    return random;
}

} // namespace

QRandomGenerator& trainingRandom()
{
    return generator();
}

void setTrainingSeed(quint32 seed)
{
    generator().seed(seed);
}

} // namespace BoardFrame
} // namespace QMMusic
