// Pictures that only the tuners' style sheet names: the about box's
// background, the Quit plate, the Get plate and the promotion banner, in
// the frame's dark, rounded style.

#include "Assets.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using namespace AssetGen;

namespace {

// Draws a vertical gradient plate whose rounded outline is inset one pixel so the 2-pixel rim
// stays inside the image; the corners take a fifth of the height, so the 78-pixel Quit plate gets
// 15.6-pixel corners.
QImage plate(int w, int h, const QColor& top, const QColor& bottom, const QColor& rim)
{
    QImage image = canvas(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(rim, 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), h / 5.0, h / 5.0);
    return image;
}

QByteArray aboutBackground()
{
    QImage image(512, 512, QImage::Format_RGB32);
    QPainter p(&image);
    // The farthest corner, (512, 512), lies about 499 pixels from this focus, inside the 520
    // radius, so the whole opaque square is graded toward the dark end.
    QRadialGradient g(QPointF(180, 140), 520);
    g.setColorAt(0, QColor(66, 70, 80));
    g.setColorAt(1, QColor(14, 15, 18));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 12), 1));
    // Faint lines every 8 pixels from y = 4 lay 64 scan lines over the gradient.
    for (int y = 4; y < 512; y += 8)
        p.drawLine(QPointF(0, y), QPointF(512, y));
    p.end();
    return png(image);
}

// A door with an arrow leaving it, at the left of the plate.
QByteArray quitPlate(bool hover)
{
    // Hovering swaps the grey gradient for a dark red one; the rim stays the same in both states.
    QImage image = plate(140, 78, hover ? QColor(110, 60, 60) : QColor(84, 84, 90),
                         hover ? QColor(60, 20, 20) : QColor(28, 28, 32), QColor(150, 150, 156));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(230, 230, 235), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(18, 18, 28, 42));
    // The shaft runs at y = 39, half the plate's height and the middle of the door's 18 to 60
    // span; the two head strokes meet at x = 66.
    p.drawLine(QPointF(36, 39), QPointF(64, 39));
    p.drawLine(QPointF(56, 30), QPointF(66, 39));
    p.drawLine(QPointF(56, 48), QPointF(66, 39));
    p.end();
    return png(image);
}

QByteArray getPlate(int state)
{
    // Index 0 is the normal plate, 1 the hover plate and 2 the pressed plate, as the registrations
    // below use them, so state must be 0, 1 or 2.
    const QColor top[] = {QColor(76, 168, 102), QColor(96, 196, 124), QColor(36, 100, 56)};
    const QColor bottom[] = {QColor(46, 125, 70), QColor(60, 150, 90), QColor(24, 70, 40)};
    QImage image = plate(240, 72, top[state], bottom[state], QColor(255, 255, 255, 120));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A downward arrow into a tray, at the left.
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(36, 16), QPointF(36, 44));
    p.drawLine(QPointF(26, 34), QPointF(36, 44));
    p.drawLine(QPointF(46, 34), QPointF(36, 44));
    p.drawLine(QPointF(22, 54), QPointF(50, 54));
    p.end();
    return png(image);
}

// A wide banner: a stylised chord diagram on a dark blue ground.
QByteArray promoBanner(bool hover)
{
    QImage image(600, 120, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 120);
    g.setColorAt(0, hover ? QColor(50, 90, 160) : QColor(36, 66, 120));
    g.setColorAt(1, hover ? QColor(20, 40, 80) : QColor(12, 24, 52));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(QColor(230, 230, 240), 3));
    // Six strings 14 pixels apart span x = 30 to 100, and the five fret lines below, 20 pixels
    // apart, span the same width.
    for (int s = 0; s < 6; ++s)
        p.drawLine(QPointF(30 + s * 14, 20), QPointF(30 + s * 14, 100));
    for (int f = 0; f < 5; ++f)
        p.drawLine(QPointF(30, 20 + f * 20), QPointF(100, 20 + f * 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 60));
    for (const QPointF& dot : {QPointF(44, 50), QPointF(58, 70), QPointF(72, 70)})
        p.drawEllipse(dot, 6, 6);
    p.end();
    return jpeg(image, 90);
}

struct Register
{
    Register()
    {
        // Each call pairs a file name in the "tuners" group with a function returning that
        // picture's bytes; the lambdas fix each variant's argument.
        Registrar("tuners", "aboutbackground.png", aboutBackground);
        Registrar("tuners", "Quit.png", [] { return quitPlate(false); });
        Registrar("tuners", "Quit_hvr.png", [] { return quitPlate(true); });
        Registrar("tuners", "GetButton.png", [] { return getPlate(0); });
        Registrar("tuners", "GetButton_hover.png", [] { return getPlate(1); });
        Registrar("tuners", "GetButton_pressed.png", [] { return getPlate(2); });
        Registrar("tuners", "5PromoAppButton.jpg", [] { return promoBanner(false); });
        Registrar("tuners", "5PromoAppButton_hvr.jpg", [] { return promoBanner(true); });
    }
};
// Defining this object at namespace scope runs the constructor during static initialization, so
// the registrations need no call from elsewhere.
const Register registerSheetPictures;

} // namespace
