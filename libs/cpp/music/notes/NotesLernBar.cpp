/*
 * Draws the right/wrong score bar. paintEvent gets the green width, the red start and width, and
 * the text from lernBarGeometry, based on the two counts and the current width. It then fills each
 * band with a vertical gradient. The setters and counters only store the numbers, so the bar shows
 * new counts only after the owner calls update().
 */
#include "music/notes/NotesLernBar.h"

#include "music/notes/tables/LernBarGeometry.h"

#include <QLinearGradient>
#include <QPainter>

namespace QMMusic {

namespace {

// The gradient runs from the top to the bottom of the bar: edge colour at 0 and 1 and the middle
// colour at 0.5, so each band is brightest at half height.
QLinearGradient barGradient(int height, const QColor& edge, const QColor& middle)
{
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, edge);
    gradient.setColorAt(0.5, middle);
    gradient.setColorAt(1, edge);
    return gradient;
}

} // namespace

NotesLernBar::NotesLernBar(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("NotesLernBar");
    setFixedHeight(24);
}

void NotesLernBar::setWrong(const int& wrong)
{
    m_nWrong = qMax(0, wrong);
}

void NotesLernBar::setRight(const int& right)
{
    m_nRight = qMax(0, right);
}

void NotesLernBar::incWrong()
{
    // No clamp is needed here: both setters and reset leave the counts at 0 or above, and
    // incrementing only raises them.
    ++m_nWrong;
}

void NotesLernBar::incRight()
{
    ++m_nRight;
}

void NotesLernBar::reset()
{
    m_nWrong = 0;
    m_nRight = 0;
}

void NotesLernBar::paintEvent(QPaintEvent* event)
{
    const LernBarGeometry g = lernBarGeometry(m_nRight, m_nWrong, width());
    // When the geometry reports nothing to paint, only the frame below is drawn and the bar stays
    // blank.
    if (g.painted) {
        const int h = height();
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(barGradient(h, QColor(20, 90, 20), QColor(90, 220, 90)));
        painter.drawRect(QRect(0, 0, g.greenWidth, h));
        painter.setBrush(barGradient(h, QColor(90, 20, 20), QColor(220, 90, 90)));
        painter.drawRect(QRect(g.redX, 0, g.redWidth, h));
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, g.text);
    }
    // The frame is drawn after the bands, so its border lies over them.
    QFrame::paintEvent(event);
}

} // namespace QMMusic
