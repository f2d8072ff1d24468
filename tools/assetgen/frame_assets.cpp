// Pictures of the main-window frame: the bar and its buttons, the share and
// follow plates, the metronome controls named by the style sheet, menu
// icons, the catalogue tiles and the loading spinner.
#include "Assets.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <functional>

using namespace AssetGen;

namespace {

using Glyph = std::function<void(QPainter&, const QColor&)>;

// The greens fill the plates and the video button. glyphGrey is the resting glyph colour in
// barButton and controlPlate, and hover switches it to white.
const QColor kitGreen(0x2e, 0x7d, 0x46);
const QColor kitGreenLight(0x4c, 0xa8, 0x66);
const QColor glyphGrey(0xd8, 0xd8, 0xd8);

// A painter whose coordinates run over a base width of w units.
struct Canvas
{
    // The painter is a member, so it stays active on the image for the Canvas's whole lifetime and
    // ends when the Canvas is destroyed. The backgroundbar picture relies on this: background()'s
    // Canvas is gone before it opens its own.
    QPainter p;
    Canvas(QImage& image, qreal baseWidth)
        : p(&image)
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // A single factor taken from the width scales both axes. A 120-pixel image on a 60-unit
        // base gives 2, so a 32-unit height fills 64 pixels only when the image keeps the same
        // ratio.
        const qreal s = image.width() / baseWidth;
        p.scale(s, s);
    }
};

// Builds ten vertices 36 degrees apart, alternating outer and inner radius and starting at −90
// degrees. With y running down, that puts the first outer point straight above the centre; i = 1
// is the inner point at −54 degrees.
void star(QPainter& p, QPointF centre, qreal outer, qreal inner)
{
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2) ? inner : outer;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        poly << centre + QPointF(r * qCos(a), r * qSin(a));
    }
    p.drawPolygon(poly);
}

// Builds 32 vertices 11.25 degrees apart. In each group of four, two sit at r and two at 0.78 r,
// which gives eight flat-topped teeth. A circle of 0.32 r added to the same path becomes a hole
// under OddEvenFill. For the bar glyph r is 11, so the roots lie near 8.6 and the hole radius is
// about 3.5.
void gear(QPainter& p, QPointF c, qreal r, const QColor& color)
{
    QPainterPath path;
    const int teeth = 8;
    QPolygonF poly;
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal a = i * 2 * M_PI / (teeth * 4);
        const qreal rr = (i % 4 < 2) ? r : r * 0.78;
        poly << c + QPointF(rr * qCos(a), rr * qSin(a));
    }
    path.addPolygon(poly);
    path.closeSubpath();
    path.addEllipse(c, r * 0.32, r * 0.32);
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
}

// ---- bar buttons, 60 x 32 units ---------------------------------------------

void barButton(QImage& image, const Glyph& glyph, bool hover)
{
    // Bar buttons use 60 x 32 units. Hover adds a translucent 52 x 28 backing and turns the glyph
    // from grey to white; these are the only two differences between the states.
    Canvas c(image, 60);
    QPainter& p = c.p;
    if (hover) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRoundedRect(QRectF(4, 2, 52, 28), 6, 6);
    }
    glyph(p, hover ? Qt::white : glyphGrey);
}

// Each bar glyph is centred near (30,16) in the 60 x 32 space; here that means three dots at x 20,
// 30 and 40.
const Glyph moreGlyph = [](QPainter& p, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(20 + i * 10, 16), 3.2, 3.2);
};

const Glyph helpGlyph = [](QPainter& p, const QColor& color) {
    p.setPen(QPen(color, 2));
    p.setBrush(Qt::NoBrush);
    // The text box, 19 to 41 by 5 to 27, is the circle's bounding box, so the question mark is
    // centred in the ring.
    p.drawEllipse(QPointF(30, 16), 11, 11);
    p.setFont(font(15));
    p.drawText(QRectF(19, 5, 22, 22), Qt::AlignCenter, QStringLiteral("?"));
};

const Glyph shareGlyph = [](QPainter& p, const QColor& color) {
    // One node sits on the left at (22,16) and two on the right at (37,8) and (37,24). The lines
    // are drawn first so the dots cover their ends.
    const QPointF a(22, 16), b(37, 8), d(37, 24);
    p.setPen(QPen(color, 2));
    p.drawLine(a, b);
    p.drawLine(a, d);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (const QPointF& pt : {a, b, d})
        p.drawEllipse(pt, 4, 4);
};

const Glyph joinGlyph = [](QPainter& p, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(26, 11), 5, 5);
    // Angles are in sixteenths of a degree, so 0 to 180*16 keeps the upper half of the 18 x 16 box
    // as shoulders under the head at (26,11). The plus to the right is centred on (40,16).
    p.drawChord(QRectF(17, 17, 18, 16), 0, 180 * 16);
    p.setPen(QPen(color, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 11), QPointF(40, 21));
    p.drawLine(QPointF(35, 16), QPointF(45, 16));
};

const Glyph appGlyph = [](QPainter& p, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Three bars, each 3 units tall, sit at y 8.5, 15 and 21.5, filling the band from 8.5 to 24.5.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(20, 8.5 + i * 6.5, 20, 3), 1.5, 1.5);
};

const Glyph squaresGlyph = [](QPainter& p, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // i % 2 picks the column (x 21 or 31) and i / 2 picks the row (y 7 or 17). The 8-unit squares
    // with 2-unit gaps form a block from 21 to 39 and 7 to 25, centred near (30,16).
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(21 + (i % 2) * 10, 7 + (i / 2) * 10, 8, 8), 1.5, 1.5);
};

const Glyph rateGlyph = [](QPainter& p, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    star(p, QPointF(30, 16.5), 11, 4.6);
};

const Glyph gearGlyph = [](QPainter& p, const QColor& color) { gear(p, QPointF(30, 16), 11, color); };

void registerBarButton(const QString& name, const Glyph& glyph)
{
    // Canvas takes its scale from the image width, so 120 pixels on 60 units gives 2. Each lambda
    // holds its own copy of the glyph.
    registerPicture("widgets", name + ".png", 120, 64, [glyph](QImage& i, qreal) { barButton(i, glyph, false); });
    registerPicture("widgets", name + "_hover.png", 120, 64, [glyph](QImage& i, qreal) { barButton(i, glyph, true); });
}

// ---- share and follow plates, 190 x 35 units ---------------------------------

void plate(QImage& image, const QString& text, bool hover)
{
    // Plates are drawn in 190 x 35 units.
    Canvas c(image, 190);
    QPainter& p = c.p;
    QLinearGradient g(0, 0, 0, 35);
    // Hover lightens the top colour by 15 percent and the bottom by 20, and raises the border's
    // alpha from 110 to 200. The text stays white in both states.
    const QColor top = hover ? kitGreenLight.lighter(115) : kitGreenLight;
    const QColor bottom = hover ? kitGreen.lighter(120) : kitGreen;
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(QColor(255, 255, 255, hover ? 200 : 110), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 188, 33), 8, 8);
    p.setPen(Qt::white);
    p.setFont(font(14));
    // The text box is inset 6 units from each side, so labels are centred inside the border.
    p.drawText(QRectF(6, 0, 178, 35), Qt::AlignCenter, text);
}

void registerPlate(const QString& name, const QString& text, bool withHover)
{
    // At 380 x 70 pixels on the 190-unit base the scale is 2. Without withHover only the plain
    // plate is registered, which is the case for linkedinshare.
    registerPicture("widgets", name + ".png", 380, 70, [text](QImage& i, qreal) { plate(i, text, false); });
    if (withHover)
        registerPicture("widgets", name + "_hover.png", 380, 70, [text](QImage& i, qreal) { plate(i, text, true); });
}

// ---- plates and frames of the metronome controls ---------------------------------

// A rounded plate of w x h units with a glyph; lighter on hover, with a lit
// ring when checked.
void controlPlate(QImage& image, qreal w, qreal h, const Glyph& glyph, bool hover, bool checked)
{
    // The scale is the image width divided by w, so the image must be w x h times one factor;
    // registerControl uses 2.
    Canvas c(image, w);
    QPainter& p = c.p;
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, hover ? QColor(0x6a, 0x86, 0x6c) : QColor(0x50, 0x68, 0x52));
    g.setColorAt(1, hover ? QColor(0x34, 0x4a, 0x36) : QColor(0x22, 0x32, 0x24));
    p.setPen(QPen(QColor(0x9a, 0xa8, 0x9a), 1));
    p.setBrush(g);
    // The border lies 1 unit in, and the checked ring 3 units in (from 3 to w − 3), so the ring
    // sits inside the border without covering it.
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 6, 6);
    if (checked) {
        p.setPen(QPen(QColor(0x8c, 0xf0, 0x9a), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 3, w - 6, h - 6), 5, 5);
    }
    glyph(p, hover ? Qt::white : glyphGrey);
}

void registerControl(const QString& name, qreal w, qreal h, const Glyph& glyph, bool hover, bool checked,
                     const QString& hoverSuffix = QStringLiteral("_hvr"))
{
    // The pixel size is twice the unit size, rounded: 65 x 45 becomes 130 x 90, and 55 x 44
    // becomes 110 x 88.
    const int pw = qRound(w * 2), ph = qRound(h * 2);
    registerPicture("widgets", name + ".png", pw, ph,
                    [=](QImage& i, qreal) { controlPlate(i, w, h, glyph, false, false); });
    // File names are built as name, name + suffix, name_chk and name_chk + suffix; I-eye, for
    // example, gives I-eye.png, I-eye_hvr.png, I-eye_chk.png and I-eye_chk_hvr.png. The checked
    // pair, hover variant included, is registered whenever checked is set, whatever hover says.
    if (hover)
        registerPicture("widgets", name + hoverSuffix + ".png", pw, ph,
                        [=](QImage& i, qreal) { controlPlate(i, w, h, glyph, true, false); });
    if (checked) {
        registerPicture("widgets", name + "_chk.png", pw, ph,
                        [=](QImage& i, qreal) { controlPlate(i, w, h, glyph, false, true); });
        registerPicture("widgets", name + "_chk" + hoverSuffix + ".png", pw, ph,
                        [=](QImage& i, qreal) { controlPlate(i, w, h, glyph, true, true); });
    }
}

// Strokes are centred on (24,24), the middle of the 48-unit plate. The horizontal bar from 14 to
// 34 is always drawn and the vertical only for plus, both 5 wide with round caps.
Glyph signGlyph(bool plus)
{
    return [plus](QPainter& p, const QColor& color) {
        p.setPen(QPen(color, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 24), QPointF(34, 24));
        if (plus)
            p.drawLine(QPointF(24, 14), QPointF(24, 34));
    };
}

const Glyph eyeGlyph = [](QPainter& p, const QColor& color) {
    QPainterPath eye;
    eye.moveTo(12, 22);
    // Two quadratic curves between (12,22) and (43,22), with control points 16 units above and
    // below, form an almond. It is centred at (27.5,22), the middle of the 55 x 44 plate.
    eye.quadTo(27.5, 6, 43, 22);
    eye.quadTo(27.5, 38, 12, 22);
    p.setPen(QPen(color, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(eye);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(27.5, 22), 5.5, 5.5);
};

const Glyph earGlyph = [](QPainter& p, const QColor& color) {
    QPainterPath ear;
    ear.moveTo(22, 32);
    ear.cubicTo(18, 22, 20, 10, 29, 10);
    ear.cubicTo(38, 10, 40, 20, 33, 25);
    ear.cubicTo(29, 28, 30, 34, 25, 35);
    p.setPen(QPen(color, 2.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ear);
    // In sixteenths of a degree, the arc starts at 180 (its left side) and sweeps 200 degrees
    // clockwise, since the span is negative, drawing a fold inside the ear outline.
    p.drawArc(QRectF(25, 16, 8, 8), 180 * 16, -200 * 16);
};

const Glyph thumbsUp = [](QPainter& p, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The narrow rectangle on the left and the hand path on the right are both filled with no
    // outline.
    p.drawRoundedRect(QRectF(18, 20, 8, 16), 2, 2);
    QPainterPath hand;
    hand.moveTo(28, 36);
    hand.lineTo(28, 20);
    hand.lineTo(34, 9);
    hand.quadTo(38, 9, 37, 15);
    hand.lineTo(36, 19);
    hand.lineTo(46, 19);
    hand.quadTo(49, 21, 47, 24);
    hand.lineTo(44, 35);
    hand.quadTo(43, 36, 41, 36);
    hand.closeSubpath();
    p.drawPath(hand);
};

const Glyph thumbsDown = [](QPainter& p, const QColor& color) {
    p.save();
    // Translating and then rotating by 180 maps (x,y) to (65 − x, 45 − y), a point reflection
    // through the plate centre at (32.5,22.5), so the same thumb lands upside down inside the 65 x
    // 45 plate. save and restore leave the caller's transform unchanged.
    p.translate(65, 45);
    p.rotate(180);
    thumbsUp(p, color);
    p.restore();
};

const Glyph playGlyph = [](QPainter& p, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The disc at (16,16) with radius 11 takes the given colour, while the triangle is always
    // kitGreen in both states. On the 150-unit video button this places the glyph at the left end.
    p.drawEllipse(QPointF(16, 16), 11, 11);
    p.setBrush(kitGreen);
    p.drawPolygon(QPolygonF({QPointF(13, 10), QPointF(22, 16), QPointF(13, 22)}));
};

// A beat lamp: a round light in a dark socket.
void lamp(QImage& image, bool on)
{
    // Lamps use a 38-unit base, and the 76-pixel images give a scale of 2.
    Canvas c(image, 38);
    QPainter& p = c.p;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x24, 0x20));
    p.drawEllipse(QPointF(19, 19), 17, 17);
    // The gradient centre at (15,15) is 4 units up and left of the lamp centre at (19,19), so the
    // brightest spot sits off centre. Its radius of 16 covers the whole light disc of radius 14.
    QRadialGradient g(QPointF(15, 15), 16);
    g.setColorAt(0, on ? QColor(0xff, 0xf4, 0xb0) : QColor(0x70, 0x78, 0x70));
    g.setColorAt(1, on ? QColor(0xf0, 0xa8, 0x20) : QColor(0x38, 0x40, 0x38));
    p.setBrush(g);
    p.drawEllipse(QPointF(19, 19), 14, 14);
}

// A plain frame of w x h units (dark inside, light ridge).
void frame(QImage& image, qreal w, qreal h, qreal radius)
{
    Canvas c(image, w);
    QPainter& p = c.p;
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0x30, 0x3c, 0x30));
    g.setColorAt(1, QColor(0x18, 0x20, 0x18));
    // The pen width grows with frame size: max(1, w/200) gives 1 for the 97- and 140-unit frames
    // and 1.28 for the 256-unit one.
    p.setPen(QPen(QColor(0x8a, 0x96, 0x8a), qMax<qreal>(1, w / 200)));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), radius, radius);
}

void arrow(QImage& image, bool right)
{
    Canvas c(image, 40);
    QPainter& p = c.p;
    p.setPen(Qt::NoPen);
    p.setBrush(glyphGrey);
    // The right arrow's tip is at x 28 and the left one's at x 12, mirror images about x 20, the
    // middle of the 40-unit base.
    if (right)
        p.drawPolygon(QPolygonF({QPointF(14, 10), QPointF(28, 20), QPointF(14, 30)}));
    else
        p.drawPolygon(QPolygonF({QPointF(26, 10), QPointF(12, 20), QPointF(26, 30)}));
}

// ---- backgrounds, 256 units --------------------------------------------------------

void background(QImage& image, const QColor& top, const QColor& bottom, bool grain)
{
    Canvas c(image, 256);
    QPainter& p = c.p;
    QLinearGradient g(0, 0, 0, 256);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, 256, 256), g);
    if (grain) {
        p.setPen(QPen(QColor(255, 255, 255, 10), 1));
        // The grain is one faint line (alpha 10) every 8 units from y 4 to 252, which makes 32
        // lines.
        for (int y = 4; y < 256; y += 8)
            p.drawLine(QPointF(0, y), QPointF(256, y));
    }
}

// ---- small icons, 32 units ------------------------------------------------------

void icon(QImage& image, const std::function<void(QPainter&)>& draw)
{
    // Icons use a 32-unit base, so the 64-pixel icons are drawn at a scale of 2.
    Canvas c(image, 32);
    draw(c.p);
}

// ---- catalogue tiles ---------------------------------------------------------------

void tile(QImage& image, const QString& initials, int hue)
{
    Canvas c(image, 32);
    QPainter& p = c.p;
    QLinearGradient g(0, 0, 0, 32);
    // The hue stays the same from top to bottom, while saturation rises and value falls, so each
    // tile darkens downward.
    g.setColorAt(0, QColor::fromHsv(hue, 140, 200));
    g.setColorAt(1, QColor::fromHsv(hue, 170, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
    p.setPen(Qt::white);
    // Two initials use size 13 and a single one uses 16, so both fit the 32-unit tile.
    p.setFont(font(initials.size() > 1 ? 13 : 16));
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, initials);
}

// Collects the uppercase letters and keeps the first two: GuitarTuner gives GT, SlideShowMaker
// gives SSM and then SS, and Tempovisor gives T. With no uppercase letter it falls back to the
// first character in upper case, and an empty key gives an empty string.
QString initialsOf(const QString& key)
{
    QString letters;
    for (const QChar ch : key)
        if (ch.isUpper())
            letters += ch;
    return letters.isEmpty() ? key.left(1).toUpper() : letters.left(2);
}

// The initializer runs once during dynamic initialization, and every picture here is registered as
// one of its side effects, in the order of these calls.
const bool registered = [] {
    registerBarButton("More", moreGlyph);
    registerBarButton("Help", helpGlyph);
    registerBarButton("share", shareGlyph);
    registerBarButton("join", joinGlyph);
    registerBarButton("AppButton", appGlyph);
    registerBarButton("MoreAppsButton", squaresGlyph);
    registerBarButton("RateButton", rateGlyph);
    registerBarButton("settings", gearGlyph);

    registerPlate("facebookshare", "Share Facebook", true);
    registerPlate("twittershare", "Share Twitter", true);
    registerPlate("vkontakteshare", "Share VKontakte", true);
    registerPlate("linkedinshare", "Share LinkedIn", false);
    registerPlate("emailshare", "Share e-mail", true);
    registerPlate("facebookjoin", "Follow Facebook", true);
    registerPlate("twitterjoin", "Follow Twitter", true);
    registerPlate("vkontaktejoin", "Follow VKontakte", true);
    registerPlate("youtubejoin", "Follow YouTube", true);
    registerPlate("emailjoin", "Follow e-mail", true);

    // Like and Dislike pass "_hover" instead of the default "_hvr" and have no checked state, so
    // each yields two images.
    registerControl("LikeButton", 65, 45, thumbsUp, true, false, "_hover");
    registerControl("DislikeButton", 65, 45, thumbsDown, true, false, "_hover");
    // I-header-1 gets the minus and I-header-3 the plus; both are 48 x 48 units, or 96 pixels.
    registerControl("I-header-1", 48, 48, signGlyph(false), true, false);
    registerControl("I-header-3", 48, 48, signGlyph(true), true, false);
    registerControl("I-eye", 55, 44, eyeGlyph, true, true);
    registerControl("I-hear", 55, 44, earGlyph, true, true);
    // The video button is drawn on a 150-unit base at 300 pixels wide. The hover version differs
    // only in its lighter fill and white glyph.
    registerPicture("widgets", "videobutton.png", 300, 64, [](QImage& i, qreal) {
        Canvas c(i, 150);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(kitGreen);
        c.p.drawRoundedRect(QRectF(1, 1, 148, 30), 8, 8);
        playGlyph(c.p, glyphGrey);
    });
    registerPicture("widgets", "videobutton_hover.png", 300, 64, [](QImage& i, qreal) {
        Canvas c(i, 150);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(kitGreenLight);
        c.p.drawRoundedRect(QRectF(1, 1, 148, 30), 8, 8);
        playGlyph(c.p, Qt::white);
    });
    // Biene is the unlit lamp and Biene_1 the lit one.
    registerPicture("widgets", "Biene.png", 76, 76, [](QImage& i, qreal) { lamp(i, false); });
    registerPicture("widgets", "Biene_1.png", 76, 76, [](QImage& i, qreal) { lamp(i, true); });
    // 35 x 49 units (70 x 98 pixels): a dark rounded body with a grey disc at its centre.
    registerPicture("widgets", "I-biene.png", 70, 98, [](QImage& i, qreal) {
        Canvas c(i, 35);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(0x38, 0x48, 0x38));
        c.p.drawRoundedRect(QRectF(1, 1, 33, 47), 6, 6);
        c.p.setBrush(QColor(0x70, 0x78, 0x70));
        c.p.drawEllipse(QPointF(17.5, 24.5), 10, 10);
    });
    // The frame units are half the pixel sizes: 97 x 49, 140 x 48 and 256 x 256.
    registerPicture("widgets", "I-biene_2.png", 194, 98, [](QImage& i, qreal) { frame(i, 97, 49, 8); });
    registerPicture("widgets", "I-header-2.png", 280, 96, [](QImage& i, qreal) { frame(i, 140, 48, 6); });
    registerPicture("widgets", "I-kvadrat.png", 512, 512, [](QImage& i, qreal) { frame(i, 256, 256, 14); });
    registerPicture("widgets", "close.png", 48, 48, [](QImage& i, qreal) {
        // Uses a 24-unit base at 48 pixels; the cross arms run from 8 to 16, inside the disc of
        // radius 11.
        Canvas c(i, 24);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(0, 0, 0, 90));
        c.p.drawEllipse(QPointF(12, 12), 11, 11);
        c.p.setPen(QPen(glyphGrey, 2.2, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(QPointF(8, 8), QPointF(16, 16));
        c.p.drawLine(QPointF(16, 8), QPointF(8, 16));
    });
    registerPicture("widgets", "arrowright.png", 80, 80, [](QImage& i, qreal) { arrow(i, true); });
    registerPicture("widgets", "arrowleft.png", 80, 80, [](QImage& i, qreal) { arrow(i, false); });
    registerPicture("widgets", "spinbox_button2.png", 16, 16, [](QImage& i, qreal) {
        Canvas c(i, 8);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(glyphGrey);
        // A downward triangle on an 8-unit base, drawn at 16 pixels.
        c.p.drawPolygon(QPolygonF({QPointF(1, 2), QPointF(7, 2), QPointF(4, 6)}));
    });
    // background() finishes and its painter ends before the second Canvas opens on the same image.
    // The second Canvas then adds a 4-unit accent strip at y 252 to 256.
    registerPicture("widgets", "backgroundbar.png", 512, 512, [](QImage& i, qreal) {
        background(i, QColor(0x3c, 0x44, 0x3c), QColor(0x1a, 0x1e, 0x1a), false);
        Canvas c(i, 256);
        c.p.fillRect(QRectF(0, 252, 256, 4), QColor(0x4c, 0xa8, 0x66));
    });
    registerPicture("widgets", "background.png", 512, 512,
                    [](QImage& i, qreal) { background(i, QColor(0x2c, 0x46, 0x2c), QColor(0x0c, 0x1e, 0x0c), true); });
    registerPicture("widgets", "panelbackground.png", 512, 512,
                    [](QImage& i, qreal) { background(i, QColor(0x46, 0x4c, 0x46), QColor(0x26, 0x2a, 0x26), true); });

    // The star is centred at y 17 instead of 16 because its points reach up to 3 but only down to
    // about 28.3, so the extra unit centres the shape vertically.
    registerPicture("widgets", "star.png", 64, 64, [](QImage& i, qreal) {
        icon(i, [](QPainter& p) {
            p.setPen(QPen(QColor(0xb0, 0x80, 0x10), 1));
            p.setBrush(QColor(0xf2, 0xc1, 0x4e));
            star(p, QPointF(16, 17), 14, 6);
        });
    });
    registerPicture("widgets", "moreappsicon.png", 64, 64, [](QImage& i, qreal) {
        icon(i, [](QPainter& p) {
            p.setPen(Qt::NoPen);
            const QColor colors[] = {kitGreenLight, QColor(0x3d, 0x8b, 0xc9), QColor(0xe0, 0x8a, 0x2c),
                                     QColor(0xb0, 0x5c, 0xc8)};
            for (int k = 0; k < 4; ++k) {
                p.setBrush(colors[k]);
                // A 2 x 2 grid of 12-unit squares at 3 and 17 with 2-unit gaps, filled in the
                // order of the colours.
                p.drawRoundedRect(QRectF(3 + (k % 2) * 14, 3 + (k / 2) * 14, 12, 12), 3, 3);
            }
        });
    });
    registerPicture("widgets", "feedback.png", 64, 64, [](QImage& i, qreal) {
        icon(i, [](QPainter& p) {
            p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
            p.setBrush(QColor(0xf4, 0xf4, 0xf0));
            p.drawRoundedRect(QRectF(3, 7, 26, 18), 2, 2);
            // The polyline from the top corners down to (16,18) draws the envelope flap over the
            // box.
            p.drawPolyline(QPolygonF({QPointF(3.5, 8), QPointF(16, 18), QPointF(28.5, 8)}));
        });
    });
    registerPicture("widgets", "webpage.png", 64, 64, [](QImage& i, qreal) {
        icon(i, [](QPainter& p) {
            p.setPen(QPen(QColor(0x1f, 0x5f, 0x9a), 1.6));
            p.setBrush(QColor(0xd8, 0xec, 0xfa));
            p.drawEllipse(QPointF(16, 16), 13, 13);
            p.setBrush(Qt::NoBrush);
            // The narrow full-height ellipse is the meridian, the lines through 16 form the cross,
            // and the lines at y 10 and 22 are two parallels.
            p.drawEllipse(QRectF(10, 3, 12, 26));
            p.drawLine(QPointF(16, 3), QPointF(16, 29));
            p.drawLine(QPointF(3, 16), QPointF(29, 16));
            p.drawLine(QPointF(5, 10), QPointF(27, 10));
            p.drawLine(QPointF(5, 22), QPointF(27, 22));
        });
    });

    // One tile per catalogue icon name.
    const char* const keys[] = {"Tempovisor",     "TobrineTuner",  "GuitarTuner",    "GuitarChords",  "GuitarNotes",
                                "BassTuner",      "BassNotes",     "UkuleleTuner",   "UkuleleChords", "MandolinTuner",
                                "MandolinChords", "BanjoTuner",    "BanjoChords",    "BalalaikaTuner",
                                "BalalaikaChords", "PianoChords",  "PianoNotes",     "FiddleTuner",   "ViolinNotes",
                                "ChordMaps",      "PixelPainter",  "VectorSketch",   "IconForge",     "ColorMixer",
                                "PhotoFramer",    "PhotoLab",      "SlideShowMaker", "CodePad",       "RegexBench",
                                "JsonLens",       "AudioRecorder", "SoundCutter",    "AudioConverter", "TagSmith"};
    // The hue steps 47 degrees modulo 360: 0, 47, 94 and so on, and the ninth key gets 376 mod
    // 360, which is 16. Because 47 and 360 share no factor, all 34 keys get distinct hues.
    int hue = 0;
    for (const char* key : keys) {
        const QString name = QString::fromLatin1(key);
        const QString initials = initialsOf(name);
        const int h = hue;
        // The file name is the key plus "64x64.png", as in GuitarTuner64x64.png. The closure
        // copies the initials and this key's hue.
        registerPicture("widgets", name + "64x64.png", 64, 64, [initials, h](QImage& i, qreal) { tile(i, initials, h); });
        hue = (hue + 47) % 360;
    }
    return true;
}();

} // namespace

namespace {

// The busy spinner: twelve spokes, the lit one moving a step per frame with
// a fading tail behind it.
const bool spinnerRegistered = [] {
    // Adds an entry directly to the registry whose producer builds all twelve frames when it is
    // called.
    AssetGen::registry().push_back({"widgets", "pix/loading.gif", [] {
                                        std::vector<QImage> frames;
                                        for (int f = 0; f < 12; ++f) {
                                            // Translating to (32,32) centres the drawing on the 64
                                            // x 64 image, and each spoke runs from radius 14 to
                                            // 26.
                                            QImage image = AssetGen::canvas(64, 64);
                                            QPainter p(&image);
                                            p.setRenderHint(QPainter::Antialiasing);
                                            p.translate(32, 32);
                                            for (int s = 0; s < 12; ++s) {
                                                // age is how many steps spoke s trails the lit
                                                // spoke. Adding 12 keeps the left operand
                                                // non-negative, since f − s can be as low as −11 and
                                                // % would then give a negative result. For example,
                                                // f = 0 and s = 11 gives age 1.
                                                const int age = (f - s + 12) % 12;
                                                // Age 0 gives 255, age 1 gives 233 and age 7 gives
                                                // 101. Age 8 would give 79, which is clamped to 80
                                                // (0x50), so ages 8 to 11 share the dim floor.
                                                const int level = qMax(0x50, 0xff - age * 22);
                                                // save and restore stop the rotations from adding
                                                // up. rotate(s*30) spaces the twelve spokes 30
                                                // degrees apart, clockwise with y running down, so
                                                // the lit spoke moves clockwise from frame to frame.
                                                p.save();
                                                p.rotate(s * 30);
                                                p.setPen(QPen(QColor(level, level, level), 5, Qt::SolidLine,
                                                              Qt::RoundCap));
                                                p.drawLine(QPointF(0, -14), QPointF(0, -26));
                                                p.restore();
                                            }
                                            frames.push_back(image);
                                        }
                                        return AssetGen::gif(frames, 8);
                                    }});
    return true;
}();

} // namespace
