// The tuner page base: a string button plays at the press, for the stored
// A4 and volume, only while the page is visible; the repeat mode's check
// and ticks; and the sizes of the buttons, the gauge and the backdrop.
#include "AppTestMain.h"
#include "TunerTestKit.h"
#include "music/tuners/ButtonsPanel.h"
#include "music/tuners/ChromaticWidget.h"
#include "music/tuners/InstrumentTuners.h"
#include "music/tuners/ModesPanel.h"
#include "widgets/App.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>
#include <QTimer>

using namespace QMMusic;
using TunerTestKit::playedFiles;
using TunerTestKit::plays;

namespace {

QString resources()
{
    return QMWidgets::App::instance()->resourcesPath();
}

// Builds an expected violin sample path. For example, violin("G3") gives resources +
// "violine_440_G3.mp3", and violin("G3", 442) gives "violine_442_G3.mp3".
QString violin(const QString& note, int pitch = 440)
{
    return resources() + QString("violine_%1_%2.mp3").arg(pitch).arg(note);
}

void clearRecords()
{
    QMMultiMedia::FakeAudioBackend::calls().clear();
}

// Reads the checked state of the first four buttons, which are the violin's four strings G3, D4,
// A4 and E5.
QList<bool> checks(const TunerBasePage& page)
{
    QList<bool> list;
    for (int i = 0; i < 4; ++i)
        list << page.tuneButton(i)->isChecked();
    return list;
}

} // namespace

class TestTunerBasePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void pressPlaysBeforeRelease();
    void pitchIsReadAtEveryPress();
    void hiddenPagePlaysNothing();
    void repeatOffPlaysOnce();
    void repeatTicks();
    void repeatModeSwitch();
    void repeatFromStore();
    void buttonsIndexRange();
    void buttonSizes_data();
    void buttonSizes();
    void gaugeSizes_data();
    void gaugeSizes();
    void backdropFlushBottomRight();
    void backRelayed();
};

void TestTunerBasePage::initTestCase()
{
    TunerTestKit::installSilentCapture();
    QMMultiMedia::FakeAudioBackend::install();
}

void TestTunerBasePage::init()
{
    // Clearing pitch, volume and repeat makes each test start from 440 Hz, volume 60 and repeat
    // off, as the expected records below show.
    QSettings settings;
    for (const char* key : {"Pitch", "KeyVolume", "Repeat"})
        settings.remove(QMWidgets::App::composedSettingsKey(key));
    clearRecords();
}

void TestTunerBasePage::pressPlaysBeforeRelease()
{
    ViolinTuner page;
    page.show();
    QTest::mousePress(page.tuneButton(0), Qt::LeftButton);
    // The play is recorded at the press itself, at volume 60 once KeyVolume is removed. The
    // release adds nothing.
    QCOMPARE(plays(), (QList<QPair<QString, int>>{{violin("G3"), 60}}));
    QTest::mouseRelease(page.tuneButton(0), Qt::LeftButton);
    QCOMPARE(plays().size(), 1);
    // Without repeat a string button never shows as checked.
    QVERIFY(!page.tuneButton(0)->isChecked());
    // The volume is read at every press.
    QMWidgets::App::setSettingsValue("KeyVolume", 25);
    clearRecords();
    QTest::mouseClick(page.tuneButton(3), Qt::LeftButton);
    QCOMPARE(plays(), (QList<QPair<QString, int>>{{violin("E5"), 25}}));
}

void TestTunerBasePage::pitchIsReadAtEveryPress()
{
    ViolinTuner page;
    page.show();
    QMWidgets::App::setSettingsValue("Pitch", 442);
    QTest::mouseClick(page.tuneButton(0), Qt::LeftButton);
    QCOMPARE(playedFiles(), QStringList{violin("G3", 442)});
    // A stored pitch outside the offered ones simply names its file.
    QMWidgets::App::setSettingsValue("Pitch", 441);
    clearRecords();
    QTest::mouseClick(page.tuneButton(0), Qt::LeftButton);
    QCOMPARE(playedFiles(), QStringList{violin("G3", 441)});
}

void TestTunerBasePage::hiddenPagePlaysNothing()
{
    ViolinTuner page;
    // This page was never shown. The click, the volume note and the direct slotPlay must all
    // record nothing.
    QTest::mouseClick(page.tuneButton(0), Qt::LeftButton);
    page.slotPlayVolumeNote();
    page.slotPlay(violin("G3"));
    QCOMPARE(plays().size(), 0);
    // Repeat ticks on a hidden page play nothing; the check stays.
    page.show();
    page.slotSetRepeatMode(true);
    QTest::mouseClick(page.tuneButton(1), Qt::LeftButton);
    page.hide();
    clearRecords();
    // Calls the tick slot directly instead of waiting the timer's interval. The tick stays silent
    // on the hidden page, but the check survives.
    page.buttonsPanel()->slotTimeOut();
    QCOMPARE(plays().size(), 0);
    QVERIFY(page.tuneButton(1)->isChecked());
}

void TestTunerBasePage::repeatOffPlaysOnce()
{
    ViolinTuner page;
    page.show();
    QTest::mousePress(page.tuneButton(2), Qt::LeftButton);
    // Holding the button down plays nothing more.
    QTest::qWait(0);
    page.buttonsPanel()->slotTimeOut();
    QTest::mouseRelease(page.tuneButton(2), Qt::LeftButton);
    QCOMPARE(playedFiles(), QStringList{violin("A4")});
    // With repeat off the timer never runs, so the only play is the one from the press.
    QVERIFY(!page.buttonsPanel()->repeatTimer()->isActive());
}

void TestTunerBasePage::repeatTicks()
{
    ViolinTuner page;
    page.show();
    page.slotSetRepeatMode(true);
    ButtonsPanel* panel = page.buttonsPanel();

    // A press plays at once and checks the button; each tick plays it again.
    QTest::mouseClick(page.tuneButton(0), Qt::LeftButton);
    QCOMPARE(playedFiles(), QStringList{violin("G3")});
    QCOMPARE(checks(page), (QList<bool>{true, false, false, false}));
    panel->slotTimeOut();
    panel->slotTimeOut();
    // One play comes from the click and one from each of the two ticks, giving three G3 entries.
    QCOMPARE(playedFiles(), (QStringList{violin("G3"), violin("G3"), violin("G3")}));

    // Another button takes the check.
    clearRecords();
    QTest::mouseClick(page.tuneButton(2), Qt::LeftButton);
    // Checking button 2 takes the check away from button 0, so at most one button is checked at a
    // time.
    QCOMPARE(checks(page), (QList<bool>{false, false, true, false}));
    panel->slotTimeOut();
    QCOMPARE(playedFiles(), (QStringList{violin("A4"), violin("A4")}));

    // Pressing the checked one plays once more and unchecks it; ticks go quiet.
    clearRecords();
    QTest::mouseClick(page.tuneButton(2), Qt::LeftButton);
    QCOMPARE(checks(page), (QList<bool>{false, false, false, false}));
    panel->slotTimeOut();
    // The unchecking press still plays A4 once. The tick after it adds nothing, so the list holds
    // a single entry.
    QCOMPARE(playedFiles(), QStringList{violin("A4")});
}

void TestTunerBasePage::repeatModeSwitch()
{
    ViolinTuner page;
    page.show();
    ButtonsPanel* panel = page.buttonsPanel();
    page.slotSetRepeatMode(true);
    QVERIFY(panel->repeatTimer()->isActive());
    // The timer starts with a 1000 ms interval as soon as repeat is turned on, even before any
    // button is checked.
    QCOMPARE(panel->repeatTimer()->interval(), 1000);
    QTest::mouseClick(page.tuneButton(1), Qt::LeftButton);
    QVERIFY(page.tuneButton(1)->isChecked());

    page.slotSetRepeatMode(false);
    QCOMPARE(checks(page), (QList<bool>{false, false, false, false}));
    QVERIFY(!panel->repeatTimer()->isActive());
    // Turning repeat off clears the checks, stops the timer and makes the buttons uncheckable
    // again.
    QVERIFY(!page.tuneButton(1)->isCheckable());

    page.slotSetRepeatMode(true);
    QCOMPARE(checks(page), (QList<bool>{false, false, false, false}));
    QVERIFY(panel->repeatTimer()->isActive());
    clearRecords();
    panel->slotTimeOut();
    // Turning repeat back on does not restore the earlier check. With no button checked, a tick
    // plays nothing.
    QCOMPARE(plays().size(), 0);

    // The page's own bar switches its buttons too.
    page.slotSetRepeatMode(false);
    // The bar's repeat button toggles the same state as slotSetRepeatMode: one click starts the
    // timer and the next stops it.
    page.modesPanel()->repeatButton()->click();
    QVERIFY(panel->repeatTimer()->isActive());
    page.modesPanel()->repeatButton()->click();
    QVERIFY(!panel->repeatTimer()->isActive());
}

void TestTunerBasePage::repeatFromStore()
{
    // The stored Repeat value is applied at construction, before the page is ever shown. It sets
    // the timer, makes the buttons checkable and checks the bar's repeat button.
    QMWidgets::App::setSettingsValue("Repeat", true);
    ViolinTuner page;
    QVERIFY(page.buttonsPanel()->repeatTimer()->isActive());
    QVERIFY(page.tuneButton(0)->isCheckable());
    QVERIFY(page.modesPanel()->repeatButton()->isChecked());
}

void TestTunerBasePage::buttonsIndexRange()
{
    ButtonsPanel panel;
    // Only indexes 0 to 9 are valid; 10 and -1 return null. All ten buttons start hidden and
    // empty, with a 46 x 46 default size.
    QVERIFY(!panel.button(10));
    QVERIFY(!panel.button(-1));
    QCOMPARE(panel.findChildren<TuneButton*>().size(), 10);
    for (TuneButton* b : panel.findChildren<TuneButton*>()) {
        QVERIFY(b->isHidden());
        QVERIFY(b->text().isEmpty());
        QCOMPARE(b->objectName(), QString("TuneButton"));
        QCOMPARE(b->size(), QSize(46, 46));
    }
}

void TestTunerBasePage::buttonSizes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("side");
    QTest::newRow("600") << 600 << 92;
    QTest::newRow("300") << 300 << 46;
    // Widths 600, 300 and 1000 give sides 92, 46 and 153. At width 300 the side equals the
    // unresized default.
    QTest::newRow("1000") << 1000 << 153;
}

void TestTunerBasePage::buttonSizes()
{
    QFETCH(int, width);
    QFETCH(int, side);
    ButtonsPanel panel;
    // The resize event is sent straight to an unshown panel, so the sides come only from the
    // event's new size. The old size is left invalid.
    QResizeEvent event(QSize(width, 200), QSize());
    QCoreApplication::sendEvent(&panel, &event);
    // Hidden buttons get the size as well.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(panel.button(i)->size(), QSize(side, side));
}

void TestTunerBasePage::gaugeSizes_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<int>("side");
    QTest::newRow("600 x 400") << QSize(600, 400) << 235;
    QTest::newRow("500 x 340") << QSize(500, 340) << 199;
    // Both rows whose smaller side is 340 expect 199, whichever dimension that side is. A smaller
    // side of 400 gives 235.
    QTest::newRow("340 x 700") << QSize(340, 700) << 199;
}

void TestTunerBasePage::gaugeSizes()
{
    QFETCH(QSize, page);
    QFETCH(int, side);
    // Inside a window without a layout, so that the page takes any size.
    QWidget window;
    // The window is large enough that the page's requested geometry is never cut. With no layout,
    // setGeometry sticks, as the size check below confirms.
    window.resize(1200, 900);
    auto* tuner = new ViolinTuner(&window);
    tuner->setGeometry(QRect(QPoint(0, 0), page));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(tuner->size(), page);
    QCOMPARE(tuner->gauge()->size(), QSize(side, side));
}

void TestTunerBasePage::backdropFlushBottomRight()
{
    ViolinTuner page;
    page.resize(400, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const qreal ratio = QMWidgets::App::devicePixelRatio();
    const QImage scaled = page.scaledPixmap().toImage();
    // The picture covers the page in device pixels, keeping its proportions.
    QVERIFY(scaled.width() >= int(400 * ratio) && scaled.height() >= int(300 * ratio));
    // At least one side must match exactly. For example, at ratio 2 a 400 x 300 page needs an
    // image of at least 800 x 600 whose width is 800 or whose height is 600.
    QVERIFY(scaled.width() == int(400 * ratio) || scaled.height() == int(300 * ratio));
    const QImage shot = page.grab().toImage();
    // Corners free of widgets show the picture's matching corners.
    auto near = [](QRgb a, QRgb b) {
        // Each channel may differ by less than 12, which allows for small colour changes between
        // the grabbed page and the scaled picture.
        return qAbs(qRed(a) - qRed(b)) < 12 && qAbs(qGreen(a) - qGreen(b)) < 12 && qAbs(qBlue(a) - qBlue(b)) < 12;
    };
    const QRgb bottomRight = shot.pixel(shot.width() - 2, shot.height() - 2);
    QVERIFY(near(bottomRight, scaled.pixel(scaled.width() - 2, scaled.height() - 2)));
    const QRgb topLeft = shot.pixel(1, 1);
    // The offset by the size difference means the two images share their bottom-right corner, so
    // any overflow is cut at the top and left. For example, a 450 x 300 picture over a 400 x 300
    // grab matches its pixel (51, 1) to the grab's (1, 1).
    QVERIFY(near(topLeft, scaled.pixel(scaled.width() - shot.width() + 1, scaled.height() - shot.height() + 1)));
}

void TestTunerBasePage::backRelayed()
{
    ViolinTuner page;
    page.show();
    int back = 0;
    connect(&page, &TunerBasePage::goBack, this, [&] { ++back; });
    page.showBackButton();
    // The back button is clicked only after showBackButton(). One click must reach the page's
    // goBack signal exactly once.
    QTest::mouseClick(page.modesPanel()->backButton(), Qt::LeftButton);
    QCOMPARE(back, 1);
}

TV_TEST_MAIN_APP(TestTunerBasePage)
#include "tst_tunerbasepage.moc"
