/*
 * Draws a round and a bar progress display and runs a busy dialog. Both progress widgets store a
 * percentage and repaint on every setValue. SimpleProgress also runs a 100 ms timer that shifts
 * diagonal stripes while the value is 0, and the timer kills itself at the first tick that sees a
 * non-zero value. UpdateIndicationDialog starts its animation and close timer each time it is
 * shown and stops both when hidden, and the timer's timeout accepts the dialog.
 */
#include "widgets/Progress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMovie>
#include <QPainter>
#include <QPolygon>
#include <QRadialGradient>
#include <QTimer>
#include <QTimerEvent>

namespace QMWidgets {

namespace {

QFont systemFont(int pointSize)
{
    // The size is clamped to at least 1 point; a RoundProgress with a 2 px short side asks for 0
    // and gets 1.
    QFont font(QStringLiteral("System"), qMax(1, pointSize), QFont::Normal, false);
    return font;
}

QLinearGradient verticalBand(int height, const QColor& edge, const QColor& middle)
{
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, edge);
    gradient.setColorAt(0.5, middle);
    gradient.setColorAt(1, edge);
    return gradient;
}

} // namespace

RoundProgress::RoundProgress(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void RoundProgress::setValue(const int& value)
{
    m_value = value;
    update();
}

QFont RoundProgress::valueFont(int side)
{
    return systemFont(side / 3);
}

void RoundProgress::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // The disc fills the largest centred square; for a 200×100 widget s is 100, the square starts
    // at (50, 0) and the centre is (99, 49).
    const int s = qMin(w, h);
    const int left = (w - s) / 2;
    const int top = (h - s) / 2;
    const QRect square(left, top, s, s);
    const QPoint centre((left + left + s - 1) / 2, (top + top + s - 1) / 2);

    QRadialGradient disc(centre, s / 2, centre);
    disc.setColorAt(0, QColor(70, 70, 70));
    disc.setColorAt(0.9, QColor(200, 200, 200));
    disc.setColorAt(1, QColor(100, 100, 100));
    p.setBrush(disc);
    p.drawEllipse(square);

    // Qt pie angles are in sixteenths of a degree, at 3.6 degrees per percent; 25 gives 1440, a
    // quarter turn, and the negative span turns clockwise from 90×16, the top.
    const int span = int(m_value * 3.6 * 16);
    QRadialGradient sector(centre, s / 2, centre);
    sector.setColorAt(0, QColor(0, 10, 0));
    sector.setColorAt(0.9, QColor(0, 100, 0));
    sector.setColorAt(1, QColor(0, 255, 0));
    p.setBrush(sector);
    if (span != 0)
        p.drawPie(square, 90 * 16, -span);

    // A dark disc 90 % as wide covers the middle of the sector, so only a ring s/20 thick shows
    // it; for s = 100 the ring is 5 px.
    const int inner = s - s / 10;
    p.setBrush(QColor(45, 45, 45));
    p.drawEllipse(QRect((w - inner) / 2, (h - inner) / 2, inner, inner));

    p.setFont(valueFont(s));
    p.setPen(QColor(0, 210, 0));
    p.drawText(rect(), Qt::AlignCenter, QString::number(m_value) + QLatin1Char('%'));
}

SimpleProgress::SimpleProgress(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(20);
    m_busyTimer = startTimer(100, Qt::CoarseTimer);
}

void SimpleProgress::setValue(const int& value)
{
    m_value = value;
    // One timer at most, so a repeated 0 does not speed the stripes up.
    if (m_value == 0 && m_busyTimer == 0)
        m_busyTimer = startTimer(100, Qt::CoarseTimer);
    update();
}

void SimpleProgress::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_busyTimer)
        return QWidget::timerEvent(event);
    // A non-zero value only stops the timer at its next tick, and that tick still advances the
    // phase and repaints once.
    if (m_value != 0) {
        killTimer(m_busyTimer);
        m_busyTimer = 0;
    }
    // The phase counts 0..width/20 and then restarts; at 200 px wide that is 0..10.
    m_phase = m_phase < width() / 20 ? m_phase + 1 : 0;
    update();
}

void SimpleProgress::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.fillRect(rect(), verticalBand(h, QColor(100, 100, 100), QColor(150, 150, 150)));

    const QBrush bar(verticalBand(h, QColor(0, 140, 0), QColor(0, 230, 0)));
    p.setBrush(bar);
    if (m_value != 0) {
        p.drawRect(QRect(0, 0, m_value * w / 100, h));
    } else {
        // Eleven parallelograms, one every 2v, each v wide and leaning 2v to the left at the
        // bottom, shifted right by the phase.
        const int v = w / 20;
        for (int i = 0; i <= 20; i += 2) {
            const int x = i * v + m_phase;
            const QPolygon stripe({QPoint(x - v, 0), QPoint(x, 0), QPoint(x - 2 * v, h), QPoint(x - 3 * v, h)});
            p.drawPolygon(stripe, Qt::OddEvenFill);
        }
    }

    // Caption font at 80 % of the bar height, elided in the middle to the bar width.
    p.setFont(systemFont(int(h * 0.8)));
    p.setPen(QColor(255, 250, 255));
    p.drawText(rect(), Qt::AlignCenter, p.fontMetrics().elidedText(m_caption, Qt::ElideMiddle, w));
}

UpdateIndicationDialog::UpdateIndicationDialog(QWidget* parent)
    : QDialog(parent)
    , m_animationLabel(new QLabel)
    , m_textLabel(new QLabel)
    , m_animation(new QMovie(QStringLiteral(":/pix/loading.gif"), QByteArray(), this))
    , m_closeTimer(new QTimer)
{
    m_closeTimer->setInterval(10000);
    connect(m_closeTimer, &QTimer::timeout, this, &UpdateIndicationDialog::slotTimeOut);
    setMinimumHeight(70);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowOpacity(0.8);
    m_animation->setSpeed(300);
    m_animationLabel->setMovie(m_animation);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    layout->addWidget(m_animationLabel);
    layout->addWidget(m_textLabel);
}

UpdateIndicationDialog::~UpdateIndicationDialog()
{
    // The close timer was created without a parent, so only this delete frees it.
    delete m_closeTimer;
    delete m_animationLabel;
}

void UpdateIndicationDialog::setText(const QString& text)
{
    m_textLabel->setText(text);
}

void UpdateIndicationDialog::slotTimeOut()
{
    accept();
}

void UpdateIndicationDialog::showEvent(QShowEvent* event)
{
    m_animation->start();
    // The label is sized after start, once the first frame is loaded, so it fits the animation.
    m_animationLabel->setFixedSize(m_animation->currentPixmap().size());
    QDialog::showEvent(event);
    // Each show restarts the full ten-second wait; hideEvent stops it, so a dialog hidden early is
    // not accepted later by the timer.
    m_closeTimer->start();
}

void UpdateIndicationDialog::hideEvent(QHideEvent* event)
{
    m_animation->stop();
    m_closeTimer->stop();
    QDialog::hideEvent(event);
}

} // namespace QMWidgets
