// Pictures of the everyday kit widgets: the virtual resolution dialog's
// banner, the search field's magnifier and the community menu's service
// tiles (a grey tile with the entry's first letter, no brand marks).
#include "Assets.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace AssetGen;

// "VR" beside a small screen outline, on a dark rounded band.
void vrLogo(QImage& image, qreal scale)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x2e, 0x33));
    p.drawRoundedRect(QRectF(0, 0, 240, 60), 8, 8);
    const QColor light(0xd8, 0xe4, 0xf0);
    p.setPen(QPen(light, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(16, 10, 54, 34), 3, 3);
    p.drawLine(QPointF(43, 44), QPointF(43, 50));
    p.drawLine(QPointF(32, 51), QPointF(54, 51));
    p.setPen(QPen(QColor(0x6c, 0xc0, 0x6c), 2));
    p.drawRect(QRectF(26, 17, 34, 20));
    p.setPen(light);
    p.setFont(font(34));
    p.drawText(QRectF(84, 0, 140, 60), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("VR"));
}

// A white magnifier: a ring and a slanted handle.
void magnifier(QImage& image, qreal scale)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(QPen(QColor(0xf0, 0xf0, 0xf0), 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(26, 26), 15, 15);
    p.setPen(QPen(QColor(0xf0, 0xf0, 0xf0), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(38, 38), QPointF(54, 54));
}

std::function<void(QImage&, qreal)> tile(const QString& letter)
{
    return [letter](QImage& image, qreal scale) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6e, 0x6e, 0x6e));
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
        p.setPen(Qt::white);
        p.setFont(font(38));
        p.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, letter);
    };
}

const bool registered = [] {
    registerPicture("widgets", "pix/vrlogo.png", 240, 60, vrLogo);
    registerPicture("widgets", "pix/search.png", 64, 64, magnifier);
    registerPicture("widgets", "pix/facebook.png", 64, 64, tile(QStringLiteral("F")));
    registerPicture("widgets", "pix/youtube.png", 64, 64, tile(QStringLiteral("Y")));
    registerPicture("widgets", "pix/xing.png", 64, 64, tile(QStringLiteral("X")));
    registerPicture("widgets", "pix/mailru.png", 64, 64, tile(QStringLiteral("M")));
    return true;
}();

} // namespace
