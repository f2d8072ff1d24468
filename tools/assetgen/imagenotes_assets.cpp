// Pictures of the screenshot annotation editor: the tool cursors, the
// thickness menu's line samples, the preview's glass sheen and one glyph
// per editor and note-entry button.
#include "Assets.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using namespace AssetGen;

const QColor kTint(0, 0, 255); // the colour the work area replaces by the drawing colour
const QColor kInk(0x3a, 0x42, 0x4c);

// One tool's outline, drawn in a 64 x 64 box. Filled shapes are filled
// with the brush in force; strokes use the pen in force.
void toolGlyph(QPainter& p, const QString& tool)
{
    if (tool == "Pen") {
        QPainterPath body;
        body.moveTo(12, 52);
        body.lineTo(16, 38);
        body.lineTo(44, 10);
        body.lineTo(54, 20);
        body.lineTo(26, 48);
        body.closeSubpath();
        p.drawPath(body);
    } else if (tool == "Eraser") {
        QPainterPath block;
        block.moveTo(10, 40);
        block.lineTo(34, 16);
        block.lineTo(54, 36);
        block.lineTo(30, 60);
        block.closeSubpath();
        p.drawPath(block);
    } else if (tool == "Highlighter") {
        QPainterPath body;
        body.moveTo(14, 50);
        body.lineTo(18, 34);
        body.lineTo(40, 12);
        body.lineTo(52, 24);
        body.lineTo(30, 46);
        body.closeSubpath();
        p.drawPath(body);
        p.drawRect(QRectF(8, 54, 30, 6));
    } else if (tool == "Rectangle" || tool == "FilledRectangle") {
        p.drawRect(QRectF(10, 16, 44, 32));
    } else if (tool == "Oval" || tool == "FilledOval") {
        p.drawEllipse(QRectF(8, 14, 48, 36));
    } else if (tool == "Blur") {
        for (int i = 0; i < 4; ++i) {
            p.drawLine(QPointF(8 + i * 16, 40), QPointF(8 + i * 16, 60));
            p.drawLine(QPointF(8, 44 + i * 5), QPointF(56, 44 + i * 5));
        }
        QPainterPath drop;
        drop.moveTo(32, 4);
        drop.cubicTo(44, 20, 46, 26, 46, 30);
        // The arc starts at the circle's right end, where the first curve stops, and sweeps
        // clockwise through the bottom, giving the drop its round base.
        drop.arcTo(QRectF(18, 16, 28, 28), 0, -180);
        drop.cubicTo(18, 26, 20, 20, 32, 4);
        p.drawPath(drop);
    } else if (tool == "Line") {
        p.drawLine(QPointF(10, 54), QPointF(54, 10));
    } else if (tool == "Arrow") {
        p.drawLine(QPointF(10, 54), QPointF(52, 12));
        p.drawLine(QPointF(52, 12), QPointF(32, 14));
        p.drawLine(QPointF(52, 12), QPointF(50, 32));
    } else if (tool == "Text") {
        QPainterPath t;
        t.addRect(QRectF(12, 10, 40, 10));
        t.addRect(QRectF(27, 10, 10, 44));
        // simplified merges the two overlapping bars into one outline, so the stroke does not
        // trace the seam where they cross.
        p.drawPath(t.simplified());
    }
}

// True for every name except the four stroke-only tools, unknown names included.
bool isFilled(const QString& tool)
{
    return tool != "Line" && tool != "Arrow" && tool != "Rectangle" && tool != "Oval";
}

// A cursor: a cross-hair whose centre is the hot spot, and the tool's glyph
// in the upper right. The tinted parts are pure blue, edged in white and
// black so they show on light and dark pictures alike.
void cursorPicture(QImage& image, qreal scale, const QString& tool, bool tinted)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const QColor fill = tinted ? kTint : QColor(0xd8, 0xd8, 0xd8);
    // Each shape is drawn three times, widest first: white at width + 3, black at width + 1.5,
    // then the fill colour at width. For the cross-hair's 1.2 that gives 4.2, 2.7 and 1.2.
    auto layers = [&](const std::function<void()>& draw, qreal width) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, width + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        draw();
        p.setPen(QPen(Qt::black, width + 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        draw();
        p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        draw();
    };
    layers([&] {
        // The four arms stop 3 units short of (16, 16), leaving the hot spot itself clear.
        p.drawLine(QPointF(16, 9), QPointF(16, 13));
        p.drawLine(QPointF(16, 19), QPointF(16, 23));
        p.drawLine(QPointF(9, 16), QPointF(13, 16));
        p.drawLine(QPointF(19, 16), QPointF(23, 16));
    }, 1.2);
    p.save();
    // Shrinking the 64-unit glyph box to 14 units puts the glyph in x 18..32, y 0..14. The glyph's
    // pen width 14 becomes about 3 units there.
    p.translate(18, 0);
    p.scale(14.0 / 64, 14.0 / 64);
    p.setBrush(Qt::NoBrush);
    // The first pass has no brush and strokes only a thick black edge. The second pass lays the
    // thinner fill stroke, plus the fill brush for filled tools, over it.
    p.setPen(QPen(Qt::black, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    toolGlyph(p, tool);
    p.setPen(QPen(fill, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (isFilled(tool))
        p.setBrush(fill);
    toolGlyph(p, tool);
    p.restore();
}

// A line sample of the thickness menu, or a dashed one.
void lineSample(QImage& image, qreal scale, int width, bool dashed)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QPen pen(QColor(0xc8, 0xc8, 0xc8), width, Qt::SolidLine, Qt::FlatCap);
    if (dashed) {
        pen.setStyle(Qt::CustomDashLine);
        // Qt measures dash patterns in pen widths, so at width 3 this is a 7.5-unit dash and a
        // 4.5-unit gap.
        pen.setDashPattern({2.5, 1.5});
    }
    p.setPen(pen);
    // The line sits on the vertical middle of the 20-unit-high picture.
    p.drawLine(QPointF(6, 10), QPointF(58, 10));
}

// The glass over the drag preview: a soft diagonal highlight in the upper
// left, a thin light rim, and a clear middle.
void glass(QImage& image, qreal scale)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // The gradient fades from 60 to 0 alpha toward the lower right. Only the triangle in the upper
    // left is filled with it.
    QLinearGradient sheen(QPointF(0, 0), QPointF(120, 100));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.55, QColor(255, 255, 255, 24));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    QPainterPath band;
    band.moveTo(0, 0);
    band.lineTo(150, 0);
    band.lineTo(0, 120);
    band.closeSubpath();
    p.fillPath(band, sheen);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1.5));
    p.setBrush(Qt::NoBrush);
    // The 1.5-wide rim is centred one unit in from each edge of the 240 x 200 box, so it stays
    // inside the picture.
    p.drawRoundedRect(QRectF(1, 1, 238, 198), 6, 6);
}

// A button glyph in the editor's ink.
void buttonGlyph(QImage& image, qreal scale, const QString& what)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QPen pen(kInk, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (what == "Thikness") {
        // Three bars 2, 6 and 10 units thick at y 14, 30 and 46.
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(kInk, 2 + i * 4, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(10, 14 + i * 16), QPointF(54, 14 + i * 16));
        }
    } else if (what == "Undo" || what == "Redo") {
        if (what == "Redo") {
            // Mapping x to 64 - x mirrors the Undo drawing, so Redo's arrowhead points right.
            p.translate(64, 0);
            p.scale(-1, 1);
        }
        QPainterPath curve;
        curve.moveTo(16, 26);
        curve.lineTo(40, 26);
        curve.cubicTo(58, 26, 58, 52, 40, 52);
        curve.lineTo(26, 52);
        p.drawPath(curve);
        p.drawLine(QPointF(16, 26), QPointF(26, 16));
        p.drawLine(QPointF(16, 26), QPointF(26, 36));
    } else if (what == "Save") {
        p.drawLine(QPointF(32, 8), QPointF(32, 40));
        p.drawLine(QPointF(32, 40), QPointF(20, 28));
        p.drawLine(QPointF(32, 40), QPointF(44, 28));
        QPainterPath tray;
        tray.moveTo(10, 38);
        tray.lineTo(10, 56);
        tray.lineTo(54, 56);
        tray.lineTo(54, 38);
        p.drawPath(tray);
    } else if (what == "Quit") {
        // Angles are in sixteenths of a degree. Starting at 60 degrees and sweeping 300 clockwise
        // leaves a 60-degree gap at the top, where the vertical bar goes.
        p.drawArc(QRectF(12, 14, 40, 40), 60 * 16, -300 * 16);
        p.drawLine(QPointF(32, 8), QPointF(32, 32));
    } else if (what == "Accept") {
        p.setPen(QPen(QColor(0x2e, 0x9e, 0x44), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(12, 34), QPointF(26, 48), QPointF(52, 16)}));
    } else if (what == "Reject") {
        p.setPen(QPen(QColor(0xc8, 0x32, 0x32), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 16), QPointF(48, 48));
        p.drawLine(QPointF(48, 16), QPointF(16, 48));
    } else if (what == "Inc" || what == "Dec") {
        p.setFont(font(34));
        // The letter fills the left 40 units. The bar to its right is a minus, and Inc adds the
        // upright that makes it a plus.
        p.drawText(QRectF(2, 8, 40, 48), Qt::AlignCenter, QStringLiteral("A"));
        p.drawLine(QPointF(42, 32), QPointF(58, 32));
        if (what == "Inc")
            p.drawLine(QPointF(50, 24), QPointF(50, 40));
    } else {
        // Reached only by the tool names from kTools. Filled tools take the ink brush, except the
        // Highlighter, which is filled yellow.
        p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (isFilled(what))
            p.setBrush(what == "Highlighter" ? QColor(0xe6, 0xc8, 0x1e) : kInk);
        toolGlyph(p, what);
    }
}

// The eleven tools that get an editor button; toolGlyph has a branch for each.
const char* const kTools[] = {"Pen",  "Eraser", "Highlighter", "Rectangle", "FilledRectangle", "Blur",
                              "Oval", "FilledOval", "Line",    "Arrow",     "Text"};

// Runs once during static initialisation, only to make the registerPicture calls; the stored value
// is always true.
const bool registered = [] {
    const QString group = QStringLiteral("imagenotes");
    // The first name is the file stem and the second the tool drawn. For example, "Rect_cur.png"
    // shows the Rectangle glyph.
    const QList<QPair<QString, QString>> cursors = {
        {"Pen", "Pen"},   {"Highlighter", "Highlighter"}, {"Rect", "Rectangle"}, {"FilledRect", "FilledRectangle"},
        {"Oval", "Oval"}, {"Line", "Line"},               {"Arrow", "Arrow"},    {"Text", "Text"},
        {"Eraser", "Eraser"}, {"Blur", "Blur"}};
    for (const auto& c : cursors) {
        const QString tool = c.second;
        // Eraser and Blur apply no drawing colour, so their cursors stay light grey instead of the
        // tint colour that the work area replaces.
        const bool tinted = tool != "Eraser" && tool != "Blur";
        // tool and tinted are captured by value, so each callback keeps its own copy after the
        // loop moves on.
        registerPicture(group, c.first + "_cur.png", 32, 32,
                        [tool, tinted](QImage& image, qreal scale) { cursorPicture(image, scale, tool, tinted); });
    }
    // Gives "1px.png" through "15px.png" for the seven widths.
    for (int width : {1, 2, 3, 4, 5, 10, 15})
        registerPicture(group, QString::number(width) + "px.png", 64, 20,
                        [width](QImage& image, qreal scale) { lineSample(image, scale, width, false); });
    registerPicture(group, "dash.png", 64, 20, [](QImage& image, qreal scale) { lineSample(image, scale, 3, true); });
    registerPicture(group, "steklo.png", 240, 200, glass);
    QStringList buttons;
    for (const char* tool : kTools)
        buttons << QString::fromLatin1(tool);
    // Every button name here has a branch in buttonGlyph; the tool names reach its final branch.
    buttons << "Thikness" << "Undo" << "Redo" << "Save" << "Quit";
    for (const QString& what : buttons)
        registerPicture(group, "ImageNoteEditor" + what + ".png", 64, 64,
                        [what](QImage& image, qreal scale) { buttonGlyph(image, scale, what); });
    // The note-entry buttons share buttonGlyph, but their files take the "NoteEditWidget" prefix.
    for (const QString& what : {QStringLiteral("Accept"), QStringLiteral("Reject"), QStringLiteral("Inc"),
                                QStringLiteral("Dec")})
        registerPicture(group, "NoteEditWidget" + what + ".png", 64, 64,
                        [what](QImage& image, qreal scale) { buttonGlyph(image, scale, what); });
    return true;
}();

} // namespace
