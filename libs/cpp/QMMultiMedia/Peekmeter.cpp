/*
 * Draws a red bar whose height follows a level clamped to -70..+10.
 */
#include "QMMultiMedia/Peekmeter.h"

#include <QPainter>

namespace QMMultiMedia {

Peekmeter::Peekmeter(QWidget* parent)
    : QWidget(parent)
{
}

int Peekmeter::percent() const
{
    // -70 maps to 0 and +10 to 100; -30 gives (40 * 100) / 80 = 50.
    return (m_value + 70) * 100 / 80;
}

void Peekmeter::slotSetValue(int value)
{
    m_value = qBound(-70, value, 10);
    repaint();
}

void Peekmeter::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    drawMeter(&painter);
    QWidget::paintEvent(event);
}

void Peekmeter::drawMeter(QPainter* painter)
{
    // Integer division truncates: a 101-pixel meter at 50 percent lights 50 rows.
    const int lit = height() * percent() / 100;
    if (lit > 0)
        painter->fillRect(QRect(0, height() - lit, width(), lit), Qt::red);
}

} // namespace QMMultiMedia
