// Pictures of the update dialog: a build to fetch, and nothing to fetch.
#include "Assets.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using namespace AssetGen;

namespace {

const QColor kGreen(0x2e, 0x9d, 0x4f);
const QColor kDarkGreen(0x1d, 0x6b, 0x35);

// A thick arrow pointing down into an open tray.
void paintUpdateAvailable(QImage& image, qreal)
{
    const qreal s = image.width() / 128.0;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);

    // Tray: a U-shaped rim with a soft floor.
    QPainterPath tray;
    tray.moveTo(18, 78);
    tray.lineTo(18, 108);
    tray.quadTo(18, 114, 24, 114);
    tray.lineTo(104, 114);
    tray.quadTo(110, 114, 110, 108);
    tray.lineTo(110, 78);
    p.setPen(QPen(kDarkGreen, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tray);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x9d, 0x4f, 60));
    p.drawRect(QRectF(22, 96, 84, 14));

    // Arrow: shaft and head in one outline.
    QPainterPath arrow;
    arrow.moveTo(54, 10);
    arrow.lineTo(74, 10);
    arrow.lineTo(74, 52);
    arrow.lineTo(92, 52);
    arrow.lineTo(64, 92);
    arrow.lineTo(36, 52);
    arrow.lineTo(54, 52);
    arrow.closeSubpath();
    QLinearGradient fill(0, 10, 0, 92);
    fill.setColorAt(0, kGreen.lighter(125));
    fill.setColorAt(1, kGreen);
    p.setBrush(fill);
    p.setPen(QPen(kDarkGreen, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arrow);
}

// A white check mark on a green disc.
void paintUpdateNotAvailable(QImage& image, qreal)
{
    const qreal s = image.width() / 128.0;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);

    QRadialGradient disc(QPointF(52, 46), 70);
    disc.setColorAt(0, kGreen.lighter(130));
    disc.setColorAt(1, kGreen);
    p.setBrush(disc);
    p.setPen(QPen(kDarkGreen, 4));
    p.drawEllipse(QPointF(64, 64), 56, 56);

    QPainterPath check;
    check.moveTo(36, 66);
    check.lineTo(55, 85);
    check.lineTo(93, 44);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(check);
}

const bool registered = [] {
    registerPicture("widgets", "update_available.png", 128, 128, paintUpdateAvailable);
    registerPicture("widgets", "update_not_available.png", 128, 128, paintUpdateNotAvailable);
    return true;
}();

} // namespace
