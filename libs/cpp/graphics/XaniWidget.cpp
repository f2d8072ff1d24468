/*
 * Shows a Xani animation in a widget and forwards play and stop to it. Each frameChanged signal
 * from the animation forces a repaint.
 */
#include "graphics/XaniWidget.h"

#include <QPainter>

namespace MGraphX {

XaniWidget::XaniWidget(QWidget* parent)
    : QWidget(parent)
{
    connect(&m_xani, &Xani::frameChanged, this, qOverload<>(&QWidget::repaint));
}

void XaniWidget::setXani(const Xani& xani)
{
    m_xani = xani;
}

void XaniWidget::play()
{
    m_xani.start();
}

void XaniWidget::stop()
{
    m_xani.stop();
}

void XaniWidget::paintEvent(QPaintEvent* event)
{
    // The picture is whatever image the Xani converts to. It is stretched over the widget's full
    // rectangle, so the aspect ratio is not kept.
    const QImage& picture = m_xani;
    if (!picture.isNull()) {
        QPainter painter(this);
        painter.drawImage(QRect(0, 0, width(), height()), picture, QRect(0, 0, picture.width(), picture.height()));
    }
    QWidget::paintEvent(event);
}

} // namespace MGraphX
