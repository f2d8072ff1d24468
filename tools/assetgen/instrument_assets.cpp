// The tuner pages' pictures: each instrument drawn stylised (wooden body,
// neck, head, strings) on near-black as the page's backdrop, the same
// drawing as a chooser button on a rounded square with its hover and
// pressed forms, the Back button, the promotion button and the share icon.

#include "Assets.h"

#include "graphics/ImageFilters.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using namespace AssetGen;

namespace {

// Picks the outline in bodyPath, the bridge height in bridgeY, and which sound holes and fittings
// paintInstrument adds.
enum class Body { Violin, Guitar, BassGuitar, Banjo, Balalaika, Mandolin, Dombra };

// One instrument in its own upright frame: the body's centre at the origin,
// the neck pointing up (negative y). Lengths in the backdrop's pixels.
struct Instrument
{
    const char* name;
    Body body;
    // bodyLength runs along the neck's axis and bodyWidth across it. The neck rises neckLength
    // above the body's top at -bodyLength / 2.
    qreal bodyLength;
    qreal bodyWidth;
    qreal neckLength;
    qreal neckWidth;
    // Sets both the number of strings drawn and the number of tuning pegs on a flat head.
    int strings;
    QColor wood;
    bool scroll; // a violin-family scroll instead of a flat head
};

// Each name becomes the stem of its six files. The four violin-family entries share one shape at
// growing sizes, and the Ukulele reuses the guitar outline.
const Instrument instruments[] = {
    {"Violin", Body::Violin, 330, 200, 250, 26, 4, QColor(168, 74, 28), true},
    {"Viola", Body::Violin, 350, 215, 250, 28, 4, QColor(150, 70, 32), true},
    {"Cello", Body::Violin, 380, 235, 230, 32, 4, QColor(132, 58, 24), true},
    {"DoubleBass", Body::Violin, 400, 250, 220, 36, 4, QColor(110, 52, 24), true},
    {"Guitar", Body::Guitar, 360, 260, 290, 40, 6, QColor(214, 160, 92), false},
    {"BassGuitar", Body::BassGuitar, 330, 230, 340, 38, 4, QColor(150, 30, 34), false},
    {"Ukulele", Body::Guitar, 280, 200, 200, 32, 4, QColor(196, 128, 64), false},
    {"Banjo", Body::Banjo, 300, 300, 320, 32, 5, QColor(120, 72, 36), false},
    {"Balalaika", Body::Balalaika, 320, 300, 300, 30, 3, QColor(190, 120, 56), false},
    {"Mandolin", Body::Mandolin, 300, 220, 200, 32, 4, QColor(156, 80, 30), false},
    {"Dombra", Body::Dombra, 320, 200, 360, 28, 2, QColor(178, 110, 52), false},
};

// A body with an upper bout, a waist and a lower bout (the violin family,
// the guitar and the ukulele): top at -L/2, bottom at L/2.
QPainterPath waistedBody(qreal length, qreal width, qreal upper, qreal waist, bool corners)
{
    // upper and waist are fractions of the half width. For a 200-wide violin, lw is 100, the upper
    // bout 82 and the waist 55. The right side is traced top to bottom, then the left side bottom
    // to top as its mirror.
    const qreal h = length / 2;
    const qreal lw = width / 2;
    const qreal uw = lw * upper;
    const qreal ww = lw * waist;
    QPainterPath path;
    path.moveTo(0, -h);
    path.cubicTo(uw * 0.7, -h, uw, -h * 0.8, uw, -h * 0.5);
    // corners gives the violin's pointed C-bout corners. Without it the waist is one smooth inward
    // curve.
    if (corners) {
        path.cubicTo(uw, -h * 0.25, uw * 0.9, -h * 0.2, uw, -h * 0.16);
        path.cubicTo(ww, -h * 0.12, ww, h * 0.12, lw, h * 0.2);
    } else {
        path.cubicTo(uw, -h * 0.2, ww, -h * 0.2, ww, 0);
        path.cubicTo(ww, h * 0.15, lw, h * 0.1, lw, h * 0.45);
    }
    path.cubicTo(lw, h * 0.85, lw * 0.6, h, 0, h);
    path.cubicTo(-lw * 0.6, h, -lw, h * 0.85, -lw, h * 0.45);
    if (corners) {
        // The straight drop from h * 0.45 to h * 0.2 brings the left side to the level where the
        // right side's corner run ended.
        path.lineTo(-lw, h * 0.2);
        path.cubicTo(-ww, h * 0.12, -ww, -h * 0.12, -uw, -h * 0.16);
        path.cubicTo(-uw * 0.9, -h * 0.2, -uw, -h * 0.25, -uw, -h * 0.5);
    } else {
        path.cubicTo(-lw, h * 0.1, -ww, h * 0.15, -ww, 0);
        path.cubicTo(-ww, -h * 0.2, -uw, -h * 0.2, -uw, -h * 0.5);
    }
    path.cubicTo(-uw, -h * 0.8, -uw * 0.7, -h, 0, -h);
    path.closeSubpath();
    return path;
}

QPainterPath bodyPath(const Instrument& in)
{
    // Violin and Guitar return waistedBody at once. The other shapes are built in path, centred on
    // the origin, with h and w as half length and half width.
    const qreal h = in.bodyLength / 2;
    const qreal w = in.bodyWidth / 2;
    QPainterPath path;
    switch (in.body) {
    case Body::Violin:
        return waistedBody(in.bodyLength, in.bodyWidth, 0.82, 0.55, true);
    case Body::Guitar:
        return waistedBody(in.bodyLength, in.bodyWidth, 0.78, 0.62, false);
    case Body::BassGuitar:
        // An offset solid body with two horns reaching up beside the neck.
        path.moveTo(-in.neckWidth * 0.7, -h * 0.55);
        path.cubicTo(-w * 0.6, -h * 1.15, -w * 1.05, -h * 0.9, -w * 0.85, -h * 0.35);
        path.cubicTo(-w * 0.7, -h * 0.05, -w * 1.1, h * 0.2, -w, h * 0.6);
        path.cubicTo(-w * 0.85, h * 1.05, w * 0.85, h * 1.05, w, h * 0.55);
        path.cubicTo(w * 1.1, h * 0.15, w * 0.75, -h * 0.05, w * 0.85, -h * 0.4);
        path.cubicTo(w, -h * 0.7, w * 0.55, -h * 0.85, in.neckWidth * 0.7, -h * 0.5);
        path.closeSubpath();
        return path;
    case Body::Banjo:
        path.addEllipse(QPointF(0, 0), w, h);
        return path;
    case Body::Balalaika:
        // A triangle with rounded corners, the point toward the neck.
        path.moveTo(0, -h);
        path.quadTo(w * 0.2, -h * 0.95, w * 0.95, h * 0.75);
        path.quadTo(w * 1.05, h, w * 0.8, h);
        path.lineTo(-w * 0.8, h);
        path.quadTo(-w * 1.05, h, -w * 0.95, h * 0.75);
        path.quadTo(-w * 0.2, -h * 0.95, 0, -h);
        path.closeSubpath();
        return path;
    case Body::Mandolin:
        // A teardrop, pointed toward the neck.
        path.moveTo(0, -h);
        path.cubicTo(w * 0.6, -h * 0.8, w, -h * 0.2, w, h * 0.3);
        path.cubicTo(w, h * 0.8, w * 0.5, h, 0, h);
        path.cubicTo(-w * 0.5, h, -w, h * 0.8, -w, h * 0.3);
        path.cubicTo(-w, -h * 0.2, -w * 0.6, -h * 0.8, 0, -h);
        path.closeSubpath();
        return path;
    case Body::Dombra:
        // A pear that narrows gently into the neck.
        path.moveTo(-in.neckWidth * 0.6, -h);
        path.cubicTo(-w * 0.4, -h * 0.6, -w, -h * 0.1, -w, h * 0.4);
        path.cubicTo(-w, h * 0.85, -w * 0.5, h, 0, h);
        path.cubicTo(w * 0.5, h, w, h * 0.85, w, h * 0.4);
        path.cubicTo(w, -h * 0.1, w * 0.4, -h * 0.6, in.neckWidth * 0.6, -h);
        path.closeSubpath();
        return path;
    }
    // Reached only for a value outside the enum; it returns an empty path.
    return path;
}

// Where the strings end on the body, and where the neck meets it.
qreal bridgeY(const Instrument& in)
{
    // Positive y lies below the body's centre. For example, a violin of length 330 puts the bridge
    // at 26.4 and a guitar of 360 at 90.
    switch (in.body) {
    case Body::Violin:
        return in.bodyLength * 0.08;
    case Body::Banjo:
        return in.bodyLength * 0.22;
    case Body::Balalaika:
    case Body::Dombra:
        return in.bodyLength * 0.3;
    default:
        return in.bodyLength * 0.25;
    }
}

void paintWood(QPainter& p, const QPainterPath& shape, const QColor& wood, qreal length)
{
    const QRectF box = shape.boundingRect();
    // The highlight sits up and left of the box centre, by 15% of its width and 10% of its height.
    // The radius is 0.7 of the body length, so the darker(220) edge falls near the rim.
    QRadialGradient shade(box.center() + QPointF(-box.width() * 0.15, -box.height() * 0.1), length * 0.7);
    shade.setColorAt(0, wood.lighter(150));
    shade.setColorAt(0.6, wood);
    shade.setColorAt(1, wood.darker(220));
    // The outline grows with size but never drops below 2; length 330 gives 2.75.
    p.setPen(QPen(wood.darker(260), std::max<qreal>(2, length / 120)));
    p.setBrush(shade);
    p.drawPath(shape);
    // Grain along the length, clipped to the shape.
    p.save();
    // IntersectClip keeps the grain inside the outline and inside any clip already set. save and
    // restore drop the clip, pen and brush afterward.
    p.setClipPath(shape, Qt::IntersectClip);
    QColor grain = wood.darker(160);
    grain.setAlpha(60);
    p.setPen(QPen(grain, std::max<qreal>(1, length / 300)));
    p.setBrush(Qt::NoBrush);
    // Draws 25 lines, one width/24 apart, so they span the box from edge to edge. The sin and cos
    // terms bend each line by up to 2% of the width, differently per line.
    for (int i = -12; i <= 12; ++i) {
        const qreal x = box.center().x() + i * box.width() / 24;
        QPainterPath line;
        line.moveTo(x, box.top());
        line.cubicTo(x + box.width() * 0.02 * std::sin(i * 1.7), box.top() + box.height() * 0.33,
                     x - box.width() * 0.02 * std::cos(i * 1.3), box.top() + box.height() * 0.66, x, box.bottom());
        p.drawPath(line);
    }
    p.restore();
}

// side is +1 or -1 and mirrors the S curve. The left hole is drawn with 1 and the right with -1,
// so the pair face each other. The dots cap both ends.
void paintFHole(QPainter& p, qreal x, qreal y, qreal size, int side)
{
    QPainterPath f;
    f.moveTo(x - side * size * 0.15, y - size);
    f.cubicTo(x + side * size * 0.25, y - size * 0.4, x - side * size * 0.25, y + size * 0.4,
              x + side * size * 0.15, y + size);
    p.setPen(QPen(QColor(20, 8, 4), size * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(f);
    p.setBrush(QColor(20, 8, 4));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x - side * size * 0.15, y - size), size * 0.09, size * 0.09);
    p.drawEllipse(QPointF(x + side * size * 0.15, y + size), size * 0.09, size * 0.09);
}

// Paints the instrument in its upright frame.
void paintInstrument(QPainter& p, const Instrument& in)
{
    // Drawing order sets what covers what. The neck comes first, the body covers its lower end,
    // the fingerboard run goes over the body, then the holes, the bridge, and the strings on top.
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = in.bodyLength / 2;
    const qreal neckTop = -h - in.neckLength;
    // The neck reaches under the body to -h * 0.4, or to the centre for the banjo, so no gap shows
    // at the joint. For a violin (h 165, neck 250) it runs from -415 to -66.
    const qreal neckBottom = in.body == Body::Banjo ? 0 : -h * 0.4;
    const qreal nw = in.neckWidth;

    // The neck (fingerboard) and the head.
    const QColor neckWood = in.wood.darker(130);
    QLinearGradient neckShade(-nw / 2, 0, nw / 2, 0);
    neckShade.setColorAt(0, neckWood.darker(140));
    neckShade.setColorAt(0.5, neckWood.lighter(120));
    neckShade.setColorAt(1, neckWood.darker(140));
    p.setPen(QPen(neckWood.darker(250), 2));
    p.setBrush(neckShade);
    p.drawRect(QRectF(-nw / 2, neckTop, nw, neckBottom - neckTop));
    if (in.scroll) {
        // The pegbox rises 2.2 neck widths above the neck top. The scroll's circle centre sits at
        // 2.6 widths, which extent allows for with its 3.4.
        p.drawRect(QRectF(-nw * 0.45, neckTop - nw * 2.2, nw * 0.9, nw * 2.3));
        p.setBrush(neckWood);
        p.drawEllipse(QPointF(0, neckTop - nw * 2.6), nw * 0.75, nw * 0.75);
        p.setPen(QPen(neckWood.darker(250), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, neckTop - nw * 2.6), nw * 0.4, nw * 0.4);
        // Pegs.
        p.setPen(QPen(QColor(25, 15, 10), 2));
        p.setBrush(QColor(35, 22, 14));
        for (int i = 0; i < 2; ++i) {
            const qreal y = neckTop - nw * (0.6 + i * 0.8);
            p.drawRoundedRect(QRectF(-nw * 1.3, y - 5, nw * 0.8, 10), 4, 4);
            // Pegs alternate sides, and each right-hand peg is set 0.4 neck widths higher than its
            // left partner.
            p.drawRoundedRect(QRectF(nw * 0.5, y - nw * 0.4 - 5, nw * 0.8, 10), 4, 4);
        }
    } else {
        QPainterPath head;
        head.moveTo(-nw / 2, neckTop);
        head.lineTo(-nw * 0.8, neckTop - nw * 3.2);
        head.quadTo(0, neckTop - nw * 3.8, nw * 0.8, neckTop - nw * 3.2);
        head.lineTo(nw / 2, neckTop);
        head.closeSubpath();
        p.setPen(QPen(neckWood.darker(250), 2));
        p.setBrush(neckWood.darker(115));
        p.drawPath(head);
        // Tuning pegs along both sides.
        p.setPen(QPen(QColor(90, 90, 95), 1.5));
        p.setBrush(QColor(200, 200, 205));
        // Even strings get pegs on the left and odd ones on the right, with row i / 2 on each
        // side. perSide rounds up, so 6 or 5 strings both give 3 rows. For a guitar (nw 40) the
        // rows sit 28, 57.3 and 86.7 above the neck top.
        const int perSide = (in.strings + 1) / 2;
        for (int i = 0; i < in.strings; ++i) {
            const int side = i % 2 ? 1 : -1;
            const qreal y = neckTop - nw * (0.7 + 2.2 * (i / 2) / std::max(1, perSide));
            p.drawEllipse(QPointF(side * nw * 1.05, y), nw * 0.22, nw * 0.22);
        }
    }
    // Frets on the fretted instruments.
    if (!in.scroll) {
        p.setPen(QPen(QColor(210, 210, 215, 200), std::max<qreal>(1.5, nw / 16)));
        qreal y = neckTop;
        // Each gap is 8% shorter than the one above. The loop ends at the neck's lower end, or
        // once the step falls to 4 or less. For a guitar the first gap is about 32.2.
        qreal step = in.neckLength / 9;
        while (y < neckBottom - 4 && step > 4) {
            p.drawLine(QPointF(-nw / 2, y), QPointF(nw / 2, y));
            y += step;
            step *= 0.92;
        }
    }

    // The body.
    const QPainterPath body = bodyPath(in);
    if (in.body == Body::Banjo) {
        // A metal rim around a light drum head.
        QRadialGradient rim(QPointF(0, 0), in.bodyWidth / 2);
        rim.setColorAt(0.85, QColor(120, 120, 125));
        rim.setColorAt(0.95, QColor(230, 230, 235));
        rim.setColorAt(1, QColor(80, 80, 85));
        p.setPen(QPen(QColor(50, 50, 55), 3));
        p.setBrush(rim);
        p.drawPath(body);
        QRadialGradient head(QPointF(-in.bodyWidth * 0.1, -in.bodyLength * 0.1), in.bodyWidth * 0.5);
        head.setColorAt(0, QColor(250, 246, 232));
        head.setColorAt(1, QColor(200, 192, 170));
        p.setPen(Qt::NoPen);
        p.setBrush(head);
        // At 0.43 of each axis the drum head leaves the rim ring showing. The 20 brackets sit at
        // 0.47, inside that ring, and are drawn with no pen, set here.
        p.drawEllipse(QPointF(0, 0), in.bodyWidth * 0.43, in.bodyLength * 0.43);
        // Brackets around the rim.
        p.setBrush(QColor(240, 240, 245));
        for (int i = 0; i < 20; ++i) {
            const qreal a = i * 2 * M_PI / 20;
            p.drawEllipse(QPointF(std::cos(a) * in.bodyWidth * 0.47, std::sin(a) * in.bodyLength * 0.47), 4, 4);
        }
    } else {
        paintWood(p, body, in.wood, in.bodyLength);
    }
    if (in.body == Body::BassGuitar) {
        // A pickguard and two pickups.
        p.setPen(QPen(QColor(20, 20, 20), 2));
        p.setBrush(QColor(240, 236, 226));
        p.drawRoundedRect(QRectF(-in.bodyWidth * 0.28, -h * 0.3, in.bodyWidth * 0.56, h * 0.9), 30, 30);
        p.setBrush(QColor(25, 25, 25));
        p.drawRoundedRect(QRectF(-nw * 0.8, -h * 0.05, nw * 1.6, nw * 0.5), 6, 6);
        p.drawRoundedRect(QRectF(-nw * 0.8, h * 0.3, nw * 1.6, nw * 0.5), 6, 6);
    }
    // The banjo and bass guitar get no fingerboard run over the body; for every other body it
    // covers the body from the top edge down.
    if (in.body != Body::Banjo && in.body != Body::BassGuitar) {
        // The fingerboard runs on over the top.
        p.setPen(QPen(neckWood.darker(250), 2));
        p.setBrush(neckShade);
        const qreal end = in.body == Body::Violin ? -h * 0.05 : -h * 0.3;
        // Starting 2 units above the body's top overlaps the neck and hides the joint. For a
        // violin (h 165) the run spans y -167 to -8.25.
        p.drawRect(QRectF(-nw / 2, -h - 2, nw, end + h + 2));
    }
    // Sound holes.
    p.setBrush(QColor(18, 10, 6));
    p.setPen(QPen(in.wood.darker(250), 2));
    switch (in.body) {
    case Body::Violin:
        paintFHole(p, -in.bodyWidth * 0.22, h * 0.05, in.bodyLength * 0.12, 1);
        paintFHole(p, in.bodyWidth * 0.22, h * 0.05, in.bodyLength * 0.12, -1);
        break;
    case Body::Guitar:
    case Body::Mandolin: {
        const qreal r = in.bodyWidth * (in.body == Body::Guitar ? 0.16 : 0.14);
        const qreal y = in.body == Body::Guitar ? -h * 0.18 : 0;
        p.setPen(QPen(QColor(230, 210, 170), 4));
        p.drawEllipse(QPointF(0, y), r, r);
        break;
    }
    case Body::Balalaika:
        p.drawEllipse(QPointF(0, h * 0.05), in.bodyWidth * 0.07, in.bodyWidth * 0.07);
        break;
    case Body::Dombra:
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF((i - 1) * in.bodyWidth * 0.15, -h * 0.05), 6, 6);
        break;
    default:
        break;
    }
    // The bridge and the tailpiece.
    const qreal by = bridgeY(in);
    p.setPen(QPen(QColor(30, 18, 10), 2));
    p.setBrush(in.body == Body::BassGuitar ? QColor(190, 190, 195) : QColor(60, 36, 20));
    // The bridge is 2.6 neck widths across, wider than the string spread of 2.1 widths at the
    // bridge.
    p.drawRoundedRect(QRectF(-nw * 1.3, by - nw * 0.2, nw * 2.6, nw * 0.4), 4, 4);
    if (in.body == Body::Violin) {
        QPainterPath tail;
        tail.moveTo(-nw * 0.7, h * 0.35);
        tail.lineTo(nw * 0.7, h * 0.35);
        tail.lineTo(nw * 0.35, h * 0.9);
        tail.lineTo(-nw * 0.35, h * 0.9);
        tail.closeSubpath();
        p.setBrush(QColor(25, 16, 10));
        p.drawPath(tail);
    }

    // The strings, spreading from the nut to the bridge.
    const qreal tailY = in.body == Body::Violin ? h * 0.4 : by;
    for (int i = 0; i < in.strings; ++i) {
        // t spreads the strings evenly from -0.5 to 0.5; four strings give -0.5, -1/6, 1/6 and
        // 0.5. A single string gets 0, which avoids dividing by zero. At the nut they span 0.75
        // neck widths and at the bridge 2.1.
        const qreal t = in.strings > 1 ? (i - (in.strings - 1) / 2.0) / (in.strings - 1) : 0;
        const qreal nut = t * nw * 0.75;
        const qreal bridge = t * nw * 2.1;
        QLinearGradient metal(nut - 2, 0, nut + 2, 0);
        metal.setColorAt(0, QColor(150, 150, 150));
        metal.setColorAt(0.5, QColor(250, 248, 240));
        metal.setColorAt(1, QColor(150, 150, 150));
        // Earlier strings are thicker, with 1.2 as the floor. For a violin the first string is
        // about 1.62 wide and the fourth is clamped to 1.2.
        p.setPen(QPen(QColor(235, 230, 215), std::max<qreal>(1.2, in.bodyLength / 260 * (1.4 - 0.5 * (i + 1.0) / in.strings))));
        p.drawLine(QPointF(nut, neckTop), QPointF(bridge, by));
        if (tailY > by)
            p.drawLine(QPointF(bridge, by), QPointF(bridge * 0.4, tailY));
    }
}

// The instrument's extent in its upright frame, for fitting it anywhere.
QRectF extent(const Instrument& in)
{
    const qreal h = in.bodyLength / 2;
    // The head's height is added above the neck: 3.4 neck widths for a scroll, 3.8 for a flat
    // head, whose top curve's control point lies at 3.8. The bottom is the body's lowest point, h.
    const qreal top = -h - in.neckLength - in.neckWidth * (in.scroll ? 3.4 : 3.8);
    // 1.4 neck widths covers pegs that reach about 1.3 widths out, and the whole width gets a 10%
    // margin. For a violin the result is (-110, -503.4, 220, 668.4).
    const qreal w = std::max(in.bodyWidth / 2, in.neckWidth * 1.4) * 1.1;
    return QRectF(-w, top, 2 * w, h - top);
}

// The backdrop: the instrument lying diagonally toward the lower right,
// its neck reaching up to the left, on a near-black ground.
QByteArray backdrop(const Instrument& in, int scale)
{
    QImage image(800 * scale, 700 * scale, QImage::Format_RGB32);
    image.fill(QColor(10, 10, 12));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The glow is placed in device pixels before scaling, so its centre and radius are multiplied
    // by scale by hand.
    QRadialGradient glow(QPointF(560 * scale, 480 * scale), 420 * scale);
    glow.setColorAt(0, QColor(46, 40, 36));
    glow.setColorAt(1, QColor(10, 10, 12));
    p.fillRect(image.rect(), glow);
    p.scale(scale, scale);
    const QRectF box = extent(in);
    // The fit uses only the extent's height, so every instrument is drawn 740 units long. The
    // violin's scale comes to about 1.107.
    const qreal fit = 740 / box.height();
    // The body's centre, not the extent's centre, lands at (540, 430). Rotating by -35 degrees
    // leans the neck up to the left.
    p.translate(540, 430);
    p.rotate(-35);
    p.scale(fit, fit);
    paintInstrument(p, in);
    p.end();
    return jpeg(image, 90);
}

// The chooser button: the instrument on a rounded dark square.
QImage buttonImage(const Instrument& in)
{
    QImage image = canvas(192, 192);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 192);
    face.setColorAt(0, QColor(78, 80, 86));
    face.setColorAt(1, QColor(26, 27, 30));
    p.setPen(QPen(QColor(120, 122, 128), 4));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(6, 6, 180, 180), 30, 30);
    // Leaning like the backdrop, fitted into the square with a margin.
    const QRectF box = extent(in);
    const qreal c = std::cos(35 * M_PI / 180);
    const qreal sn = std::sin(35 * M_PI / 180);
    // These are the width and height of the extent once rotated 35 degrees. Fitting the larger one
    // to 164 leaves a 14-pixel margin in the 192 square. For a violin across is about 673.7 and
    // fit about 0.243.
    const qreal across = std::max(box.height() * c + box.width() * sn, box.height() * sn + box.width() * c);
    const qreal fit = 164 / across;
    p.translate(96, 96);
    p.rotate(-35);
    p.scale(fit, fit);
    // Unlike the backdrop, this centres the extent itself on the square, so long necks and heads
    // stay inside.
    p.translate(-box.center());
    paintInstrument(p, in);
    p.end();
    // Returns ARGB32 whatever format canvas gives. The hover and pressed forms filter this image.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage brighter(const QImage& image)
{
    // Gives the hover forms. The pressed-hover picture applies it after darker.
    return MGraphX::brightnessContrast(image, 30, 0);
}

QImage darker(const QImage& image)
{
    return MGraphX::brightnessContrast(image, -40, 0);
}

// Margin, corner radius and pen all scale with size. At 192 they are 6, 32 and 4, close to
// buttonImage's square; at 64 they are 2, about 10.7 and about 1.3.
QImage roundedSquare(int size, const QColor& top, const QColor& bottom)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, size);
    face.setColorAt(0, top);
    face.setColorAt(1, bottom);
    p.setPen(QPen(QColor(120, 122, 128), size / 48.0));
    p.setBrush(face);
    const qreal m = size / 32.0;
    p.drawRoundedRect(QRectF(m, m, size - 2 * m, size - 2 * m), size / 6.0, size / 6.0);
    return image;
}

QByteArray backButton()
{
    QImage image = roundedSquare(64, QColor(70, 72, 78), QColor(24, 25, 28));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    // The arrow's tip is at (14, 32). Its shaft spans y 24..40 and runs to x 50.
    arrow.moveTo(14, 32);
    arrow.lineTo(32, 14);
    arrow.lineTo(32, 24);
    arrow.lineTo(50, 24);
    arrow.lineTo(50, 40);
    arrow.lineTo(32, 40);
    arrow.lineTo(32, 50);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(225, 225, 230));
    p.drawPath(arrow);
    p.end();
    return png(image);
}

QImage starButton()
{
    QImage image = roundedSquare(192, QColor(70, 110, 170), QColor(20, 40, 80));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    // Ten points alternate between radius 70 and 30, 36 degrees apart, starting straight up. The
    // centre (96, 100) sits a little below the middle.
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? 30 : 70;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF at(96 + r * std::cos(a), 100 + r * std::sin(a));
        if (i == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    QRadialGradient gold(QPointF(86, 80), 80);
    gold.setColorAt(0, QColor(255, 240, 150));
    gold.setColorAt(1, QColor(230, 160, 20));
    p.setPen(QPen(QColor(120, 80, 10), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(star);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A speech bubble with an arrow leaving it: "tell someone".
QByteArray recommend()
{
    QImage image = canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(2, 4, 22, 16), 5, 5);
    bubble.moveTo(7, 19);
    bubble.lineTo(5, 27);
    bubble.lineTo(13, 19);
    p.setPen(QPen(QColor(30, 60, 120), 1.5));
    p.setBrush(QColor(90, 150, 230));
    // simplified joins the tail triangle to the rounded box, so one outline is stroked.
    p.drawPath(bubble.simplified());
    QPainterPath arrow;
    arrow.moveTo(14, 16);
    arrow.cubicTo(16, 10, 21, 9, 25, 9);
    arrow.lineTo(25, 5);
    arrow.lineTo(31, 11);
    arrow.lineTo(25, 17);
    arrow.lineTo(25, 13);
    arrow.cubicTo(21, 13, 17, 13, 14, 16);
    p.setPen(QPen(QColor(20, 90, 20), 1));
    p.setBrush(QColor(80, 210, 80));
    p.drawPath(arrow);
    p.end();
    return png(image);
}

struct Register
{
    // Runs during static initialisation through registerInstruments. Each of the eleven
    // instruments gets two backdrops, at scale 1 and 2, and four button states; five shared
    // pictures follow.
    Register()
    {
        for (const Instrument& in : instruments) {
            const QString name = QString::fromLatin1(in.name);
            // Each lambda holds its own copy of the Instrument, so it stays valid after the loop.
            Registrar("tuners", name + ".jpg", [in] { return backdrop(in, 1); });
            Registrar("tuners", name + "_2x.jpg", [in] { return backdrop(in, 2); });
            const QString button = name + "Button";
            Registrar("tuners", button + ".png", [in] { return png(buttonImage(in)); });
            Registrar("tuners", button + "_hvr.png", [in] { return png(brighter(buttonImage(in))); });
            Registrar("tuners", button + "_pressed.png", [in] { return png(darker(buttonImage(in))); });
            // The pressed-hover form is darkened first, then brightened.
            Registrar("tuners", button + "_pressed_hvr.png",
                      [in] { return png(brighter(darker(buttonImage(in)))); });
        }
        Registrar("tuners", "BackButton.png", backButton);
        Registrar("tuners", "QuintaroButton.png", [] { return png(starButton()); });
        Registrar("tuners", "QuintaroButton_hvr.png", [] { return png(brighter(starButton())); });
        Registrar("tuners", "QuintaroButton_pressed.png", [] { return png(darker(starButton())); });
        Registrar("tuners", "recommend.png", recommend);
    }
};
const Register registerInstruments;

} // namespace
