// Pictures of the application shell: the logo, as application icon and
// as the large picture of the menus and the about box.
#include "Assets.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace AssetGen {

// A metronome seen from the front on a rounded tile: a tapered wooden body,
// a scale plate, and a pendulum swung to the right with its sliding weight.
void paintLogo(QImage& image, qreal)
{
    const qreal s = image.width() / 256.0;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);

    QLinearGradient tile(0, 0, 0, 256);
    tile.setColorAt(0, QColor(0x1f, 0x4e, 0x5f));
    tile.setColorAt(1, QColor(0x10, 0x2a, 0x35));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    QPainterPath body;
    body.moveTo(104, 40);
    body.lineTo(152, 40);
    body.lineTo(196, 220);
    body.lineTo(60, 220);
    body.closeSubpath();
    QLinearGradient wood(60, 0, 196, 0);
    wood.setColorAt(0, QColor(0xb5, 0x6a, 0x2c));
    wood.setColorAt(0.5, QColor(0xd9, 0x8d, 0x46));
    wood.setColorAt(1, QColor(0x9a, 0x55, 0x21));
    p.setBrush(wood);
    p.drawPath(body);

    QPainterPath plate;
    plate.moveTo(112, 62);
    plate.lineTo(144, 62);
    plate.lineTo(164, 170);
    plate.lineTo(92, 170);
    plate.closeSubpath();
    p.setBrush(QColor(0xf4, 0xe9, 0xd4));
    p.drawPath(plate);

    p.setPen(QPen(QColor(0x6b, 0x4a, 0x2a), 2));
    for (int i = 0; i < 7; ++i) {
        const qreal y = 76 + i * 14;
        p.drawLine(QPointF(124, y), QPointF(132, y));
    }

    p.setBrush(QColor(0x5a, 0x33, 0x14));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(52, 214, 152, 16));

    // Pendulum rod from the pivot near the base, leaning right.
    const QPointF pivot(128, 186);
    const QPointF tip(176, 48);
    p.setPen(QPen(QColor(0x2b, 0x2b, 0x2b), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xc1, 0x4e));
    const QPointF weight = pivot + (tip - pivot) * 0.62;
    p.drawRoundedRect(QRectF(weight.x() - 13, weight.y() - 10, 26, 20), 5, 5);
    p.setBrush(QColor(0x2b, 0x2b, 0x2b));
    p.drawEllipse(pivot, 7, 7);
}

} // namespace AssetGen

namespace {

const bool registered = [] {
    AssetGen::registerPicture("widgets", "appicon.png", 256, 256, AssetGen::paintLogo);
    AssetGen::registerPicture("widgets", "app.png", 512, 512, AssetGen::paintLogo);
    return true;
}();

} // namespace
