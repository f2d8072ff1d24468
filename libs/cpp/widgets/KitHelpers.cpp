#include "widgets/KitHelpers.h"

#include "widgets/App.h"
#include "MTools/Os.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPolygonF>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>

namespace QMWidgets {

namespace {

qreal storedOpacity(const char* key)
{
    return opacityForTransparency(App::settingsInt(QLatin1String(key), 35, 0, 100));
}

} // namespace

void setObjectNameAndToolTip(QWidget* widget, const QString& objectName, const QString& toolTip)
{
    widget->setObjectName(objectName);
    if (!toolTip.isEmpty())
        widget->setToolTip(toolTip);
}

QPushButton* flatButton(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setFlat(true);
    return button;
}

QHBoxLayout* tightRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

void initPushButton(QPushButton* button)
{
    button->setObjectName("PushButton");
    button->setFlat(true);
    button->setMinimumHeight(32);
}

void setFlatSquareButton(QPushButton* button)
{
    button->setFlat(true);
    button->setFixedSize(32, 32);
}

qreal opacityForTransparency(int value)
{
    // Values above 100 are read as 100, so a bad stored value can at most
    // make a window faint, never invisible.
    const int v = qMin(value, 100);
    return qreal(1.3f - float(v) / 100.0f);
}

void applyDialogTransparency(QWidget* widget)
{
    widget->setWindowOpacity(storedOpacity("TransparencyParameters/ChartDialogs"));
}

void applyMenuTransparency(QWidget* widget)
{
    const qreal opacity = storedOpacity("TransparencyParameters/ContextMenus");
    widget->setWindowOpacity(opacity);
    const QList<QMenu*> menus = widget->findChildren<QMenu*>();
    for (QMenu* menu : menus)
        menu->setWindowOpacity(opacity);
}

QPixmap grabDesktop()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QPixmap();
    const QRect geometry = screen->geometry();
    const double factor = Os::screenScaleFactor();
    return screen->grabWindow(0, geometry.x(), geometry.y(), int(geometry.width() * factor),
                              int(geometry.height() * factor));
}

// ---- ComboProgress ------------------------------------------------------------

ComboProgress::ComboProgress(QWidget* parent)
    : QWidget(parent)
    , bar_(new QProgressBar)
    , stopButton_(new QPushButton)
    , label_(new QLabel)
{
    setObjectNameAndToolTip(stopButton_, "ComboProgressStop", tr("Stop"));
    stopButton_->setFixedSize(20, 20);
    stopButton_->setFlat(true);
    connect(stopButton_, &QPushButton::clicked, this, &ComboProgress::slotStopPressed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar_);
    layout->addWidget(stopButton_);
    layout->addWidget(label_);
    showLabel(true);
}

int ComboProgress::value() const
{
    return bar_->value();
}

void ComboProgress::showLabel(bool on)
{
    label_->setVisible(on);
    bar_->setVisible(!on);
    stopButton_->setVisible(!on);
}

void ComboProgress::slotSetProgress(int progress)
{
    if (progress > 99) {
        showLabel(true);
        return;
    }
    if (label_->isVisibleTo(this))
        showLabel(false);
    stopped_ = false;
    bar_->setValue(progress);
}

void ComboProgress::slotStopPressed()
{
    stopped_ = true;
    if (!label_->isVisibleTo(this))
        showLabel(true);
}

// ---- BubbleWindow ----------------------------------------------------------------

BubbleWindow::BubbleWindow(QWidget* parent, const QColor& color)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint)
    , color_(color)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

QPolygonF BubbleWindow::outline(int w, int h, bool arrowAtBottom)
{
    const qreal m = w * 0.5;
    if (arrowAtBottom)
        return QPolygonF({QPointF(0, 0), QPointF(w, 0), QPointF(w, h - 20), QPointF(m + 20, h - 20), QPointF(m, h),
                          QPointF(m - 20, h - 20), QPointF(0, h - 20)});
    return QPolygonF({QPointF(0, 23), QPointF(3, 20), QPointF(m - 20, 20), QPointF(m, 0), QPointF(m + 20, 20),
                      QPointF(w - 3, 20), QPointF(w, 23), QPointF(w, h - 3), QPointF(w - 3, h), QPointF(3, h),
                      QPointF(0, h - 3)});
}

void BubbleWindow::hideOnMousePress()
{
    if (App* app = App::instance())
        connect(app, &App::mouseButtonPress, this, &QWidget::hide);
}

void BubbleWindow::slotFocusChanged(QWidget*, QWidget*)
{
    if (QApplication::activeWindow() != this)
        hide();
}

bool BubbleWindow::event(QEvent* e)
{
    return QFrame::event(e);
}

void BubbleWindow::mousePressEvent(QMouseEvent* event)
{
    hide();
    QFrame::mousePressEvent(event);
}

void BubbleWindow::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QBrush(color_), 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(QBrush(color_, Qt::SolidPattern));
    painter.drawPolygon(outline(width(), height(), arrowAtBottom_), Qt::OddEvenFill);
}

void BubbleWindow::showEvent(QShowEvent* event)
{
    if (showAnimation_)
        showAnimation_->start(QAbstractAnimation::KeepWhenStopped);
    QFrame::showEvent(event);
}

void BubbleWindow::hideEvent(QHideEvent* event)
{
    if (hideAnimation_)
        hideAnimation_->start(QAbstractAnimation::KeepWhenStopped);
    QFrame::hideEvent(event);
}

// ---- ComboSlider -------------------------------------------------------------------

ComboSlider::ComboSlider(const QString& title, QWidget* parent)
    : QFrame(parent)
    , title_(new QLabel(title))
    , slider_(new QSlider(Qt::Horizontal))
    , spin_(new QSpinBox)
    , suffix_(new QLabel)
{
    slider_->setTickPosition(QSlider::TicksBothSides);
    slider_->setTickInterval(20);
    suffix_->hide();
    if (title.isEmpty())
        title_->hide();
    connect(slider_, &QSlider::valueChanged, spin_, &QSpinBox::setValue);
    connect(spin_, QOverload<int>::of(&QSpinBox::valueChanged), this, &ComboSlider::slotSpinValueChanged);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title_);
    layout->addWidget(slider_);
    layout->addWidget(spin_);
    layout->addWidget(suffix_);
}

void ComboSlider::slotSpinValueChanged(int value)
{
    const bool blocked = slider_->blockSignals(true);
    slider_->setValue(value);
    emit sliderMoved(value);
    slider_->blockSignals(blocked);
}

void ComboSlider::setRange(int minimum, int maximum)
{
    slider_->setRange(minimum, maximum);
    spin_->setRange(minimum, maximum);
}

void ComboSlider::setValue(int value)
{
    slider_->setValue(value);
    spin_->setValue(value);
}

int ComboSlider::value() const
{
    return slider_->value();
}

void ComboSlider::setSingleStep(int step)
{
    slider_->setSingleStep(step);
}

void ComboSlider::setTickInterval(int interval)
{
    slider_->setTickInterval(interval);
}

void ComboSlider::setSuffixText(const QString& text)
{
    suffix_->setText(text);
    suffix_->setVisible(!text.isEmpty());
}

} // namespace QMWidgets
