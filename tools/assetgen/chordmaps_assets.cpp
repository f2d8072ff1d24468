// Pictures of the chord map pages: the pearl inlays of the fret strip (one
// dot, and the double dot of the twelfth fret) and the small speaker of the
// settings dialog's tuning sound button.
#include "Assets.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using namespace AssetGen;

namespace {

const QString group = QStringLiteral("chordmaps");

// A mother-of-pearl inlay centred at c with radius r, in image pixels.
void pearl(QPainter& p, const QPointF& c, qreal r)
{
    QRadialGradient body(c - QPointF(r * 0.35, r * 0.4), r * 1.3);
    body.setColorAt(0.0, QColor(255, 255, 250));
    body.setColorAt(0.45, QColor(232, 236, 240));
    body.setColorAt(0.8, QColor(205, 214, 226));
    body.setColorAt(1.0, QColor(176, 170, 190));
    p.setPen(QPen(QColor(90, 70, 50, 160), r * 0.08));
    p.setBrush(body);
    p.drawEllipse(c, r, r);
    // A faint rainbow sheen across the shell.
    QRadialGradient sheen(c + QPointF(r * 0.3, r * 0.25), r * 0.8);
    sheen.setColorAt(0.0, QColor(190, 230, 255, 90));
    sheen.setColorAt(0.6, QColor(255, 210, 235, 50));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(c, r * 0.92, r * 0.92);
}

void fretDot(QImage& image, bool twin)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = image.width();
    const qreal h = image.height();
    if (twin) {
        pearl(p, QPointF(w / 2, h * 0.27), w * 0.17);
        pearl(p, QPointF(w / 2, h * 0.73), w * 0.17);
    } else {
        pearl(p, QPointF(w / 2, h / 2), w * 0.22);
    }
}

void tuningSound(QImage& image, bool hover)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = image.width() / 48.0;
    p.scale(s, s);
    const QColor ink = hover ? QColor(0x6c, 0xc0, 0xff) : QColor(0xd2, 0xd6, 0xdc);
    QPainterPath speaker;
    speaker.moveTo(8, 19);
    speaker.lineTo(15, 19);
    speaker.lineTo(24, 11);
    speaker.lineTo(24, 37);
    speaker.lineTo(15, 29);
    speaker.lineTo(8, 29);
    speaker.closeSubpath();
    p.setPen(QPen(ink.darker(160), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(20, 16, 12, 16), -50 * 16, 100 * 16);
    p.drawArc(QRectF(18, 10, 22, 28), -55 * 16, 110 * 16);
    if (hover)
        p.drawArc(QRectF(16, 4, 32, 40), -55 * 16, 110 * 16);
}

const bool registered = [] {
    registerPicture(group, "FretDot.png", 64, 64, [](QImage& i, qreal) { fretDot(i, false); });
    registerPicture(group, "FretDots.png", 64, 64, [](QImage& i, qreal) { fretDot(i, true); });
    registerPicture(group, "TuningSound.png", 48, 48, [](QImage& i, qreal) { tuningSound(i, false); });
    registerPicture(group, "TuningSound_hover.png", 48, 48, [](QImage& i, qreal) { tuningSound(i, true); });
    return true;
}();

} // namespace
