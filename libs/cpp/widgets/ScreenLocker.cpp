/*
 * Keeps the application's screen content from being seen or used. NoScreenShotWidget follows every
 * focus change in the application and shows its child widgets only while a window of this
 * application is active. NoScreeShotFilter hides a whole widget tree on the first key press.
 * ScreenLocker turns itself into a frameless, full-screen, top window and sends keyboard and mouse
 * to its Unlock button. It repeats that on every timer tick until the button is clicked.
 * setChildWidgetsVisible is the step the first two share.
 */
#include "widgets/ScreenLocker.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace QMWidgets {

// findChildren searches recursively, so widgets nested inside other children change too, while
// root itself keeps its visibility.
void setChildWidgetsVisible(QObject* root, bool visible)
{
    if (!root)
        return;
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

// ---- NoScreenShotWidget -----------------------------------------------------

NoScreenShotWidget::NoScreenShotWidget(QWidget* parent)
    : NoScreenShotWidget(QString(), parent)
{
}

NoScreenShotWidget::NoScreenShotWidget(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    // The signal fires for every focus change, including a move to or from another application, so
    // visibility is checked again each time.
    connect(qApp, &QApplication::focusChanged, this, &NoScreenShotWidget::slotFocusChanged);
    if (text.isEmpty())
        setText(QStringLiteral("<H1><CENTER>") + tr("No!") + QStringLiteral("</CENTER></H1>"));
    else
        setText(text);
}

void NoScreenShotWidget::slotFocusChanged(QWidget*, QWidget*)
{
    // activeWindow is null while another application is in front, so the children hide then and
    // come back once a window here is active again.
    setChildWidgetsVisible(this, QApplication::activeWindow() != nullptr);
}

// ---- NoScreeShotFilter ------------------------------------------------------

NoScreeShotFilter::NoScreeShotFilter(QObject* parent)
    : QObject(parent)
{
}

void NoScreeShotFilter::installOnChildren(QObject* root)
{
    if (!root)
        return;
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        widget->installEventFilter(new NoScreeShotFilter(root));
}

bool NoScreeShotFilter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Returning true consumes the key press, so the watched widget never receives it.
    setChildWidgetsVisible(parent(), false);
    return true;
}

// ---- ScreenLocker -----------------------------------------------------------

ScreenLocker::ScreenLocker(QWidget* parent)
    : QLabel(parent)
    , m_unlockButton(new QPushButton(tr("Unlock")))
    , m_timer(new QTimer(this))
{
    // At 10 ms the timer calls slotLock about a hundred times a second, taking back full screen,
    // top place and the grabs if anything else took them.
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &ScreenLocker::slotCheck);
    m_unlockButton->hide();
    // Adding the button to this layout makes it a child of the locker, so it is deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_unlockButton, 0, Qt::AlignCenter);
    connect(m_unlockButton, &QPushButton::clicked, this, &ScreenLocker::slotReleaseInputDevices);
}

void ScreenLocker::showUnlockButton()
{
    m_unlockButton->show();
}

void ScreenLocker::slotLock()
{
    const Qt::WindowFlags locked = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    // Setting the flags rebuilds the native window; only the first lock
    // needs it, the re-assertions would otherwise flicker.
    if ((windowFlags() & locked) != locked)
        setWindowFlags(locked);
    showFullScreen();
    raise();
    showUnlockButton();
    // All input goes to the unlock button. A grab that is held already is
    // renewed on the window itself, which does not let go in between.
    if (QWidget::keyboardGrabber() != m_unlockButton)
        m_unlockButton->grabKeyboard();
    else if (QWindow* handle = windowHandle())
        handle->setKeyboardGrabEnabled(true);
    if (QWidget::mouseGrabber() != m_unlockButton)
        m_unlockButton->grabMouse();
    else if (QWindow* handle = windowHandle())
        handle->setMouseGrabEnabled(true);
    // Starting only when idle keeps the repeated locks from restarting the interval.
    if (!m_timer->isActive())
        m_timer->start();
}

void ScreenLocker::slotTest()
{
    slotLock();
}

void ScreenLocker::slotCheck()
{
    slotLock();
}

void ScreenLocker::slotFocusChanged(QWidget*, QWidget*)
{
}

void ScreenLocker::slotReleaseInputDevices()
{
    // The timer stops first; otherwise the next tick would lock and grab again right after the
    // release.
    m_timer->stop();
    m_unlockButton->releaseKeyboard();
    m_unlockButton->releaseMouse();
    hide();
    emit unlocked();
}

} // namespace QMWidgets
