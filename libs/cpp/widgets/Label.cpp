/*
 * Label draws its own stored picture on top of what QLabel paints, scaled in device pixels by the
 * static placement so it stays sharp on high-density screens. WaitLabel builds a half-opaque,
 * frameless, always-on-top window that plays a looping busy animation under its caption.
 * MovieLabel ties its movie to visibility: showing starts it (and, with a positive stop timeout,
 * schedules a stop), hiding stops it, and resizing rescales its frames.
 */
#include "widgets/Label.h"

#include "widgets/App.h"

#include <QMovie>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace QMWidgets {

// ---- Label --------------------------------------------------------------------

Label::Label(QWidget* parent)
    : QLabel(parent)
{
}

void Label::setPixmap(const QPixmap& pixmap)
{
    // Kept apart from QLabel's own pixmap, which is never set here, so only paintEvent below draws
    // it.
    m_pixmap = pixmap;
    update();
}

Label::Placement Label::placement(const QSize& widget, qreal r, const QSize& picture, int mode)
{
    const int w = widget.width();
    const int h = widget.height();
    // Worked example, mode 0: widget 200x100, ratio 2 and picture 800x200 give target 400x200,
    // scaled 400x100, drawn into QRect(0, 25, 200, 50). Mode 1 scales to 800x200 and draws into
    // 400x100 from the top-left, the overhang being clipped to the widget.
    const QSize target(int(r * w), int(r * h));
    const QSize scaled =
        picture.scaled(target, mode == 0 ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    const int pw = scaled.width();
    const int ph = scaled.height();
    if (mode == 0)
        return {scaled, QRect(int((w - pw / r) * 0.5), int((h - ph / r) * 0.5), int(pw / r), int(ph / r))};
    return {scaled, QRect(0, 0, int(pw / r), int(ph / r))};
}

void Label::paintEvent(QPaintEvent* event)
{
    // The base paint runs first so the picture lands over the label's text and frame.
    QLabel::paintEvent(event);
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    if (m_opacity < 1.0)
        painter.setOpacity(m_opacity);
    const qreal r = App::devicePixelRatio();
    const Placement at = placement(size(), r, m_pixmap.size(), m_scaleMode);
    // Scaled at device resolution, while the target rectangle is in widget units, so one picture
    // pixel maps to one screen pixel.
    const QPixmap scaled = m_pixmap.scaled(at.scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap(at.target, scaled, scaled.rect());
}

// ---- WaitLabel ------------------------------------------------------------------

WaitLabel::WaitLabel(const QString& caption, QWidget* parent)
    : QLabel(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowOpacity(0.5);
    setText(caption);
    setFixedSize(width(), 300);
    auto* animation = new QLabel;
    // The movie is owned by the animation label, which the layout makes a child of this window, so
    // both go with it.
    auto* movie = new QMovie(":/pix/loading.gif", QByteArray(), animation);
    animation->setMovie(movie);
    movie->start();
    // The size is taken from the started movie's current frame, plus 5 pixels each way.
    animation->setFixedSize(movie->currentPixmap().size() + QSize(5, 5));
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);
    layout->addWidget(animation);
    setLayout(layout);
}

// ---- MovieLabel -----------------------------------------------------------------

MovieLabel::MovieLabel(const QString& fileName, QWidget* parent)
    : QLabel(parent)
{
    setObjectName("MovieLabel");
    setAlignment(Qt::AlignCenter);
    m_movie = new QMovie(fileName, QByteArray(), this);
    QLabel::setMovie(m_movie);
}

void MovieLabel::setSpeed(int percent)
{
    m_movie->setSpeed(percent);
}

void MovieLabel::showEvent(QShowEvent* event)
{
    m_movie->start();
    if (m_stopTimeout > 0)
        QTimer::singleShot(m_stopTimeout, m_movie, &QMovie::stop);
    QLabel::showEvent(event);
}

void MovieLabel::hideEvent(QHideEvent* event)
{
    m_movie->stop();
    QLabel::hideEvent(event);
}

void MovieLabel::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    // Frames are scaled to about 91% of the label, e.g. 220x110 gives 200x100, leaving a border
    // around the centred animation.
    m_movie->setScaledSize(QSize(int(std::lround(size.width() / 1.1)), int(std::lround(size.height() / 1.1))));
    QLabel::resizeEvent(event);
}

} // namespace QMWidgets
