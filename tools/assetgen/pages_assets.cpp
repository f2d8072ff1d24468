// The instrument pages' menu icons: must have, nice to have, read, hear,
// see and the encyclopedia globe, white line art on transparency.

#include "Assets.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace AssetGen;

namespace {

// Round caps and joins keep the ends and corners of thin strokes soft at 16 pixels; the book, ear
// and eye stroke with this pen, while the numerals and the globe set their own.
QPen whitePen(qreal width)
{
    QPen pen(Qt::white, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Draws the text in white, centred on a 16 by 16 canvas at font size 14, and returns the picture
// as PNG bytes.
QByteArray numeral(const QString& text)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    p.setFont(font(14));
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return png(image);
}

QByteArray book()
{
    // The book is only 11 pixels high: each page curves up from the spine at (8, 2.5) to the outer
    // edge at y 1.5, runs down to y 9 and curves back to the spine at (8, 10).
    QImage image = canvas(16, 11);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(whitePen(1.2));
    QPainterPath left;
    left.moveTo(8, 2.5);
    left.quadTo(5, 0.8, 1, 1.5);
    left.lineTo(1, 9);
    left.quadTo(5, 8.3, 8, 10);
    QPainterPath right;
    right.moveTo(8, 2.5);
    right.quadTo(11, 0.8, 15, 1.5);
    right.lineTo(15, 9);
    right.quadTo(11, 8.3, 8, 10);
    p.drawPath(left);
    p.drawPath(right);
    // The two page outlines are open paths that meet only at their ends; this stroke draws the
    // spine between them.
    p.drawLine(QPointF(8, 2.5), QPointF(8, 10));
    return png(image);
}

QByteArray ear()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(whitePen(1.3));
    // The outer path runs from the front of the rim over the top and down to the lobe near (5,
    // 13.3); the inner fold is a smaller curve of the same shape.
    QPainterPath outer;
    outer.moveTo(4.5, 6.5);
    outer.cubicTo(4.5, 1.5, 12.5, 1.0, 12.5, 6.5);
    outer.cubicTo(12.5, 9.5, 9.5, 10, 9.0, 12.5);
    outer.cubicTo(8.6, 14.6, 6.0, 15.0, 5.0, 13.3);
    p.drawPath(outer);
    QPainterPath inner;
    inner.moveTo(7.0, 7.0);
    inner.cubicTo(7.0, 4.3, 10.3, 4.3, 10.3, 6.8);
    inner.cubicTo(10.3, 8.2, 8.6, 8.4, 8.4, 9.6);
    p.drawPath(inner);
    return png(image);
}

QByteArray eye()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(whitePen(1.2));
    // Two quadratic arcs through (1, 8) and (15, 8), with control points 6.5 above and below the
    // centre, make the almond outline.
    QPainterPath lids;
    lids.moveTo(1, 8);
    lids.quadTo(8, 1.5, 15, 8);
    lids.quadTo(8, 14.5, 1, 8);
    p.drawPath(lids);
    // The brush is set only after the outline, so only the pupil of radius 2.2 is filled.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
    return png(image);
}

// A plain globe: a disc with meridians and parallels.
QByteArray globe()
{
    // The globe is drawn on a 64 by 64 canvas with a radius of 28 about (32, 32), so 4 pixels stay
    // clear all round; the other icons here are 16 wide.
    QImage image = canvas(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(32, 32);
    const qreal r = 28;
    // The disc is filled without a pen first, and the outline and grid are drawn afterwards
    // without a brush, so the lines lie on top of the fill.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 235));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 90, 90), 1.6));
    p.drawEllipse(c, r, r);
    // Meridians are ellipses of full height r with half widths 0.35r and 0.7r; the central one is
    // the vertical line that follows.
    for (qreal w : {0.35, 0.7})
        p.drawEllipse(c, r * w, r);
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    for (qreal y : {-0.5, 0.0, 0.5}) {
        // Each parallel is the chord of the circle at height y·r, with half width r·sqrt(1 − y²);
        // for y = 0.5 that is 28 · 0.866 ≈ 24.2, so the line ends on the rim.
        const qreal half = r * std::sqrt(1 - y * y);
        p.drawLine(QPointF(c.x() - half, c.y() + y * r), QPointF(c.x() + half, c.y() + y * r));
    }
    return png(image);
}

// Each Registrar files a generator under the group "pages" and a file name; the first two icons
// are the numerals 1 and 2.
const Registrar musthave("pages", "musthave.png", [] { return numeral(QStringLiteral("1")); });
const Registrar nicetohave("pages", "nicetohave.png", [] { return numeral(QStringLiteral("2")); });
const Registrar read("pages", "read.png", book);
const Registrar hear("pages", "ohr.png", ear);
const Registrar see("pages", "eye.png", eye);
const Registrar wikipedia("pages", "wikipedia.png", globe);

} // namespace
