// The measurer as a ruler over the frozen desktop, and the screen guards:
// the locker that takes keyboard and mouse only when asked and always lets
// go, the label that hides its children while another application is in
// front, and the filter that hides a window at the first key. Runs on a
// virtual X screen, where grabs and window activation are real.
#include "TestSupport.h"
#include "widgets/ScreenCropper.h"
#include "widgets/ScreenLocker.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

using namespace QMWidgets;

namespace {

// Makes the protected size text and the selecting flag visible to the checks.
class Measurer : public ScreenMeasurer
{
    Q_OBJECT
public:
    using ScreenMeasurer::ScreenMeasurer;
    using ScreenMeasurer::sizeText;
    bool isSelecting() const { return m_selecting; }
};

void mouse(QWidget* widget, QEvent::Type type, const QPoint& at)
{
    // Press and move carry the left button as held, and release carries none. The event is sent
    // straight to the widget, so no window system or grab takes part.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Without a window manager a window becomes active only when asked.
void showActive(QWidget* widget)
{
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    widget->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(widget));
}

} // namespace

class TestMeasurerLocker : public QObject
{
    Q_OBJECT
private slots:
    void measurerLabelsTheSelection_data();
    void measurerLabelsTheSelection();
    void measurerMovesOnlyWhileSelecting();
    void measurerSignals();
    void lockerStartsNothing();
    void lockerLocksAndLetsGo();
    void lockerUnlockButton();
    void noScreenShotWidgetText_data();
    void noScreenShotWidgetText();
    void noScreenShotWidgetFollowsActivation();
    void filterHidesTheWindowAtTheFirstKey();
};

void TestMeasurerLocker::measurerLabelsTheSelection_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("label");
    // The size counts both end pixels: x 10 to 109 is 100 wide and y 10 to 49 is 40 high,
    // whichever way the drag goes. A click is 1 × 1, and x 5 to 300 is 296.
    QTest::newRow("down right") << QPoint(10, 10) << QPoint(109, 49) << "100x40";
    QTest::newRow("up left") << QPoint(109, 49) << QPoint(10, 10) << "100x40";
    QTest::newRow("down left") << QPoint(109, 10) << QPoint(10, 49) << "100x40";
    QTest::newRow("click") << QPoint(30, 30) << QPoint(30, 30) << "1x1";
    QTest::newRow("thin line") << QPoint(5, 60) << QPoint(300, 60) << "296x1";
}

void TestMeasurerLocker::measurerLabelsTheSelection()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, label);

    Measurer measurer;
    measurer.resize(400, 300);
    measurer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&measurer));
    mouse(&measurer, QEvent::MouseButtonPress, from);
    mouse(&measurer, QEvent::MouseMove, to);
    // The selecting state lasts from press to release.
    QVERIFY(measurer.isSelecting());
    QCOMPARE(measurer.sizeText(), label);
    // Painted while selecting, the label in whatever size fits.
    QVERIFY(!measurer.grab().isNull());
    mouse(&measurer, QEvent::MouseButtonRelease, to);
    QVERIFY(!measurer.isSelecting());
    // The size text stays after release.
    QCOMPARE(measurer.sizeText(), label);
}

void TestMeasurerLocker::measurerMovesOnlyWhileSelecting()
{
    Measurer measurer;
    measurer.resize(400, 300);
    mouse(&measurer, QEvent::MouseButtonPress, QPoint(10, 10));
    mouse(&measurer, QEvent::MouseMove, QPoint(19, 14));
    mouse(&measurer, QEvent::MouseButtonRelease, QPoint(19, 14));
    mouse(&measurer, QEvent::MouseMove, QPoint(200, 200));
    // The release ends selecting, so the later move to (200, 200) changes nothing. The text still
    // reads 10 to 19 by 10 to 14, that is 10 × 5.
    QCOMPARE(measurer.sizeText(), QStringLiteral("10x5"));
}

void TestMeasurerLocker::measurerSignals()
{
    Measurer measurer;
    QSignalSpy ownDone(&measurer, &ScreenMeasurer::done);
    // The cropper's done has two overloads, with and without a picture, and each gets its own spy
    // next to the measurer's own done.
    QSignalSpy cropperDone(&measurer, qOverload<>(&ScreenCropper::done));
    QSignalSpy picture(&measurer, qOverload<const QPixmap&>(&ScreenCropper::done));
    QSignalSpy closed(&measurer, &ScreenCropper::closed);
    QSignalSpy doQuit(&measurer, &ScreenMeasurer::doQuit);
    QSignalSpy escaped(&measurer, &ScreenCropper::escaped);

    // Grabbing does not show the ruler: the host does, and the resize that
    // brings puts the picture up.
    measurer.grabScreen();
    QCOMPARE(ownDone.count(), 1);
    QVERIFY(!measurer.isVisible());
    measurer.resize(640, 480);
    showActive(&measurer);

    mouse(&measurer, QEvent::MouseButtonPress, QPoint(10, 10));
    mouse(&measurer, QEvent::MouseMove, QPoint(50, 50));
    mouse(&measurer, QEvent::MouseButtonRelease, QPoint(50, 50));
    // A finished selection keeps the ruler up and emits neither a picture nor closed.
    QVERIFY(measurer.isVisible());
    QCOMPARE(picture.count(), 0);
    QCOMPARE(closed.count(), 0);

    QTest::keyClick(&measurer, Qt::Key_Escape);
    QVERIFY(!measurer.isVisible());
    // Escape hides it and emits doQuit and escaped once each. None of the done signals fire again,
    // so ownDone stays at the 1 from grabScreen.
    QCOMPARE(doQuit.count(), 1);
    QCOMPARE(escaped.count(), 1);
    QCOMPARE(closed.count(), 0);
    QCOMPARE(ownDone.count(), 1);
    QCOMPARE(cropperDone.count(), 0);
    QCOMPARE(picture.count(), 0);
}

void TestMeasurerLocker::lockerStartsNothing()
{
    ScreenLocker locker;
    // After a wait, nothing is shown or grabbed and the 10 ms timer is idle. Construction alone
    // locks nothing.
    QTest::qWait(50);
    QVERIFY(!locker.isVisible());
    QTimer* timer = locker.findChild<QTimer*>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 10);
    QVERIFY(!timer->isActive());
    QVERIFY(!QWidget::keyboardGrabber());
    QVERIFY(!QWidget::mouseGrabber());
    QVERIFY(locker.unlockButton()->isHidden());
    QCOMPARE(locker.unlockButton()->text(), QStringLiteral("Unlock"));
}

void TestMeasurerLocker::lockerLocksAndLetsGo()
{
    ScreenLocker locker;
    QSignalSpy unlocked(&locker, &ScreenLocker::unlocked);

    // Two rounds show that a released locker can lock again with the same result.
    for (int round = 0; round < 2; ++round) {
        unlocked.clear();
        locker.slotLock();
        QVERIFY(QTest::qWaitForWindowExposed(&locker));
        QVERIFY(locker.isVisible());
        QVERIFY(locker.isFullScreen());
        QVERIFY(locker.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(locker.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(locker.unlockButton()->isVisible());
        QCOMPARE(QWidget::keyboardGrabber(), locker.unlockButton());
        QCOMPARE(QWidget::mouseGrabber(), locker.unlockButton());
        QVERIFY(locker.findChild<QTimer*>()->isActive());

        // Hidden by someone else, it is back within a few ticks.
        locker.hide();
        QTRY_VERIFY(locker.isVisible());
        QCOMPARE(QWidget::keyboardGrabber(), locker.unlockButton());

        locker.slotReleaseInputDevices();
        QVERIFY(!QWidget::keyboardGrabber());
        QVERIFY(!QWidget::mouseGrabber());
        QVERIFY(!locker.isVisible());
        QCOMPARE(unlocked.count(), 1);
        // The 100 ms wait is ten timer intervals. The locker must stay hidden, ungrabbed and with
        // unlocked emitted only once, so the timer is stopped and not just outrunning the hide.
        QTest::qWait(100);
        QVERIFY(!locker.isVisible());
        QVERIFY(!QWidget::keyboardGrabber());
        QCOMPARE(unlocked.count(), 1);
    }
}

void TestMeasurerLocker::lockerUnlockButton()
{
    // The test and check entries lock just the same; the button ends it.
    ScreenLocker locker;
    QSignalSpy unlocked(&locker, &ScreenLocker::unlocked);
    locker.slotCheck();
    QVERIFY(QTest::qWaitForWindowExposed(&locker));
    QCOMPARE(QWidget::keyboardGrabber(), locker.unlockButton());
    locker.unlockButton()->click();
    QVERIFY(!locker.isVisible());
    QVERIFY(!QWidget::keyboardGrabber());
    QCOMPARE(unlocked.count(), 1);

    locker.slotTest();
    QVERIFY(locker.isVisible());
    QCOMPARE(QWidget::mouseGrabber(), locker.unlockButton());
    QTest::mouseClick(locker.unlockButton(), Qt::LeftButton);
    QVERIFY(!QWidget::mouseGrabber());
    QCOMPARE(unlocked.count(), 2);
}

void TestMeasurerLocker::noScreenShotWidgetText_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");
    QTest::newRow("own text") << "Private" << "Private";
    // An empty text falls back to the default markup, as does the default constructor checked
    // below.
    QTest::newRow("default") << "" << "<H1><CENTER>No!</CENTER></H1>";
}

void TestMeasurerLocker::noScreenShotWidgetText()
{
    QFETCH(QString, given);
    QFETCH(QString, shown);
    NoScreenShotWidget widget(given);
    QCOMPARE(widget.text(), shown);
    if (given.isEmpty()) {
        NoScreenShotWidget plain;
        QCOMPARE(plain.text(), shown);
    }
}

void TestMeasurerLocker::noScreenShotWidgetFollowsActivation()
{
    NoScreenShotWidget guard(QStringLiteral("Private"));
    guard.resize(300, 200);
    auto* layout = new QVBoxLayout(&guard);
    auto* field = new QLineEdit;
    auto* button = new QPushButton(QStringLiteral("Send"));
    // The label is a grandchild inside the button, and the button is hidden before the window
    // shows.
    auto* inner = new QLabel(QStringLiteral("inner"), button);
    layout->addWidget(field);
    layout->addWidget(button);
    button->hide();
    showActive(&guard);
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);

    // Another application in front: nothing of ours is active, and the
    // focus change that reports it hides the children.
    QApplication::setActiveWindow(nullptr);
    QVERIFY(!QApplication::activeWindow());
    // Every child is hidden, down to the grandchild, while the guard window itself stays visible.
    QVERIFY(field->isHidden());
    QVERIFY(button->isHidden());
    QVERIFY(inner->isHidden());
    QVERIFY(guard.isVisible());

    // Back: every child shows, also the one hidden before. With no child
    // left to take the focus, the host passes the change on.
    QApplication::setActiveWindow(&guard);
    QCOMPARE(QApplication::activeWindow(), &guard);
    guard.slotFocusChanged(nullptr, field);
    QVERIFY(field->isVisible());
    QVERIFY(button->isVisible());
    QVERIFY(inner->isVisible());
}

void TestMeasurerLocker::filterHidesTheWindowAtTheFirstKey()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit;
    auto* other = new QLineEdit;
    layout->addWidget(field);
    layout->addWidget(other);
    NoScreeShotFilter::installOnChildren(&window);
    // One filter is installed per descendant widget, so the counts match.
    QCOMPARE(window.findChildren<NoScreeShotFilter*>().size(), window.findChildren<QWidget*>().size());
    showActive(&window);

    // Mouse and other events pass.
    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(field->isVisible());

    QTest::keyClick(field, Qt::Key_X);
    // The key is swallowed: the field gets no text, both fields hide, and the window stays shown.
    QCOMPARE(field->text(), QString());
    QVERIFY(field->isHidden());
    QVERIFY(other->isHidden());
    QVERIFY(window.isVisible());
}

TV_TEST_MAIN(TestMeasurerLocker)
#include "tst_measurer_locker.moc"
