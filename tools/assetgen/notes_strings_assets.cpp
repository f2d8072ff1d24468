// The pictures of the string boards of the note finder: each board's neck
// and its note marks, drawn from the board's tables at two pixels per unit
// of the 800 x 194 frame, and the two decorations beside each staff.

#include "Assets.h"

#include "music/notes/tables/StringBoards.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>

using namespace AssetGen;
using QMMusic::StringBoards::StringLine;
using QMMusic::StringBoards::Table;

namespace {

// Picture pixels are frame units times Scale, so BoardWidth and BoardHeight are the 800 x 194
// frame doubled. course() divides BoardWidth by Scale to get back to the frame's right edge of
// 800.
constexpr qreal Scale = 2.0;
constexpr int BoardWidth = 1600;
constexpr int BoardHeight = 388;

// Maps an integer frame point to picture pixels; for example (100, 50) becomes (200, 100).
QPointF scaled(QPoint p)
{
    return QPointF(p.x() * Scale, p.y() * Scale);
}

// The string every column of the neck is measured on: the first that
// starts at the open string.
const StringLine& referenceString(const Table& table)
{
    // The first string with firstFret 0 wins. If no string starts open, the first string is used
    // instead, so table.strings must not be empty.
    for (const StringLine& line : table.strings) {
        if (line.firstFret == 0)
            return line;
    }
    return table.strings.first();
}

// Only the leading frettedCount entries of centres are used for the neck; the last bodyCentres
// entries are left out. For example, 20 centres with 4 body centres gives 16.
int frettedCount(const StringLine& line)
{
    return line.centres.size() - line.bodyCentres;
}

// The x (frame units) of the nut and of each fret wire: half-way between
// neighbouring positions of the reference string. A plain fingerboard has
// only its nut, half a step left of the open string.
QVector<qreal> wireXs(const Table& table)
{
    // The reference string must have at least two centres, because both branches read a
    // neighbouring pair.
    const StringLine& ref = referenceString(table);
    const int count = frettedCount(ref);
    QVector<qreal> xs;
    if (!table.fretted) {
        // The open position's distance to the next position sets the step. With centres at x 40
        // and 80, the nut lands at 20.
        const qreal step = ref.centres.at(1).x() - ref.centres.at(0).x();
        xs.append(ref.centres.at(0).x() - step / 2);
        return xs;
    }
    // Entry 0 is the midpoint between the open position and the first fret, so wires.first() is
    // the nut in both branches. With centres 40, 80, 116 the wires are 60 and 98, then 116 + 36 /
    // 2 = 134.
    for (int i = 0; i + 1 < count; ++i)
        xs.append((ref.centres.at(i).x() + ref.centres.at(i + 1).x()) / 2.0);
    // The last wire: as far beyond the last position as the one before it.
    const qreal lastStep = ref.centres.at(count - 1).x() - ref.centres.at(count - 2).x();
    xs.append(ref.centres.at(count - 1).x() + lastStep / 2);
    return xs;
}

// Where the body begins, in frame units.
qreal bodyStart(const Table& table)
{
    // The result is in frame units and the caller scales it. An unfretted board starts its body 70
    // units past its last fretted centre; a fretted one starts 8 units past its last wire.
    const StringLine& ref = referenceString(table);
    if (!table.fretted)
        return ref.centres.at(frettedCount(ref) - 1).x() + 70;
    return wireXs(table).last() + 8;
}

// The string's course in picture pixels: a straight line fitted through
// its fretted centres, from the nut (or, for a short string, the wire
// before its first fret) to the right edge.
QLineF course(const Table& table, const StringLine& line)
{
    // Least-squares fit of y = offset + slope * x over the string's fretted centres, accumulating
    // the sums in one pass.
    const int count = frettedCount(line);
    qreal sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 0; i < count; ++i) {
        const qreal x = line.centres.at(i).x();
        const qreal y = line.centres.at(i).y();
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const qreal denominator = count * sxx - sx * sx;
    // The denominator is zero when every x is equal, for example with a single centre. The line
    // then goes flat (slope 0) at the mean y.
    const qreal slope = denominator == 0 ? 0 : (count * sxy - sx * sy) / denominator;
    const qreal offset = (sy - slope * sx) / count;
    // A string that starts open is drawn from the picture's left edge, so it runs across the
    // darkened head.
    qreal startX = 0;
    if (line.firstFret > 0)
        startX = wireXs(table).value(line.firstFret - 1, line.centres.first().x() - 20);
    // Both ends are computed in frame units and only scaled at the end, so the fitted line is
    // evaluated at x = 0 or the wire, and at x = 800.
    const qreal endX = BoardWidth / Scale;
    return QLineF(startX * Scale, (offset + slope * startX) * Scale, endX * Scale, (offset + slope * endX) * Scale);
}

// Top and bottom of the neck along the reference string's columns.
void neckEdges(const Table& table, QPolygonF& top, QPolygonF& bottom)
{
    // Each column is a fretted position of the reference string. A string covers column i at its
    // own index i - firstFret, which is how short strings line up with the reference.
    const StringLine& ref = referenceString(table);
    for (int i = 0; i < frettedCount(ref); ++i) {
        // These start values are replaced by the smallest and largest y among the strings covering
        // this column.
        int lo = 1000;
        int hi = -1000;
        for (const StringLine& line : table.strings) {
            const int at = i - line.firstFret;
            if (at < 0 || at >= frettedCount(line))
                continue;
            lo = std::min(lo, line.centres.at(at).y());
            hi = std::max(hi, line.centres.at(at).y());
        }
        const qreal x = ref.centres.at(i).x() * Scale;
        // The outline sits 13 frame units beyond the outer strings. For example, ys from 40 to 120
        // give 54 and 266 in pixels. The outputs are in pixels, not frame units.
        top << QPointF(x, (lo - 13) * Scale);
        bottom << QPointF(x, (hi + 13) * Scale);
    }
    // Out to both edges at the ends' heights.
    top.prepend(QPointF(0, top.first().y()));
    // The copies at x 0 and 1600 stretch the outline across the whole picture at the heights of
    // the outermost columns. top and bottom stay index-aligned, which neckSpan relies on.
    bottom.prepend(QPointF(0, bottom.first().y()));
    top << QPointF(BoardWidth, top.last().y());
    bottom << QPointF(BoardWidth, bottom.last().y());
}

// Draws 60 evenly spaced wavy lines across the area, sampled every 40 px, each the sum of two sine
// waves. The seed shifts their phase and alpha, so the same seed always gives the same grain.
void paintGrain(QPainter& p, const QRectF& area, QColor colour, int seed)
{
    p.save();
    // Intersecting keeps any clip the caller already set, so grain stays inside the body or neck
    // shape. restore() drops both the clip and the pen.
    p.setClipRect(area, Qt::IntersectClip);
    for (int i = 0; i < 60; ++i) {
        const qreal y = area.top() + (i + 0.5) * area.height() / 60;
        QPainterPath grain;
        grain.moveTo(area.left(), y);
        for (int x = 0; x <= int(area.width()); x += 40) {
            const qreal wave = 2.5 * std::sin((x + 37 * i + 11 * seed) / 90.0) + 1.2 * std::sin((x * 3 + i * 17) / 57.0);
            grain.lineTo(area.left() + x, y + wave);
        }
        // Alpha varies per line between 18 and 39, so the grain stays faint.
        colour.setAlpha(18 + (i * 7 + seed) % 22);
        p.setPen(QPen(colour, 1.2));
        p.drawPath(grain);
    }
    p.restore();
}

// Draws back to front: backdrop, body, neck with grain and darkened head, nut, fret wires, then
// the strings over everything.
QImage boardPicture(const Table& table)
{
    QImage image(BoardWidth, BoardHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient backdrop(0, 0, 0, BoardHeight);
    backdrop.setColorAt(0, QColor(38, 34, 32));
    backdrop.setColorAt(1, QColor(22, 20, 19));
    p.fillRect(image.rect(), backdrop);

    // Converted here to pixels, like top and bottom below.
    const qreal body = bodyStart(table) * Scale;
    QPolygonF top;
    QPolygonF bottom;
    neckEdges(table, top, bottom);

    // The body at the right end, behind the neck: a broad rounded shape.
    QPainterPath bodyShape;
    // The rectangle runs 200 px past the right edge, so only its left rounded corners show and the
    // body looks like it continues off the picture.
    bodyShape.addRoundedRect(QRectF(body, 6, BoardWidth - body + 200, BoardHeight - 12), 160, 170);
    QRadialGradient bodyFill(QPointF(body + 260, BoardHeight / 2.0), 420);
    bodyFill.setColorAt(0, QColor(214, 150, 78));
    bodyFill.setColorAt(0.7, QColor(170, 100, 44));
    bodyFill.setColorAt(1, QColor(104, 54, 22));
    p.setPen(QPen(QColor(60, 30, 12), 4));
    p.setBrush(bodyFill);
    p.drawPath(bodyShape);
    p.save();
    p.setClipPath(bodyShape);
    paintGrain(p, QRectF(body, 6, BoardWidth - body, BoardHeight - 12), QColor(90, 48, 18), 3);
    p.restore();

    // The neck: the head left of the nut, the fingerboard up to the body.
    QPolygonF neck = top;
    // Walking the bottom edge backwards after the top edge left to right closes the outline
    // without crossing itself.
    for (int i = bottom.size() - 1; i >= 0; --i)
        neck << bottom.at(i);
    const QVector<qreal> wires = wireXs(table);
    const qreal nut = wires.first() * Scale;
    // An unfretted neck stops 30 px short of the body; the body's rounded edge fills the gap.
    const qreal neckEnd = table.fretted ? body : body - 30;
    QLinearGradient wood(0, top.first().y(), 0, bottom.first().y());
    if (table.fretted) {
        wood.setColorAt(0, QColor(118, 70, 36));
        wood.setColorAt(0.5, QColor(150, 94, 50));
        wood.setColorAt(1, QColor(104, 60, 30));
    } else {
        wood.setColorAt(0, QColor(30, 26, 24));
        wood.setColorAt(0.5, QColor(52, 46, 42));
        wood.setColorAt(1, QColor(26, 22, 20));
    }
    p.save();
    // Clipping first to the region left of neckEnd, then intersecting with the neck outline, keeps
    // both the wood fill and the grain off the body.
    p.setClipRect(QRectF(0, 0, neckEnd, BoardHeight));
    QPainterPath neckPath;
    neckPath.addPolygon(neck);
    p.setClipPath(neckPath, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawPolygon(neck);
    paintGrain(p, QRectF(0, 0, neckEnd, BoardHeight), table.fretted ? QColor(60, 30, 10) : QColor(90, 84, 80), 1);
    // The head, darker, left of the nut.
    p.setBrush(QColor(0, 0, 0, 70));
    // Drawn under the same clip, this translucent black only darkens the neck left of the nut.
    p.drawRect(QRectF(0, 0, nut, BoardHeight));
    p.restore();

    // The nut, bone white, and the fret wires.
    auto neckSpan = [&](qreal x) {
        // The neck's edges at x, read from the nearest column.
        int best = 0;
        // Picks the column nearest x, including the edge points at 0 and 1600. Because top and
        // bottom share indices, the same index gives both edges.
        for (int i = 0; i < top.size(); ++i) {
            if (std::abs(top.at(i).x() - x) < std::abs(top.at(best).x() - x))
                best = i;
        }
        return qMakePair(top.at(best).y(), bottom.at(best).y());
    };
    const auto nutSpan = neckSpan(nut);
    p.setPen(QPen(QColor(236, 230, 210), 9, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(nut, nutSpan.first), QPointF(nut, nutSpan.second));
    if (table.fretted) {
        for (int i = 1; i < wires.size(); ++i) {
            const qreal x = wires.at(i) * Scale;
            const auto span = neckSpan(x);
            p.setPen(QPen(QColor(70, 66, 60), 6, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(x + 1, span.first), QPointF(x + 1, span.second));
            p.setPen(QPen(QColor(214, 214, 220), 4, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(x, span.first), QPointF(x, span.second));
        }
    }

    // The strings, the lower ones thicker.
    int lowest = table.strings.first().openSemitone;
    int highest = lowest;
    for (const StringLine& line : table.strings) {
        // Pitch is taken where the string begins: the open note plus the first fret, so a short
        // string counts as sounding higher.
        const int sounding = line.openSemitone + line.firstFret;
        lowest = std::min(lowest, sounding);
        highest = std::max(highest, sounding);
    }
    for (const StringLine& line : table.strings) {
        const int sounding = line.openSemitone + line.firstFret;
        // share is 1 for the lowest-sounding string and 0 for the highest. For strings sounding 7,
        // 12 and 17, the widths are 5.8, 4.0 and 2.2, and only the last gets the silver colour,
        // since share must exceed 0.4 for bronze. If every string sounds the same, each gets 0.5.
        const qreal share = highest == lowest ? 0.5 : qreal(highest - sounding) / (highest - lowest);
        const qreal width = 2.2 + 3.6 * share;
        const QLineF path = course(table, line);
        // The shadow is 2 px wider and shifted 2 px down, drawn before the string itself.
        p.setPen(QPen(QColor(20, 16, 12, 150), width + 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(path.translated(0, 2));
        p.setPen(QPen(share > 0.4 ? QColor(205, 170, 120) : QColor(222, 224, 230), width, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(path);
        if (line.firstFret > 0) {
            // The short string's peg where it begins.
            p.setPen(QPen(QColor(40, 30, 20), 2));
            p.setBrush(QColor(236, 230, 210));
            // p1 is where course() starts a short string, which is the wire before its first fret.
            p.drawEllipse(path.p1(), 9, 9);
        }
    }
    return image;
}

// A transparent overlay with a disc at every centre that names the key.
QImage markPicture(const Table& table, const QString& key)
{
    // canvas() supplies the transparent sheet, so only the discs show over the board picture.
    QImage image = canvas(BoardWidth, BoardHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& hit : table.centres) {
        // Hits come from the table's own centre list, not from the strings. A key may match
        // several positions, and every match gets a disc.
        if (QMMusic::StringBoards::keyOf(hit.note) != key)
            continue;
        const QPointF c = scaled(hit.centre);
        // The gradient's centre is offset up and to the left, which gives each disc a highlight.
        QRadialGradient fill(c - QPointF(2.5, 2.5), 10);
        fill.setColorAt(0, QColor(255, 255, 210));
        fill.setColorAt(0.6, QColor(255, 214, 40));
        fill.setColorAt(1, QColor(236, 150, 0));
        p.setPen(QPen(QColor(70, 30, 0), 2));
        p.setBrush(fill);
        p.drawEllipse(c, 9, 9);
    }
    return image;
}

// ---- decorations ---------------------------------------------------------------

enum class Shape { Ukulele, Violin, Bass, Balalaika, Banjo, Mandolin };

void paintBackdrop(QPainter& p, const QRect& rect)
{
    // The glow is centred slightly above the middle and fades to near black at 0.7 of the height.
    QRadialGradient glow(QPointF(rect.width() * 0.5, rect.height() * 0.45), rect.height() * 0.7);
    glow.setColorAt(0, QColor(58, 54, 60));
    glow.setColorAt(1, QColor(16, 15, 18));
    p.fillRect(rect, glow);
}

QBrush woodBrush(QRectF box, QColor light, QColor dark)
{
    // The highlight sits 15% up and left of the box centre, with a radius of 0.8 of the box width.
    QRadialGradient fill(box.center() - QPointF(box.width() * 0.15, box.height() * 0.15), box.width() * 0.8);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    return fill;
}

void peg(QPainter& p, QPointF at, bool left)
{
    p.setPen(QPen(QColor(30, 24, 20), 2));
    p.setBrush(QColor(214, 200, 160));
    // The button sits beside the point, 22 to 52 px away on the outward side. The metal shaft
    // fills the 24 px between the button and the point.
    const QRectF button(at.x() + (left ? -52 : 22), at.y() - 14, 30, 28);
    p.drawRoundedRect(button, 10, 10);
    p.setBrush(QColor(190, 190, 198));
    p.drawRect(QRectF(at.x() + (left ? -24 : 0), at.y() - 4, 24, 8));
}

// The head of the instrument with its pegs, the neck running off below.
QImage headPicture(Shape shape, int strings)
{
    QImage image(480, 640, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintBackdrop(p, image.rect());
    const QColor light(196, 130, 68);
    const QColor dark(92, 48, 20);
    // The neck.
    p.setPen(QPen(QColor(30, 18, 10), 3));
    p.setBrush(woodBrush(QRectF(200, 380, 80, 260), light, dark));
    p.drawRect(QRectF(204, 380, 72, 270));
    p.setPen(QPen(QColor(236, 230, 210), 8));
    p.drawLine(QPointF(204, 384), QPointF(276, 384));

    QPainterPath head;
    // Only Violin replaces box. Balalaika and Banjo build their own paths, but keep this box for
    // the wood brush.
    QRectF box(150, 70, 180, 314);
    switch (shape) {
    case Shape::Violin: {
        // A peg box crowned by a scroll.
        box = QRectF(196, 150, 88, 234);
        head.addRoundedRect(box, 30, 30);
        head.addEllipse(QPointF(240, 112), 58, 58);
        break;
    }
    case Shape::Balalaika:
        head.moveTo(190, 384);
        head.lineTo(160, 90);
        head.quadTo(240, 40, 320, 90);
        head.lineTo(290, 384);
        head.closeSubpath();
        break;
    case Shape::Banjo:
        head.moveTo(196, 384);
        head.cubicTo(110, 300, 130, 120, 240, 70);
        head.cubicTo(350, 120, 370, 300, 284, 384);
        head.closeSubpath();
        break;
    default:
        head.addRoundedRect(box, 46, 46);
        break;
    }
    p.setPen(QPen(QColor(30, 18, 10), 4));
    p.setBrush(woodBrush(box, light.lighter(110), dark));
    p.drawPath(head);
    if (shape == Shape::Violin) {
        // The scroll's turns.
        p.setPen(QPen(QColor(60, 30, 12), 5));
        p.setBrush(Qt::NoBrush);
        QPainterPath spiral;
        // 201 points turn through 12 radians, just under two turns, while the radius shrinks from
        // 48 to 6.
        for (int i = 0; i <= 200; ++i) {
            const qreal a = i * 0.06;
            const qreal r = 48 - i * 0.21;
            const QPointF pt(240 + r * std::cos(a), 112 + r * std::sin(a));
            if (i == 0)
                spiral.moveTo(pt);
            else
                spiral.lineTo(pt);
        }
        p.drawPath(spiral);
    }

    // The pegs, half on each side, the strings from them to the nut.
    const int left = (strings + 1) / 2;
    const int right = strings - left;
    const qreal top = shape == Shape::Violin ? 180 : 120;
    const qreal bottom = 350;
    QVector<QPointF> anchors;
    for (int side = 0; side < 2; ++side) {
        const int count = side == 0 ? left : right;
        for (int i = 0; i < count; ++i) {
            // A lone peg goes half-way down. Otherwise the pegs are evenly spread from top to
            // bottom; three pegs on a non-violin head sit at y 120, 235 and 350.
            const qreal y = count == 1 ? (top + bottom) / 2 : top + i * (bottom - top) / (count - 1);
            const qreal x = side == 0 ? (shape == Shape::Violin ? 196 : 168) : (shape == Shape::Violin ? 284 : 312);
            peg(p, QPointF(x, y), side == 0);
            // The string leaves from 22 px inward of the peg point, toward the centre of the head.
            anchors.append(QPointF(side == 0 ? x + 22 : x - 22, y));
        }
    }
    for (int i = 0; i < anchors.size(); ++i) {
        // Strings meet the nut evenly spread between x 214 and 266, in anchor order: left pegs top
        // to bottom, then right pegs. qMax avoids a zero divisor for a single string. Four strings
        // give 214, 231.3, 248.7 and 266.
        const qreal nutX = 214 + i * (52.0 / qMax(1, anchors.size() - 1));
        p.setPen(QPen(QColor(230, 230, 236), 2));
        p.drawLine(anchors.at(i), QPointF(nutX, 384));
        // From the nut each string runs straight down to the bottom of the picture.
        p.drawLine(QPointF(nutX, 384), QPointF(nutX, 640));
    }
    return image;
}

// The body of the instrument, where the strings end.
QImage bodyPicture(Shape shape, int strings)
{
    QImage image(480, 640, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintBackdrop(p, image.rect());
    const QColor light(222, 160, 86);
    const QColor dark(120, 60, 22);
    QPainterPath body;
    // box is not the outline. It is the area the wood brush and the grain are sized to, and the
    // body path clips the grain to the shape.
    QRectF box(60, 120, 360, 460);
    switch (shape) {
    case Shape::Ukulele:
    {
        QPainterPath upper;
        upper.addEllipse(QRectF(110, 110, 260, 220));
        QPainterPath lower;
        lower.addEllipse(QRectF(70, 260, 340, 320));
        // The ukulele outline is the union of two overlapping ellipses, giving the waist between
        // the upper and lower bouts.
        body = upper.united(lower);
        break;
    }
    case Shape::Violin:
        body.moveTo(240, 90);
        body.cubicTo(380, 90, 400, 230, 340, 300);
        body.cubicTo(420, 360, 430, 600, 240, 600);
        body.cubicTo(50, 600, 60, 360, 140, 300);
        body.cubicTo(80, 230, 100, 90, 240, 90);
        break;
    case Shape::Bass:
        body.moveTo(180, 80);
        body.cubicTo(120, 60, 60, 180, 90, 300);
        body.cubicTo(30, 420, 90, 610, 250, 600);
        body.cubicTo(420, 600, 450, 430, 390, 330);
        body.cubicTo(440, 240, 420, 120, 330, 100);
        body.cubicTo(300, 160, 230, 160, 180, 80);
        break;
    case Shape::Balalaika:
        body.moveTo(240, 70);
        body.lineTo(450, 560);
        body.quadTo(240, 620, 30, 560);
        body.closeSubpath();
        break;
    case Shape::Banjo:
        body.addEllipse(QPointF(240, 360), 200, 200);
        break;
    case Shape::Mandolin:
        body.moveTo(240, 90);
        body.cubicTo(470, 200, 440, 600, 240, 600);
        body.cubicTo(40, 600, 10, 200, 240, 90);
        break;
    }
    p.setPen(QPen(QColor(40, 20, 8), 5));
    // The banjo gets a grey rim instead of wood. The rim is drawn first, then 24 hooks every 15
    // degrees between radius 186 and 204, then the skin of radius 176 covers the rim's centre.
    if (shape == Shape::Banjo) {
        // The drum: a light head inside a metal rim with its hooks.
        p.setBrush(QColor(120, 120, 128));
        p.drawPath(body);
        for (int i = 0; i < 24; ++i) {
            const qreal a = i * M_PI / 12;
            p.setPen(QPen(QColor(210, 210, 218), 5));
            p.drawLine(QPointF(240 + 186 * std::cos(a), 360 + 186 * std::sin(a)),
                       QPointF(240 + 204 * std::cos(a), 360 + 204 * std::sin(a)));
        }
        QRadialGradient skin(QPointF(210, 330), 190);
        skin.setColorAt(0, QColor(250, 246, 232));
        skin.setColorAt(1, QColor(206, 196, 170));
        p.setPen(QPen(QColor(80, 80, 86), 4));
        p.setBrush(skin);
        p.drawEllipse(QPointF(240, 360), 176, 176);
    } else {
        p.setBrush(woodBrush(box, light, dark));
        p.drawPath(body);
        p.save();
        p.setClipPath(body);
        paintGrain(p, box, QColor(90, 44, 14), 5);
        p.restore();
    }

    // Sound holes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(18, 12, 8));
    switch (shape) {
    case Shape::Ukulele:
        p.drawEllipse(QPointF(240, 300), 52, 52);
        break;
    case Shape::Mandolin:
        p.drawEllipse(QPointF(240, 300), 44, 44);
        break;
    case Shape::Balalaika:
        p.drawEllipse(QPointF(240, 330), 34, 34);
        break;
    case Shape::Violin:
        // Each f-hole is mirrored about x 240 by multiplying every offset by side.
        for (int side : {-1, 1}) {
            QPainterPath f;
            f.moveTo(240 + side * 70, 300);
            f.cubicTo(240 + side * 95, 360, 240 + side * 55, 420, 240 + side * 80, 470);
            p.setPen(QPen(QColor(18, 12, 8), 7, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(f);
        }
        break;
    case Shape::Bass:
        p.setBrush(QColor(30, 30, 34));
        p.drawRoundedRect(QRectF(170, 300, 140, 36), 10, 10);
        p.drawRoundedRect(QRectF(170, 400, 140, 36), 10, 10);
        break;
    case Shape::Banjo:
        // Listed only so the switch covers every Shape; a banjo has no sound hole.
        break;
    }

    // The bridge and the strings running into it from the top.
    const qreal bridgeY = shape == Shape::Bass ? 500 : 460;
    p.setPen(QPen(QColor(30, 20, 12), 2));
    p.setBrush(shape == Shape::Violin ? QColor(220, 200, 160) : QColor(50, 34, 22));
    p.drawRoundedRect(QRectF(150, bridgeY - 10, 180, 20), 6, 6);
    for (int i = 0; i < strings; ++i) {
        // Strings are spread evenly from x 180 to 300 and end at the bridge. Eight mandolin
        // strings are about 17.1 px apart, and qMax guards a single string.
        const qreal x = 180 + i * (120.0 / qMax(1, strings - 1));
        p.setPen(QPen(QColor(232, 232, 238), 2));
        p.drawLine(QPointF(x, 0), QPointF(x, bridgeY));
    }
    return image;
}

// left and right are the file names for the head picture and the body picture. shape picks the
// outlines, and strings sets how many pegs and strings are drawn.
struct Decorations
{
    const char* left;
    const char* right;
    Shape shape;
    int strings;
};

// Registers one board picture, one mark overlay per note key, and the two decorations for an
// instrument.
void registerBoard(const Table& table, const Decorations& decorations)
{
    // The generators capture this address and read the table only when they run, so the table must
    // outlive them.
    const Table* t = &table;
    Registrar("notes", table.instrument + QStringLiteral("_0@2x.jpg"), [t] { return jpeg(boardPicture(*t)); });
    for (const QString& key : table.noteKeys) {
        Registrar("notes", table.instrument + QStringLiteral("_%1@2x.png").arg(key),
                  [t, key] { return png(markPicture(*t, key)); });
    }
    // Copied so the lambdas capture it by value. The name pointers inside are copied as pointers
    // and point at the string literals passed in.
    const Decorations d = decorations;
    Registrar("notes", QLatin1String(d.left), [d] { return jpeg(headPicture(d.shape, d.strings)); });
    Registrar("notes", QLatin1String(d.right), [d] { return jpeg(bodyPicture(d.shape, d.strings)); });
}

// Runs once during static initialisation; the bool only exists to force the call. Viola reuses the
// violin shapes, and the mandolin is drawn with eight strings.
const bool registered = [] {
    namespace SB = QMMusic::StringBoards;
    registerBoard(SB::ukulele(), {"ukuleft.jpg", "ukuright.jpg", Shape::Ukulele, 4});
    registerBoard(SB::violin(), {"violinleft.jpg", "violinright.jpg", Shape::Violin, 4});
    registerBoard(SB::viola(), {"Violaleft.jpg", "Violaright.jpg", Shape::Violin, 4});
    registerBoard(SB::bass(), {"bassleft.jpg", "bassright.jpg", Shape::Bass, 4});
    registerBoard(SB::balalaika(), {"balalaikaleft.jpg", "balalaikaright.jpg", Shape::Balalaika, 3});
    registerBoard(SB::banjo(), {"banjoleft.jpg", "banjoright.jpg", Shape::Banjo, 5});
    registerBoard(SB::mandolin(), {"mandolinleft.jpg", "mandolinright.jpg", Shape::Mandolin, 8});
    return true;
}();

} // namespace
