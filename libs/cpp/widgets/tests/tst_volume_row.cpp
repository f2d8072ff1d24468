// The volume row: the picture at each loudness band, showing a volume
// storing and announcing nothing, a change made without the handle kept at
// once or after an announce pause, and a drag kept as each mode says.
#include "AppTestMain.h"
#include "VolumeDialogTest.h"
#include "widgets/App.h"
#include "widgets/Label.h"
#include "widgets/VolumeRow.h"

#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

using namespace QMWidgets;
using VolumeDialogTest::forget;
using VolumeDialogTest::picture;

// Registers the drag mode enum so it can be a column in a QTest data table.
Q_DECLARE_METATYPE(QMWidgets::VolumeRow::DragMode)

namespace {

// Reads the kept volume under the application's composed key; the result is invalid when nothing
// is stored.
QVariant stored()
{
    QSettings settings;
    return settings.value(App::composedSettingsKey("KeyVolume"));
}

} // namespace

class TestVolumeRow : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and data row; showingKeepsNothing relies on nothing being
    // stored at its start.
    void init() { forget(); }
    void pictures_data();
    void pictures();
    void showingKeepsNothing();
    void changeWithoutHandle_data();
    void changeWithoutHandle();
    void drag_data();
    void drag();
    void announcePause();
};

void TestVolumeRow::pictures_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<QString>("expected");
    // Zero has its own picture; 1–30, 31–60 and 61–100 each have one, with rows at both edges of
    // every band.
    QTest::newRow("0") << 0 << ":/Button_Volume.png";
    QTest::newRow("1") << 1 << ":/Button_Volume_1.png";
    QTest::newRow("30") << 30 << ":/Button_Volume_1.png";
    QTest::newRow("31") << 31 << ":/Button_Volume_2.png";
    QTest::newRow("60") << 60 << ":/Button_Volume_2.png";
    QTest::newRow("61") << 61 << ":/Button_Volume_3.png";
    QTest::newRow("100") << 100 << ":/Button_Volume_3.png";
}

void TestVolumeRow::pictures()
{
    QFETCH(int, volume);
    QFETCH(QString, expected);
    VolumeRow row(VolumeRow::DragMode::KeptAtRelease);
    // Reached from either side, by showing and by moving the slider.
    row.showVolume(volume > 50 ? 0 : 100);
    row.showVolume(volume);
    QCOMPARE(picture(row), expected);
    row.showVolume(volume > 50 ? 0 : 100);
    // The same picture must follow when the slider itself is moved.
    row.slider()->setValue(volume);
    QCOMPARE(picture(row), expected);
}

void TestVolumeRow::showingKeepsNothing()
{
    VolumeRow row(VolumeRow::DragMode::KeptEveryStep);
    QSignalSpy spy(&row, &VolumeRow::volumeChanged);
    // Showing sets slider and picture but neither announces nor stores.
    row.showVolume(12);
    QCOMPARE(row.slider()->value(), 12);
    QCOMPARE(picture(row), QString(":/Button_Volume_1.png"));
    // The picture alone leaves the slider where it is.
    row.showPicture(90);
    QCOMPARE(picture(row), QString(":/Button_Volume_3.png"));
    QCOMPARE(row.slider()->value(), 12);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!stored().isValid());
}

void TestVolumeRow::changeWithoutHandle_data()
{
    QTest::addColumn<VolumeRow::DragMode>("mode");
    QTest::newRow("kept at release") << VolumeRow::DragMode::KeptAtRelease;
    QTest::newRow("stored while held") << VolumeRow::DragMode::StoredWhileHeld;
    QTest::newRow("kept every step") << VolumeRow::DragMode::KeptEveryStep;
}

void TestVolumeRow::changeWithoutHandle()
{
    QFETCH(VolumeRow::DragMode, mode);
    VolumeRow row(mode);
    row.resize(300, 80);
    // The row is shown and exposed so key presses and the mouse click reach a slider with real
    // geometry.
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    // Shown before the spy exists, so it is not counted.
    row.showVolume(40);
    QSignalSpy spy(&row, &VolumeRow::volumeChanged);
    row.slider()->setFocus();
    // In every mode a key change is stored and announced at once; 40 plus the page step must land
    // in 31–60 for the band-2 picture.
    QTest::keyClick(row.slider(), Qt::Key_PageUp);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(stored().toInt(), 40 + row.slider()->pageStep());
    QCOMPARE(picture(row), QString(":/Button_Volume_2.png"));

    // A click in the groove far right of the handle pages the value up.
    QTest::mouseClick(row.slider(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(row.slider()->width() - 3, row.slider()->height() / 2));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(stored().toInt(), row.slider()->value());
    QVERIFY(row.slider()->value() > 40 + row.slider()->pageStep());

    // Keeping by hand stores the value shown and announces it.
    forget();
    // With the store cleared, keep writes the shown value again and announces it, the third
    // announcement.
    row.keep();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(stored().toInt(), row.slider()->value());
}

void TestVolumeRow::drag_data()
{
    QTest::addColumn<VolumeRow::DragMode>("mode");
    QTest::addColumn<bool>("storedWhileHeld");
    QTest::addColumn<int>("heardWhileHeld");
    QTest::addColumn<int>("heardAfter");
    // Kept at release stores nothing and announces nothing while held, then one announcement on
    // release.
    QTest::newRow("kept at release") << VolumeRow::DragMode::KeptAtRelease << false << 0 << 1;
    // Stored while held stores every position but announces only once, on release.
    QTest::newRow("stored while held") << VolumeRow::DragMode::StoredWhileHeld << true << 0 << 1;
    // Kept every step announces each of the three positions and adds nothing on release.
    QTest::newRow("kept every step") << VolumeRow::DragMode::KeptEveryStep << true << 3 << 3;
}

void TestVolumeRow::drag()
{
    QFETCH(VolumeRow::DragMode, mode);
    QFETCH(bool, storedWhileHeld);
    QFETCH(int, heardWhileHeld);
    QFETCH(int, heardAfter);
    VolumeRow row(mode);
    row.showVolume(45);
    QSignalSpy spy(&row, &VolumeRow::volumeChanged);
    QSlider* slider = row.slider();
    // Marks the handle as held without a mouse, so position changes count as a drag.
    slider->setSliderDown(true);
    // Positions 20, 0 and 70 cross bands and end at 70, in the top band.
    for (int v : {20, 0, 70}) {
        slider->setSliderPosition(v);
        if (storedWhileHeld)
            QCOMPARE(stored().toInt(), v);
        else
            QVERIFY(!stored().isValid());
    }
    QCOMPARE(picture(row), QString(":/Button_Volume_3.png"));
    QCOMPARE(spy.count(), heardWhileHeld);
    slider->setSliderDown(false);
    QCOMPARE(spy.count(), heardAfter);
    // Every mode has 70 stored once the handle is let go.
    QCOMPARE(stored().toInt(), 70);
}

void TestVolumeRow::announcePause()
{
    VolumeRow row(VolumeRow::DragMode::StoredWhileHeld);
    // Announcements wait 50 ms after the last change.
    row.setAnnouncePause(50);
    row.showVolume(10);
    QSignalSpy spy(&row, &VolumeRow::volumeChanged);
    QSlider* slider = row.slider();
    // Held keys: every step stored at once, one announcement once they rest.
    for (int i = 1; i <= 3; ++i) {
        QTest::keyClick(slider, Qt::Key_Right);
        // Each Right key adds one single step and is stored at once.
        QCOMPARE(stored().toInt(), 10 + i * slider->singleStep());
    }
    QCOMPARE(spy.count(), 0);
    // Waits for the one announcement that follows once the keys have rested for the pause.
    QVERIFY(spy.wait());
    QCOMPARE(spy.count(), 1);

    // A drag let go while an announcement waits is heard once, at once.
    QTest::keyClick(slider, Qt::Key_Right);
    slider->setSliderDown(true);
    slider->setSliderPosition(80);
    slider->setSliderDown(false);
    // Letting go of the drag announces once at once and drops the pending one, so the count
    // reaches two, not three.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(stored().toInt(), 80);
    // The row's pause timer was stopped on release.
    QVERIFY(!row.findChild<QTimer*>()->isActive());
}

TV_TEST_MAIN_APP(TestVolumeRow)
#include "tst_volume_row.moc"
