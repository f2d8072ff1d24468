// The virtual resolution host going in and out of its container, its
// settings dialog, and the community and menu buttons.
#include "TestSupport.h"
#include "widgets/CommunityButton.h"
#include "widgets/VirtualResolution.h"

#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

using namespace QMWidgets;

class TestVrButtons : public QObject
{
    Q_OBJECT
private slots:
    void sliderPicksResolution();
    void normalModelDisablesGroup();
    void applyEmitsSettings();
    void leavingVirtualModeRestores();
    void sizeOnlyInVirtualMode();
    void destroyedInVirtualMode();
    void communityMenu();
    void communityLinks();
    void menuButtonTextRect_data();
    void menuButtonTextRect();
};

void TestVrButtons::sliderPicksResolution()
{
    VirtualResolutionDialog dialog;
    ResolutionSetupWidget* group = dialog.resolutionGroup();
    // Slider positions 0 to 13; the default position gives 1024 by 768.
    QCOMPARE(group->slider()->maximum(), 13);
    QCOMPARE(group->resolution(), QSize(1024, 768));
    QSignalSpy changed(group, &ResolutionSetupWidget::resolutionChanged);
    QSignalSpy forwarded(&dialog, &VirtualResolutionDialog::virtualResolutionChanged);
    // Position 2 gives 1280 by 800, written into both boxes and announced once.
    group->slider()->setValue(2);
    QCOMPARE(group->widthBox()->value(), 1280);
    QCOMPARE(group->heightBox()->value(), 800);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toSize(), QSize(1280, 800));
    // The dialog passes the group's change on as its own signal.
    QCOMPARE(forwarded.count(), 1);
    // Typed values are read but announce nothing.
    group->widthBox()->setValue(999);
    QCOMPARE(changed.count(), 1);
    // The dialog reads the boxes, so the typed width counts together with the height from the
    // slider.
    QCOMPARE(dialog.virtualResolution(), QSize(999, 800));
}

void TestVrButtons::normalModelDisablesGroup()
{
    VirtualResolutionDialog dialog;
    // The second entry of the mode box is the normal mode.
    QCOMPARE(dialog.modeBox()->itemText(1), QString("Normal Model"));
    dialog.modeBox()->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test emits it to run the dialog's handler.
    emit dialog.modeBox()->activated(1);
    QVERIFY(!dialog.resolutionGroup()->isEnabled());
    QCOMPARE(dialog.mode(), VirtualResolutionDialog::NormalMode);
    dialog.modeBox()->setCurrentIndex(0);
    emit dialog.modeBox()->activated(0);
    QVERIFY(dialog.resolutionGroup()->isEnabled());
    QCOMPARE(dialog.mode(), VirtualResolutionDialog::VirtualResolutionMode);
}

void TestVrButtons::applyEmitsSettings()
{
    HybridWidget host;
    host.resize(320, 240);
    // Creates the settings dialog; a second call later returns the same one.
    host.slotShowSettingsDialog();
    VirtualResolutionDialog* dialog = host.settingsDialog();
    QVERIFY(dialog);
    dialog->resolutionGroup()->slider()->setValue(2);
    QSignalSpy resolution(dialog, &VirtualResolutionDialog::changeVirtualResolution);
    // Apply emits the change once and puts the host in virtual mode, with its container and the
    // host itself at the chosen size.
    dialog->slotApply();
    QCOMPARE(resolution.count(), 1);
    QVERIFY(host.isVirtualResolutionMode());
    QCOMPARE(host.container()->size(), QSize(1280, 800));
    QCOMPARE(host.geometry(), QRect(0, 0, 1280, 800));
    host.slotShowSettingsDialog();
    QCOMPARE(host.settingsDialog(), dialog);
    // Leaves virtual mode before the host is destroyed.
    host.slotSetVirtualResolutionMode(false);
}

void TestVrButtons::leavingVirtualModeRestores()
{
    HybridWidget host;
    host.setGeometry(300, 200, 320, 240);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Entering virtual mode moves the host into its container.
    host.slotSetVirtualResolutionMode(true);
    QVERIFY(host.isVirtualResolutionMode());
    QCOMPARE(host.parentWidget(), host.container());
    // The container keeps the host's size until a size is set.
    QCOMPARE(host.container()->size(), QSize(320, 240));
    QVERIFY(host.resolutionWidget()->isVisible());
    // Entering again changes nothing; the host stays in the same container.
    host.slotSetVirtualResolutionMode(true);
    QCOMPARE(host.parentWidget(), host.container());

    // In virtual mode a set size resizes the host.
    host.slotSetSize(QSize(640, 480));
    QCOMPARE(host.size(), QSize(640, 480));

    host.slotSetMode(VirtualResolutionDialog::NormalMode);
    QVERIFY(!host.isVirtualResolutionMode());
    QVERIFY(host.isWindow());
    // Back in normal mode the host is a window again at 50,50, not at its earlier 300,200, with
    // the size it had before virtual mode.
    QCOMPARE(host.pos(), QPoint(50, 50));
    QCOMPARE(host.size(), QSize(320, 240));
    QVERIFY(!host.resolutionWidget()->isVisible());
    // Normal mode in native mode does nothing.
    host.slotSetMode(VirtualResolutionDialog::NormalMode);
    QCOMPARE(host.pos(), QPoint(50, 50));
}

void TestVrButtons::sizeOnlyInVirtualMode()
{
    HybridWidget host;
    host.setGeometry(10, 20, 300, 200);
    // Outside virtual mode a set size is ignored: geometry unchanged and no virtual size stored.
    host.slotSetSize(QSize(1280, 800));
    QCOMPARE(host.geometry(), QRect(10, 20, 300, 200));
    QVERIFY(!host.resolutionWidget()->virtualSize().isValid());
}

void TestVrButtons::destroyedInVirtualMode()
{
    // QPointer becomes null when its object is deleted, so the test can see what was destroyed.
    QPointer<HybridWidget> host = new HybridWidget;
    QPointer<QWidget> page = new QWidget;
    host->addWidget(page);
    host->resize(200, 100);
    host->slotShowSettingsDialog();
    host->slotSetVirtualResolutionMode(true);
    QPointer<QWidget> container = host->container();
    // Deleting the host in virtual mode also removes its page and the container that was holding
    // it.
    delete host.data();
    QVERIFY(host.isNull());
    QVERIFY(page.isNull());
    QVERIFY(container.isNull());
}

void TestVrButtons::communityMenu()
{
    CommunityButton button;
    QMenu* menu = button.menu();
    QVERIFY(menu);
    QStringList lines;
    for (QAction* action : menu->actions())
        lines << (action->isSeparator() ? QString("-") : action->text());
    // Share first, a separator, then the four site links in this order.
    QCOMPARE(lines, QStringList({"Share", "-", "FaceBook", "YouTube", "Xing", "MoiMir"}));
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
    }
}

void TestVrButtons::communityLinks()
{
    TvTest::LinkCatcher links;
    CommunityButton button;
    // With no addresses set, triggering every site entry, and the Twitter slot, opens nothing.
    for (QAction* action : button.menu()->actions()) {
        if (!action->isSeparator() && action->text() != "Share")
            action->trigger();
    }
    button.slotTwitter();
    QVERIFY(links.urls.isEmpty());

    button.setTwitterUrl("https://twitter.example/tempovisor");
    button.setXingUrl("https://xing.example/tempovisor");
    button.slotTwitter();
    // Index 4 counts the separator, so it is the Xing entry.
    button.menu()->actions().at(4)->trigger();
    // Only the two addresses that were set are opened, in the order triggered.
    QCOMPARE(links.urls, QList<QUrl>({QUrl("https://twitter.example/tempovisor"),
                                      QUrl("https://xing.example/tempovisor")}));
}

void TestVrButtons::menuButtonTextRect_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("rect");
    // Heights 40 and 41 give the same rect, rows 20 to 39, so the odd bottom row of 41 is left
    // out.
    QTest::newRow("40") << 40 << QRect(0, 20, 60, 20);
    QTest::newRow("41") << 41 << QRect(0, 20, 60, 20);
}

void TestVrButtons::menuButtonTextRect()
{
    QFETCH(int, height);
    QFETCH(QRect, rect);
    QCOMPARE(MenuButton::textRect(60, height), rect);
    // The word is drawn there in white.
    MenuButton button;
    button.resize(60, height);
    QImage image(button.size(), QImage::Format_RGB32);
    // A black background means any white pixel comes from the button's drawing.
    image.fill(Qt::black);
    button.render(&image);
    int whiteInside = 0;
    // Counts pure white pixels inside the text rect only.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 60; ++x) {
            if (rect.contains(x, y))
                whiteInside += image.pixel(x, y) == qRgb(255, 255, 255);
        }
    }
    // At least one white pixel shows the word is drawn within the rect.
    QVERIFY(whiteInside > 0);
}

TV_TEST_MAIN(TestVrButtons)
#include "tst_vr_buttons.moc"
