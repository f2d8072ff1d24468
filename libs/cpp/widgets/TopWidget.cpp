// A frameless window with a title bar of its own and a modal run.
#include "widgets/TopWidget.h"

#include "widgets/App.h"
#include "widgets/KitHelpers.h"

#include <QAction>
#include <QBoxLayout>
#include <QBitmap>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>

namespace QMWidgets {

// ---- title and icon -----------------------------------------------------------

TitleLabel::TitleLabel(QWidget* parent)
    : QLabel(parent)
{
}

TitleLabel::~TitleLabel()
{
    delete floatingWidget_.data();
}

void TitleLabel::setFloatingWidget(QWidget* widget, const QPoint& offset)
{
    if (floatingWidget_ != widget)
        delete floatingWidget_.data();
    floatingWidget_ = widget;
    floatingOffset_ = offset;
    if (widget)
        widget->setWindowFlags(Qt::ToolTip);
}

void TitleLabel::mousePressEvent(QMouseEvent* event)
{
    pressPosition_ = event->localPos().toPoint();
    QLabel::mousePressEvent(event);
}

void TitleLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (QWidget* frame = parentWidget())
        frame->move(event->screenPos().toPoint() - pressPosition_);
    if (floatingWidget_)
        floatingWidget_->move(mapToGlobal(floatingOffset_));
    QLabel::mouseMoveEvent(event);
}

void TitleLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (floatingWidget_)
        floatingWidget_->move(mapToGlobal(floatingOffset_));
}

void TitleLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    if (floatingWidget_)
        floatingWidget_->show();
}

void TitleLabel::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    if (floatingWidget_)
        floatingWidget_->hide();
}

IconLabel::IconLabel(QWidget* parent)
    : QLabel(parent)
{
}

void IconLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
}

// ---- frame --------------------------------------------------------------------

namespace {

// Flat squares with a thin light border, lighter under the mouse.
const char* const titleButtonStyle =
    "QPushButton#TopWidgetClose, QPushButton#TopWidgetMaximize, QPushButton#TopWidgetMinimize"
    "{border: 1px solid rgb(200,200,200); background: transparent;}"
    "QPushButton#TopWidgetClose:hover, QPushButton#TopWidgetMaximize:hover, QPushButton#TopWidgetMinimize:hover"
    "{background: rgba(255,255,255,60);}";

QPushButton* titleButton()
{
    auto* button = new QPushButton;
    button->setFixedSize(24, 24);
    button->setFlat(true);
    return button;
}

} // namespace

TopWidget::TopWidget(bool withOverWidget, QWidget* parent)
    : QFrame(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setStyleSheet(titleButtonStyle);
    closeButton_ = titleButton();
    maximizeButton_ = titleButton();
    minimizeButton_ = titleButton();
    titleLabel_ = new TitleLabel;
    titleLabel_->setAlignment(Qt::AlignCenter);
    iconLabel_ = new IconLabel;
    iconLabel_->setFixedSize(24, 24);
    iconLabel_->hide();

    setObjectNameAndToolTip(closeButton_, "TopWidgetClose", tr("Close"));
    connect(closeButton_, &QPushButton::clicked, this, &TopWidget::reject);
    setObjectNameAndToolTip(maximizeButton_, "TopWidgetMaximize", tr("Maximize"));
    connect(maximizeButton_, &QPushButton::clicked, this, &QWidget::showMaximized);
    setObjectNameAndToolTip(minimizeButton_, "TopWidgetMinimize", tr("Minimize"));
    connect(minimizeButton_, &QPushButton::clicked, this, &QWidget::showMinimized);
    setObjectNameAndToolTip(titleLabel_, "TopWidgetTitle", tr("Title"));
    titleLabel_->setFixedHeight(28);
    titleLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* bar = new QHBoxLayout(titleLabel_);
    bar->setContentsMargins(1, 1, 1, 1);
    bar->setSpacing(1);
    if (App::isStoreEdition()) {
        bar->addWidget(closeButton_);
        bar->addWidget(maximizeButton_);
        bar->addWidget(minimizeButton_);
        bar->addStretch();
        bar->addWidget(iconLabel_);
        bar->addStretch();
    } else {
        bar->addWidget(iconLabel_);
        bar->addStretch();
        bar->addWidget(minimizeButton_);
        bar->addWidget(maximizeButton_);
        bar->addWidget(closeButton_);
    }

    if (!withOverWidget) {
        contentLayout_ = new QVBoxLayout(this);
        contentLayout_->setContentsMargins(1, 1, 1, 1);
        contentLayout_->setSpacing(1);
        contentLayout_->addWidget(titleLabel_);
    } else {
        auto* over = new QWidget;
        over->setObjectName("TopOverWidget");
        contentLayout_ = new QVBoxLayout(over);
        contentLayout_->setContentsMargins(0, 0, 0, 0);
        contentLayout_->setSpacing(0);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        outer->addWidget(titleLabel_);
        outer->addWidget(over);
    }
}

void TopWidget::setTitle(const QString& title)
{
    titleLabel_->setText(title);
    setWindowTitle(title);
}

void TopWidget::setTitleHeight(int height)
{
    titleLabel_->setFixedHeight(height);
}

void TopWidget::setIcon(const QPixmap& pixmap)
{
    iconLabel_->setPixmap(pixmap.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    iconLabel_->show();
}

void TopWidget::hideCloseButton() { closeButton_->hide(); }
void TopWidget::hideMaximizeButton() { maximizeButton_->hide(); }
void TopWidget::hideMinimizeButton() { minimizeButton_->hide(); }
void TopWidget::showCloseButton() { closeButton_->show(); }
void TopWidget::showMaximizeButton() { maximizeButton_->show(); }
void TopWidget::showMinimizeButton() { minimizeButton_->show(); }

void TopWidget::setFloatingWidget(QWidget* widget, const QPoint& offset)
{
    titleLabel_->setFloatingWidget(widget, offset);
}

void TopWidget::setTitlePixmap(const QPixmap& pixmap, const QPoint& offset)
{
    auto* label = new QLabel;
    label->setPixmap(pixmap);
    label->setFixedSize(pixmap.size());
    label->setAutoFillBackground(false);
    label->setMask(pixmap.mask());
    setFloatingWidget(label, offset);
}

void TopWidget::setTitleMovie(QMovie* movie, const QPoint& offset)
{
    auto* label = new QLabel;
    label->setMovie(movie);
    setFloatingWidget(label, offset);
    movie->start();
    const QPixmap frame = movie->currentPixmap();
    label->setFixedSize(frame.size());
    label->setAutoFillBackground(false);
    label->setMask(frame.mask());
}

int TopWidget::exec()
{
    setAttribute(Qt::WA_ShowModal, true);
    show();
    if (!escAction_) {
        escAction_ = new QAction(this);
        escAction_->setShortcut(Qt::Key_Escape);
        connect(escAction_, &QAction::triggered, this, &TopWidget::reject);
        addAction(escAction_);
    }
    const int result = loop_.exec(QEventLoop::DialogExec);
    hide();
    return result;
}

void TopWidget::accept()
{
    if (loop_.isRunning())
        loop_.exit(1);
}

// A close from outside (the window manager, Alt+F4) during a modal run
// ends the run as a rejection instead of leaving its loop waiting behind a
// hidden window.
void TopWidget::closeEvent(QCloseEvent* event)
{
    QFrame::closeEvent(event);
    if (event->isAccepted() && loop_.isRunning())
        loop_.exit(0);
}

void TopWidget::reject()
{
    if (loop_.isRunning())
        loop_.exit(0);
    else
        hide();
}

} // namespace QMWidgets
