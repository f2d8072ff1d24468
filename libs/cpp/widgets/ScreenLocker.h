#pragma once

#include <QLabel>
#include <QObject>
#include <QString>

class QPushButton;
class QTimer;

namespace QMWidgets {

// Shows (true) or hides (false) every widget below root, at any depth.
void setChildWidgetsVisible(QObject* root, bool visible);

// A label whose child widgets show only while the application has an
// active window; while another application is in front only the label's
// placeholder text remains.
class NoScreenShotWidget : public QLabel
{
    Q_OBJECT
public:
    explicit NoScreenShotWidget(QWidget* parent = nullptr);
    // An empty text gives the default heading "No!".
    NoScreenShotWidget(const QString& text, QWidget* parent = nullptr);

public slots:
    void slotFocusChanged(QWidget* old, QWidget* now);
};

// Hides every widget of its parent as soon as a key is pressed in any
// widget it is installed on, and swallows the key. Showing them again is
// up to the caller.
class NoScreeShotFilter : public QObject
{
    Q_OBJECT
public:
    explicit NoScreeShotFilter(QObject* parent = nullptr);
    // One filter per widget below root, each a child of root.
    static void installOnChildren(QObject* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A full-screen, always-on-top label that takes the keyboard and the mouse
// while locked and re-asserts itself every 10 ms. Nothing happens until
// slotLock; the "Unlock" button, shown while locked, ends the lock.
class ScreenLocker : public QLabel
{
    Q_OBJECT
public:
    explicit ScreenLocker(QWidget* parent = nullptr);

    void showUnlockButton();
    QPushButton* unlockButton() const { return m_unlockButton; }

signals:
    void unlocked();

public slots:
    void slotLock();
    void slotTest();
    void slotCheck();
    void slotFocusChanged(QWidget* old, QWidget* now);
    // Stops the re-assertion, lets go of keyboard and mouse, hides the
    // locker and reports the unlock.
    void slotReleaseInputDevices();

private:
    QPushButton* m_unlockButton;
    QTimer* m_timer;
};

} // namespace QMWidgets
