#include "widgets/WindowTitle.h"

#include "widgets/KitHelpers.h"

#include <QBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace QMWidgets {

WindowTitle::WindowTitle(QWidget* parent)
    : QFrame(parent)
{
    setCursor(Qt::ArrowCursor);
    titleBar_ = new QFrame(this);
    titleBar_->setObjectName("WindowTitleBar");
    auto* own = new QVBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->setSpacing(0);
    own->addWidget(titleBar_);

    toolsWidget_ = new QWidget(titleBar_);
    toolsWidget_->setObjectName("WindowTitleTools");
    QPushButton* zoomInButton = flatButton(QString(), "ZoomInButton", titleBar_);
    QPushButton* zoomOutButton = flatButton(QString(), "ZoomOutButton", titleBar_);
    hundredPercentButton_ = flatButton(QString(), "100PercentButton", titleBar_);
    optimizeButton_ = flatButton(QString(), "AlwaysOptimizeButton", titleBar_);
    optimizeButton_->setCheckable(true);
    optimizeButton_->setChecked(true);
    optimizeButton_->setFixedSize(32, 32);
    closeButton_ = flatButton(QString(), "CloseButton", titleBar_);

    actionsButton_ = flatButton(tr("Actions"), "Actions", this);
    actionsButton_->hide();
    actionsMenu_ = new QMenu(actionsButton_);
    actionsMenu_->addAction(tr("Save as..."));
    actionsMenu_->addAction(tr("Open with default program"));
    actionsMenu_->addSeparator();
    actionsMenu_->addAction(tr("Forward via chat"));
    actionsMenu_->addAction(tr("Forward via e-mail"));
    actionsButton_->setMenu(actionsMenu_);

    QHBoxLayout* tools = tightRow();
    tools->addWidget(zoomInButton);
    tools->addWidget(zoomOutButton);
    tools->addWidget(hundredPercentButton_);
    tools->addWidget(optimizeButton_);
    tools->addStretch();
    auto* bar = new QHBoxLayout(titleBar_);
    bar->setContentsMargins(5, 5, 5, 5);
    bar->setSpacing(3);
    bar->addWidget(toolsWidget_);
    bar->addLayout(tools);
    bar->addWidget(closeButton_);

    connect(actionsMenu_, SIGNAL(aboutToShow()), this, SLOT(slotMenuAboutToShow()));
    connect(actionsMenu_, SIGNAL(aboutToHide()), this, SLOT(slotMenuAboutToHide()));
    connect(closeButton_, SIGNAL(clicked()), this, SIGNAL(closeWindow()));
}

void WindowTitle::setToolsLayout(QLayout* layout)
{
    // A second call replaces the first layout; its widgets stay children of
    // the tools place.
    delete toolsWidget_->layout();
    QHBoxLayout* box = tightRow();
    box->addLayout(layout);
    toolsWidget_->setLayout(box);
}

void WindowTitle::slotMenuAboutToShow()
{
    menuOpen_ = true;
}

void WindowTitle::slotMenuAboutToHide()
{
    menuOpen_ = false;
}

void WindowTitle::mousePressEvent(QMouseEvent* event)
{
    pressOffset_ = (event->localPos() - QPointF(titleBar_->pos())).toPoint();
    QFrame::mousePressEvent(event);
}

void WindowTitle::mouseMoveEvent(QMouseEvent* event)
{
    emit changePosition(event->screenPos().toPoint() - pressOffset_);
    QFrame::mouseMoveEvent(event);
    event->accept();
}

} // namespace QMWidgets
