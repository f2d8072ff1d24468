/*
 * A two-handle range slider kept in pixel positions and fret indices at once. A press picks the
 * nearer handle and moves it, a move reports truncated fret indices through postionsMoved, and a
 * release snaps both handles to the fret grid and reports them through postionsChanged.
 * setPositions and slotFretClicked set the range from outside; painting draws both handles and
 * stretches the centre picture between them.
 */
#include "music/notes/RangeBar.h"

#include "music/notes/tables/SettingsClamps.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

namespace QMMusic {

RangeBar::RangeBar(QWidget* parent)
    : QFrame(parent)
    , m_leftHandle(":/left_slider.png")
    , m_rightHandle(":/right_slider.png")
    , m_centre(":/center_slider.png")
{
    setObjectName("RangeBar");
    setFixedHeight(40);
}

void RangeBar::setPositions(int left, int right)
{
    // clampFretRange keeps the pair on the visible frets, so setFretsCount must come first for a
    // new board.
    const FretRange range = clampFretRange(left, right, m_nVisibleFrets);
    m_nLeftFret = range.left;
    m_nRightFret = range.right;
    // Positions are fret index times fret width: fret 3 sits at 60 pixels.
    m_nLeftPosition = range.left * fretWidth();
    m_nRightPosition = range.right * fretWidth();
    repaint();
    // Emitted even when the range did not change.
    emit postionsChanged(m_nLeftFret, m_nRightFret);
}

void RangeBar::setFretsCount(int n)
{
    // Only stored: the current handles are not clamped again until setPositions or a drag.
    m_nVisibleFrets = n;
}

void RangeBar::moveHandle(int x)
{
    if (m_bMovingLeft) {
        m_nLeftPosition = moveLeftHandle(x, m_nRightPosition, fretWidth());
    } else {
        // The right handle's limit comes from both the widget width and the visible fret count.
        const int limit = rangeBarRightLimit(width(), m_nVisibleFrets, fretWidth());
        m_nRightPosition = moveRightHandle(x, m_nLeftPosition, limit, fretWidth());
    }
}

void RangeBar::chooseHandle(int x)
{
    // Midway, the left handle moves.
    m_bMovingLeft = std::abs(m_nLeftPosition - x) <= std::abs(m_nRightPosition - x);
}

void RangeBar::mousePressEvent(QMouseEvent* event)
{
    const int x = event->pos().x();
    chooseHandle(x);
    moveHandle(x);
    repaint();
}

void RangeBar::mouseMoveEvent(QMouseEvent* event)
{
    moveHandle(event->pos().x());
    repaint();
    // Integer division truncates: a right handle at 59 pixels reports fret 2.
    emit postionsMoved(m_nLeftPosition / fretWidth(), m_nRightPosition / fretWidth());
}

void RangeBar::mouseReleaseEvent(QMouseEvent* event)
{
    moveHandle(event->pos().x());
    // Snapping on release: 59 pixels gives fret 2, and the handle is put back at 40.
    m_nLeftFret = m_nLeftPosition / fretWidth();
    m_nRightFret = m_nRightPosition / fretWidth();
    m_nLeftPosition = m_nLeftFret * fretWidth();
    m_nRightPosition = m_nRightFret * fretWidth();
    repaint();
    emit postionsChanged(m_nLeftFret, m_nRightFret);
}

void RangeBar::slotFretClicked(int n)
{
    const int x = n * fretWidth();
    chooseHandle(x);
    moveHandle(x);
    // Fret indices are taken from the moved positions, so a move blocked by the other handle
    // reports where the handle really stopped.
    m_nLeftFret = m_nLeftPosition / fretWidth();
    m_nRightFret = m_nRightPosition / fretWidth();
    repaint();
    emit postionsChanged(m_nLeftFret, m_nRightFret);
}

void RangeBar::paintEvent(QPaintEvent* event)
{
    {
        // The painter lives in its own block so it ends before QFrame::paintEvent draws the frame
        // on the same widget.
        QPainter painter(this);
        const int h = height();
        const int w = fretWidth();
        painter.drawPixmap(QRect(m_nLeftPosition, 0, w, h), m_leftHandle);
        painter.drawPixmap(QRect(m_nRightPosition, 0, w, h), m_rightHandle);
        // The centre fills from the left handle's right edge to the right handle: left 0, right
        // 100 and width 20 give a strip at 20 that is 80 wide.
        painter.drawPixmap(QRect(m_nLeftPosition + w, 0, m_nRightPosition - m_nLeftPosition - w, h), m_centre);
    }
    QFrame::paintEvent(event);
}

void RangeBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
}

} // namespace QMMusic
