/*
 * Paints chord images at the size given to setSize. The fingering diagrams share paint(), with
 * each string count passing its own Geometry preset, while the tablature is drawn on its own. A
 * fingering holds one value per string: 0 draws a ring, a negative value a cross, and a positive
 * value a fret dot. The diagram shows four frets from the lowest fretted value, and the left-hand
 * setting mirrors the marks.
 */
#include "music/chords/maps/ChordsImageCreator.h"

#include "music/chords/maps/HarmolithSettingsDialog.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace QMMusic {

// What the painters differ in. The spacings are kept in double and in a
// single-precision copy, as the reference drawings were made: the string
// lines start from the double spacing, everything else from the copy, so a
// four-string diagram's fret lines begin one pixel left of its first string.
struct ChordsImageCreator::Geometry
{
    double k;          // first string, in string spacings
    int lineEndExtra;  // the string lines end on fret line n + lineEndExtra
    double fretStart;  // fret lines start, in string spacings
    double dotDivisor; // D = sf / dotDivisor (or sf * dotFactor)
    // When set, the dot size is sf * dotDivisor; otherwise it is sf / dotDivisor.
    bool dotByFactor;
    float offset;      // o, in string spacings (or sf / offsetDivisor)
    // When set, the offset is sf / offset; otherwise it is offset * sf.
    bool offsetByDivisor;
    double column;     // c
    int rowOffset;     // d
    int rowZeroTop;    // t0
    // Keeps the first string out of the left-hand mirroring.
    bool banjo;
};

ChordsImageCreator::ChordsImageCreator(QObject* parent)
    : QObject(parent)
{
}

void ChordsImageCreator::setSize(const QSize& size)
{
    m_size = size;
    // The rect keeps its top-left corner and only takes the new size.
    m_rect = QRect(m_rect.topLeft(), size);
}

QImage ChordsImageCreator::paint(const QVector<int>& fingering, const QString& name, const Geometry& g) const
{
    QImage image(m_size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(m_rect, QBrush(m_background, Qt::SolidPattern));

    const int W = m_rect.width();
    const int H = m_rect.height();
    const int n = fingering.size();

    QFont font = QGuiApplication::font();
    font.setPixelSize(H / 7 + 7);
    font.setWeight(75);
    painter.setFont(font);
    const int p = H / 50;
    QPen pen(m_foreground);
    pen.setWidth(p);
    painter.setPen(pen);
    painter.drawText(m_rect, Qt::AlignHCenter, name);

    // base is the lowest fretted value, starting from 22, so a fingering with no fretted string
    // keeps 22. One-digit labels are indented 16 pixels.
    int base = 22;
    for (int value : fingering)
        if (value > 0)
            base = std::min(base, value);
    const QString label = QString::number(base);
    const QPoint labelAt = label.size() == 1 ? QPoint(m_rect.left() + 16, m_rect.top() + 27)
                                              : QPoint(m_rect.left(), m_rect.top() + 27);
    painter.drawText(QRect(labelAt, m_rect.bottomRight()), Qt::AlignLeft | Qt::AlignTop, label);

    // For W = 300, H = 230 and six strings, s = 250 / 6 ≈ 41.7 and f = 40. Strings start at x =
    // 62, and fret lines lie at y = 30, 70, 110, 150 and 190.
    const double s = (W - W / 6.0) / n;
    const double f = (H - 30) / 5.0;
    const float sf = float(s);
    const float ff = float(f);

    // With the six-, five-, four- or three-string preset and that many strings, n + lineEndExtra
    // is 4, so strings end on the last fret line, 190 in the example.
    const int lineEnd = int((n + g.lineEndExtra) * f + 30);
    for (int i = 0; i < n; ++i) {
        const int x = int(i * double(sf) + g.k * s);
        painter.drawLine(x, 30, x, lineEnd);
    }

    const int fretFrom = int(g.fretStart * double(sf));
    const int fretTo = int(g.k * double(sf) + (n - 1) * double(sf));
    for (int j = 0; j < 5; ++j) {
        const int y = int(j * double(ff) + 30);
        // A chord whose lowest fret is 1 gets a top line three pens thick, drawn as a nut.
        pen.setWidth(j == 0 && base == 1 ? 3 * p : p);
        painter.setPen(pen);
        painter.drawLine(fretFrom, y, fretTo, y);
    }
    pen.setWidth(p);
    painter.setPen(pen);

    QVector<int> marks = fingering;
    if (HarmolithSettingsDialog::isLeftHand()) {
        // The banjo's short string keeps its place.
        const int first = g.banjo ? 1 : 0;
        if (first < n)
            std::reverse(marks.begin() + first, marks.end());
    }

    // In the six-string example D = int(41.7 / 1.5) = 27 and o ≈ 13.9. The first string's boxes
    // therefore start at x = 48, about centred on the string at 62.
    const int D = g.dotByFactor ? int(g.dotDivisor * double(sf)) : int(double(sf) / g.dotDivisor);
    const float o = g.offsetByDivisor ? float(sf / g.offset) : float(g.offset * sf);
    const double columnShift = g.column * double(sf);
    for (int string = 0; string < n; ++string) {
        const int cx = int(string * double(sf) + columnShift);
        const int L = int(cx - double(o));
        const int value = marks.at(string);
        for (int row = 0; row < 5; ++row) {
            // Row 0 is the space above the top fret line and shows rings or crosses. Rows 1 to 4
            // put a dot where the value equals base + row - 1, so with base 3 they stand for frets
            // 3 to 6 and a fret 7 is not drawn.
            const int T = row == 0 ? g.rowZeroTop : int(row * double(ff) - g.rowOffset);
            const QRect box(L, T, D, D);
            // A mark never reaches outside its box, however wide the pen.
            painter.save();
            painter.setClipRect(box);
            if (row == 0) {
                painter.setBrush(Qt::NoBrush);
                if (value == 0) {
                    painter.drawEllipse(box);
                } else if (value < 0) {
                    painter.drawLine(box.topLeft(), box.bottomRight());
                    painter.drawLine(box.topRight(), box.bottomLeft());
                }
            } else if (value == base + row - 1) {
                painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
                painter.drawEllipse(box);
            }
            painter.restore();
        }
    }
    painter.end();
    return image;
}

QImage ChordsImageCreator::createSixStringsImage(const QVector<int>& fingering, const QString& name) const
{
    return paint(fingering, name, {1.5f, -2, 1.5f, 1.5f, false, 3.0f, true, 1.5f, 4, 2, false});
}

QImage ChordsImageCreator::createFiveStringsImage(const QVector<int>& fingering, const QString& name) const
{
    return paint(fingering, name, {1.5f, -1, 1.5f, 1.7f, false, 3.5f, true, 1.5f, 4, 2, false});
}

QImage ChordsImageCreator::createBanjoImage(const QVector<int>& fingering, const QString& name) const
{
    return paint(fingering, name, {1.5f, -1, 2.6f, 1.7f, false, 3.5f, true, 1.5f, 4, 2, true});
}

QImage ChordsImageCreator::createFourStringsImage(const QVector<int>& fingering, const QString& name) const
{
    return paint(fingering, name, {1.5f, 0, 1.5f, 0.5f, true, 0.25f, false, 1.5f, 4, 2, false});
}

QImage ChordsImageCreator::createThreeStringsImage(const QVector<int>& fingering, const QString& name) const
{
    return paint(fingering, name, {1.1, 1, 1.1, 2.5f, false, 0.25f, false, 1.15, 6, 1, false});
}

// Draws one line per string, with the last fingering value on the top line and each number at the
// middle of its line. Negative values get no number, and with no strings only the name is drawn.
QImage ChordsImageCreator::createTablatureImage(const QVector<int>& fingering, const QString& name) const
{
    QImage image(m_size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(m_rect, QBrush(m_background, Qt::SolidPattern));
    const int W = m_rect.width();
    const int H = m_rect.height();
    const int n = fingering.size();
    const int e = H / 7;
    QFont font = QGuiApplication::font();
    font.setPixelSize(e + 7);
    painter.setFont(font);
    QPen pen(m_foreground);
    pen.setWidth(H / 50);
    painter.setPen(pen);
    painter.drawText(m_rect, Qt::AlignHCenter, name);
    if (n == 0)
        return image;

    // For H = 230 and six strings the gap is 220 / 7 = 31, so the lines run from y = 46 to 201,
    // and the double bar at x = 40 and 44 spans them.
    const int g = (H - 10) / (n + 1);
    const int y0 = g + 15;
    font.setPixelSize(std::max(1, e + n / 4));
    painter.setFont(font);
    painter.drawText(QRect(QPoint(40, y0), QPoint(W - 41, y0 + (n - 1) * g - 1)), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("T\nA\nB"));
    painter.drawLine(40, y0, 40, y0 + (n - 1) * g);
    painter.drawLine(44, y0, 44, y0 + (n - 1) * g);
    font.setPixelSize(std::max(1, e));
    painter.setFont(font);
    for (int i = 0; i < n; ++i) {
        const int y = y0 + i * g;
        painter.drawLine(40, y, W - 40, y);
        const int value = fingering.at(n - 1 - i);
        if (value >= 0)
            painter.drawText(QPoint(W / 2, y + e / 2 - 1), QString::number(value));
    }
    return image;
}

} // namespace QMMusic
