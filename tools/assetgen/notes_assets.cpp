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

// ---- staff pictures, mode and accidental buttons, fixture board --------------------

#include <QtMath>

#include <cmath>

namespace {

// The note head: a black oval tilted 20 degrees whose bounding box is the
// whole 440 x 240 picture.
QByteArray noteHead()
{
    QImage image = canvas(440, 240);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Half axes a, b of an ellipse turned by t whose bounding box has half
    // sides 220 and 120: a²cos²t + b²sin²t = 220², a²sin²t + b²cos²t = 120².
    const qreal c2 = std::pow(std::cos(qDegreesToRadians(20.0)), 2);
    const qreal s2 = 1 - c2;
    const qreal a2 = (220.0 * 220.0 * c2 - 120.0 * 120.0 * s2) / (c2 * c2 - s2 * s2);
    const qreal b2 = (120.0 * 120.0 - a2 * s2) / c2;
    p.translate(220, 120);
    p.rotate(-20);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(0, 0), std::sqrt(a2) - 1, std::sqrt(b2) - 1);
    return png(image);
}

// The treble clef in a 512 box eight line steps high: the staff's five
// lines lie at 25 to 75 %, the G line (the second from below) at 62.5 %,
// where the spiral winds.
QByteArray trebleClef()
{
    QImage image = canvas(512, 512);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal gLine = 320;

    QPainterPath line;
    // The tail hook, then the stem up to the top loop.
    line.moveTo(200, 440);
    line.cubicTo(205, 490, 290, 500, 286, 440);
    line.cubicTo(282, 360, 240, 200, 262, 110);
    line.cubicTo(272, 60, 306, 30, 312, 62);
    line.cubicTo(322, 120, 200, 180, 178, 260);
    // Down round the G line and inward: the spiral.
    line.cubicTo(160, 330, 210, 390, 270, 388);
    line.cubicTo(340, 385, 350, 300, 296, gLine - 44);
    line.cubicTo(250, gLine - 58, 206, gLine - 10, 236, gLine + 16);
    line.cubicTo(250, gLine + 28, 266, gLine + 20, 268, gLine + 10);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(212, 440), 26, 26);
    return png(image);
}

// The bass clef filling the bass staff (the box is four line steps high):
// head and dots around the F line at 25 %.
QByteArray bassClef()
{
    QImage image = canvas(512, 512);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal fLine = 128;

    QPainterPath arc;
    arc.moveTo(96, fLine);
    arc.cubicTo(80, 20, 330, 0, 350, 150);
    arc.cubicTo(368, 290, 250, 420, 70, 490);
    p.setPen(QPen(Qt::black, 34, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(110, fLine), 46, 46);
    p.drawEllipse(QPointF(430, fLine - 52), 26, 26);
    p.drawEllipse(QPointF(430, fLine + 52), 26, 26);
    return png(image);
}

// A rounded half of the joined mode-button pair: the left half rounded on
// the left, the right half on the right; lit when checked.
void paintDualHalf(QImage& image, qreal scale, bool left, bool lit)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const QRectF box(1, 1, 46, 30);
    const qreal r = 10;
    QPainterPath shape;
    shape.addRoundedRect(box, r, r);
    // Square off the side where the halves meet.
    QPainterPath square;
    square.addRect(left ? QRectF(box.center().x(), box.top(), box.width() / 2, box.height())
                        : QRectF(box.left(), box.top(), box.width() / 2, box.height()));
    shape = shape.united(square);
    QLinearGradient fill(0, 0, 0, 32);
    if (lit) {
        fill.setColorAt(0, QColor(120, 200, 255));
        fill.setColorAt(1, QColor(30, 120, 210));
    } else {
        fill.setColorAt(0, QColor(90, 94, 104));
        fill.setColorAt(1, QColor(46, 48, 56));
    }
    p.setPen(QPen(QColor(20, 22, 28), 1.5));
    p.setBrush(fill);
    p.drawPath(shape);
}

// The accidentals drawn as shapes: 0 flat, 1 sharp, 2 natural, on a round
// button, lit when checked.
void paintSignButton(QImage& image, qreal scale, int sign, bool lit)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(QPen(QColor(20, 22, 28), 1.5));
    p.setBrush(lit ? QColor(60, 160, 240) : QColor(70, 74, 84));
    p.drawEllipse(QRectF(1.5, 1.5, 34, 34));

    const QColor ink = lit ? Qt::white : QColor(220, 222, 228);
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    if (sign == 0) {
        p.drawLine(QPointF(15, 7), QPointF(15, 28));
        QPainterPath bowl;
        bowl.moveTo(15, 20);
        bowl.cubicTo(19, 16, 25, 16, 24, 21);
        bowl.cubicTo(23, 25, 18, 27, 15, 28);
        p.drawPath(bowl);
    } else if (sign == 1) {
        p.drawLine(QPointF(15, 8), QPointF(15, 29));
        p.drawLine(QPointF(21, 7), QPointF(21, 28));
        p.setPen(QPen(ink, 3.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(11, 16), QPointF(25, 13));
        p.drawLine(QPointF(11, 23), QPointF(25, 20));
    } else {
        p.drawLine(QPointF(14, 6), QPointF(14, 24));
        p.drawLine(QPointF(22, 12), QPointF(22, 30));
        p.setPen(QPen(ink, 3.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(14, 16), QPointF(22, 14));
        p.drawLine(QPointF(14, 23), QPointF(22, 21));
    }
}

QByteArray noteFinderSheet()
{
    QByteArray sheet;
    for (const char* side : {"Left", "Right"}) {
        const QByteArray s(side);
        const QByteArray file = s.toLower();
        sheet += "QPushButton#DualButton" + s + "{border-image:url(:/NoteFinder/dual_" + file
                 + ".png) 10 10 10 10;border-width:10px;color:#d8dae0;font-weight:bold;padding:0px;min-width:96px;"
                   "min-height:32px;}\n";
        sheet += "QPushButton#DualButton" + s + ":checked{border-image:url(:/NoteFinder/dual_" + file
                 + "_on.png) 10 10 10 10;color:white;}\n";
    }
    for (const char* sign : {"Flat", "Sharp", "Natural"}) {
        const QByteArray s(sign);
        const QByteArray file = s.toLower();
        sheet += "QPushButton#" + s + "SignButton{border-image:url(:/NoteFinder/" + file + ".png) 0 0 0 0;}\n";
        sheet += "QPushButton#" + s + "SignButton:checked{border-image:url(:/NoteFinder/" + file
                 + "_on.png) 0 0 0 0;}\n";
    }
    sheet += "QLabel#NoteLabel{color:white;}\n";
    return sheet;
}

// The test board "Fixture": two strings of three positions in the 800 x 194
// frame, drawn at double size, and a mark overlay for each of its notes.
struct FixturePosition
{
    int x, y;
    const char* key;
};

const FixturePosition fixturePositions[] = {
    {100, 60, "C4"}, {300, 60, "Cd4"}, {500, 60, "D4"}, {100, 140, "B3"}, {300, 140, "C4"}, {500, 140, "Cd4"},
};

QByteArray fixtureBoard()
{
    QImage image(1600, 388, QImage::Format_RGB32);
    image.fill(QColor(120, 78, 40));
    QPainter p(&image);
    p.setPen(QPen(QColor(220, 220, 210), 6));
    for (int y : {60, 140})
        p.drawLine(0, 2 * y, 1600, 2 * y);
    p.setPen(QPen(QColor(200, 200, 200), 8));
    for (int x : {200, 400, 600})
        p.drawLine(2 * x, 0, 2 * x, 388);
    return jpeg(image);
}

QByteArray fixtureMark(const QString& key)
{
    QImage image = canvas(1600, 388);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 200, 255));
    for (const FixturePosition& at : fixturePositions) {
        if (key == QLatin1String(at.key))
            p.drawEllipse(QPointF(2 * at.x, 2 * at.y), 28, 28);
    }
    return png(image);
}

const bool staffRegistered = [] {
    Registrar("notes", "note.png", noteHead);
    Registrar("notes", "violinkey.png", trebleClef);
    Registrar("notes", "basskey.png", bassClef);
    Registrar("notes", "NoteFinder.qss", noteFinderSheet);
    for (bool left : {true, false}) {
        for (bool lit : {false, true}) {
            const QString name = QStringLiteral("NoteFinder/dual_%1%2.png").arg(left ? "left" : "right", lit ? "_on" : "");
            registerPicture("notes", name, 48, 32, [=](QImage& image, qreal scale) {
                paintDualHalf(image, scale, left, lit);
            });
        }
    }
    const char* signs[] = {"flat", "sharp", "natural"};
    for (int sign = 0; sign < 3; ++sign) {
        for (bool lit : {false, true}) {
            const QString name = QStringLiteral("NoteFinder/%1%2.png").arg(signs[sign], lit ? "_on" : "");
            registerPicture("notes", name, 37, 37, [=](QImage& image, qreal scale) {
                paintSignButton(image, scale, sign, lit);
            });
        }
    }
    Registrar("notes_fixture", "Fixture_0@2x.jpg", fixtureBoard);
    for (const char* key : {"B3", "C4", "Cd4", "D4"})
        Registrar("notes_fixture", QStringLiteral("Fixture_%1@2x.png").arg(key), [key] { return fixtureMark(key); });
    return true;
}();

} // namespace
