#include "widgets/ScreenLocker.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace QMWidgets {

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
    connect(qApp, &QApplication::focusChanged, this, &NoScreenShotWidget::slotFocusChanged);
    if (text.isEmpty())
        setText(QStringLiteral("<H1><CENTER>") + tr("No!") + QStringLiteral("</CENTER></H1>"));
    else
        setText(text);
}

void NoScreenShotWidget::slotFocusChanged(QWidget*, QWidget*)
{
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
    setChildWidgetsVisible(parent(), false);
    return true;
}

// ---- ScreenLocker -----------------------------------------------------------

ScreenLocker::ScreenLocker(QWidget* parent)
    : QLabel(parent)
    , unlockButton_(new QPushButton(tr("Unlock")))
    , timer_(new QTimer(this))
{
    timer_->setInterval(10);
    connect(timer_, &QTimer::timeout, this, &ScreenLocker::slotCheck);
    unlockButton_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(unlockButton_, 0, Qt::AlignCenter);
    connect(unlockButton_, &QPushButton::clicked, this, &ScreenLocker::slotReleaseInputDevices);
}

void ScreenLocker::showUnlockButton()
{
    unlockButton_->show();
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
    if (QWidget::keyboardGrabber() != unlockButton_)
        unlockButton_->grabKeyboard();
    else if (QWindow* handle = windowHandle())
        handle->setKeyboardGrabEnabled(true);
    if (QWidget::mouseGrabber() != unlockButton_)
        unlockButton_->grabMouse();
    else if (QWindow* handle = windowHandle())
        handle->setMouseGrabEnabled(true);
    if (!timer_->isActive())
        timer_->start();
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
    timer_->stop();
    unlockButton_->releaseKeyboard();
    unlockButton_->releaseMouse();
    hide();
    emit unlocked();
}

} // namespace QMWidgets
