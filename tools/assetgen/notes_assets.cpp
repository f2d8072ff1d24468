// The note finder's pictures and its style sheet ":/NoteFinder.qss" with
// the icons it names.

#include "Assets.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <functional>
#include <vector>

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

// ---- style sheet parts ---------------------------------------------------------

// ":/NoteFinder.qss" is made of parts, in the order they are declared below
// with NoteFinderSheetPart.
std::vector<std::function<QString()>>& noteFinderSheetParts()
{
    static std::vector<std::function<QString()>> parts;
    return parts;
}

struct NoteFinderSheetPart
{
    explicit NoteFinderSheetPart(std::function<QString()> part) { noteFinderSheetParts().push_back(std::move(part)); }
};

// ---- clef buttons of the settings dialog ----------------------------------------

// A treble clef in a unit box whose staff spans 25 % to 75 % of the height,
// the spiral centred on the G line.
QPainterPath trebleClef()
{
    QPainterPath path;
    path.moveTo(0.53, 0.60);
    path.cubicTo(0.43, 0.59, 0.42, 0.50, 0.52, 0.48);
    path.cubicTo(0.65, 0.46, 0.69, 0.63, 0.56, 0.68);
    path.cubicTo(0.38, 0.74, 0.28, 0.57, 0.40, 0.45);
    path.cubicTo(0.50, 0.36, 0.62, 0.26, 0.60, 0.14);
    path.cubicTo(0.58, 0.04, 0.47, 0.07, 0.48, 0.20);
    path.lineTo(0.56, 0.84);
    path.cubicTo(0.57, 0.95, 0.45, 0.97, 0.43, 0.90);
    return path;
}

// A bass clef: the head on the F line, the curve falling away to the right
// and below, and the two dots either side of the F line.
QPainterPath bassClef()
{
    QPainterPath path;
    path.moveTo(0.30, 0.40);
    path.cubicTo(0.28, 0.24, 0.62, 0.20, 0.64, 0.40);
    path.cubicTo(0.66, 0.58, 0.48, 0.72, 0.24, 0.80);
    return path;
}

// One clef button picture, 96 x 96: the clef, a small "8" under it for
// the octave clef, dim grey, or white on a lit disc when checked.
QByteArray clefButton(bool bass, bool octave, bool lit)
{
    const int size = 96;
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (lit) {
        QRadialGradient glow(QPointF(48, 48), 48);
        glow.setColorAt(0, QColor(120, 200, 255, 230));
        glow.setColorAt(0.7, QColor(40, 120, 210, 200));
        glow.setColorAt(1, QColor(40, 120, 210, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QRectF(0, 0, size, size));
    }
    const QColor ink = lit ? Qt::white : QColor(175, 175, 180);
    // The clef fills a box of 76 pixels, the "8" sits in the last 20.
    const qreal box = octave ? 74 : 86;
    p.translate((size - box) / 2, octave ? 2 : 5);
    p.scale(box, box);
    p.setPen(QPen(ink, 0.055, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (bass) {
        p.drawPath(bassClef());
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(0.31, 0.40), 0.07, 0.07);
        p.drawEllipse(QPointF(0.76, 0.33), 0.045, 0.045);
        p.drawEllipse(QPointF(0.76, 0.47), 0.045, 0.045);
    } else {
        p.drawPath(trebleClef());
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(0.46, 0.89), 0.055, 0.055);
    }
    p.resetTransform();
    if (octave) {
        p.setPen(ink);
        p.setFont(font(20));
        p.drawText(QRectF(0, 74, size, 22), Qt::AlignCenter, QStringLiteral("8"));
    }
    return png(image);
}

void registerClefButtons()
{
    for (bool bass : {false, true}) {
        for (bool octave : {false, true}) {
            for (bool lit : {false, true}) {
                const QString name = QStringLiteral("NoteFinder/%1%2%3.png")
                                         .arg(bass ? "bass" : "treble", octave ? "8" : "", lit ? "_on" : "");
                Registrar("notes", name, [=] { return clefButton(bass, octave, lit); });
            }
        }
    }
}

// ---- frets and strings of the range widgets --------------------------------------

// A fret button, 40 x 80 (shown at 20 x 40): the nut, or a stretch of wood
// ending in a fret wire. Checked buttons, outside the range, are dimmed.
QByteArray fretButton(int kind, bool dimmed)
{
    QImage image(40, 80, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor wood = kind == 3 ? QColor(168, 112, 62) : QColor(92, 52, 30);
    QLinearGradient grain(0, 0, 0, 80);
    grain.setColorAt(0, wood.darker(130));
    grain.setColorAt(0.5, wood.lighter(115));
    grain.setColorAt(1, wood.darker(130));
    p.fillRect(image.rect(), grain);
    p.setPen(QPen(wood.darker(150), 1));
    for (int y = 9; y < 80; y += 13)
        p.drawLine(QPointF(0, y), QPointF(40, y + 3));
    if (kind == 1) {
        QLinearGradient bone(28, 0, 40, 0);
        bone.setColorAt(0, QColor(236, 230, 210));
        bone.setColorAt(1, QColor(200, 192, 170));
        p.fillRect(QRectF(28, 0, 12, 80), bone);
    } else {
        QLinearGradient wire(35, 0, 40, 0);
        wire.setColorAt(0, QColor(150, 150, 155));
        wire.setColorAt(0.5, QColor(245, 245, 250));
        wire.setColorAt(1, QColor(120, 120, 125));
        p.fillRect(QRectF(35, 0, 5, 80), wire);
    }
    if (dimmed)
        p.fillRect(image.rect(), QColor(0, 0, 0, 150));
    return png(image);
}

// A string button, 80 x 80 (shown at 40 x 40): a wound string across a dark
// ground; dim when the string is left out.
QByteArray stringButton(bool on)
{
    QImage image = canvas(80, 80);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 36, 34));
    p.drawRoundedRect(QRectF(4, 4, 72, 72), 10, 10);
    QLinearGradient metal(34, 0, 46, 0);
    const int a = on ? 255 : 90;
    metal.setColorAt(0, QColor(120, 110, 90, a));
    metal.setColorAt(0.5, QColor(250, 240, 210, a));
    metal.setColorAt(1, QColor(110, 100, 80, a));
    p.fillRect(QRectF(34, 4, 12, 72), metal);
    p.setPen(QPen(QColor(90, 80, 60, a), 1));
    for (int y = 8; y < 76; y += 4)
        p.drawLine(QPointF(34, y), QPointF(46, y + 2));
    return png(image);
}

void registerFretsAndStrings()
{
    for (int kind = 1; kind <= 3; ++kind) {
        for (bool dimmed : {false, true}) {
            Registrar("notes", QStringLiteral("NoteFinder/fret%1%2.png").arg(kind).arg(dimmed ? "_off" : ""),
                      [=] { return fretButton(kind, dimmed); });
        }
    }
    Registrar("notes", "NoteFinder/string.png", [] { return stringButton(true); });
    Registrar("notes", "NoteFinder/string_off.png", [] { return stringButton(false); });
}

// ---- rules of the trainer and the settings dialog ---------------------------------

QString trainerAndSettingsRules()
{
    return QStringLiteral(R"(
QPushButton#TrebleClef8Button, QPushButton#TrebleClefButton {
    border: none; background: transparent; min-width: 56px; min-height: 56px; max-width: 56px; max-height: 56px;
}
QPushButton#TrebleClef8Button { image: url(:/NoteFinder/treble8.png); }
QPushButton#TrebleClef8Button:checked { image: url(:/NoteFinder/treble8_on.png); }
QPushButton#TrebleClefButton { image: url(:/NoteFinder/treble.png); }
QPushButton#TrebleClefButton:checked { image: url(:/NoteFinder/treble_on.png); }
QDialog[instrument="bass"] QPushButton#TrebleClef8Button { image: url(:/NoteFinder/bass8.png); }
QDialog[instrument="bass"] QPushButton#TrebleClef8Button:checked { image: url(:/NoteFinder/bass8_on.png); }
QDialog[instrument="bass"] QPushButton#TrebleClefButton { image: url(:/NoteFinder/bass.png); }
QDialog[instrument="bass"] QPushButton#TrebleClefButton:checked { image: url(:/NoteFinder/bass_on.png); }

QPushButton#Key {
    color: #202020; border: 1px solid #707070; border-radius: 5px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffff4, stop:0.8 #f2ecd8, stop:1 #d8d0b8);
}
QPushButton#Key:pressed { background: #d8d0b8; }
QPushButton#Key:disabled { color: #a09a8c; background: #e6e2d6; }
QPushButton#Keyd {
    color: #f4f4f4; border: 1px solid #000000; border-radius: 5px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #505050, stop:0.8 #1c1c1c, stop:1 #000000);
}
QPushButton#Keyd:pressed { background: #3a3a3a; }
QPushButton#Keyd:disabled { color: #777777; background: #2a2a2a; }

QPushButton#RoundButton {
    color: white; font-weight: bold; border: 2px solid #1d5e1d; border-radius: 32px;
    background: qradialgradient(cx:0.5, cy:0.4, radius:0.6, fx:0.45, fy:0.3, stop:0 #7ee07e, stop:1 #1f8a1f);
}
QPushButton#RoundButton:checked {
    border-color: #6e1515;
    background: qradialgradient(cx:0.5, cy:0.4, radius:0.6, fx:0.45, fy:0.3, stop:0 #f08080, stop:1 #b02020);
}

QPushButton#Fret1 { border: none; border-image: url(:/NoteFinder/fret1.png); }
QPushButton#Fret1:checked { border-image: url(:/NoteFinder/fret1_off.png); }
QPushButton#Fret2 { border: none; border-image: url(:/NoteFinder/fret2.png); }
QPushButton#Fret2:checked { border-image: url(:/NoteFinder/fret2_off.png); }
QPushButton#Fret3 { border: none; border-image: url(:/NoteFinder/fret3.png); }
QPushButton#Fret3:checked { border-image: url(:/NoteFinder/fret3_off.png); }

QPushButton#StringButton { border: none; border-image: url(:/NoteFinder/string_off.png); }
QPushButton#StringButton:checked { border-image: url(:/NoteFinder/string.png); }
)");
}

const NoteFinderSheetPart trainerAndSettingsSheet(trainerAndSettingsRules);

// ---- (further drawings below) --------------------------------------------------

const bool registered = [] {
    registerRangeBar();
    registerClefButtons();
    registerFretsAndStrings();
    Registrar("notes", "NoteFinder.qss", [] {
        QString sheet;
        for (const auto& part : noteFinderSheetParts())
            sheet += part();
        return sheet.toUtf8();
    });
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
QByteArray staffTrebleClef()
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
QByteArray staffBassClef()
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

QString staffSheetRules()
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
    return QString::fromUtf8(sheet);
}

const NoteFinderSheetPart staffSheet(staffSheetRules);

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
    Registrar("notes", "violinkey.png", staffTrebleClef);
    Registrar("notes", "basskey.png", staffBassClef);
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
