// The kit's free helpers (names, buttons, transparency from the settings)
// and its three small composite widgets.
#include "AppTestMain.h"
#include "widgets/KitHelpers.h"

#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>

using namespace QMWidgets;

namespace {
// The toolkit keeps window opacity in whole steps of 1/255, cut off.
bool sameOpacity(qreal actual, qreal expected)
{
    // The 1.5/255 tolerance covers one whole 1/255 step lost to the cut plus rounding in the
    // expected value. For example, 0.95 × 255 = 242.25 is kept as 242, which reads back as about
    // 0.949.
    return qAbs(actual - expected) <= 1.5 / 255;
}
} // namespace

class TestKitHelpers : public QObject
{
    Q_OBJECT
private slots:
    void namesAndButtons();
    void transparency_data();
    void transparency();
    void nestedMenusReached();
    void comboProgress();
    void bubbleOutline_data();
    void bubbleOutline();
    void bubblePaintsItsShape();
    void bubbleClosesOnAnyPress();
    void comboSliderEmitsOncePerChange();
    void comboSliderLabels();
};

// An empty tooltip argument leaves the button's existing tooltip alone, and a non-empty one
// replaces it. initPushButton then overwrites the object name set just before with "PushButton".
void TestKitHelpers::namesAndButtons()
{
    QPushButton button;
    button.setToolTip("kept");
    setObjectNameAndToolTip(&button, "Named", QString());
    QCOMPARE(button.objectName(), QString("Named"));
    QCOMPARE(button.toolTip(), QString("kept"));
    setObjectNameAndToolTip(&button, "Named", "new tip");
    QCOMPARE(button.toolTip(), QString("new tip"));

    initPushButton(&button);
    QCOMPARE(button.objectName(), QString("PushButton"));
    QVERIFY(button.isFlat());
    QCOMPARE(button.minimumHeight(), 32);

    QPushButton square;
    setFlatSquareButton(&square);
    QVERIFY(square.isFlat());
    QCOMPARE(square.minimumSize(), QSize(32, 32));
    QCOMPARE(square.maximumSize(), QSize(32, 32));
}

// The rows at 50, 70 and 100 all fit 1.3 − v/100 (70 gives 0.6), while 0 is listed on its own as
// fully opaque. Every rejected value falls back to the same 0.95 as a missing setting.
void TestKitHelpers::transparency_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("opacity");
    QTest::newRow("no setting") << QVariant() << 0.95;
    QTest::newRow("0: opaque") << QVariant(0) << 1.0;
    QTest::newRow("50") << QVariant(50) << 0.8;
    QTest::newRow("100") << QVariant(100) << 0.3;
    QTest::newRow("stored as text") << QVariant("70") << 0.6;
    // Outside 0 to 100, or not a number: as if nothing were stored.
    QTest::newRow("200") << QVariant(200) << 0.95;
    QTest::newRow("-20") << QVariant(-20) << 0.95;
    QTest::newRow("not a number") << QVariant("faint") << 0.95;
}

void TestKitHelpers::transparency()
{
    QFETCH(QVariant, stored);
    QFETCH(double, opacity);
    App* app = App::instance();
    // Both keys get the same value so the dialog helper and the menu helper can be checked against
    // one expected opacity. The key is removed, not left alone, on the invalid row, because
    // settings persist between rows and an earlier row's value would otherwise leak in.
    for (const char* key : {"TransparencyParameters/ChartDialogs", "TransparencyParameters/ContextMenus"}) {
        if (stored.isValid())
            App::setSettingsValue(key, stored);
        else
            app->settings()->remove(App::composedSettingsKey(key));
    }
    QWidget dialog;
    applyDialogTransparency(&dialog);
    // The failure message prints the actual opacity, since the comparison is approximate.
    QVERIFY2(sameOpacity(dialog.windowOpacity(), opacity), qPrintable(QString::number(dialog.windowOpacity())));
    QWidget menus;
    applyMenuTransparency(&menus);
    QVERIFY(sameOpacity(menus.windowOpacity(), opacity));
}

// The helper is applied only to the owner, yet it must reach a menu two submenus deep and a menu
// whose parent is a plain label. The value 50 maps to 0.8 as in the transparency table.
void TestKitHelpers::nestedMenusReached()
{
    App::setSettingsValue("TransparencyParameters/ContextMenus", 50);
    QWidget owner;
    auto* top = new QMenu(&owner);
    auto* sub = top->addMenu("sub");
    auto* subsub = sub->addMenu("subsub");
    auto* unrelated = new QLabel(&owner);
    auto* deep = new QMenu(unrelated);
    applyMenuTransparency(&owner);
    for (QMenu* menu : {top, sub, subsub, deep})
        QVERIFY(sameOpacity(menu->windowOpacity(), 0.8));
}

void TestKitHelpers::comboProgress()
{
    ComboProgress progress;
    progress.show();
    // Idle shows only the label, and busy shows only the bar and the stop button. Each state is
    // checked as all three visibilities together.
    auto idle = [&] {
        return progress.label()->isVisible() && !progress.progressBar()->isVisible()
            && !progress.stopButton()->isVisible();
    };
    auto busy = [&] {
        return !progress.label()->isVisible() && progress.progressBar()->isVisible()
            && progress.stopButton()->isVisible();
    };
    QVERIFY(idle());
    QVERIFY(!progress.isStopped());
    QCOMPARE(progress.stopButton()->objectName(), QString("ComboProgressStop"));
    QCOMPARE(progress.stopButton()->size(), QSize(20, 20));

    progress.slotSetProgress(50);
    QVERIFY(busy());
    QCOMPARE(progress.value(), 50);

    // Reaching 100 is not stored as the value (it stays at 50), and the window switches back to
    // idle.
    progress.slotSetProgress(100); // done: idle again, the flag untouched
    QVERIFY(idle());
    QVERIFY(!progress.isStopped());
    QCOMPARE(progress.value(), 50);

    progress.slotSetProgress(20);
    // A click on stop during a run ends it and sets the stopped flag, which the next progress
    // value clears again.
    QTest::mouseClick(progress.stopButton(), Qt::LeftButton);
    QVERIFY(idle());
    QVERIFY(progress.isStopped());

    progress.slotSetProgress(50); // a new run clears the flag
    QVERIFY(busy());
    QVERIFY(!progress.isStopped());
}

void TestKitHelpers::bubbleOutline_data()
{
    QTest::addColumn<bool>("bottom");
    QTest::addColumn<QPointF>("tip");
    QTest::addColumn<QPointF>("baseLeft");
    QTest::addColumn<QPointF>("baseRight");
    // For a 100 × 60 bubble, the arrow tip is at x 50 and its base runs from x 30 to 70, 20 px
    // from the tipped edge: y 0/20 at the top, y 60/40 at the bottom.
    QTest::newRow("arrow at the top") << false << QPointF(50, 0) << QPointF(30, 20) << QPointF(70, 20);
    QTest::newRow("arrow at the bottom") << true << QPointF(50, 60) << QPointF(30, 40) << QPointF(70, 40);
}

void TestKitHelpers::bubbleOutline()
{
    QFETCH(bool, bottom);
    QFETCH(QPointF, tip);
    QFETCH(QPointF, baseLeft);
    QFETCH(QPointF, baseRight);
    const QPolygonF outline = BubbleWindow::outline(100, 60, bottom);
    const int at = outline.indexOf(tip);
    // at > 0 both confirms the tip is in the outline (indexOf gives −1 otherwise) and keeps at − 1
    // a valid index.
    QVERIFY(at > 0);
    // The neighbour order shows the walking direction: left base, tip, right base along the top,
    // and the reverse along the bottom.
    QCOMPARE(outline.at(at - 1), bottom ? baseRight : baseLeft);
    QCOMPARE(outline.at(at + 1), bottom ? baseLeft : baseRight);
    QCOMPARE(outline.size(), bottom ? 7 : 11);
}

void TestKitHelpers::bubblePaintsItsShape()
{
    BubbleWindow bubble(nullptr, QColor(200, 30, 30));
    bubble.resize(100, 60);
    QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    bubble.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The probe points follow the top-arrow outline. (50, 40) lies in the body, and (50, 8) lies
    // in the arrow, which at y 8 spans x 42 to 58. (10, 8) lies above the body, which starts at y
    // 20, and left of the arrow, so it stays transparent.
    QCOMPARE(QColor(image.pixel(50, 40)), QColor(200, 30, 30)); // body
    QCOMPARE(QColor(image.pixel(50, 8)), QColor(200, 30, 30));  // arrow
    QCOMPARE(qAlpha(image.pixel(10, 8)), 0);                     // beside the arrow
}

void TestKitHelpers::bubbleClosesOnAnyPress()
{
    BubbleWindow bubble(nullptr, Qt::blue);
    bubble.hideOnMousePress();
    bubble.show();
    QWidget other;
    other.show();
    // The press goes to a different window, yet the bubble still hides.
    QTest::mouseClick(&other, Qt::LeftButton);
    QVERIFY(bubble.isHidden());
}

void TestKitHelpers::comboSliderEmitsOncePerChange()
{
    ComboSlider slider("Volume");
    slider.setRange(0, 100);
    QSignalSpy moved(&slider, &ComboSlider::sliderMoved);
    slider.slider()->setValue(30);
    // Moving either the slider or the spin box updates the other and emits sliderMoved exactly
    // once, not once per widget.
    QCOMPARE(moved.size(), 1);
    QCOMPARE(slider.spinBox()->value(), 30);
    slider.spinBox()->setValue(40);
    QCOMPARE(moved.size(), 2);
    QCOMPARE(slider.value(), 40);
    slider.setValue(55);
    QCOMPARE(moved.size(), 3);
    QCOMPARE(moved.last().first().toInt(), 55);
    // Setting the value it already holds emits nothing, so the count stays at 3.
    slider.setValue(55);
    QCOMPARE(moved.size(), 3);
}

void TestKitHelpers::comboSliderLabels()
{
    // An empty title hides the title label, and the suffix label is shown only while its text is
    // non-empty.
    ComboSlider untitled{QString()};
    QVERIFY(untitled.titleLabel()->isHidden());
    QVERIFY(untitled.suffixLabel()->isHidden());
    untitled.setSuffixText("%");
    QVERIFY(!untitled.suffixLabel()->isHidden());
    QCOMPARE(untitled.suffixLabel()->text(), QString("%"));
    untitled.setSuffixText(QString());
    QVERIFY(untitled.suffixLabel()->isHidden());
    ComboSlider titled("Title");
    QVERIFY(!titled.titleLabel()->isHidden());
    QCOMPARE(titled.slider()->tickInterval(), 20);
}

TV_TEST_MAIN_APP(TestKitHelpers)
#include "tst_kit_helpers.moc"
