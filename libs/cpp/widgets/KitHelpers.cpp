/*
 * Shared building blocks for the widget kit: helpers that name, flatten and size buttons and build
 * margin-free rows, window opacity taken from stored transparency settings, and a grab of the
 * primary screen. ComboProgress swaps between a label and a progress bar with a stop button.
 * BubbleWindow paints a frameless, translucent callout with an arrow and hides on clicks or lost
 * activation. ComboSlider keeps a slider and a spin box on one value and reports each change once,
 * as sliderMoved.
 */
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
    // Reads the setting with default 35 and bounds 0 and 100, which becomes an opacity of 0.95.
    return opacityForTransparency(App::settingsInt(QLatin1String(key), 35, 0, 100));
}

} // namespace

void setObjectNameAndToolTip(QWidget* widget, const QString& objectName, const QString& toolTip)
{
    widget->setObjectName(objectName);
    // An empty tip leaves any existing tooltip in place.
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
    // A transparency of 35 gives 0.95 and 100 gives 0.3. Values of 30 or less give 1.0 or more, so
    // 0 yields 1.3.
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
    // findChildren searches recursively, so nested menus present at call time get the same
    // opacity. Menus created later do not.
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
    // Only width and height are multiplied by the factor. Example: a 1440x900 screen with factor 2
    // requests 2880x1800 from the same origin.
    const double factor = Os::screenScaleFactor();
    return screen->grabWindow(0, geometry.x(), geometry.y(), int(geometry.width() * factor),
                              int(geometry.height() * factor));
}

// ---- ComboProgress ------------------------------------------------------------

ComboProgress::ComboProgress(QWidget* parent)
    : QWidget(parent)
    , m_bar(new QProgressBar)
    , m_stopButton(new QPushButton)
    , m_label(new QLabel)
{
    setObjectNameAndToolTip(m_stopButton, "ComboProgressStop", tr("Stop"));
    m_stopButton->setFixedSize(20, 20);
    m_stopButton->setFlat(true);
    connect(m_stopButton, &QPushButton::clicked, this, &ComboProgress::slotStopPressed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_stopButton);
    layout->addWidget(m_label);
    // The widget starts in label mode, with the bar and stop button hidden.
    showLabel(true);
}

int ComboProgress::value() const
{
    return m_bar->value();
}

void ComboProgress::showLabel(bool on)
{
    m_label->setVisible(on);
    m_bar->setVisible(!on);
    m_stopButton->setVisible(!on);
}

void ComboProgress::slotSetProgress(int progress)
{
    // 100 or more counts as done and switches back to the label.
    if (progress > 99) {
        showLabel(true);
        return;
    }
    // isVisibleTo checks visibility relative to this widget, so the swap also works while the
    // widget itself is hidden.
    if (m_label->isVisibleTo(this))
        showLabel(false);
    // Any progress below 100 clears an earlier stop.
    m_stopped = false;
    m_bar->setValue(progress);
}

void ComboProgress::slotStopPressed()
{
    m_stopped = true;
    if (!m_label->isVisibleTo(this))
        showLabel(true);
}

// ---- BubbleWindow ----------------------------------------------------------------

BubbleWindow::BubbleWindow(QWidget* parent, const QColor& color)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_color(color)
{
    // A translucent background leaves everything outside the painted polygon see-through.
    setAttribute(Qt::WA_TranslucentBackground);
}

QPolygonF BubbleWindow::outline(int w, int h, bool arrowAtBottom)
{
    const qreal m = w * 0.5;
    // Example with w 200, h 100: the body reaches y 80, and the arrow runs from x 80 to 120 with
    // its tip at (100, 100).
    if (arrowAtBottom)
        return QPolygonF({QPointF(0, 0), QPointF(w, 0), QPointF(w, h - 20), QPointF(m + 20, h - 20), QPointF(m, h),
                          QPointF(m - 20, h - 20), QPointF(0, h - 20)});
    // The arrow points up with its tip at (m, 0). The body starts at y 20 and has 3-pixel cut
    // corners.
    return QPolygonF({QPointF(0, 23), QPointF(3, 20), QPointF(m - 20, 20), QPointF(m, 0), QPointF(m + 20, 20),
                      QPointF(w - 3, 20), QPointF(w, 23), QPointF(w, h - 3), QPointF(w - 3, h), QPointF(3, h),
                      QPointF(0, h - 3)});
}

void BubbleWindow::hideOnMousePress()
{
    // Each call adds one more connection. Without an App instance, nothing is connected.
    if (App* app = App::instance())
        connect(app, &App::mouseButtonPress, this, &QWidget::hide);
}

void BubbleWindow::slotFocusChanged(QWidget*, QWidget*)
{
    // The bubble hides as soon as another window becomes active.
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
    // Pen and brush share the colour, so the outline blends into the fill.
    painter.setPen(QPen(QBrush(m_color), 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(QBrush(m_color, Qt::SolidPattern));
    painter.drawPolygon(outline(width(), height(), m_arrowAtBottom), Qt::OddEvenFill);
}

void BubbleWindow::showEvent(QShowEvent* event)
{
    // KeepWhenStopped keeps the animation object alive, so it can run again on the next show.
    if (m_showAnimation)
        m_showAnimation->start(QAbstractAnimation::KeepWhenStopped);
    QFrame::showEvent(event);
}

void BubbleWindow::hideEvent(QHideEvent* event)
{
    if (m_hideAnimation)
        m_hideAnimation->start(QAbstractAnimation::KeepWhenStopped);
    QFrame::hideEvent(event);
}

// ---- ComboSlider -------------------------------------------------------------------

ComboSlider::ComboSlider(const QString& title, QWidget* parent)
    : QFrame(parent)
    , m_title(new QLabel(title))
    , m_slider(new QSlider(Qt::Horizontal))
    , m_spin(new QSpinBox)
    , m_suffix(new QLabel)
{
    m_slider->setTickPosition(QSlider::TicksBothSides);
    m_slider->setTickInterval(20);
    m_suffix->hide();
    if (title.isEmpty())
        m_title->hide();
    // A slider move sets the spin box, whose valueChanged then reaches slotSpinValueChanged.
    // Either way, every change passes through that slot.
    connect(m_slider, &QSlider::valueChanged, m_spin, &QSpinBox::setValue);
    connect(m_spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &ComboSlider::slotSpinValueChanged);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_title);
    layout->addWidget(m_slider);
    layout->addWidget(m_spin);
    layout->addWidget(m_suffix);
}

void ComboSlider::slotSpinValueChanged(int value)
{
    // Blocking stops the slider's valueChanged from looping back to the spin box. blockSignals
    // returns the earlier state, which is restored afterwards.
    const bool blocked = m_slider->blockSignals(true);
    m_slider->setValue(value);
    // This is the widget's only sliderMoved, emitted once per change whether it came from the
    // slider, the spin box or setValue.
    emit sliderMoved(value);
    m_slider->blockSignals(blocked);
}

void ComboSlider::setRange(int minimum, int maximum)
{
    m_slider->setRange(minimum, maximum);
    m_spin->setRange(minimum, maximum);
}

void ComboSlider::setValue(int value)
{
    // Setting the slider already updates the spin box, so the second call changes nothing and
    // emits nothing.
    m_slider->setValue(value);
    m_spin->setValue(value);
}

int ComboSlider::value() const
{
    return m_slider->value();
}

void ComboSlider::setSingleStep(int step)
{
    // Only the slider gets the step; the spin box keeps its own step.
    m_slider->setSingleStep(step);
}

void ComboSlider::setTickInterval(int interval)
{
    m_slider->setTickInterval(interval);
}

void ComboSlider::setSuffixText(const QString& text)
{
    m_suffix->setText(text);
    // The suffix shows only while it has text.
    m_suffix->setVisible(!text.isEmpty());
}

} // namespace QMWidgets
