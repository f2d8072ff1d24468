/*
 * Clears a copy of the picture outside a band around the marked position, painting transparent in
 * Source mode so that pixels are replaced rather than blended over.
 */
#include "music/notes/tables/MarkMask.h"

#include <QPainter>

namespace QMMusic {
namespace MarkMask {

QPixmap maskedToBand(const QPixmap& pixmap, int markedX, int boardWidth, qreal ratio)
{
    QPixmap copy = pixmap;
    copy.setDevicePixelRatio(1);
    if (copy.isNull() || boardWidth <= 0)
        return copy;
    // This is the board-to-picture scale: markedX 400 on an 800-pixel board in a 1600-pixel
    // picture gives cx 800.
    const float s = float(copy.width()) / float(boardWidth);
    const int cx = int(float(markedX) * s);
    const int h = copy.height();
    const int left = int(cx - 40 * ratio);
    const int right = int(cx + 40 * ratio);

    QPainter painter(&copy);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (left > 0)
        painter.fillRect(QRect(0, 0, left, h), Qt::transparent);
    painter.fillRect(QRect(right, 0, copy.width(), h), Qt::transparent);
    return copy;
}

} // namespace MarkMask
} // namespace QMMusic
