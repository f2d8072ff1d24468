/*
 * Draws the standard chord chart. For strings, stringChart paints the fret box into an offscreen
 * pixmap at the screen's pixel ratio. drawStringChord then mirrors that pixmap for the left hand
 * and adds the title and fret numbers on top, so the text is never mirrored. For the piano, a key
 * picture chosen by the root's spelling is fitted into the view. Box holds the measures that both
 * string methods compute alike from the view size, the fingering length and the instrument word.
 */
#include "music/chords/views/ChordStandardView.h"

#include "music/chords/views/ChordArt.h"
#include "music/chords/views/ChordsSettingsDialog.h"
#include "widgets/App.h"

#include <QPainter>

namespace QMMusic {

namespace {

// The box's measures for a view of w x h and a fingering of n entries.
struct Box
{
    // Example: a 300 x 150 view with 6 strings gives step 140 / 7 = 20, fs 240 / 6 = 40 and dot
    // 15, so the string lines lie at y 30 to 130 and the fret lines at x 30 to 270.
    Box(int w, int h, int n, const QString& instrument)
        : n(n)
        , frets(instrument == "bass2" ? 9 : 7)
        , reach(instrument == "banjo" ? n - 1 : n)
        , step((h - 10) / (n + 1))
        , fs((w - 60) / (frets - 1))
        , dot(h / 10)
    {
    }
    int y(int k) const { return 10 + k * step; }
    int x(int j) const { return 30 + j * fs; }

    int n;
    int frets; // fret lines
    int reach; // the string lines the frets and the nut reach
    int step;
    int fs;
    int dot;
};

} // namespace

ChordStandardView::ChordStandardView(QWidget* parent)
    : ChordBaseView(parent)
{
}

void ChordStandardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_instrument == "piano")
        drawPianoChord(&painter);
    else
        drawStringChord(&painter);
}

QPixmap ChordStandardView::stringChart() const
{
    const int w = width();
    const int h = height();
    const Box box(w, h, m_fingering.size(), m_instrument);
    const qreal ratio = QMWidgets::App::devicePixelRatio();
    QPixmap chart(qRound(w * ratio), qRound(h * ratio));
    // A zero-sized view gives a null pixmap, and drawStringChord then draws no box.
    if (chart.isNull())
        return chart;
    chart.setDevicePixelRatio(ratio);
    chart.fill(Qt::white);

    QPainter p(&chart);
    p.setPen(QPen(Qt::black, h / 50));
    for (int k = 1; k <= box.n; ++k)
        p.drawLine(30, box.y(k), w - 30, box.y(k));
    for (int j = 0; j < box.frets; ++j)
        p.drawLine(box.x(j), box.y(1), box.x(j), box.y(box.reach));

    const int offset = m_instrument == "bass2" ? 4 : 0;
    for (int i = 0; i < box.n; ++i) {
        const int fret = m_fingering.at(i);
        // Entry 0 goes on the bottom line y(n) and the last entry on the top line y(1).
        const int top = box.y(box.n - i) - box.dot / 2;
        if (fret > 0) {
            // The dot is centred half a space before fret line fret - offset. Fret 2 in the
            // example sits at 30 + 80 - 20 = 90, between the lines at 70 and 110; on bass2 the
            // offset of 4 puts fret 5 in the first space.
            const int left = 30 - box.dot / 2 + (fret - offset) * box.fs - box.fs / 2;
            p.save();
            p.setBrush(Qt::black);
            p.drawEllipse(QRect(left, top, box.dot, box.dot));
            p.restore();
            continue;
        }
        // Marks go left of the nut: a ring for 0 and a cross for any negative fret.
        const int left = 30 - box.dot - h / 40;
        if (fret == 0) {
            p.drawEllipse(QRect(left, top, box.dot, box.dot));
        } else {
            p.drawLine(left, top, left + box.dot, top + box.dot);
            p.drawLine(left + box.dot, top, left, top + box.dot);
        }
    }

    if (m_instrument != "bass2") {
        QPen nut = p.pen();
        nut.setWidth(h / 20);
        p.setPen(nut);
        p.drawLine(30, box.y(1), 30, box.y(box.reach));
    }
    return chart;
}

void ChordStandardView::drawStringChord(QPainter* painter)
{
    const int w = width();
    const int h = height();
    const Box box(w, h, m_fingering.size(), m_instrument);
    const bool leftHanded = ChordsSettingsDialog::isLeftHand();

    QPixmap chart = stringChart();
    if (!chart.isNull()) {
        if (leftHanded) {
            const qreal ratio = chart.devicePixelRatio();
            chart = QPixmap::fromImage(chart.toImage().mirrored(true, false));
            chart.setDevicePixelRatio(ratio);
        }
        painter->drawPixmap(QRect(0, 0, w, h), chart);
    }

    drawTitle(painter);

    // The numbers go on after mirroring, so they read as numbers, each under
    // the fret space it counts.
    QFont numberFont = font();
    numberFont.setPixelSize(qMax(1, h / 7 - 2));
    painter->setFont(numberFont);
    const int first = m_instrument == "bass2" ? 4 : 0;
    for (int j = 1; j < box.frets; ++j) {
        // Mirroring reverses the spaces, so with 7 fret lines the leftmost label reads 6 for the
        // left hand.
        const int number = (leftHanded ? box.frets - j : j) + first;
        painter->drawText(QPoint(box.x(j) - box.fs / 2 - 3, 10 + (box.reach + 1) * box.step),
                          QString::number(number));
    }
}

QString ChordStandardView::pianoPictureName() const
{
    const QString suffix = rootIsFlat() ? "b" : rootIsBSharpOrESharp() ? "d" : "";
    return chordArtFolder() + "a_" + pianoPattern() + suffix + ".png";
}

void ChordStandardView::drawPianoChord(QPainter* painter)
{
    drawFitted(painter, QImage(pianoPictureName()));
    drawBoxedTitle(painter);
}

} // namespace QMMusic
