// The note finder's pictures and its style sheet ":/NoteFinder.qss" with
// the icons it names.

#include "Assets.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace AssetGen;

namespace {

// ---- range bar handles --------------------------------------------------------

// A handle of the fret range bar, 40 x 80 (shown at 20 x 40): rounded on
// the outer side, flat where it meets the selection, with grip lines.
QByteArray rangeHandle(bool left)
{
    QImage image = canvas(40, 80);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    const QRectF box(2, 2, 36, 76);
    const qreal r = 14;
    if (left) {
        body.moveTo(box.right(), box.top());
        body.lineTo(box.left() + r, box.top());
        body.quadTo(box.left(), box.top(), box.left(), box.top() + r);
        body.lineTo(box.left(), box.bottom() - r);
        body.quadTo(box.left(), box.bottom(), box.left() + r, box.bottom());
        body.lineTo(box.right(), box.bottom());
    } else {
        body.moveTo(box.left(), box.top());
        body.lineTo(box.right() - r, box.top());
        body.quadTo(box.right(), box.top(), box.right(), box.top() + r);
        body.lineTo(box.right(), box.bottom() - r);
        body.quadTo(box.right(), box.bottom(), box.right() - r, box.bottom());
        body.lineTo(box.left(), box.bottom());
    }
    body.closeSubpath();
    QLinearGradient fill(0, 0, 40, 0);
    fill.setColorAt(0, QColor(238, 238, 242));
    fill.setColorAt(0.5, QColor(196, 198, 206));
    fill.setColorAt(1, QColor(150, 152, 162));
    p.setPen(QPen(QColor(70, 72, 82), 2));
    p.setBrush(fill);
    p.drawPath(body);
    p.setPen(QPen(QColor(90, 92, 104), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal x = 13 + i * 7;
        p.drawLine(QPointF(x, 26), QPointF(x, 54));
    }
    return png(image);
}

// The selected stretch between the handles: a lit translucent band.
QByteArray rangeCentre()
{
    QImage image = canvas(40, 80);
    QPainter p(&image);
    QLinearGradient fill(0, 0, 0, 80);
    fill.setColorAt(0, QColor(90, 200, 255, 60));
    fill.setColorAt(0.5, QColor(150, 225, 255, 170));
    fill.setColorAt(1, QColor(90, 200, 255, 60));
    p.fillRect(QRectF(0, 14, 40, 52), fill);
    p.fillRect(QRectF(0, 14, 40, 2), QColor(200, 240, 255, 200));
    p.fillRect(QRectF(0, 64, 40, 2), QColor(40, 120, 170, 200));
    return png(image);
}

void registerRangeBar()
{
    Registrar("notes", "left_slider.png", [] { return rangeHandle(true); });
    Registrar("notes", "right_slider.png", [] { return rangeHandle(false); });
    Registrar("notes", "center_slider.png", rangeCentre);
}

// ---- (further drawings below) --------------------------------------------------

const bool registered = [] {
    registerRangeBar();
    return true;
}();

} // namespace
