/*
 * Builds the custom title bar and turns mouse drags into window positions. The constructor nests a
 * bar frame holding a place for the owner's tools, zoom and fit buttons, and a close button;
 * setToolsLayout fills the tools place later. A press records where in the bar the cursor grabbed
 * it, and each move emits changePosition with the cursor's screen point minus that offset. The
 * actions menu's opening and closing are tracked so the owner can ask isMenuOpen.
 */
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
    m_titleBar = new QFrame(this);
    m_titleBar->setObjectName("WindowTitleBar");
    auto* own = new QVBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->setSpacing(0);
    own->addWidget(m_titleBar);

    m_toolsWidget = new QWidget(m_titleBar);
    m_toolsWidget->setObjectName("WindowTitleTools");
    QPushButton* zoomInButton = flatButton(QString(), "ZoomInButton", m_titleBar);
    QPushButton* zoomOutButton = flatButton(QString(), "ZoomOutButton", m_titleBar);
    m_hundredPercentButton = flatButton(QString(), "100PercentButton", m_titleBar);
    m_optimizeButton = flatButton(QString(), "AlwaysOptimizeButton", m_titleBar);
    // The optimise button is a toggle that starts switched on.
    m_optimizeButton->setCheckable(true);
    m_optimizeButton->setChecked(true);
    m_optimizeButton->setFixedSize(32, 32);
    m_closeButton = flatButton(QString(), "CloseButton", m_titleBar);

    // A child of this frame but in no layout, and hidden from the start; its menu is built anyway.
    m_actionsButton = flatButton(tr("Actions"), "Actions", this);
    m_actionsButton->hide();
    m_actionsMenu = new QMenu(m_actionsButton);
    m_actionsMenu->addAction(tr("Save as..."));
    m_actionsMenu->addAction(tr("Open with default program"));
    m_actionsMenu->addSeparator();
    m_actionsMenu->addAction(tr("Forward via chat"));
    m_actionsMenu->addAction(tr("Forward via e-mail"));
    m_actionsButton->setMenu(m_actionsMenu);

    QHBoxLayout* tools = tightRow();
    tools->addWidget(zoomInButton);
    tools->addWidget(zoomOutButton);
    tools->addWidget(m_hundredPercentButton);
    tools->addWidget(m_optimizeButton);
    tools->addStretch();
    auto* bar = new QHBoxLayout(m_titleBar);
    bar->setContentsMargins(5, 5, 5, 5);
    bar->setSpacing(3);
    bar->addWidget(m_toolsWidget);
    bar->addLayout(tools);
    bar->addWidget(m_closeButton);

    connect(m_actionsMenu, &QMenu::aboutToShow, this, &WindowTitle::slotMenuAboutToShow);
    connect(m_actionsMenu, &QMenu::aboutToHide, this, &WindowTitle::slotMenuAboutToHide);
    connect(m_closeButton, &QAbstractButton::clicked, this, &WindowTitle::closeWindow);
}

void WindowTitle::setToolsLayout(QLayout* layout)
{
    // A second call replaces the first layout; its widgets stay children of
    // the tools place.
    delete m_toolsWidget->layout();
    // The owner's layout is wrapped in a fresh row, which takes ownership of it.
    QHBoxLayout* box = tightRow();
    box->addLayout(layout);
    m_toolsWidget->setLayout(box);
}

void WindowTitle::slotMenuAboutToShow()
{
    m_menuOpen = true;
}

void WindowTitle::slotMenuAboutToHide()
{
    m_menuOpen = false;
}

void WindowTitle::mousePressEvent(QMouseEvent* event)
{
    // The press's offset from the bar's top-left corner: a press at 30,10 with the bar at 0,0
    // gives 30,10.
    m_pressOffset = (event->localPos() - QPointF(m_titleBar->pos())).toPoint();
    QFrame::mousePressEvent(event);
}

void WindowTitle::mouseMoveEvent(QMouseEvent* event)
{
    // With that offset, a cursor at screen point 500,300 asks for the window at 470,290, which
    // keeps the grabbed point under the cursor.
    emit changePosition(event->screenPos().toPoint() - m_pressOffset);
    QFrame::mouseMoveEvent(event);
    event->accept();
}

} // namespace QMWidgets
