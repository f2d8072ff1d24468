// The chromatic gauge: a dark dial with an arc of eleven lamp sockets, and
// one transparent full-size layer per lit lamp or out-of-range arrow.

#include "Assets.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using namespace AssetGen;

namespace {

// Every layer shares the dial's 800-pixel square, so a lamp or arrow drawn at a socket lands on
// that socket when stacked over the dial.
const int kSize = 800;
// The centre lies 220 pixels below the image's middle, so the arc's top is at y = 290.
const QPointF kCentre(400, 620);
const qreal kRadius = 330;
const qreal kLampRadius = 26;

// Socket s from -5 (left end) to 5 (right end) along the arc.
QPointF socket(int s)
{
    // Sockets are 13 degrees apart, measured from straight up, with positive s toward the right:
    // socket 0 is at (400, 290) and socket 5, at 25 degrees, near (699, 481).
    const qreal angle = (90 - s * 13.0) * M_PI / 180;
    return QPointF(kCentre.x() + kRadius * std::cos(angle), kCentre.y() - kRadius * std::sin(angle));
}

QByteArray dial()
{
    QImage image = canvas(kSize, kSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient face(QPointF(400, 380), 520);
    face.setColorAt(0, QColor(58, 60, 66));
    face.setColorAt(1, QColor(18, 19, 22));
    p.setPen(QPen(QColor(90, 92, 98), 10));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(12, 12, kSize - 24, kSize - 24), 90, 90);
    // The arc the lamps sit on.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(75, 78, 84), 6));
    const QRectF arc(kCentre.x() - kRadius, kCentre.y() - kRadius, 2 * kRadius, 2 * kRadius);
    // Angles are in sixteenths of a degree counted anticlockwise from three o'clock, so the arc
    // spans 20 to 160 degrees, 5 degrees past each end socket at 65.
    p.drawArc(arc, int((90 - 70) * 16), int(140 * 16));
    for (int s = -5; s <= 5; ++s) {
        QRadialGradient well(socket(s), kLampRadius + 8);
        well.setColorAt(0, QColor(30, 30, 32));
        well.setColorAt(1, QColor(8, 8, 9));
        p.setPen(QPen(QColor(110, 112, 118), 4));
        p.setBrush(well);
        p.drawEllipse(socket(s), kLampRadius + 6, kLampRadius + 6);
    }
    // A small mark above the centre lamp.
    p.setPen(QPen(QColor(140, 142, 148), 6, Qt::SolidLine, Qt::RoundCap));
    // The mark runs from y = 238 to y = 212, clear of the well's 32-pixel radius.
    p.drawLine(socket(0) + QPointF(0, -52), socket(0) + QPointF(0, -78));
    return png(image);
}

QByteArray lamp(int s, const QColor& colour)
{
    QImage image = canvas(kSize, kSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The halo reaches about 62 pixels, fading from alpha 120 to fully transparent in the lamp's
    // own colour.
    QRadialGradient glow(socket(s), kLampRadius * 2.4);
    QColor halo = colour;
    halo.setAlpha(120);
    glow.setColorAt(0, halo);
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(socket(s), kLampRadius * 2.4, kLampRadius * 2.4);
    // Offsetting the gradient's centre 8 pixels up and left puts the lightened highlight at the
    // lamp's upper left.
    QRadialGradient body(socket(s) - QPointF(8, 8), kLampRadius * 1.3);
    body.setColorAt(0, colour.lighter(170));
    body.setColorAt(1, colour);
    p.setBrush(body);
    p.drawEllipse(socket(s), kLampRadius, kLampRadius);
    return png(image);
}

// A red arrow beyond the end of the arc, pointing outward (side 1 right, -1 left).
QByteArray arrow(int side)
{
    QImage image = canvas(kSize, kSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF at = socket(5 * side);
    QPainterPath path;
    // The tip lies 58 pixels outward from the end socket and the shaft ends 52 pixels inward, so
    // the arrow covers socket 5 or -5; for side 1 the tip is near x = 757, inside the image.
    path.moveTo(at + QPointF(side * 58, 0));
    path.lineTo(at + QPointF(-side * 20, -42));
    path.lineTo(at + QPointF(-side * 20, -16));
    path.lineTo(at + QPointF(-side * 52, -16));
    path.lineTo(at + QPointF(-side * 52, 16));
    path.lineTo(at + QPointF(-side * 20, 16));
    path.lineTo(at + QPointF(-side * 20, 42));
    path.closeSubpath();
    p.setPen(QPen(QColor(255, 200, 200), 4));
    p.setBrush(QColor(225, 20, 20));
    p.drawPath(path);
    return png(image);
}

// Step 5 (nearest the centre) is yellow, step 2 red.
QColor stepColour(int step)
{
    // t is 0 at step 5 and 1 at step 2; step 3 gives t = 2/3 and green int(220 / 3) = 73.
    const qreal t = (5 - step) / 3.0;
    return QColor(255, int(220 * (1 - t)), 0);
}

struct Register
{
    Register()
    {
        Registrar("tuners", "ChromaticWidget.png", dial);
        Registrar("tuners", "ChromaticWidget_0_0.png", [] { return lamp(0, QColor(30, 230, 40)); });
        for (int step = 2; step <= 5; ++step) {
            const int distance = 6 - step; // 1 for step 5, 4 for step 2
            // The _1_ names light sockets right of centre and the _2_ names their mirrors on the
            // left; capturing by value keeps each iteration's step and distance in its lambda.
            Registrar("tuners", QStringLiteral("ChromaticWidget_1_%1.png").arg(step),
                      [=] { return lamp(distance, stepColour(step)); });
            Registrar("tuners", QStringLiteral("ChromaticWidget_2_%1.png").arg(step),
                      [=] { return lamp(-distance, stepColour(step)); });
        }
        // Sockets 5 and -5 never get a lamp layer; step 1 is shown by these arrows over them
        // instead.
        Registrar("tuners", "ChromaticWidget_1_1.png", [] { return arrow(1); });
        Registrar("tuners", "ChromaticWidget_2_1.png", [] { return arrow(-1); });
    }
};
const Register registerTuners;

} // namespace
