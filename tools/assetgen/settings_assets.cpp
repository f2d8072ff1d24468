// Pictures that the application style sheet puts on the settings dialog's
// save and load buttons and on the parts of the slide switch, by object name:
// a tray with an arrow going in or coming out, the on and off marks of the
// switch's track, and its power button in both states.
#include "Assets.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

using namespace AssetGen;

const QColor markGreen(0x8c, 0xf0, 0x9a);
const QColor lightGrey(0xd8, 0xd8, 0xd8);

// Antialiased, drawing in the units of the picture's size at scale 1.
void prepare(QPainter& p, qreal scale)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
}

// The 32-unit face of a flat square button: a dark green rounded plate, a
// little lighter under the mouse.
void buttonFace(QPainter& p, bool hover)
{
    QLinearGradient shade(0, 0, 0, 32);
    shade.setColorAt(0, hover ? QColor(0x5e, 0x7a, 0x60) : QColor(0x48, 0x5e, 0x4a));
    shade.setColorAt(1, hover ? QColor(0x2c, 0x40, 0x2e) : QColor(0x1e, 0x2c, 0x20));
    p.setPen(QPen(hover ? QColor(0xc8, 0xd4, 0xc8) : QColor(0x8a, 0x98, 0x8a), 1));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
}

// An open tray at the bottom and an arrow: pointing down into the tray for
// saving, rising out of it for loading.
void storageButton(QImage& image, qreal scale, bool save, bool hover)
{
    QPainter p(&image);
    prepare(p, scale);
    buttonFace(p, hover);

    QPainterPath tray;
    tray.moveTo(8, 19);
    tray.lineTo(8, 24.5);
    tray.lineTo(24, 24.5);
    tray.lineTo(24, 19);
    p.setPen(QPen(hover ? Qt::white : lightGrey, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tray);

    const QColor arrow = hover ? markGreen.lighter(110) : markGreen;
    p.setPen(QPen(arrow, 3, Qt::SolidLine, Qt::FlatCap));
    QPolygonF head;
    if (save) {
        p.drawLine(QPointF(16, 5), QPointF(16, 15));
        head << QPointF(10.5, 13.5) << QPointF(21.5, 13.5) << QPointF(16, 20);
    } else {
        p.drawLine(QPointF(16, 21), QPointF(16, 11));
        head << QPointF(10.5, 12) << QPointF(21.5, 12) << QPointF(16, 5.5);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(arrow);
    p.drawPolygon(head);
}

// The track's marks, 16 units: a green bar where the switch reads on, a grey
// ring where it reads off (the marks of a power switch, so no words).
void onMark(QImage& image, qreal scale)
{
    QPainter p(&image);
    prepare(p, scale);
    p.setPen(QPen(markGreen, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 3.5), QPointF(8, 12.5));
}

void offMark(QImage& image, qreal scale)
{
    QPainter p(&image);
    prepare(p, scale);
    p.setPen(QPen(QColor(0xa8, 0xb0, 0xa8), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 8), 4.5, 4.5);
}

// The switch's square button, 32 units: a dark disc with the power symbol,
// grey while off and green while on.
void powerButton(QImage& image, qreal scale, bool on)
{
    QPainter p(&image);
    prepare(p, scale);
    QRadialGradient disc(QPointF(13, 11), 20);
    disc.setColorAt(0, QColor(0x4a, 0x52, 0x4c));
    disc.setColorAt(1, QColor(0x18, 0x1c, 0x19));
    p.setPen(QPen(QColor(0x70, 0x78, 0x72), 1));
    p.setBrush(disc);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);

    const QColor symbol = on ? markGreen : QColor(0x9a, 0xa2, 0x9c);
    p.setPen(QPen(symbol, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The ring opens at the top, where the stroke stands.
    p.drawArc(QRectF(9, 10, 14, 14), 125 * 16, 290 * 16);
    p.drawLine(QPointF(16, 7.5), QPointF(16, 16));
}

const bool registered = [] {
    for (bool hover : {false, true}) {
        const QString suffix = hover ? QStringLiteral("_hover.png") : QStringLiteral(".png");
        registerPicture("widgets", "pix/storage_save" + suffix, 32, 32,
                        [hover](QImage& i, qreal s) { storageButton(i, s, true, hover); });
        registerPicture("widgets", "pix/storage_load" + suffix, 32, 32,
                        [hover](QImage& i, qreal s) { storageButton(i, s, false, hover); });
    }
    registerPicture("widgets", "pix/switch_on_mark.png", 16, 16, onMark);
    registerPicture("widgets", "pix/switch_off_mark.png", 16, 16, offMark);
    registerPicture("widgets", "pix/switch_power.png", 32, 32, [](QImage& i, qreal s) { powerButton(i, s, false); });
    registerPicture("widgets", "pix/switch_power_on.png", 32, 32,
                    [](QImage& i, qreal s) { powerButton(i, s, true); });
    return true;
}();

} // namespace
