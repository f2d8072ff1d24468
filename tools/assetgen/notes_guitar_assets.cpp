// The guitar's note-finding pictures: the fretboard drawn through the
// training positions of its strings, one mark picture per note with a disc
// at every hit centre of that note, and the two decorations.

#include "Assets.h"

#include "music/notes/tables/GuitarTables.h"
#include "music/notes/tables/NoteSpelling.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using namespace AssetGen;
namespace Guitar = QMMusic::GuitarTables;

namespace {

// Pictures are drawn at 2 pixels per frame unit.
const qreal kScale = 2;
// Where the strings' spots over the body lie.
const qreal kBodyX = 788;

QPointF scaled(QPoint p)
{
    return QPointF(p) * kScale;
}

qreal positionX(int fret)
{
    return Guitar::pointMap().value(0).at(fret).x();
}

// The x of the wire right of a position: half-way to the next position,
// and for the last fret half-way to the body.
qreal wireX(int fret)
{
    if (fret < Guitar::LastFret)
        return (positionX(fret) + positionX(fret + 1)) / 2;
    return (positionX(fret) + kBodyX) / 2;
}

// The y of a string at an x, following its training positions.
qreal stringY(int string, qreal x)
{
    const QVector<QPoint>& row = Guitar::pointMap().value(string);
    if (x <= row.first().x())
        return row.first().y();
    for (int i = 1; i < row.size(); ++i) {
        if (x <= row.at(i).x()) {
            const qreal t = (x - row.at(i - 1).x()) / qreal(row.at(i).x() - row.at(i - 1).x());
            return row.at(i - 1).y() + t * (row.at(i).y() - row.at(i - 1).y());
        }
    }
    return row.last().y();
}

QByteArray fretboard()
{
    QImage image(1600, 388, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient backdrop(0, 0, 0, 388);
    backdrop.setColorAt(0, QColor(30, 28, 28));
    backdrop.setColorAt(1, QColor(14, 13, 13));
    p.fillRect(image.rect(), backdrop);

    const qreal nut = wireX(0);
    const qreal bodyStart = wireX(Guitar::LastFret);

    // The head left of the nut.
    QPainterPath head;
    head.moveTo(0, 2 * 62);
    head.lineTo(2 * nut, 2 * (stringY(5, nut) - 8));
    head.lineTo(2 * nut, 2 * (stringY(0, nut) + 8));
    head.lineTo(0, 2 * 150);
    head.closeSubpath();
    p.fillPath(head, QColor(52, 32, 20));

    // The body at the right: spruce top with its edge and a rosette arc.
    QRadialGradient spruce(QPointF(1800, 220), 420);
    spruce.setColorAt(0, QColor(236, 200, 140));
    spruce.setColorAt(1, QColor(186, 136, 74));
    p.setPen(QPen(QColor(70, 40, 20), 6));
    p.setBrush(spruce);
    p.drawEllipse(QPointF(1880, 210), 2 * 150, 2 * 120);
    p.setPen(QPen(QColor(40, 24, 14), 10));
    p.setBrush(QColor(24, 16, 10));
    p.drawEllipse(QPointF(1760, 214), 80, 80);

    // The rosewood neck between the strings' outer rows.
    QPainterPath neck;
    neck.moveTo(2 * nut, 2 * (stringY(5, nut) - 7));
    for (int fret = 1; fret <= Guitar::LastFret; ++fret)
        neck.lineTo(2 * positionX(fret), 2 * (stringY(5, positionX(fret)) - 7));
    neck.lineTo(2 * bodyStart, 2 * (stringY(5, bodyStart) - 7));
    neck.lineTo(2 * bodyStart, 2 * (stringY(0, bodyStart) + 7));
    for (int fret = Guitar::LastFret; fret >= 1; --fret)
        neck.lineTo(2 * positionX(fret), 2 * (stringY(0, positionX(fret)) + 7));
    neck.lineTo(2 * nut, 2 * (stringY(0, nut) + 7));
    neck.closeSubpath();
    QLinearGradient rosewood(0, 2 * 70, 0, 2 * 155);
    rosewood.setColorAt(0, QColor(74, 40, 26));
    rosewood.setColorAt(0.5, QColor(96, 54, 34));
    rosewood.setColorAt(1, QColor(62, 34, 22));
    p.setPen(Qt::NoPen);
    p.fillPath(neck, rosewood);

    // Inlay dots between the middle strings; two at the twelfth fret.
    p.setBrush(QColor(236, 232, 220));
    for (int fret : {3, 5, 7, 9, 15, 17, 19, 21}) {
        const qreal x = positionX(fret);
        p.drawEllipse(QPointF(2 * x, 2 * (stringY(2, x) + stringY(3, x)) / 2), 9, 9);
    }
    for (int pair : {1, 3}) {
        const qreal x = positionX(12);
        p.drawEllipse(QPointF(2 * x, 2 * (stringY(pair, x) + stringY(pair + 1, x)) / 2), 9, 9);
    }

    // The nut and the fret wires.
    p.setPen(QPen(QColor(236, 228, 204), 10, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(2 * nut, 2 * (stringY(5, nut) - 8)), QPointF(2 * nut, 2 * (stringY(0, nut) + 8)));
    p.setPen(QPen(QColor(196, 198, 204), 4, Qt::SolidLine, Qt::FlatCap));
    for (int fret = 1; fret <= Guitar::LastFret; ++fret) {
        const qreal x = wireX(fret);
        p.drawLine(QPointF(2 * x, 2 * (stringY(5, x) - 7)), QPointF(2 * x, 2 * (stringY(0, x) + 7)));
    }

    // The strings through their positions, from the head across the body;
    // E2 the thickest, lowest in the picture.
    for (int string = 0; string < Guitar::StringCount; ++string) {
        QPainterPath line;
        const QVector<QPoint>& row = Guitar::pointMap().value(string);
        line.moveTo(QPointF(20, 2 * row.first().y()));
        for (const QPoint& point : row)
            line.lineTo(scaled(point));
        line.lineTo(QPointF(1600, 2 * row.last().y()));
        const qreal thickness = 5.0 - string * 0.6;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 36, 30), thickness + 2));
        p.drawPath(line.translated(0, 2));
        p.setPen(QPen(string < 3 ? QColor(214, 190, 140) : QColor(226, 226, 230), thickness));
        p.drawPath(line);
    }
    // Tuning pegs on the head.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 196, 186));
    for (int i = 0; i < 3; ++i) {
        p.drawEllipse(QPointF(60 + i * 60, 2 * 66), 12, 12);
        p.drawEllipse(QPointF(60 + i * 60, 2 * 146), 12, 12);
    }
    return jpeg(image);
}

// A disc 20 pixels across at every hit centre of the note, body included.
QByteArray noteMark(const QString& key)
{
    QImage image = canvas(1600, 388);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Guitar::Centre& centre : Guitar::centresInTestOrder()) {
        const bool sharp = centre.note.endsWith(QLatin1Char('#'));
        if (QMMusic::NoteSpelling::keyFor(centre.note.left(2), sharp ? 1 : 0) != key)
            continue;
        QRadialGradient glow(scaled(centre.point) - QPointF(3, 3), 12);
        glow.setColorAt(0, QColor(180, 240, 255));
        glow.setColorAt(1, QColor(30, 150, 240));
        p.setPen(QPen(QColor(10, 40, 80), 2));
        p.setBrush(glow);
        p.drawEllipse(scaled(centre.point), 9, 9);
    }
    return png(image);
}

QImage backdrop()
{
    return darkBackdrop(QColor(54, 48, 44), QColor(12, 11, 10));
}

// The head with its six pegs, the strings running down to the nut.
QByteArray guitarLeft()
{
    QImage image = backdrop();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath head;
    head.moveTo(190, 620);
    head.lineTo(170, 140);
    head.quadTo(240, 70, 310, 140);
    head.lineTo(290, 620);
    head.closeSubpath();
    QLinearGradient wood(170, 0, 310, 0);
    wood.setColorAt(0, QColor(70, 40, 22));
    wood.setColorAt(0.5, QColor(110, 64, 34));
    wood.setColorAt(1, QColor(70, 40, 22));
    p.fillPath(head, wood);
    p.fillRect(QRectF(186, 560, 108, 12), QColor(236, 228, 204)); // the nut
    for (int i = 0; i < 3; ++i) {
        const qreal y = 200 + i * 110;
        for (int side : {-1, 1}) {
            const QPointF peg(240 + side * 110, y);
            p.setPen(QPen(QColor(170, 170, 176), 8));
            p.drawLine(QPointF(240 + side * 60, y), peg);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(222, 220, 210));
            p.drawEllipse(peg, 26, 18);
        }
    }
    p.setPen(QPen(QColor(220, 214, 200), 2));
    for (int s = 0; s < 6; ++s) {
        const qreal x = 205 + s * 14;
        p.drawLine(QPointF(x, 640), QPointF(240 + (s < 3 ? -60 : 60), 200 + (s % 3) * 110));
    }
    return jpeg(image);
}

// The body: its waist and bouts, sound hole, rosette and bridge.
QByteArray guitarRight()
{
    QImage image = backdrop();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.addEllipse(QPointF(240, 190), 150, 140);
    body.addEllipse(QPointF(240, 440), 190, 170);
    body.setFillRule(Qt::WindingFill);
    QRadialGradient spruce(QPointF(220, 330), 360);
    spruce.setColorAt(0, QColor(238, 204, 146));
    spruce.setColorAt(1, QColor(170, 118, 60));
    p.setPen(QPen(QColor(60, 34, 18), 8));
    p.setBrush(spruce);
    p.drawPath(body.simplified());
    p.setPen(QPen(QColor(90, 60, 30), 10));
    p.setBrush(QColor(20, 14, 10));
    p.drawEllipse(QPointF(240, 260), 62, 62);
    p.setBrush(QColor(60, 34, 18));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(170, 470, 140, 30), 10, 10);
    p.fillRect(QRectF(215, 0, 50, 200), QColor(96, 54, 34)); // the neck's end
    p.setPen(QPen(QColor(220, 214, 200), 2));
    for (int s = 0; s < 6; ++s)
        p.drawLine(QPointF(222 + s * 7, 0), QPointF(222 + s * 7, 480));
    return jpeg(image);
}

const bool guitarRegistered = [] {
    // Only the double-size names exist: the board loads them at every
    // pixel ratio.
    Registrar("notes", "Guitar_0@2x.jpg", fretboard);
    for (const QString& key : Guitar::noteKeys())
        Registrar("notes", QStringLiteral("Guitar_%1@2x.png").arg(key), [key] { return noteMark(key); });
    Registrar("notes", "guitarleft.jpg", guitarLeft);
    Registrar("notes", "guitarright.jpg", guitarRight);
    return true;
}();

} // namespace
