// The piano's note-finding pictures: the keyboard drawn from the hit ranges
// of its keys, one translucent mark per key, and the two decorations.

#include "Assets.h"

#include "music/notes/tables/PianoKeys.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace AssetGen;
using QMMusic::PianoKeys::Key;

namespace {

// Pictures are drawn at 2 pixels per frame unit.
const qreal kScale = 2;

QRectF scaled(const QRectF& frameRect)
{
    return QRectF(frameRect.topLeft() * kScale, frameRect.size() * kScale);
}

QByteArray keyboard()
{
    using namespace QMMusic::PianoKeys;
    QImage image(1600, 388, QImage::Format_RGB32);
    QPainter p(&image);
    // The dark case around the keys, with a felt strip above them.
    QLinearGradient caseFill(0, 0, 0, 388);
    caseFill.setColorAt(0, QColor(34, 30, 30));
    caseFill.setColorAt(0.5, QColor(16, 14, 14));
    caseFill.setColorAt(1, QColor(28, 24, 24));
    p.fillRect(image.rect(), caseFill);
    p.fillRect(QRectF(30, 2 * UpperTop - 10, 1560, 10), QColor(120, 24, 30));

    // White keys over both bands, their width from the lower band.
    for (const Key& key : keys()) {
        if (key.black)
            continue;
        const QRectF body = scaled(QRectF(QPointF(key.lowerFrom, UpperTop), QPointF(key.lowerTo, LowerBottom)));
        QLinearGradient ivory(body.topLeft(), body.bottomLeft());
        ivory.setColorAt(0, QColor(226, 224, 214));
        ivory.setColorAt(0.85, QColor(250, 248, 240));
        ivory.setColorAt(1, QColor(206, 202, 190));
        p.fillRect(body, ivory);
        p.fillRect(QRectF(body.left(), body.top(), 2, body.height()), QColor(90, 88, 84));
    }
    // Black keys over the upper band.
    p.setRenderHint(QPainter::Antialiasing);
    for (const Key& key : keys()) {
        if (!key.black)
            continue;
        const QRectF body = scaled(QRectF(QPointF(key.upperFrom, UpperTop), QPointF(key.upperTo, BandSplit)));
        QLinearGradient ebony(body.topLeft(), body.bottomLeft());
        ebony.setColorAt(0, QColor(10, 10, 12));
        ebony.setColorAt(0.9, QColor(44, 44, 48));
        ebony.setColorAt(1, QColor(20, 20, 22));
        p.fillRect(body, ebony);
        p.fillRect(QRectF(body.left() + 3, body.top(), body.width() - 6, body.height() - 8), QColor(255, 255, 255, 18));
    }
    return jpeg(image);
}

// Key n's own rectangles tinted translucent blue on a transparent sheet.
QByteArray keyMark(int number)
{
    QImage image = canvas(1600, 388);
    QPainter p(&image);
    for (const QRectF& rect : QMMusic::PianoKeys::keyRects(number))
        p.fillRect(scaled(rect), QColor(40, 140, 255, 150));
    return png(image);
}

QImage backdrop()
{
    return darkBackdrop(QColor(52, 48, 50), QColor(12, 11, 12));
}

// A run of keys seen from above and in front, receding to the top.
QByteArray pianoLeft()
{
    QImage image = backdrop();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int whites = 10;
    for (int i = 0; i < whites; ++i) {
        const qreal top = 40 + i * 58;
        QPainterPath key;
        key.addRoundedRect(QRectF(120, top, 300, 54), 6, 6);
        QLinearGradient ivory(120, 0, 420, 0);
        ivory.setColorAt(0, QColor(200, 196, 186));
        ivory.setColorAt(1, QColor(248, 246, 238));
        p.fillPath(key, ivory);
    }
    // Black keys between the whites, in the pattern of two and three.
    const bool black[whites] = {true, true, false, true, true, true, false, true, true, false};
    for (int i = 0; i < whites - 1; ++i) {
        if (!black[i])
            continue;
        const qreal y = 40 + (i + 1) * 58 - 18;
        QPainterPath key;
        key.addRoundedRect(QRectF(220, y, 200, 34), 4, 4);
        p.fillPath(key, QColor(18, 18, 20));
        p.fillRect(QRectF(226, y + 4, 180, 6), QColor(80, 80, 86));
    }
    // The case edge at the left.
    p.fillRect(QRectF(60, 20, 48, 600), QColor(24, 20, 20));
    p.fillRect(QRectF(100, 20, 8, 600), QColor(90, 24, 30));
    return jpeg(image);
}

// The raised lid of a grand piano over its curved case.
QByteArray pianoRight()
{
    QImage image = backdrop();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.moveTo(60, 420);
    body.lineTo(60, 520);
    body.cubicTo(200, 540, 330, 560, 420, 500);
    body.cubicTo(450, 470, 440, 420, 400, 410);
    body.closeSubpath();
    QLinearGradient lacquer(0, 400, 0, 560);
    lacquer.setColorAt(0, QColor(60, 58, 62));
    lacquer.setColorAt(1, QColor(8, 8, 10));
    p.fillPath(body, lacquer);
    QPainterPath lid;
    lid.moveTo(60, 420);
    lid.lineTo(120, 90);
    lid.cubicTo(260, 120, 380, 250, 400, 410);
    lid.closeSubpath();
    QLinearGradient shine(60, 90, 400, 410);
    shine.setColorAt(0, QColor(90, 88, 94));
    shine.setColorAt(0.4, QColor(24, 24, 28));
    shine.setColorAt(1, QColor(48, 46, 52));
    p.fillPath(lid, shine);
    p.setPen(QPen(QColor(150, 130, 80), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(140, 410), QPointF(250, 150)); // the lid's prop
    // Legs.
    p.fillRect(QRectF(80, 520, 24, 100), QColor(20, 20, 22));
    p.fillRect(QRectF(380, 505, 24, 110), QColor(20, 20, 22));
    return jpeg(image);
}

const bool pianoRegistered = [] {
    // These names exist only as drawn; the board picture has no plain twin
    // and the key marks serve every pixel ratio.
    Registrar("notes", "Piano_0@2x.jpg", keyboard);
    for (int n = 1; n <= QMMusic::PianoKeys::KeyCount; ++n)
        Registrar("notes", QStringLiteral("Piano_%1.png").arg(n), [n] { return keyMark(n); });
    Registrar("notes", "pianoleft.jpg", pianoLeft);
    Registrar("notes", "pianoright.jpg", pianoRight);
    return true;
}();

} // namespace
