// Pictures of the image viewer and the drop area: the loading spinner over
// a picture, the drop area's invitation and the open button's folder.
#include "Assets.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using namespace AssetGen;

// Twelve dots on a ring; the lit one moves a step per frame and the dots
// behind it shrink and fade.
QByteArray loadingSpinner()
{
    const int frames = 12;
    std::vector<QImage> images;
    for (int f = 0; f < frames; ++f) {
        QImage image = canvas(96, 96);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int d = 0; d < frames; ++d) {
            const int age = (f - d + frames) % frames;
            const int level = 0xf0 - age * 14;
            const qreal radius = 7.5 - age * 0.35;
            const qreal angle = d * 2 * M_PI / frames - M_PI / 2;
            p.setBrush(QColor(level, level, level));
            p.drawEllipse(QPointF(48 + 34 * std::cos(angle), 48 + 34 * std::sin(angle)), radius, radius);
        }
        images.push_back(image);
    }
    return gif(images, 8);
}

// A dashed rounded frame with an arrow pointing down into an open tray.
void dropArea(QImage& image, qreal scale)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const QColor ink(0x8a, 0x96, 0xa3);
    QPen dashed(ink, 6, Qt::CustomDashLine, Qt::RoundCap);
    dashed.setDashPattern({3, 3});
    p.setPen(dashed);
    p.setBrush(QColor(0xf4, 0xf6, 0xf8, 0x60));
    p.drawRoundedRect(QRectF(12, 12, 488, 360), 36, 36);

    // The tray: an open box with raised rims.
    QPainterPath tray;
    tray.moveTo(164, 236);
    tray.lineTo(164, 296);
    tray.lineTo(348, 296);
    tray.lineTo(348, 236);
    p.setPen(QPen(ink, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tray);
    p.drawLine(QPointF(208, 260), QPointF(304, 260));

    // The arrow, its head just above the tray's floor.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(242, 92, 28, 108), 6, 6);
    QPainterPath head;
    head.moveTo(206, 186);
    head.lineTo(306, 186);
    head.lineTo(256, 244);
    head.closeSubpath();
    p.drawPath(head);
}

// An open manila folder: the back with its tab, and the front leaf tilted
// open in front of it.
void openFolder(QImage& image, qreal scale)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const QColor edge(0x9c, 0x6b, 0x16);
    p.setPen(QPen(edge, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    QPainterPath back;
    back.moveTo(6, 52);
    back.lineTo(6, 14);
    back.lineTo(24, 14);
    back.lineTo(29, 20);
    back.lineTo(52, 20);
    back.lineTo(52, 52);
    back.closeSubpath();
    p.setBrush(QColor(0xe0, 0xa8, 0x3a));
    p.drawPath(back);

    p.setBrush(QColor(0xfa, 0xfa, 0xf4));
    p.drawRect(QRectF(12, 24, 34, 22));

    QPainterPath front;
    front.moveTo(6, 52);
    front.lineTo(16, 30);
    front.lineTo(60, 30);
    front.lineTo(52, 52);
    front.closeSubpath();
    p.setBrush(QColor(0xf5, 0xc8, 0x5c));
    p.drawPath(front);
}

const bool registered = [] {
    registry().push_back({"widgets", "loading_image.gif", loadingSpinner});
    registerPicture("widgets", "droparea.png", 512, 384, dropArea);
    registerPicture("widgets", "openfiles.png", 64, 64, openFolder);
    return true;
}();

} // namespace
