/*
 * Paints text on an elliptical badge: a translucent black shadow, then a body shaded from white at
 * its top-left to the colour, then centred white text.
 */
#include "graphics/ImageFilters.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRadialGradient>

namespace MGraphX {

void drawTextBadge(QPainter* painter, const QPoint& pos, const QString& text, const QFont& font,
                   const QColor& colour, bool outline, float opacity)
{
    // The save here and the restore at the end give the caller back its painter state.
    painter->save();
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(text);
    const int th = metrics.height();
    const qreal x = pos.x();
    const qreal y = pos.y();

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setOpacity(0.6);
    painter->setBrush(Qt::black);
    // Radii of 100 in relative size equal half the width and height, so each rectangle draws as an
    // ellipse. The shadow is 3 px wider and taller than the body.
    painter->drawRoundedRect(QRectF(x, y, tw + 15, th + 6), 100, 100, Qt::RelativeSize);

    painter->setOpacity(1.0);
    painter->setOpacity(opacity);
    QRadialGradient gradient(QPointF(x + 2, y + 2), tw + 12, QPointF(x + 2, y + 2));
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, colour);
    painter->setBrush(gradient);
    if (outline)
        painter->setPen(Qt::white);
    const QRectF body(x, y, tw + 12, th + 3);
    painter->drawRoundedRect(body, 100, 100, Qt::RelativeSize);

    painter->setPen(Qt::white);
    painter->drawText(body.toRect(), Qt::AlignCenter, text);
    painter->restore();
}

} // namespace MGraphX
