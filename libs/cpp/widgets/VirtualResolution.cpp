#include "widgets/VirtualResolution.h"

#include "widgets/KitHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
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
    , slider_(new QSlider(Qt::Horizontal))
    , width_(new QSpinBox)
    , height_(new QSpinBox)
{
    slider_->setTickInterval(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    connect(slider_, &QSlider::valueChanged, this, &ResolutionSetupWidget::slotValueChanged);
    for (QSpinBox* box : {width_, height_})
        box->setRange(100, 30000);
    auto* times = new QLabel(QStringLiteral("x"));
    times->setMaximumWidth(10);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    QHBoxLayout* sliderRow = row(1, 1);
    sliderRow->addWidget(new QLabel(tr("Low")));
    sliderRow->addWidget(slider_);
    sliderRow->addWidget(new QLabel(tr("High")));
    QHBoxLayout* boxRow = row(1, 1);
    boxRow->addWidget(width_);
    boxRow->addWidget(times);
    boxRow->addWidget(height_);
    layout->addLayout(sliderRow);
    layout->addLayout(boxRow);
}

void ResolutionSetupWidget::addResolution(int width, int height)
{
    widths_.append(width);
    heights_.append(height);
    slider_->setRange(0, widths_.size() - 1);
    width_->setValue(widths_.first());
    height_->setValue(heights_.first());
}

QSize ResolutionSetupWidget::resolution() const
{
    return QSize(width_->value(), height_->value());
}

void ResolutionSetupWidget::slotValueChanged(int index)
{
    if (index < 0 || index >= widths_.size())
        return;
    width_->setValue(widths_.at(index));
    height_->setValue(heights_.at(index));
    emit resolutionChanged(resolution());
}

VirtualResolutionDialog::VirtualResolutionDialog(QWidget* parent)
    : QDialog(parent)
    , modeBox_(new QComboBox)
    , virtualGroup_(new ResolutionSetupWidget)
    , windowGroup_(new ResolutionSetupWidget)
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

    modeBox_->addItem(tr("Virtual Resolution Mode"));
    modeBox_->addItem(tr("Normal Model"));
    connect(modeBox_, QOverload<int>::of(&QComboBox::activated), this, &VirtualResolutionDialog::slotModeChanged);
    layout->addWidget(modeBox_);

    virtualGroup_->setTitle(tr("Virtual Resolution"));
    windowGroup_->setTitle(tr("Window Size"));
    windowGroup_->hide();
    connect(virtualGroup_, &ResolutionSetupWidget::resolutionChanged, this,
            &VirtualResolutionDialog::virtualResolutionChanged);
    const int sizes[][2] = {{1024, 768},  {1152, 864},  {1280, 800},  {1280, 1024}, {1440, 900},
                            {1600, 1200}, {1680, 1050}, {1920, 1200}, {1980, 1250}, {2048, 1536},
                            {2650, 1600}, {3840, 2400}, {4096, 3072}, {5300, 3200}};
    for (const auto& size : sizes)
        virtualGroup_->addResolution(size[0], size[1]);
    QHBoxLayout* groups = row(5, 5);
    groups->addWidget(virtualGroup_);
    groups->addWidget(windowGroup_);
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
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, &VirtualResolutionDialog::slotApply);
    layout->addLayout(buttons);
}

VirtualResolutionDialog::Mode VirtualResolutionDialog::mode() const
{
    return modeBox_->currentIndex() == 0 ? VirtualResolutionMode : NormalMode;
}

QSize VirtualResolutionDialog::virtualResolution() const
{
    return virtualGroup_->resolution();
}

void VirtualResolutionDialog::slotApply()
{
    emit changeVirtualResolution(virtualGroup_->resolution());
    emit changeSettings();
}

void VirtualResolutionDialog::slotModeChanged(int)
{
    virtualGroup_->setEnabled(modeBox_->currentIndex() == 0);
}

VirtualResolutionWidget::VirtualResolutionWidget(QWidget* parent)
    : QWidget(parent)
    , scene_(new QGraphicsScene(0, 0, 800, 800, this))
    , view_(new QGraphicsView(scene_))
{
    view_->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPalette green = palette();
    green.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::green));
    setPalette(green);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_);
}

VirtualResolutionWidget* VirtualResolutionWidget::instance()
{
    static VirtualResolutionWidget* widget = new VirtualResolutionWidget;
    return widget;
}

void VirtualResolutionWidget::fit()
{
    if (!proxy_)
        return;
    view_->fitInView(proxy_, Qt::IgnoreAspectRatio);
    proxy_->setPos(0, 0);
}

void VirtualResolutionWidget::setWidget(QWidget* widget)
{
    proxy_ = scene_->addWidget(widget);
    fit();
}

void VirtualResolutionWidget::slotSetSize(const QSize& size)
{
    virtualSize_ = size;
    if (proxy_ && proxy_->widget())
        proxy_->widget()->setFixedSize(size);
    scene_->setSceneRect(0, 0, size.width(), size.height());
    fit();
}

void VirtualResolutionWidget::slotSetWidth(int width)
{
    const QSize size(width, virtualSize_.height());
    qDebug() << "Size1:" << size;
    slotSetSize(size);
}

void VirtualResolutionWidget::slotSetHeight(int height)
{
    const QSize size(virtualSize_.width(), height);
    qDebug() << "Size2:" << size;
    slotSetSize(size);
}

void VirtualResolutionWidget::resizeEvent(QResizeEvent* event)
{
    if (proxy_) {
        view_->fitInView(proxy_, Qt::IgnoreAspectRatio);
        view_->ensureVisible(proxy_, 50, 50);
    }
    QWidget::resizeEvent(event);
}

HybridWidget::HybridWidget(QWidget* parent)
    : QWidget(parent)
    , container_(new QWidget)
    , resolutionWidget_(new VirtualResolutionWidget)
    , contentLayout_(new QVBoxLayout)
{
    resolutionWidget_->setWidget(container_);
    contentLayout_->setContentsMargins(0, 0, 0, 0);
    contentLayout_->setSpacing(0);
    setLayout(contentLayout_);
}

HybridWidget::~HybridWidget()
{
    // In virtual mode the host is a child of the container, which the
    // resolution widget deletes: step out first so nothing goes twice.
    if (virtualMode_)
        setParent(nullptr);
    delete dialog_;
    delete resolutionWidget_;
}

void HybridWidget::addWidget(QWidget* widget)
{
    contentLayout_->addWidget(widget);
}

void HybridWidget::setTitle(const QString& title)
{
    setWindowTitle(title);
    resolutionWidget_->setWindowTitle(title);
}

void HybridWidget::applySize(const QSize& size)
{
    resolutionWidget_->slotSetSize(size);
    setGeometry(QRect(QPoint(0, 0), container_->size()));
}

void HybridWidget::slotSetVirtualResolutionMode(bool on)
{
    if (on == virtualMode_)
        return;
    if (on) {
        savedGeometry_ = QRect(0, 0, width(), height());
        hide();
        container_->setFixedSize(size());
        setParent(container_);
        resolutionWidget_->show();
        show();
        setGeometry(QRect(QPoint(0, 0), container_->size()));
        virtualMode_ = true;
    } else {
        setParent(nullptr);
        setGeometry(savedGeometry_);
        move(50, 50);
        show();
        resolutionWidget_->hide();
        virtualMode_ = false;
    }
}

void HybridWidget::slotShowFullScreenMode(bool on)
{
    QWidget* window = virtualMode_ ? static_cast<QWidget*>(resolutionWidget_) : this;
    if (on)
        window->showFullScreen();
    else
        window->showNormal();
}

void HybridWidget::slotSetSize(const QSize& size)
{
    if (virtualMode_)
        applySize(size);
}

void HybridWidget::slotSetMode(VirtualResolutionDialog::Mode mode)
{
    if (mode == VirtualResolutionDialog::VirtualResolutionMode)
        slotSetVirtualResolutionMode(true);
    else if (virtualMode_)
        slotSetVirtualResolutionMode(false);
}

void HybridWidget::slotSetSettings()
{
    if (!dialog_)
        return;
    slotSetMode(dialog_->mode());
    if (virtualMode_)
        applySize(dialog_->virtualResolution());
}

void HybridWidget::slotShowSettingsDialog()
{
    if (!dialog_) {
        dialog_ = new VirtualResolutionDialog;
        connect(dialog_, &VirtualResolutionDialog::changeSettings, this, &HybridWidget::slotSetSettings);
    }
    dialog_->raise();
    dialog_->activateWindow();
    dialog_->show();
}

MobileSimulator::MobileSimulator(QWidget* parent)
    : QFrame(parent)
    , layout_(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("MobileSimulator"));
    layout_->setContentsMargins(5, 5, 5, 5);
    layout_->setSpacing(3);
}

void MobileSimulator::setWidget(QWidget* widget)
{
    widget_ = widget;
    layout_->addWidget(widget);
}

} // namespace QMWidgets
