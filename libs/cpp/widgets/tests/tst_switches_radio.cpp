// Switches, the search field, the combo painter and the radio boxes as a
// user drives them: one signal per change, the slide within its animation
// time, Esc clearing the search, one checked radio button, and the compact
// box's popup listing the other choices.
#include "AppTestMain.h"
#include "widgets/RadioBox.h"
#include "widgets/Switches.h"

#include <QComboBox>
#include <QLabel>
#include <QPropertyAnimation>
#include <QStateMachine>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace QMWidgets;

class TestSwitchesRadio : public QObject
{
    Q_OBJECT
private slots:
    void checkButtonOneSignalPerChange();
    void aniSwitchSlides();
    void searchFilterClearButton();
    void comboBoxFilterPaintsOnlyComboBoxes();
    void listItemCopyStartsEmpty();
    void radioBoxKeepsOneChecked();
    void ultraRadioBoxChoice();
    void ultraRadioBoxIgnoresUnknownButton();
    void popupOpacity_data();
    void popupOpacity();
};

void TestSwitchesRadio::checkButtonOneSignalPerChange()
{
    CheckButton button;
    // onClicked and offClicked fire only when the state actually changes.
    QSignalSpy on(&button, &CheckButton::onClicked);
    QSignalSpy off(&button, &CheckButton::offClicked);
    button.setChecked(true);
    // Setting the same state again sends nothing.
    button.setChecked(true);
    QCOMPARE(on.count(), 1);
    QCOMPARE(off.count(), 0);
    // Clicking a checked button turns it off and sends offClicked once.
    button.click();
    QCOMPARE(on.count(), 1);
    QCOMPARE(off.count(), 1);
    button.setChecked(false);
    QCOMPARE(off.count(), 1);
}

void TestSwitchesRadio::aniSwitchSlides()
{
    AniSwitch sw;
    sw.resize(120, 30);
    sw.init(false, false);
    sw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sw));
    QPushButton* handle = sw.handle();
    // The handle takes half of the 120-pixel width.
    QCOMPARE(handle->width(), 60);
    // QTRY waits because the position settles through the event loop and the animation.
    QTRY_COMPARE(handle->pos(), QPoint(0, 0));
    // Both slides take 400 ms; the test waits longer so a busy machine
    // cannot fail it.
    const QList<QPropertyAnimation*> slides = sw.stateMachine()->findChildren<QPropertyAnimation*>();
    // There is one slide for each direction between the two states.
    QCOMPARE(slides.size(), 2);
    for (QPropertyAnimation* slide : slides) {
        QCOMPARE(slide->duration(), 400);
        QCOMPARE(slide->targetObject(), handle);
        QCOMPARE(slide->propertyName(), QByteArray("pos"));
    }
    QSignalSpy toggled(&sw, &AniSwitch::toggled);
    sw.setOn(true);
    // On means the handle has slid right by its own width.
    QTRY_COMPARE(handle->pos(), QPoint(handle->width(), 0));
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.first().first().toBool(), true);
    QVERIFY(sw.isOn());

    // Already on: no signal, no slide.
    sw.setOn(true);
    QCOMPARE(toggled.count(), 1);

    // A second init changes nothing.
    sw.init(true, false);
    QCOMPARE(handle, sw.handle());
    QVERIFY(sw.isOn());
    QCOMPARE(handle->width(), 60);

    // Clicking the handle slides it back.
    handle->click();
    QTRY_COMPARE(handle->pos(), QPoint(0, 0));
    QCOMPARE(toggled.count(), 2);
    QVERIFY(!sw.isOn());
}

void TestSwitchesRadio::searchFilterClearButton()
{
    QWidget window;
    auto* filter = new SearchFilter(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    filter->setFocus();
    // The clear button shows only while the field holds text.
    QVERIFY(filter->clearButton()->isHidden());
    QTest::keyClick(filter, Qt::Key_A);
    QVERIFY(filter->clearButton()->isVisible());
    QTest::keyClick(filter, Qt::Key_B);
    QVERIFY(filter->clearButton()->isVisible());
    QTest::keyClick(filter, Qt::Key_Backspace);
    QTest::keyClick(filter, Qt::Key_Backspace);
    // Deleting the last character hides it again.
    QVERIFY(filter->clearButton()->isHidden());
    QTest::keyClicks(filter, "tempo");
    // Esc clears the text and hides the button in a single step.
    QTest::keyClick(filter, Qt::Key_Escape);
    QVERIFY(filter->text().isEmpty());
    QVERIFY(filter->clearButton()->isHidden());
}

void TestSwitchesRadio::comboBoxFilterPaintsOnlyComboBoxes()
{
    ComboBoxFilter filter;
    QLabel label("label");
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::red);
    label.setPalette(palette);
    label.resize(80, 30);
    label.installEventFilter(&filter);
    QImage image(label.size(), QImage::Format_RGB32);
    // The image is filled with blue first, so any pixel still blue would mark an unpainted area.
    image.fill(Qt::blue);
    label.render(&image);
    // On a label the filter leaves painting to the label's own background.
    QCOMPARE(QColor(image.pixel(2, 2)), QColor(Qt::red));

    QComboBox combo;
    combo.addItem("one");
    combo.resize(80, 30);
    palette = combo.palette();
    palette.setColor(QPalette::Base, Qt::yellow);
    palette.setColor(QPalette::Text, Qt::black);
    combo.setPalette(palette);
    combo.installEventFilter(&filter);
    image.fill(Qt::blue);
    // On a combo box the filter paints a flat frame from the palette, Base inside and Text as the
    // border.
    combo.render(&image);
    // The flat frame: yellow inside a black border.
    QCOMPARE(QColor(image.pixel(10, 15)), QColor(Qt::yellow));
    QCOMPARE(QColor(image.pixel(0, 15)), QColor(Qt::black));
}

void TestSwitchesRadio::listItemCopyStartsEmpty()
{
    ListWidgetItem item("text");
    item.setExtraString("extra");
    QCOMPARE(item.extraString(), QString("extra"));
    // Copied through the base class, the copy keeps the text but starts with an empty extra
    // string.
    ListWidgetItem copy(static_cast<const QListWidgetItem&>(item));
    QCOMPARE(copy.text(), QString("text"));
    QVERIFY(copy.extraString().isEmpty());
}

void TestSwitchesRadio::radioBoxKeepsOneChecked()
{
    RadioBox box(QBoxLayout::LeftToRight);
    QList<QToolButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        buttons.append(new QToolButton);
        box.addButton(buttons.last());
    }
    buttons[0]->click();
    buttons[1]->click();
    QVERIFY(!buttons[0]->isChecked());
    QVERIFY(buttons[1]->isChecked());
    QVERIFY(!buttons[2]->isChecked());
    // Clicking the checked button again leaves it checked, so once one button is chosen, one stays
    // checked.
    buttons[1]->click();
    QVERIFY(buttons[1]->isChecked());
    QVERIFY(!buttons[0]->isChecked() && !buttons[2]->isChecked());
}

void TestSwitchesRadio::ultraRadioBoxChoice()
{
    UltraRadioBox box;
    QMap<QString, QToolButton*> buttons;
    for (const char* letter : {"A", "B", "C"}) {
        const QString name = QString::fromLatin1(letter);
        auto* button = new QToolButton;
        button->setText(name);
        button->resize(32, 32);
        buttons.insert(name, button);
        box.addButton(button, name + " label");
    }
    // The box takes the size of a single button, 32 by 32.
    QCOMPARE(box.size(), QSize(32, 32));
    // No button is current until one is chosen.
    QVERIFY(!box.currentButton());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QSignalSpy clicked(&box, &UltraRadioBox::buttonClicked);
    QSignalSpy action(&box, &UltraRadioBox::actionPerformed);
    // A click on the box opens the popup and emits actionPerformed.
    QTest::mouseClick(&box, Qt::LeftButton);
    QVERIFY(box.popup()->isVisible());
    QCOMPARE(action.count(), 1);
    // Choosing a label picks its button, closes the popup and makes that label the tooltip.
    box.labelButton(buttons["B"])->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(box.currentButton(), buttons["B"]);
    QVERIFY(box.popup()->isHidden());
    QCOMPARE(box.toolTip(), QString("B label"));

    QTest::mouseClick(&box, Qt::LeftButton);
    QVERIFY(box.popup()->isVisible());
    QVERIFY(buttons["A"]->isVisible());
    QVERIFY(buttons["C"]->isVisible());
    // The popup lists only the other choices; the current button and its label are hidden.
    QVERIFY(!buttons["B"]->isVisible());
    QVERIFY(!box.labelButton(buttons["B"])->isVisible());
    QTest::mouseClick(&box, Qt::LeftButton);
    QVERIFY(box.popup()->isHidden());
    // Opening and closing each count as an action, three in all, and neither counts as a choice.
    QCOMPARE(action.count(), 3);
    QCOMPARE(clicked.count(), 1);

    // Hiding a button hides its label too.
    box.setButtonVisible(buttons["A"], false);
    QVERIFY(buttons["A"]->isHidden());
    QVERIFY(box.labelButton(buttons["A"])->isHidden());
}

void TestSwitchesRadio::ultraRadioBoxIgnoresUnknownButton()
{
    UltraRadioBox box;
    auto* known = new QToolButton;
    box.addButton(known, "known");
    box.selectButton(known);
    QToolButton stranger;
    // A button that was never added is ignored by both selectButton and setButtonVisible.
    box.selectButton(&stranger);
    box.setButtonVisible(&stranger, false);
    QCOMPARE(box.currentButton(), known);
    QCOMPARE(box.toolTip(), QString("known"));
    QVERIFY(!stranger.isChecked());
}

void TestSwitchesRadio::popupOpacity_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<qreal>("opacity");
    QTest::newRow("no setting") << QVariant() << 0.95;
    QTest::newRow("30") << QVariant(30) << 1.0;
    QTest::newRow("100") << QVariant(100) << 0.3;
    // 30 gives a fully opaque popup and 100 gives 0.3; a missing value or one out of range falls
    // back to 0.95.
    QTest::newRow("200, out of range") << QVariant(200) << 0.95;
}

void TestSwitchesRadio::popupOpacity()
{
    QFETCH(QVariant, stored);
    QFETCH(qreal, opacity);
    const QString key = "TransparencyParameters/UltraRadioPopups";
    // A missing setting is produced by removing the stored key under its composed name.
    if (stored.isValid())
        App::setSettingsValue(key, stored);
    else
        App::instance()->settings()->remove(App::composedSettingsKey(key));
    UltraRadioBox box;
    box.addButton(new QToolButton, "one");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(&box, Qt::LeftButton);
    // A difference of up to 1/255, one 8-bit alpha step, is allowed.
    QVERIFY2(qAbs(box.popup()->windowOpacity() - opacity) <= 1.0 / 255,
             qPrintable(QString::number(box.popup()->windowOpacity())));
}

TV_TEST_MAIN_APP(TestSwitchesRadio)
#include "tst_switches_radio.moc"
