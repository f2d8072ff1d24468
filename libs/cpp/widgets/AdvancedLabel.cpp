/*
 * Draws a picture button by hand instead of relying on QLabel's own rendering. Each setter stores
 * its value and repaints at once. The enter and leave handlers flip the hover flag that paintEvent
 * reads to decide whether the scaled picture goes through MGraphX::ImageProcess before it is
 * drawn.
 */
#include "widgets/AdvancedLabel.h"

#include "graphics/ImageProcess.h"

#include <QFont>
#include <QPainter>

namespace QMWidgets {

AdvancedLabel::AdvancedLabel(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(16, 16);
}

void AdvancedLabel::setText(const QString& caption)
{
    m_caption = caption;
    // repaint() paints synchronously, so the new caption shows before this call returns, rather
    // than at the next event-loop pass.
    repaint();
}

void AdvancedLabel::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    repaint();
}

void AdvancedLabel::setMargin(int margin)
{
    m_margin = margin;
    repaint();
}

void AdvancedLabel::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    QWidget::mousePressEvent(event);
}

void AdvancedLabel::enterEvent(QEvent* event)
{
    m_hovered = true;
    setCursor(Qt::PointingHandCursor);
    QWidget::enterEvent(event);
    repaint();
}

void AdvancedLabel::leaveEvent(QEvent* event)
{
    m_hovered = false;
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
    repaint();
}

void AdvancedLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_pixmap.isNull()) {
        // A margin above half the size leaves no room: nothing is drawn.
        QImage image = m_pixmap.toImage().scaled(width() - 2 * m_margin, height() - 2 * m_margin,
                                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A zero or negative target size makes scaled() return a null image, so the brightness
        // step is skipped for it.
        if (m_hovered && !image.isNull()) {
            MGraphX::ImageProcess planes(image);
            planes.changeBrightness(30);
            image = planes.toImage();
        }
        painter.drawImage(m_margin, m_margin, image);
    }
    if (!m_caption.isEmpty()) {
        // Weight 75 is bold on Qt's 0–99 weight scale.
        painter.setFont(QFont("Courier", 8, 75, false));
        painter.drawText(QRect(0, 0, width(), height()), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         m_caption);
    }
    painter.end();
    // The painter is ended before the base handler runs, so only one painter is ever active on the
    // widget.
    QWidget::paintEvent(event);
}

} // namespace QMWidgets
