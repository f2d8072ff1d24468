/*
 * Shows a page at a chosen pixel size, scaled to fit its window. ResolutionSetupWidget turns a
 * slider position into a width and a height. VirtualResolutionDialog gathers the mode and that
 * size and reports them when Apply is pressed. VirtualResolutionWidget embeds one widget in a
 * graphics scene whose rectangle equals the virtual size, and stretches that scene over its view.
 * HybridWidget moves its page between an ordinary top-level window and a fixed-size container
 * inside that scene, and rereads the dialog each time it signals changeSettings.
 */
#include "widgets/VirtualResolution.h"

#include "widgets/KitHelpers.h"
#include "widgets/WidgetsLogging.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace QMWidgets {

namespace {
// Gives a row with the same margin on all four sides. It has no owner until a caller adds it to
// another layout, which then owns it.
QHBoxLayout* row(int margin, int spacing)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}
} // namespace

ResolutionSetupWidget::ResolutionSetupWidget(QWidget* parent)
    : QGroupBox(parent)
    , m_slider(new QSlider(Qt::Horizontal))
    , m_width(new QSpinBox)
    , m_height(new QSpinBox)
{
    // One tick per listed resolution, because the slider's range runs over list indices once
    // addResolution has filled it.
    m_slider->setTickInterval(1);
    m_slider->setTickPosition(QSlider::TicksBelow);
    connect(m_slider, &QSlider::valueChanged, this, &ResolutionSetupWidget::slotValueChanged);
    // Values typed outside 100 to 30000 are clamped. The spin boxes, not the slider, are what
    // resolution() reads.
    for (QSpinBox* box : {m_width, m_height})
        box->setRange(100, 30000);
    auto* times = new QLabel(QStringLiteral("x"));
    times->setMaximumWidth(10);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    QHBoxLayout* sliderRow = row(1, 1);
    sliderRow->addWidget(new QLabel(tr("Low")));
    sliderRow->addWidget(m_slider);
    sliderRow->addWidget(new QLabel(tr("High")));
    QHBoxLayout* boxRow = row(1, 1);
    boxRow->addWidget(m_width);
    boxRow->addWidget(times);
    boxRow->addWidget(m_height);
    layout->addLayout(sliderRow);
    layout->addLayout(boxRow);
}

// Appends to the two parallel lists and widens the slider to the new last index. The boxes are
// reset to the first entry on every call, so after the dialog adds its fourteen sizes they show
// 1024 x 768, matching the slider's starting position 0.
void ResolutionSetupWidget::addResolution(int width, int height)
{
    m_widths.append(width);
    m_heights.append(height);
    m_slider->setRange(0, m_widths.size() - 1);
    m_width->setValue(m_widths.first());
    m_height->setValue(m_heights.first());
}

// Reads the boxes, so a value typed by hand counts here even though only slider moves emit
// resolutionChanged.
QSize ResolutionSetupWidget::resolution() const
{
    return QSize(m_width->value(), m_height->value());
}

// Indexes outside the lists are ignored. Index 2, for example, sets the boxes to 1280 and 800 and
// emits resolutionChanged with 1280 x 800.
void ResolutionSetupWidget::slotValueChanged(int index)
{
    if (index < 0 || index >= m_widths.size())
        return;
    m_width->setValue(m_widths.at(index));
    m_height->setValue(m_heights.at(index));
    emit resolutionChanged(resolution());
}

VirtualResolutionDialog::VirtualResolutionDialog(QWidget* parent)
    : QDialog(parent)
    , m_modeBox(new QComboBox)
    , m_virtualGroup(new ResolutionSetupWidget)
    , m_windowGroup(new ResolutionSetupWidget)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(3);

    const QPixmap logo(QStringLiteral(":/pix/vrlogo.png"));
    auto* logoLabel = new QLabel;
    logoLabel->setPixmap(logo);
    logoLabel->setFixedSize(logo.size());
    layout->addWidget(logoLabel);

    QHBoxLayout* openGl = row(5, 1);
    openGl->addWidget(new QLabel(tr("OpenGL Acceleration")));
    auto* openGlBox = new QCheckBox;
    openGlBox->setChecked(false);
    openGlBox->setEnabled(false);
    openGl->addWidget(openGlBox);
    openGl->addStretch();
    layout->addLayout(openGl);

    m_modeBox->addItem(tr("Virtual Resolution Mode"));
    m_modeBox->addItem(tr("Normal Model"));
    // activated fires only when the user picks an item, not when the index is set from code.
    connect(m_modeBox, QOverload<int>::of(&QComboBox::activated), this, &VirtualResolutionDialog::slotModeChanged);
    layout->addWidget(m_modeBox);

    m_virtualGroup->setTitle(tr("Virtual Resolution"));
    m_windowGroup->setTitle(tr("Window Size"));
    // The window-size group is built but stays hidden and empty; only the virtual group is filled.
    m_windowGroup->hide();
    // Slider moves in the virtual group are passed straight on, before anything is applied.
    connect(m_virtualGroup, &ResolutionSetupWidget::resolutionChanged, this,
            &VirtualResolutionDialog::virtualResolutionChanged);
    // The slider index follows this order, so Low is 1024 x 768 and High is 5300 x 3200.
    const int sizes[][2] = {{1024, 768},  {1152, 864},  {1280, 800},  {1280, 1024}, {1440, 900},
                            {1600, 1200}, {1680, 1050}, {1920, 1200}, {1980, 1250}, {2048, 1536},
                            {2650, 1600}, {3840, 2400}, {4096, 3072}, {5300, 3200}};
    for (const auto& size : sizes)
        m_virtualGroup->addResolution(size[0], size[1]);
    QHBoxLayout* groups = row(5, 5);
    groups->addWidget(m_virtualGroup);
    groups->addWidget(m_windowGroup);
    layout->addLayout(groups);

    QHBoxLayout* buttons = row(5, 3);
    buttons->addStretch();
    auto* ok = new QPushButton(tr("&Ok"));
    auto* cancel = new QPushButton(tr("&Cancel"));
    auto* apply = new QPushButton(tr("&Apply"));
    for (QPushButton* button : {ok, cancel, apply}) {
        initPushButton(button);
        buttons->addWidget(button);
    }
    // Ok and Cancel only close the dialog; only Apply emits the signals HybridWidget acts on.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, &VirtualResolutionDialog::slotApply);
    layout->addLayout(buttons);
}

// Index 0 of the mode box is the virtual mode, and any other index is the normal mode, matching
// the Mode values.
VirtualResolutionDialog::Mode VirtualResolutionDialog::mode() const
{
    return m_modeBox->currentIndex() == 0 ? VirtualResolutionMode : NormalMode;
}

QSize VirtualResolutionDialog::virtualResolution() const
{
    return m_virtualGroup->resolution();
}

// The size goes first, then changeSettings, whose receiver reads the mode and the size from the
// dialog itself.
void VirtualResolutionDialog::slotApply()
{
    emit changeVirtualResolution(m_virtualGroup->resolution());
    emit changeSettings();
}

// In normal mode the resolution controls are greyed out, but their values are kept.
void VirtualResolutionDialog::slotModeChanged(int)
{
    m_virtualGroup->setEnabled(m_modeBox->currentIndex() == 0);
}

VirtualResolutionWidget::VirtualResolutionWidget(QWidget* parent)
    : QWidget(parent)
    , m_scene(new QGraphicsScene(0, 0, 800, 800, this))
    , m_view(new QGraphicsView(m_scene))
{
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPalette green = palette();
    green.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::green));
    setPalette(green);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
}

// One shared window per process, created on the first call and never given a parent.
VirtualResolutionWidget* VirtualResolutionWidget::instance()
{
    static VirtualResolutionWidget* widget = new VirtualResolutionWidget;
    return widget;
}

// Stretches the proxy over the whole view, scaling width and height separately: a 1920 x 1200 page
// in an 800 x 600 view is drawn at 800/1920 across and 600/1200 down. Does nothing before
// setWidget.
void VirtualResolutionWidget::fit()
{
    if (!m_proxy)
        return;
    m_view->fitInView(m_proxy, Qt::IgnoreAspectRatio);
    m_proxy->setPos(0, 0);
}

// The scene owns the proxy and the proxy owns the widget, so the widget goes when they do. A later
// call adds a second proxy, and fit then follows only the newest.
void VirtualResolutionWidget::setWidget(QWidget* widget)
{
    m_proxy = m_scene->addWidget(widget);
    fit();
}

// The hosted widget is pinned to exactly the virtual size and the scene rectangle is matched to
// it. Layouts inside it therefore work in virtual pixels, while fit does the scaling.
void VirtualResolutionWidget::slotSetSize(const QSize& size)
{
    m_virtualSize = size;
    if (m_proxy && m_proxy->widget())
        m_proxy->widget()->setFixedSize(size);
    m_scene->setSceneRect(0, 0, size.width(), size.height());
    fit();
}

// Keeps the stored height and changes only the width.
void VirtualResolutionWidget::slotSetWidth(int width)
{
    const QSize size(width, m_virtualSize.height());
    qCDebug(lcWidgets) << "Size1:" << size;
    slotSetSize(size);
}

void VirtualResolutionWidget::slotSetHeight(int height)
{
    const QSize size(m_virtualSize.width(), height);
    qCDebug(lcWidgets) << "Size2:" << size;
    slotSetSize(size);
}

// Refits on every window resize so the page keeps filling the window, then scrolls the proxy into
// view with 50-pixel margins.
void VirtualResolutionWidget::resizeEvent(QResizeEvent* event)
{
    if (m_proxy) {
        m_view->fitInView(m_proxy, Qt::IgnoreAspectRatio);
        m_view->ensureVisible(m_proxy, 50, 50);
    }
    QWidget::resizeEvent(event);
}

// The container is handed to the resolution widget at once, so it lives in the scene even in
// normal mode. The page's own children go into m_contentLayout on this widget.
HybridWidget::HybridWidget(QWidget* parent)
    : QWidget(parent)
    , m_container(new QWidget)
    , m_resolutionWidget(new VirtualResolutionWidget)
    , m_contentLayout(new QVBoxLayout)
{
    m_resolutionWidget->setWidget(m_container);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setSpacing(0);
    setLayout(m_contentLayout);
}

HybridWidget::~HybridWidget()
{
    // In virtual mode the host is a child of the container, which the
    // resolution widget deletes: step out first so nothing goes twice.
    if (m_virtualMode)
        setParent(nullptr);
    // The dialog has no parent and the resolution widget is a top-level window, so both are
    // deleted here; the resolution widget takes the container with it.
    delete m_dialog;
    delete m_resolutionWidget;
}

void HybridWidget::addWidget(QWidget* widget)
{
    m_contentLayout->addWidget(widget);
}

void HybridWidget::setTitle(const QString& title)
{
    setWindowTitle(title);
    m_resolutionWidget->setWindowTitle(title);
}

// Pins the container (through the resolution widget) to the size first, then makes this page fill
// the container from its origin.
void HybridWidget::applySize(const QSize& size)
{
    m_resolutionWidget->slotSetSize(size);
    setGeometry(QRect(QPoint(0, 0), m_container->size()));
}

// A call that asks for the current state does nothing.
void HybridWidget::slotSetVirtualResolutionMode(bool on)
{
    if (on == m_virtualMode)
        return;
    if (on) {
        // Only the size is kept; leaving the mode restores it and then moves the window to 50,50.
        m_savedGeometry = QRect(0, 0, width(), height());
        hide();
        // The container takes the page's current size, so nothing is rescaled until a virtual size
        // is applied.
        m_container->setFixedSize(size());
        // Qt leaves a reparented widget hidden, hence the show() after each setParent.
        setParent(m_container);
        m_resolutionWidget->show();
        show();
        setGeometry(QRect(QPoint(0, 0), m_container->size()));
        m_virtualMode = true;
    } else {
        setParent(nullptr);
        setGeometry(m_savedGeometry);
        move(50, 50);
        show();
        m_resolutionWidget->hide();
        m_virtualMode = false;
    }
}

// In virtual mode the page sits inside the container, so the top-level resolution window is the
// one that goes full screen.
void HybridWidget::slotShowFullScreenMode(bool on)
{
    QWidget* window = m_virtualMode ? static_cast<QWidget*>(m_resolutionWidget) : this;
    if (on)
        window->showFullScreen();
    else
        window->showNormal();
}

// Ignored in normal mode, where the page keeps its window size.
void HybridWidget::slotSetSize(const QSize& size)
{
    if (m_virtualMode)
        applySize(size);
}

// Normal mode switches back only when virtual mode is on.
void HybridWidget::slotSetMode(VirtualResolutionDialog::Mode mode)
{
    if (mode == VirtualResolutionDialog::VirtualResolutionMode)
        slotSetVirtualResolutionMode(true);
    else if (m_virtualMode)
        slotSetVirtualResolutionMode(false);
}

// Does nothing before the dialog exists. The mode is applied before the size, so a switch into
// virtual mode comes first and the size then lands in the container.
void HybridWidget::slotSetSettings()
{
    if (!m_dialog)
        return;
    slotSetMode(m_dialog->mode());
    if (m_virtualMode)
        applySize(m_dialog->virtualResolution());
}

// Created once, without a parent, on first use and connected then; later calls only bring it to
// the front.
void HybridWidget::slotShowSettingsDialog()
{
    if (!m_dialog) {
        m_dialog = new VirtualResolutionDialog;
        connect(m_dialog, &VirtualResolutionDialog::changeSettings, this, &HybridWidget::slotSetSettings);
    }
    m_dialog->raise();
    m_dialog->activateWindow();
    m_dialog->show();
}

MobileSimulator::MobileSimulator(QWidget* parent)
    : QFrame(parent)
    , m_layout(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("MobileSimulator"));
    m_layout->setContentsMargins(5, 5, 5, 5);
    m_layout->setSpacing(3);
}

// A second call adds the new widget beside the first in the row, and m_widget then names only the
// latest.
void MobileSimulator::setWidget(QWidget* widget)
{
    m_widget = widget;
    m_layout->addWidget(widget);
}

} // namespace QMWidgets
