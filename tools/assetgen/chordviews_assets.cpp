// Pictures of the chord-chart pages: the play button, the instrument
// silhouettes beside the chord view, the hand buttons of the settings
// dialog, the favourites menu icons, the instrument chooser's tiles and
// the one share plate the shell left without a hover form.
#include "Assets.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using namespace AssetGen;

namespace {

// Every registration at the end of this file uses this group.
const QString group = QStringLiteral("chordviews");

// A painter whose coordinates run over a base width of w units.
struct Canvas
{
    // The painter is bound to the image for the Canvas's lifetime and ends when the Canvas is
    // destroyed.
    QPainter p;
    Canvas(QImage& image, qreal baseWidth)
        : p(&image)
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // The scale maps the base width in units onto the image. For example, the 96 pixel play
        // button drawn over 48 units gets a scale of 2.
        const qreal s = image.width() / baseWidth;
        p.scale(s, s);
    }
};

// These are the four combinations of pressed and hovered, each tested by the helpers below.
enum class State { Normal, Hover, Pressed, PressedHover };

bool pressed(State s)
{
    return s == State::Pressed || s == State::PressedHover;
}

bool hovered(State s)
{
    return s == State::Hover || s == State::PressedHover;
}

// ---- play button, 48 x 48 units ------------------------------------------------

void playButton(QImage& image, State state)
{
    Canvas c(image, 48);
    QPainter& p = c.p;
    // When pressed, the circle shrinks by 1.5 units on every side.
    const qreal inset = pressed(state) ? 1.5 : 0;
    QColor light(0x3f, 0x9a, 0x55), dark(0x1b, 0x52, 0x2a);
    // Hover lightens and press darkens in turn, so PressedHover gets both: lighter(125), then
    // darker(135).
    if (hovered(state)) {
        light = light.lighter(125);
        dark = dark.lighter(130);
    }
    if (pressed(state)) {
        light = light.darker(135);
        dark = dark.darker(135);
    }
    QRadialGradient g(QPointF(20, 16), 30);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(QPen(QColor(255, 255, 255, pressed(state) ? 90 : 150), 1.5));
    p.setBrush(g);
    p.drawEllipse(QRectF(2 + inset, 2 + inset, 44 - 2 * inset, 44 - 2 * inset));
    if (pressed(state)) {
        // The inner shadow of a button pushed in.
        p.setPen(QPen(QColor(0, 0, 0, 110), 2.5));
        p.setBrush(Qt::NoBrush);
        // The arc spans 30° to 150°, measured counterclockwise from the right, which lies along
        // the top inside of the rim.
        p.drawArc(QRectF(5, 5, 38, 38), 30 * 16, 120 * 16);
    }
    QPolygonF triangle;
    triangle << QPointF(19, 14) << QPointF(35, 24) << QPointF(19, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The triangle is shifted by half the inset, 0.75 units right and down when pressed.
    p.translate(inset / 2, inset / 2);
    p.drawPolygon(triangle);
}

// ---- instrument silhouettes, on a box of 40 x 105 units ------------------------

// A stringed instrument standing upright: head, neck and body.
void stringed(QPainter& p, const QRectF& box, const QString& word)
{
    const qreal cx = box.center().x();
    const qreal w = box.width();
    const qreal h = box.height();
    const qreal top = box.top();
    QPainterPath path;
    // All parts go into one winding-filled path, so overlapping body, neck and head fill as one
    // solid shape.
    path.setFillRule(Qt::WindingFill);
    qreal neckWidth = w * 0.12;
    qreal bodyTop = top + h * 0.45;
    if (word == "guitar") {
        path.addEllipse(QPointF(cx, top + h * 0.62), w * 0.32, h * 0.12);
        path.addEllipse(QPointF(cx, top + h * 0.82), w * 0.42, h * 0.15);
        bodyTop = top + h * 0.52;
    } else if (word == "bass") {
        path.addEllipse(QPointF(cx, top + h * 0.66), w * 0.34, h * 0.11);
        path.addEllipse(QPointF(cx, top + h * 0.84), w * 0.44, h * 0.14);
        bodyTop = top + h * 0.58;
        neckWidth = w * 0.14;
    } else if (word == "ukulele") {
        path.addEllipse(QPointF(cx, top + h * 0.72), w * 0.26, h * 0.09);
        path.addEllipse(QPointF(cx, top + h * 0.86), w * 0.34, h * 0.11);
        bodyTop = top + h * 0.66;
        neckWidth = w * 0.11;
    } else if (word == "banjo") {
        // Both banjo radii are taken from the width, so the body stays a circle.
        path.addEllipse(QPointF(cx, top + h * 0.78), w * 0.46, w * 0.46);
        bodyTop = top + h * 0.6;
    } else if (word == "mandolin") {
        QPainterPath drop;
        const qreal y0 = top + h * 0.5;
        drop.moveTo(cx, y0);
        drop.cubicTo(cx + w * 0.55, y0 + h * 0.12, cx + w * 0.5, top + h * 0.97, cx, top + h * 0.97);
        drop.cubicTo(cx - w * 0.5, top + h * 0.97, cx - w * 0.55, y0 + h * 0.12, cx, y0);
        path.addPath(drop);
        bodyTop = y0 + h * 0.04;
    } else { // balalaika: a triangle with rounded corners
        QPainterPath tri;
        const qreal y0 = top + h * 0.55;
        tri.moveTo(cx, y0);
        tri.lineTo(cx + w * 0.48, top + h * 0.95);
        tri.quadTo(cx, top + h * 1.0, cx - w * 0.48, top + h * 0.95);
        tri.closeSubpath();
        path.addPath(tri);
        bodyTop = y0 + h * 0.03;
    }
    // Neck and head.
    path.addRect(QRectF(cx - neckWidth / 2, top + h * 0.1, neckWidth, bodyTop - top - h * 0.1 + 2));
    path.addRoundedRect(QRectF(cx - neckWidth * 0.9, top + h * 0.01, neckWidth * 1.8, h * 0.11), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 228, 214, 215));
    p.drawPath(path);
    // A sound hole and the strings, cut out lightly.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.setBrush(QColor(0, 0, 0, 150));
    // Guitar, bass, ukulele, mandolin and any unlisted word get the round hole; a balalaika gets a
    // smaller one lower down, and a banjo none.
    if (word != "banjo" && word != "balalaika")
        p.drawEllipse(QPointF(cx, bodyTop + h * 0.14), w * 0.09, w * 0.09);
    else if (word == "balalaika")
        p.drawEllipse(QPointF(cx, bodyTop + h * 0.18), w * 0.05, w * 0.05);
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.5));
    for (int s = -1; s <= 1; ++s)
        p.drawLine(QPointF(cx + s * neckWidth * 0.25, top + h * 0.12),
                   QPointF(cx + s * neckWidth * 0.25, top + h * 0.9));
    // Restoring normal blending matters because callers such as tile go on drawing with this
    // painter.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// An upright piano seen from the front: the case and a few keys.
void piano(QPainter& p, const QRectF& box)
{
    const qreal w = box.width();
    const qreal h = box.height();
    const QRectF body(box.left() + w * 0.05, box.top() + h * 0.2, w * 0.9, h * 0.75);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 228, 214, 215));
    p.drawRoundedRect(body, 2, 2);
    // This strip is 3% of the width wider than the case on each side and forms a ledge over the
    // key bed.
    p.drawRect(QRectF(body.left() - w * 0.03, body.top() + h * 0.3, body.width() + w * 0.06, h * 0.05));
    // The keyboard across the case, white keys with a few black ones.
    const QRectF keys(body.left() + 1, body.top() + h * 0.36, body.width() - 2, h * 0.14);
    // The key bed is cut out first and the keys are then painted back into it, so the 0.4 unit
    // gaps between white keys show the cut-out.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawRect(keys);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setBrush(QColor(250, 250, 245, 235));
    const int whites = 5;
    const qreal kw = keys.width() / whites;
    for (int k = 0; k < whites; ++k)
        p.drawRect(QRectF(keys.left() + k * kw + 0.4, keys.top(), kw - 0.8, keys.height()));
    p.setBrush(QColor(40, 40, 40, 230));
    // Black keys are centred on the boundaries after white keys 1, 2 and 4 of the five.
    for (int k : {1, 2, 4})
        p.drawRect(QRectF(keys.left() + k * kw - kw * 0.3, keys.top(), kw * 0.6, keys.height() * 0.6));
    // Legs.
    p.setBrush(QColor(235, 228, 214, 215));
    p.drawRect(QRectF(body.left() + w * 0.06, body.bottom(), w * 0.08, h * 0.04));
    p.drawRect(QRectF(body.right() - w * 0.14, body.bottom(), w * 0.08, h * 0.04));
}

void instrument(QPainter& p, const QRectF& box, const QString& word)
{
    if (word == "piano")
        piano(p, box);
    else
        stringed(p, box, word);
}

// ---- chooser tiles, 64 x 64 units ------------------------------------------------

void tile(QImage& image, const QString& word, bool hover, bool checked)
{
    Canvas c(image, 64);
    QPainter& p = c.p;
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, hover ? QColor(96, 96, 100) : QColor(72, 72, 76));
    g.setColorAt(1, hover ? QColor(48, 48, 52) : QColor(28, 28, 30));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 9, 9);
    if (checked) {
        p.setPen(QPen(QColor(0x8c, 0xf0, 0x9a), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 3, 58, 58), 7, 7);
    }
    // The instrument's box is 20 by 52 units, centred horizontally in the 64-unit tile.
    instrument(p, QRectF(22, 6, 20, 52), word);
}

void instrumentsButton(QImage& image)
{
    // The registered 256 by 64 picture gives a scale of 2, so the button is 32 units high.
    Canvas c(image, 128);
    QPainter& p = c.p;
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, QColor(80, 80, 84));
    g.setColorAt(1, QColor(30, 30, 32));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 126, 30), 6, 6);
    const char* words[] = {"guitar", "piano", "ukulele", "banjo"};
    for (int i = 0; i < 4; ++i)
        instrument(p, QRectF(12 + i * 28, 3, 12, 26), QString::fromLatin1(words[i]));
}

// ---- hand buttons, 62 x 42 units ---------------------------------------------------

// An open hand, palm towards the viewer, fingers up; the thumb on the side
// of the hand it is.
QPainterPath hand(bool left)
{
    // The hand is built as a right hand around the origin and mirrored for the left. simplified()
    // merges the overlapping shapes, so the stroke in handButton traces only the outer outline.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(-7, 0, 14, 13), 4, 4);
    const qreal fingerX[] = {-6.2, -2.4, 1.4, 5.0};
    const qreal fingerLength[] = {9, 11.5, 11, 8};
    for (int f = 0; f < 4; ++f)
        path.addRoundedRect(QRectF(fingerX[f] - 1.6, 2 - fingerLength[f], 3.2, fingerLength[f] + 3), 1.6, 1.6);
    QTransform thumb;
    thumb.translate(7, 6);
    thumb.rotate(-40);
    QPainterPath t;
    t.addRoundedRect(QRectF(-1.7, -8, 3.4, 10), 1.7, 1.7);
    path.addPath(thumb.map(t));
    if (left)
        path = QTransform::fromScale(-1, 1).map(path);
    return path.simplified();
}

void handButton(QImage& image, bool left, State state)
{
    Canvas c(image, 62);
    QPainter& p = c.p;
    QLinearGradient g(0, 0, 0, 42);
    g.setColorAt(0, hovered(state) ? QColor(100, 100, 104) : QColor(74, 74, 78));
    g.setColorAt(1, hovered(state) ? QColor(46, 46, 50) : QColor(26, 26, 28));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 60, 40), 7, 7);
    if (pressed(state)) {
        p.setPen(QPen(QColor(0x8c, 0xf0, 0x9a), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 3, 56, 36), 6, 6);
    }
    const QColor ink =
        pressed(state) ? QColor(0xd8, 0xff, 0xdc) : (hovered(state) ? Qt::white : QColor(0xd8, 0xd8, 0xd8));
    p.save();
    // Each hand sits on the side of its name, and its letter sits on the opposite side (x 6 for
    // left, 38 for right).
    p.translate(left ? 40 : 22, 22);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hand(left));
    p.restore();
    p.setPen(ink);
    p.setFont(font(15));
    // The letter is drawn in the same ink as the hand's outline, set by the setPen just above.
    p.drawText(QRectF(left ? 6 : 38, 8, 18, 26), Qt::AlignCenter, left ? "L" : "R");
}

// ---- menu icons, 16 x 16 units -------------------------------------------------------

void pageIcon(QPainter& p)
{
    QPainterPath page;
    // The top right corner is cut from (10, 1.5) to (13, 4.5), like a folded page.
    page.moveTo(3, 1.5);
    page.lineTo(10, 1.5);
    page.lineTo(13, 4.5);
    page.lineTo(13, 14.5);
    page.lineTo(3, 14.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.setBrush(QColor(245, 245, 240));
    p.drawPath(page);
}

void newIcon(QImage& image)
{
    Canvas c(image, 16);
    QPainter& p = c.p;
    pageIcon(p);
    p.setPen(QPen(QColor(40, 150, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 6), QPointF(8, 12));
    p.drawLine(QPointF(5, 9), QPointF(11, 9));
}

void saveIcon(QImage& image)
{
    Canvas c(image, 16);
    QPainter& p = c.p;
    p.setPen(QPen(QColor(200, 200, 200), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF tray;
    // An open polyline draws the tray's sides and bottom, with no top.
    tray << QPointF(2, 9) << QPointF(2, 14) << QPointF(14, 14) << QPointF(14, 9);
    p.drawPolyline(tray);
    p.setPen(QPen(QColor(60, 140, 230), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The arrow's shaft and both heads meet at (8, 10), inside the tray.
    p.drawLine(QPointF(8, 1.5), QPointF(8, 10));
    p.drawLine(QPointF(4.5, 6.5), QPointF(8, 10));
    p.drawLine(QPointF(11.5, 6.5), QPointF(8, 10));
}

void deleteIcon(QImage& image)
{
    Canvas c(image, 16);
    QPainter& p = c.p;
    p.setPen(QPen(QColor(220, 40, 40), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

// ---- the share plate's hover form, 190 x 35 units, as its neighbours ------------------

void sharePlateHover(QImage& image)
{
    // The registered 380 by 70 picture gives a scale of 2.
    Canvas c(image, 190);
    QPainter& p = c.p;
    QLinearGradient g(0, 0, 0, 35);
    g.setColorAt(0, QColor(0x4c, 0xa8, 0x66).lighter(115));
    g.setColorAt(1, QColor(0x2e, 0x7d, 0x46).lighter(120));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 188, 33), 8, 8);
    p.setPen(Qt::white);
    p.setFont(font(14));
    p.drawText(QRectF(6, 0, 178, 35), Qt::AlignCenter, "Share LinkedIn");
}

const bool registered = [] {
    const struct
    {
        const char* name;
        State state;
    } plays[] = {{"Play.png", State::Normal},
                 {"Play_hvr.png", State::Hover},
                 {"Play_prs.png", State::Pressed},
                 {"Play_prs_hvr.png", State::PressedHover}};
    for (const auto& play : plays) {
        const State state = play.state;
        // state is captured by value, so each closure keeps the state from its own row.
        registerPicture(group, play.name, 96, 96, [state](QImage& i, qreal) { playButton(i, state); });
    }

    // These pictures are 80 by 210 pixels drawn over 40 units, which makes them 105 units high.
    // The box leaves a 1 unit margin.
    for (const char* word : {"guitar", "bass", "banjo", "mandolin", "ukulele", "balalaika", "piano"}) {
        const QString w = QString::fromLatin1(word);
        registerPicture(group, w + ".png", 80, 210, [w](QImage& i, qreal) {
            Canvas c(i, 40);
            instrument(c.p, QRectF(1, 1, 38, 103), w);
        });
    }

    const struct
    {
        const char* item;
        const char* word;
    } items[] = {{"PianoItem", "piano"},   {"BassItem", "bass"},         {"BalalaikaItem", "balalaika"},
                 {"BanjoItem", "banjo"},   {"GuitarItem", "guitar"},     {"MandolinItem", "mandolin"},
                 {"UkuleleItem", "ukulele"}};
    for (const auto& item : items) {
        const QString name = QString::fromLatin1(item.item);
        const QString w = QString::fromLatin1(item.word);
        // Each item gets three forms (plain, hover and checked); there is no form that is both
        // hovered and checked.
        registerPicture(group, name + ".png", 128, 128, [w](QImage& i, qreal) { tile(i, w, false, false); });
        registerPicture(group, name + "_hover.png", 128, 128, [w](QImage& i, qreal) { tile(i, w, true, false); });
        registerPicture(group, name + "_checked.png", 128, 128, [w](QImage& i, qreal) { tile(i, w, false, true); });
    }
    registerPicture(group, "InstrumentsButton.png", 256, 64, [](QImage& i, qreal) { instrumentsButton(i); });

    // There are two hands with four states each, making eight pictures named by the hand's base
    // plus the state's suffix.
    for (bool left : {true, false}) {
        const QString base = left ? "Button_Left_Hand" : "Button_Right_Hand";
        const struct
        {
            const char* suffix;
            State state;
        } forms[] = {{"", State::Normal}, {"_hvr", State::Hover}, {"_prs", State::Pressed},
                     {"_prs_hvr", State::PressedHover}};
        for (const auto& form : forms) {
            const State state = form.state;
            // left and state are both captured by value, for each of the eight closures.
            registerPicture(group, base + form.suffix + ".png", 124, 84,
                            [left, state](QImage& i, qreal) { handButton(i, left, state); });
        }
    }

    registerPicture(group, "new.png", 32, 32, [](QImage& i, qreal) { newIcon(i); });
    registerPicture(group, "save.png", 32, 32, [](QImage& i, qreal) { saveIcon(i); });
    registerPicture(group, "delete.png", 32, 32, [](QImage& i, qreal) { deleteIcon(i); });
    registerPicture(group, "linkedinshare_hover.png", 380, 70, [](QImage& i, qreal) { sharePlateHover(i); });
    return true;
}();

} // namespace
