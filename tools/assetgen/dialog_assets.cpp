// Pictures of the common dialogs: the maker's logo of the about box, the
// tutorial offer's stage and the help slides (a drawn mock-up of the main
// window with one numbered call-out and a caption, per language).
#include "Assets.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

using namespace AssetGen;

// "Tobrine" in the about panel's blue on black, with a small beat mark.
void makerLogo(QImage& image, qreal scale)
{
    // Everything below is laid out in 180 x 40 units, and p.scale maps those units onto the image
    // by the factor the caller passes.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    p.fillRect(QRectF(0, 0, 180, 40), Qt::black);
    const QColor blue(0x00, 0xa0, 0xe0);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    // The four bars are 7 units apart, at x 14, 21, 28 and 35, and all end at y 26. The first is
    // 14 units tall with its top at 12, and the rest are 8 tall with tops at 18, so the first
    // stands taller than the others.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(14 + i * 7, 26 - (i == 0 ? 14 : 8), 4, i == 0 ? 14 : 8), 1.5, 1.5);
    p.setPen(blue);
    p.setFont(font(22));
    // The text box starts at x 46, clear of the last bar, which ends at 39. The text is centred
    // vertically in the 40-unit height.
    p.drawText(QRectF(46, 0, 130, 40), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Tobrine"));
}

// A dark stage under a spot light with a large play triangle.
QImage stage()
{
    QImage image(360, 177, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, 177);
    back.setColorAt(0, QColor(0x12, 0x12, 0x1c));
    back.setColorAt(1, QColor(0x05, 0x05, 0x08));
    p.fillRect(image.rect(), back);
    // The glow is centred on the floor line at y 150. The floor rectangle drawn after it covers y
    // 150 to 177, so only the upper half of the ellipse shows, as light rising from the floor;
    // drawing the floor first would leave the whole ellipse visible.
    QRadialGradient spot(QPointF(180, 150), 170);
    spot.setColorAt(0, QColor(0x4a, 0x3a, 0x60, 200));
    spot.setColorAt(1, QColor(0x4a, 0x3a, 0x60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    p.drawEllipse(QPointF(180, 150), 170, 60);
    p.setBrush(QColor(0x2a, 0x1c, 0x14));
    p.drawRect(QRectF(0, 150, 360, 27));
    p.setBrush(QColor(255, 255, 255, 40));
    // A translucent disc at (318,140) with radius 26 backs the play triangle. The triangle spans x
    // 309 to 333 and y 126 to 154, so it is centred on the disc's y of 140.
    p.drawEllipse(QPointF(318, 140), 26, 26);
    QPainterPath play;
    play.moveTo(309, 126);
    play.lineTo(333, 140);
    play.lineTo(309, 154);
    play.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawPath(play);
    return image;
}

// Rows are languages, in the same order as the codes used at registration (en, de, ru), and
// columns are slide indexes 0 to 4. Both are indexed directly, so a new language needs a full row
// of five captions and a code at the same position.
const char* const captions[3][5] = {
    {"Welcome to Tempovisor", "Set the tempo with \u2212 and +", "Choose the beats per bar",
     "Pick a named tempo from the list", "Set the volume in Settings"},
    {"Willkommen bei Tempovisor", "Stellen Sie das Tempo mit \u2212 und + ein", "W\u00e4hlen Sie die Schl\u00e4ge pro Takt",
     "W\u00e4hlen Sie ein benanntes Tempo aus der Liste", "Stellen Sie die Lautst\u00e4rke in den Einstellungen ein"},
    {"\u0414\u043e\u0431\u0440\u043e \u043f\u043e\u0436\u0430\u043b\u043e\u0432\u0430\u0442\u044c \u0432 Tempovisor",
     "\u0417\u0430\u0434\u0430\u0439\u0442\u0435 \u0442\u0435\u043c\u043f \u043a\u043d\u043e\u043f\u043a\u0430\u043c\u0438 \u2212 \u0438 +",
     "\u0412\u044b\u0431\u0435\u0440\u0438\u0442\u0435 \u0447\u0438\u0441\u043b\u043e \u0434\u043e\u043b\u0435\u0439 \u0432 \u0442\u0430\u043a\u0442\u0435",
     "\u0412\u044b\u0431\u0435\u0440\u0438\u0442\u0435 \u0442\u0435\u043c\u043f \u043f\u043e \u043d\u0430\u0437\u0432\u0430\u043d\u0438\u044e \u0438\u0437 \u0441\u043f\u0438\u0441\u043a\u0430",
     "\u041d\u0430\u0441\u0442\u0440\u043e\u0439\u0442\u0435 \u0433\u0440\u043e\u043c\u043a\u043e\u0441\u0442\u044c \u0432 \u043d\u0430\u0441\u0442\u0440\u043e\u0439\u043a\u0430\u0445"},
};

// The parts of the mock-up that the call-outs point at.
const QRectF windowRect(150, 40, 500, 430);
// All three rows lie inside windowRect, which runs from y 40 to 470: the tempo row at 300 to 350,
// the beats at 360 to 400 and the list at 410 to 450. mockWindow paints on these same rectangles,
// so moving one moves both the drawing and its call-out.
const QRectF tempoRow(190, 300, 420, 50);
const QRectF beatsRow(190, 360, 420, 40);
const QRectF tempoList(190, 410, 420, 40);
// The settings button spans x 596 to 636 in the menu bar, to the right of the four menu buttons,
// which end at x 346.
const QRectF settingsButton(596, 58, 40, 28);

// Draws directly in the slide's 800 x 600 pixels with no scaling. The painter's pen, brush and
// font are left as the last step set them.
void mockWindow(QPainter& p)
{
    p.setPen(QPen(QColor(0x50, 0x5a, 0x66), 2));
    p.setBrush(QColor(0x22, 0x28, 0x30));
    p.drawRoundedRect(windowRect, 10, 10);
    // Menu bar with the settings button at the right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x37, 0x42));
    p.drawRoundedRect(QRectF(160, 50, 480, 44), 6, 6);
    p.setBrush(QColor(0x5c, 0x9f, 0x4a));
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(172 + i * 46, 58, 36, 28), 5, 5);
    p.setBrush(QColor(0x8a, 0x94, 0xa0));
    p.drawRoundedRect(settingsButton, 5, 5);
    // The metronome figure.
    p.setBrush(QColor(0xc9, 0x82, 0x3e));
    // The body is a trapezoid 40 units wide at the top (y 110) and 120 wide at the base (y 280).
    // Slide 0's call-out box, spanning 330 to 470 and 100 to 290, is sized to enclose it.
    QPainterPath body;
    body.moveTo(380, 110);
    body.lineTo(420, 110);
    body.lineTo(460, 280);
    body.lineTo(340, 280);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 5, Qt::SolidLine, Qt::RoundCap));
    // The pendulum rod runs from (400,262) near the base up to (432,132). It is drawn after the
    // body so that it lies on top.
    p.drawLine(QPointF(400, 262), QPointF(432, 132));
    // Tempo row: minus, value, plus.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x44, 0x50));
    p.drawRoundedRect(tempoRow, 8, 8);
    p.setPen(Qt::white);
    p.setFont(font(28));
    // The minus and plus signs sit in 60-unit boxes at either end of the tempo row, and the value
    // is centred over the whole row.
    p.drawText(QRectF(200, 300, 60, 50), Qt::AlignCenter, QString::fromUtf8("\u2212"));
    p.drawText(QRectF(540, 300, 60, 50), Qt::AlignCenter, QStringLiteral("+"));
    p.drawText(tempoRow, Qt::AlignCenter, QStringLiteral("120"));
    // Beat lamps.
    p.setPen(Qt::NoPen);
    // Four lamps of radius 12 sit at x 340, 380, 420 and 460 on beatsRow's centre line at y 380,
    // and only the first is lit.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i == 0 ? QColor(0xf2, 0xc1, 0x4e) : QColor(0x6a, 0x74, 0x80));
        p.drawEllipse(QPointF(340 + i * 40, beatsRow.center().y()), 12, 12);
    }
    // Named-tempo list.
    p.setBrush(QColor(0x3a, 0x44, 0x50));
    p.drawRoundedRect(tempoList, 6, 6);
    p.setPen(QColor(0xd0, 0xd6, 0xdc));
    p.setFont(font(18, false));
    p.drawText(tempoList.adjusted(14, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Allegro"));
}

// The frame is drawn 6 units outside the target, and the badge of radius 20 is centred 46 units
// right of the target's right edge. The line joins the frame's edge (right + 6) to the badge's
// edge (badge.x − 20), a span of 20 units. For settingsButton, whose right edge is 636, the badge
// centre is 682 and the disc reaches 702, still inside the 800-pixel slide.
void callOut(QPainter& p, int number, const QRectF& target)
{
    const QColor mark(0xff, 0x8a, 0x1f);
    p.setPen(QPen(mark, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(target.adjusted(-6, -6, 6, 6), 10, 10);
    const QPointF badge(target.right() + 46, target.center().y());
    p.drawLine(QPointF(target.right() + 6, target.center().y()), badge - QPointF(20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawEllipse(badge, 20, 20);
    p.setPen(Qt::white);
    p.setFont(font(22));
    p.drawText(QRectF(badge.x() - 20, badge.y() - 20, 40, 40), Qt::AlignCenter, QString::number(number));
}

QImage slide(int index, int language)
{
    // Each slide is built fresh in order: background, mock-up, one call-out, then the caption
    // band, which goes last so it covers anything below y 500.
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient back(0, 0, 0, 600);
    back.setColorAt(0, QColor(0x0f, 0x2a, 0x38));
    back.setColorAt(1, QColor(0x06, 0x10, 0x16));
    p.fillRect(image.rect(), back);
    mockWindow(p);
    // Indexes 0 to 3 point at the figure, the tempo row, the lamps and the list. The registration
    // passes only 0 to 4, so default serves index 4, the settings button. Slide 2 trims beatsRow
    // by 120 on each side to x 310 to 490, which encloses the lamps spanning 328 to 472.
    switch (index) {
    case 0: callOut(p, 1, QRectF(330, 100, 140, 190)); break;
    case 1: callOut(p, 2, tempoRow); break;
    case 2: callOut(p, 3, beatsRow.adjusted(120, 0, -120, 0)); break;
    case 3: callOut(p, 4, tempoList); break;
    default: callOut(p, 5, settingsButton); break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 170));
    // Black at alpha 170 over the bottom 100 pixels keeps the white caption readable above
    // whatever the mock-up or call-out put there.
    p.drawRect(QRectF(0, 500, 800, 100));
    p.setPen(Qt::white);
    p.setFont(font(30));
    // The text box is inset 20 on each side, and word wrap lets the longer captions break onto
    // more lines within the band.
    p.drawText(QRectF(20, 500, 760, 100), Qt::AlignCenter | Qt::TextWordWrap,
               QString::fromUtf8(captions[language][index]));
    return image;
}

// The initializer runs once during dynamic initialization, and the registrations happen as its
// side effects.
const bool registered = [] {
    registerPicture("widgets", "pix/dodiduvoriv.png", 180, 40, makerLogo);
    Registrar("widgets", "pix/nemo2.jpg", [] { return jpeg(stage()); });
    const char* const codes[] = {"en", "de", "ru"};
    for (int language = 0; language < 3; ++language) {
        for (int index = 0; index < 5; ++index) {
            // For example, index 2 with language 1 gives "VZSlide2_de.jpg".
            const QString name = QString("VZSlide%1_%2.jpg").arg(index).arg(codes[language]);
            // The closure copies index and language, so each one keeps its own pair after the loop
            // moves on.
            Registrar("resources", name, [index, language] { return jpeg(slide(index, language)); });
        }
    }
    return true;
}();

} // namespace
