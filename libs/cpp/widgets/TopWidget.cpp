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

// The QPointer yields null if the floating widget was deleted elsewhere, and deleting null does
// nothing.
TitleLabel::~TitleLabel()
{
    delete m_floatingWidget.data();
}

// Replacing the floating widget deletes the previous one unless it is the same widget; passing
// null deletes the current one and clears it.
void TitleLabel::setFloatingWidget(QWidget* widget, const QPoint& offset)
{
    if (m_floatingWidget != widget)
        delete m_floatingWidget.data();
    m_floatingWidget = widget;
    m_floatingOffset = offset;
    // The tool-tip flag makes the widget a frameless window of its own floating above, so it is
    // placed in screen coordinates.
    if (widget)
        widget->setWindowFlags(Qt::ToolTip);
}

void TitleLabel::mousePressEvent(QMouseEvent* event)
{
    // The press point in label coordinates serves as the cursor's offset from the frame's corner
    // during the drag.
    m_pressPosition = event->localPos().toPoint();
    QLabel::mousePressEvent(event);
}

void TitleLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking, move events arrive only while a button is held, so this is a drag.
    // For example, a press at (40,10) with the cursor at screen (500,300) moves the frame to
    // (460,290).
    if (QWidget* frame = parentWidget())
        frame->move(event->screenPos().toPoint() - m_pressPosition);
    if (m_floatingWidget)
        m_floatingWidget->move(mapToGlobal(m_floatingOffset));
    QLabel::mouseMoveEvent(event);
}

void TitleLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    // Each repaint puts the floating widget back at the offset from the label's corner, so it
    // follows the window however the window moved.
    if (m_floatingWidget)
        m_floatingWidget->move(mapToGlobal(m_floatingOffset));
}

void TitleLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    // The floating widget is shown and hidden together with the label.
    if (m_floatingWidget)
        m_floatingWidget->show();
}

void TitleLabel::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    if (m_floatingWidget)
        m_floatingWidget->hide();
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
    // Parentless until a layout adds it and reparents it.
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
    // The style sheet is set on the frame and reaches the title buttons through the object names
    // set below.
    setStyleSheet(titleButtonStyle);
    m_closeButton = titleButton();
    m_maximizeButton = titleButton();
    m_minimizeButton = titleButton();
    m_titleLabel = new TitleLabel;
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_iconLabel = new IconLabel;
    m_iconLabel->setFixedSize(24, 24);
    m_iconLabel->hide();

    setObjectNameAndToolTip(m_closeButton, "TopWidgetClose", tr("Close"));
    // Close goes through reject: during a modal run it ends the run with 0, otherwise it hides the
    // window.
    connect(m_closeButton, &QPushButton::clicked, this, &TopWidget::reject);
    setObjectNameAndToolTip(m_maximizeButton, "TopWidgetMaximize", tr("Maximize"));
    connect(m_maximizeButton, &QPushButton::clicked, this, &QWidget::showMaximized);
    setObjectNameAndToolTip(m_minimizeButton, "TopWidgetMinimize", tr("Minimize"));
    connect(m_minimizeButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    setObjectNameAndToolTip(m_titleLabel, "TopWidgetTitle", tr("Title"));
    m_titleLabel->setFixedHeight(28);
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // The bar layout is set on the title label itself, so the buttons and icon sit over the
    // label's centred text.
    auto* bar = new QHBoxLayout(m_titleLabel);
    bar->setContentsMargins(1, 1, 1, 1);
    bar->setSpacing(1);
    // The store edition puts close, maximize and minimize at the left, with the icon centred
    // between two stretches. Otherwise the icon is at the left and the buttons at the right,
    // ending with close.
    if (App::isStoreEdition()) {
        bar->addWidget(m_closeButton);
        bar->addWidget(m_maximizeButton);
        bar->addWidget(m_minimizeButton);
        bar->addStretch();
        bar->addWidget(m_iconLabel);
        bar->addStretch();
    } else {
        bar->addWidget(m_iconLabel);
        bar->addStretch();
        bar->addWidget(m_minimizeButton);
        bar->addWidget(m_maximizeButton);
        bar->addWidget(m_closeButton);
    }

    // Without an over widget, the content layout is the frame's own, with 1 px margins and the
    // title first, so callers' widgets go below the title. With one, content goes into a
    // "TopOverWidget" child below the title, with no margins anywhere.
    if (!withOverWidget) {
        m_contentLayout = new QVBoxLayout(this);
        m_contentLayout->setContentsMargins(1, 1, 1, 1);
        m_contentLayout->setSpacing(1);
        m_contentLayout->addWidget(m_titleLabel);
    } else {
        auto* over = new QWidget;
        over->setObjectName("TopOverWidget");
        m_contentLayout = new QVBoxLayout(over);
        m_contentLayout->setContentsMargins(0, 0, 0, 0);
        m_contentLayout->setSpacing(0);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        outer->addWidget(m_titleLabel);
        outer->addWidget(over);
    }
}

void TopWidget::setTitle(const QString& title)
{
    m_titleLabel->setText(title);
    setWindowTitle(title);
}

void TopWidget::setTitleHeight(int height)
{
    m_titleLabel->setFixedHeight(height);
}

void TopWidget::setIcon(const QPixmap& pixmap)
{
    // Scaled to 24x24 without keeping the aspect ratio; the first call shows the label that was
    // hidden at construction.
    m_iconLabel->setPixmap(pixmap.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    m_iconLabel->show();
}

void TopWidget::hideCloseButton() { m_closeButton->hide(); }
void TopWidget::hideMaximizeButton() { m_maximizeButton->hide(); }
void TopWidget::hideMinimizeButton() { m_minimizeButton->hide(); }
void TopWidget::showCloseButton() { m_closeButton->show(); }
void TopWidget::showMaximizeButton() { m_maximizeButton->show(); }
void TopWidget::showMinimizeButton() { m_minimizeButton->show(); }

void TopWidget::setFloatingWidget(QWidget* widget, const QPoint& offset)
{
    m_titleLabel->setFloatingWidget(widget, offset);
}

void TopWidget::setTitlePixmap(const QPixmap& pixmap, const QPoint& offset)
{
    auto* label = new QLabel;
    label->setPixmap(pixmap);
    label->setFixedSize(pixmap.size());
    label->setAutoFillBackground(false);
    // The mask from the pixmap's transparent parts shapes the label so that only opaque pixels
    // show.
    label->setMask(pixmap.mask());
    setFloatingWidget(label, offset);
}

void TopWidget::setTitleMovie(QMovie* movie, const QPoint& offset)
{
    auto* label = new QLabel;
    label->setMovie(movie);
    setFloatingWidget(label, offset);
    // Started before the current frame is read, so the frame has a size; the label's size and mask
    // come from that frame only.
    movie->start();
    const QPixmap frame = movie->currentPixmap();
    label->setFixedSize(frame.size());
    label->setAutoFillBackground(false);
    label->setMask(frame.mask());
}

int TopWidget::exec()
{
    // The modal attribute is set before show, so the window is modal from the moment it appears.
    setAttribute(Qt::WA_ShowModal, true);
    show();
    // The Esc action is created on the first run only and kept for later runs.
    if (!m_escAction) {
        m_escAction = new QAction(this);
        m_escAction->setShortcut(Qt::Key_Escape);
        connect(m_escAction, &QAction::triggered, this, &TopWidget::reject);
        addAction(m_escAction);
    }
    // Blocks until accept, reject or an accepted close exits the loop with 1 or 0; the window is
    // then hidden and that code returned.
    const int result = m_loop.exec(QEventLoop::DialogExec);
    hide();
    return result;
}

void TopWidget::accept()
{
    // Outside a modal run accept does nothing, whereas reject hides the window.
    if (m_loop.isRunning())
        m_loop.exit(1);
}

// A close from outside (the window manager, Alt+F4) during a modal run
// ends the run as a rejection instead of leaving its loop waiting behind a
// hidden window.
void TopWidget::closeEvent(QCloseEvent* event)
{
    QFrame::closeEvent(event);
    // The run ends only if the base handling left the close accepted.
    if (event->isAccepted() && m_loop.isRunning())
        m_loop.exit(0);
}

void TopWidget::reject()
{
    if (m_loop.isRunning())
        m_loop.exit(0);
    else
        hide();
}

} // namespace QMWidgets
