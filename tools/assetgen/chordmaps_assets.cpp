// Pictures of the chord map pages: the pearl inlays of the fret strip (one
// dot, and the double dot of the twelfth fret), the small speaker of the
// settings dialog's tuning sound button, and the piano compass: the
// keyboard with one overlay per key, the treble and bass staff cards, the
// note heads they share and the lacquer skin behind them.
#include "Assets.h"

#include "music/chords/maps/geometry/CompassGeometry.h"

#include <QLinearGradient>

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using namespace AssetGen;

namespace {

// Both registration blocks at the end of the file file their pictures under this group.
const QString group = QStringLiteral("chordmaps");

// A mother-of-pearl inlay centred at c with radius r, in image pixels.
void pearl(QPainter& p, const QPointF& c, qreal r)
{
    // The main gradient is centred up and to the left of c, giving a lit top-left side. Its colour
    // stops run from near white to a grey-violet edge.
    QRadialGradient body(c - QPointF(r * 0.35, r * 0.4), r * 1.3);
    body.setColorAt(0.0, QColor(255, 255, 250));
    body.setColorAt(0.45, QColor(232, 236, 240));
    body.setColorAt(0.8, QColor(205, 214, 226));
    body.setColorAt(1.0, QColor(176, 170, 190));
    // The outline width scales with r, so small and large pearls keep the same look.
    p.setPen(QPen(QColor(90, 70, 50, 160), r * 0.08));
    p.setBrush(body);
    p.drawEllipse(c, r, r);
    // A faint rainbow sheen across the shell.
    QRadialGradient sheen(c + QPointF(r * 0.3, r * 0.25), r * 0.8);
    sheen.setColorAt(0.0, QColor(190, 230, 255, 90));
    sheen.setColorAt(0.6, QColor(255, 210, 235, 50));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(c, r * 0.92, r * 0.92);
}

// The pearl sizes follow the image width. On 64 by 64, a single dot has radius ≈ 14.1 at the
// centre, while the twin has two of radius ≈ 10.9 at y ≈ 17.3 and ≈ 46.7.
void fretDot(QImage& image, bool twin)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = image.width();
    const qreal h = image.height();
    if (twin) {
        pearl(p, QPointF(w / 2, h * 0.27), w * 0.17);
        pearl(p, QPointF(w / 2, h * 0.73), w * 0.17);
    } else {
        pearl(p, QPointF(w / 2, h / 2), w * 0.22);
    }
}

void tuningSound(QImage& image, bool hover)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing is designed on a 48-unit square and scaled to the image width; for the
    // registered 48 pixel pictures the scale is 1.
    const qreal s = image.width() / 48.0;
    p.scale(s, s);
    const QColor ink = hover ? QColor(0x6c, 0xc0, 0xff) : QColor(0xd2, 0xd6, 0xdc);
    QPainterPath speaker;
    speaker.moveTo(8, 19);
    speaker.lineTo(15, 19);
    speaker.lineTo(24, 11);
    speaker.lineTo(24, 37);
    speaker.lineTo(15, 29);
    speaker.lineTo(8, 29);
    speaker.closeSubpath();
    // darker(160) gives the speaker an outline a shade darker than its fill.
    p.setPen(QPen(ink.darker(160), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree. Starting at -50° and spanning 100° centres each
    // arc on the right, facing away from the speaker.
    p.drawArc(QRectF(20, 16, 12, 16), -50 * 16, 100 * 16);
    p.drawArc(QRectF(18, 10, 22, 28), -55 * 16, 110 * 16);
    if (hover)
        p.drawArc(QRectF(16, 4, 32, 40), -55 * 16, 110 * 16);
}

namespace Compass = QMMusic::CompassGeometry;

// The keyboard seen from above: ivory keys with a felt strip at the back
// and black keys with a bevelled front.
QImage keyboard()
{
    // White keys are drawn in a first pass and black keys in a second, so the black keys lie on
    // top. The felt is drawn last, over the top 8 pixels of both.
    QImage image(Compass::KeyboardWidth, Compass::KeyboardHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(30, 24, 22));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QStringList notes = Compass::keyboardNotes();
    for (const QString& note : notes) {
        if (Compass::isBlackKey(note))
            continue;
        // Shrinking each white key by one pixel on each side leaves a dark gap between neighbours.
        const QRectF key = Compass::keyRect(note).adjusted(1, 0, -1, -1);
        QLinearGradient ivory(key.topLeft(), key.bottomLeft());
        ivory.setColorAt(0.0, QColor(226, 222, 212));
        ivory.setColorAt(0.12, QColor(250, 248, 242));
        ivory.setColorAt(1.0, QColor(240, 237, 228));
        p.setPen(QPen(QColor(120, 112, 100), 1.5));
        p.setBrush(ivory);
        p.drawRoundedRect(key, 4, 4);
    }
    for (const QString& note : notes) {
        if (!Compass::isBlackKey(note))
            continue;
        const QRectF key = Compass::keyRect(note);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        // A translucent copy offset by (3, 4) is drawn first as the black key's shadow.
        p.drawRoundedRect(key.translated(3, 4), 4, 4);
        QLinearGradient ebony(key.topLeft(), key.topRight());
        ebony.setColorAt(0.0, QColor(20, 20, 22));
        ebony.setColorAt(0.5, QColor(48, 46, 50));
        ebony.setColorAt(1.0, QColor(16, 16, 18));
        p.setBrush(ebony);
        p.drawRoundedRect(key, 4, 4);
        p.setBrush(QColor(70, 68, 72));
        // A lighter strip 12 high, 4 above the key's front edge, forms the bevel.
        p.drawRoundedRect(QRectF(key.left() + 4, key.bottom() - 16, key.width() - 8, 12), 3, 3);
    }
    // The red felt along the back of the keys.
    QLinearGradient felt(0, 0, 0, 10);
    felt.setColorAt(0.0, QColor(120, 16, 22));
    felt.setColorAt(1.0, QColor(160, 30, 36));
    p.fillRect(QRectF(0, 0, Compass::KeyboardWidth, 8), felt);
    return image;
}

// A round mark near the front end of one key, nothing else.
QImage keyMark(const QString& note)
{
    // The overlay has the keyboard picture's size, and markPoint places the mark in those same
    // coordinates.
    QImage image = canvas(Compass::KeyboardWidth, Compass::KeyboardHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = Compass::markPoint(note);
    const qreal r = Compass::MarkRadius;
    // The glow's radius is 1.4 r, and its stop at 0.7 falls at ≈ 0.98 r, so the glow starts at the
    // mark's edge and fades out beyond it.
    QRadialGradient glow(c, r * 1.4);
    glow.setColorAt(0.7, QColor(255, 150, 40, 120));
    glow.setColorAt(1.0, QColor(255, 150, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 1.4, r * 1.4);
    p.setPen(QPen(QColor(150, 60, 0), 2));
    p.setBrush(QColor(240, 110, 20));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 170, 150));
    // A small pale ellipse up and to the left of the centre serves as a highlight.
    p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.35), r * 0.3, r * 0.22);
    return image;
}

// A G clef around the line of G4 (number 7).
void trebleClef(QPainter& p)
{
    const qreal s = Compass::StaffSpace;
    const qreal x = Compass::StaffLeft + 30;
    // Every point of the clef is an offset from this line in staff spaces, so the clef follows
    // StaffSpace and staffY.
    const qreal g = Compass::staffY(7);
    QPainterPath clef;
    clef.moveTo(x + 0.2 * s, g + 2.6 * s);
    clef.cubicTo(x - 0.6 * s, g + 2.8 * s, x - 0.4 * s, g + 1.9 * s, x + 0.15 * s, g + 2.0 * s);
    clef.moveTo(x + 0.3 * s, g + 2.6 * s);
    clef.cubicTo(x + 0.6 * s, g + 2.2 * s, x + 0.3 * s, g - 1.0 * s, x + 0.2 * s, g - 3.0 * s);
    clef.cubicTo(x + 0.15 * s, g - 4.2 * s, x + 1.1 * s, g - 4.6 * s, x + 0.9 * s, g - 3.4 * s);
    clef.cubicTo(x + 0.6 * s, g - 2.2 * s, x - 1.2 * s, g - 1.2 * s, x - 1.0 * s, g + 0.2 * s);
    clef.cubicTo(x - 0.8 * s, g + 1.4 * s, x + 1.3 * s, g + 1.3 * s, x + 1.1 * s, g + 0.1 * s);
    clef.cubicTo(x + 0.9 * s, g - 0.8 * s, x - 0.3 * s, g - 0.7 * s, x - 0.1 * s, g + 0.3 * s);
    p.setPen(QPen(Qt::black, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clef);
}

// An F clef whose dots frame the line of F3 (number -3).
void bassClef(QPainter& p)
{
    const qreal s = Compass::StaffSpace;
    const qreal x = Compass::StaffLeft + 14;
    // The clef starts with a filled dot on the F line. The two small dots sit half a space above
    // and below that line, three spaces to the right.
    const qreal f = Compass::staffY(-3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(x + 0.35 * s, f), 0.32 * s, 0.32 * s);
    QPainterPath clef;
    clef.moveTo(x + 0.35 * s, f);
    clef.cubicTo(x + 0.2 * s, f - 1.3 * s, x + 2.4 * s, f - 1.5 * s, x + 2.3 * s, f + 0.2 * s);
    clef.cubicTo(x + 2.2 * s, f + 1.6 * s, x + 1.2 * s, f + 2.6 * s, x, f + 3.0 * s);
    p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clef);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(x + 3.0 * s, f - 0.5 * s), 0.17 * s, 0.17 * s);
    p.drawEllipse(QPointF(x + 3.0 * s, f + 0.5 * s), 0.17 * s, 0.17 * s);
}

// A white card with its staff, its clef and faint ledger guides at every
// odd number outside the staff, so that both cards serve one set of notes.
QImage staffCard(bool treble)
{
    QImage image(Compass::CardSize, Compass::CardSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The first and last entries are used as the staff's lowest and highest line numbers, so the
    // list is read as ordered.
    const QList<int> lines = Compass::staffLines(treble);
    p.setPen(QPen(QColor(0, 0, 0, 36), 2));
    // Guides are drawn at odd numbers from 1 up to HighestNumber, skipping any inside the staff's
    // own range.
    for (int n = 1; n <= Compass::HighestNumber; n += 2) {
        if (n >= lines.first() && n <= lines.last())
            continue;
        const qreal y = Compass::staffY(n);
        // Each guide runs from a head width left of the first head column to a head width right of
        // the second.
        p.drawLine(QPointF(Compass::HeadX - Compass::HeadWidth, y), QPointF(Compass::SecondHeadX + Compass::HeadWidth, y));
    }
    p.setPen(QPen(Qt::black, 2));
    for (int n : lines)
        p.drawLine(QPointF(Compass::StaffLeft, Compass::staffY(n)), QPointF(Compass::StaffRight, Compass::staffY(n)));
    // Vertical lines at both ends close the staff between its outer lines.
    p.drawLine(QPointF(Compass::StaffLeft, Compass::staffY(lines.first())),
               QPointF(Compass::StaffLeft, Compass::staffY(lines.last())));
    p.drawLine(QPointF(Compass::StaffRight, Compass::staffY(lines.first())),
               QPointF(Compass::StaffRight, Compass::staffY(lines.last())));
    if (treble)
        trebleClef(p);
    else
        bassClef(p);
    // The thin grey border is inset by one pixel, so the 2 pixel pen stays inside the card.
    p.setPen(QPen(QColor(180, 180, 180), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, Compass::CardSize - 2, Compass::CardSize - 2));
    return image;
}

// A black head at number n, in the ordinary or the second column, with a
// sharp sign to its left.
QImage noteHead(int number, bool second, bool sharp)
{
    QImage image = canvas(Compass::CardSize, Compass::CardSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The head's centre comes from the shared geometry, so it lines up with the staff cards' lines
    // and guides.
    const QPointF c = Compass::headCentre(number, second);
    p.translate(c);
    // The ellipse is drawn in a frame rotated by -20° around the centre. resetTransform then
    // returns to image coordinates, so the sharp stays upright.
    p.rotate(-20);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(0, 0), Compass::HeadWidth * 0.46, Compass::HeadHeight * 0.4);
    p.resetTransform();
    if (sharp) {
        const qreal s = Compass::StaffSpace;
        // The sharp's centre is half a head width plus 0.75 space left of the head's centre.
        const qreal x = c.x() - Compass::HeadWidth / 2 - 0.75 * s;
        p.setPen(QPen(Qt::black, 2.2));
        p.drawLine(QPointF(x - 0.22 * s, c.y() - 1.2 * s), QPointF(x - 0.22 * s, c.y() + 1.3 * s));
        p.drawLine(QPointF(x + 0.22 * s, c.y() - 1.3 * s), QPointF(x + 0.22 * s, c.y() + 1.2 * s));
        p.setPen(QPen(Qt::black, 5));
        // The cross bars are thick and rise to the right, each dropping a quarter space from left
        // end to right end.
        p.drawLine(QPointF(x - 0.55 * s, c.y() - 0.25 * s), QPointF(x + 0.55 * s, c.y() - 0.5 * s));
        p.drawLine(QPointF(x - 0.55 * s, c.y() + 0.5 * s), QPointF(x + 0.55 * s, c.y() + 0.25 * s));
    }
    return image;
}

// Dark lacquer with a faint sheen.
QImage pianoSkin()
{
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient lacquer(0, 0, 0, 600);
    lacquer.setColorAt(0.0, QColor(34, 30, 32));
    lacquer.setColorAt(0.55, QColor(14, 12, 14));
    lacquer.setColorAt(1.0, QColor(4, 4, 6));
    p.fillRect(image.rect(), lacquer);
    // A faint white radial gradient, centred up and to the left, lies over the dark vertical
    // lacquer gradient.
    QRadialGradient sheen(QPointF(260, 120), 420);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 34));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), sheen);
    return image;
}

// This block runs once, at static initialisation, to set the bool.
const bool compassRegistered = [] {
    Registrar(group, "Piano_0@2x.png", [] { return png(keyboard()); });
    for (const QString& note : Compass::keyboardNotes())
        Registrar(group, Compass::overlayName(note), [note] { return png(keyMark(note)); });
    Registrar(group, "ViolinPage.png", [] { return png(staffCard(true)); });
    Registrar(group, "BassPage.png", [] { return png(staffCard(false)); });
    // Each number from LowestNumber to HighestNumber gets a plain head in both columns. All but
    // HighestNumber also get a sharp version suffixed "d", for 4 * (HighestNumber - LowestNumber +
    // 1) - 2 names in all.
    for (int n = Compass::LowestNumber; n <= Compass::HighestNumber; ++n) {
        for (bool second : {false, true}) {
            const QString set = second ? "note_s_" : "note_f_";
            // n and second are captured by value, so each closure keeps its own pair after the
            // loop moves on.
            Registrar(group, set + QString::number(n), [n, second] { return png(noteHead(n, second, false)); });
            if (n < Compass::HighestNumber)
                Registrar(group, set + QString::number(n) + "d",
                          [n, second] { return png(noteHead(n, second, true)); });
        }
    }
    Registrar(group, "PianoSkin.jpg", [] { return jpeg(pianoSkin()); });
    return true;
}();

const bool registered = [] {
    // The trailing qreal argument of each drawing lambda is not used by these pictures.
    registerPicture(group, "FretDot.png", 64, 64, [](QImage& i, qreal) { fretDot(i, false); });
    registerPicture(group, "FretDots.png", 64, 64, [](QImage& i, qreal) { fretDot(i, true); });
    registerPicture(group, "TuningSound.png", 48, 48, [](QImage& i, qreal) { tuningSound(i, false); });
    registerPicture(group, "TuningSound_hover.png", 48, 48, [](QImage& i, qreal) { tuningSound(i, true); });
    return true;
}();

} // namespace
