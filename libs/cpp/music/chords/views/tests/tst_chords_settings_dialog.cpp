// The chord pages' settings dialog: the stored values it shows, every
// change stored at once, the volume heard once per drag or per pause, the
// hand pair, the drag content and the help slides' language.
#include "AppTestMain.h"
#include "VolumeDialogTest.h"
#include "music/chords/views/ChordsSettingsDialog.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

using VolumeDialogTest::picture;

namespace {

// Each helper finds the dialog's child by type or by name with findChild, which returns the first
// match or null. The tests rely on the dialog holding one slider, one combo box and one timer.
QSlider* slider(const ChordsSettingsDialog& d)
{
    return d.findChild<QSlider*>();
}

QComboBox* box(const ChordsSettingsDialog& d)
{
    return d.findChild<QComboBox*>();
}

// The hand buttons are told apart only by object name: "LeftHandButton" or "RightHandButton".
QPushButton* hand(const ChordsSettingsDialog& d, const char* name)
{
    return d.findChild<QPushButton*>(name);
}

// A default-constructed QSettings reads the same store that init clears, so an empty list means
// the dialog has written nothing.
QStringList storedKeys()
{
    return QSettings().allKeys();
}

// Values are read back through the app's settings accessor rather than through a QSettings object.
QVariant stored(const QString& key)
{
    return QMWidgets::App::settingsValue(key);
}

// The dialog's timer is the pause before a volume is heard. While it is active, a volumeChanged is
// still to come.
bool pausePending(const ChordsSettingsDialog& d)
{
    return d.findChild<QTimer*>()->isActive();
}

} // namespace

// Each test function starts from an empty store, because init clears QSettings before each one and
// before each data row.
class TestChordsSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    // The first call chooses the language; the rows set theirs after it.
    void initTestCase() { QMWidgets::App::instance()->language(); }
    void init() { QSettings().clear(); }
    void emptyStore();
    void dragStoresEveryValue();
    void keysHeardAfterPause();
    void storedValuesShown();
    void showingAgainReloads();
    void handButtons_data();
    void handButtons();
    void dragContentKeptOnEscape();
    void frame();
    void helpSlides_data();
    void helpSlides();
};

void TestChordsSettingsDialog::emptyStore()
{
    // With nothing stored, the expected defaults are volume 60 with the _2 picture, the right hand
    // and "Images".
    ChordsSettingsDialog d;
    QSignalSpy volume(&d, &ChordsSettingsDialog::volumeChanged);
    QSignalSpy handSpy(&d, &ChordsSettingsDialog::handChanged);
    QCOMPARE(slider(d)->value(), 60);
    QCOMPARE(picture(d), QString(":/Button_Volume_2.png"));
    QVERIFY(hand(d, "RightHandButton")->isChecked());
    QVERIFY(!hand(d, "LeftHandButton")->isChecked());
    QCOMPARE(box(d)->currentText(), QString("Images"));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Showing the dialog must not write its defaults back, start the pause or emit either signal.
    QCOMPARE(storedKeys(), QStringList());
    QVERIFY(!pausePending(d));
    QCOMPARE(volume.count(), 0);
    QCOMPARE(handSpy.count(), 0);
}

void TestChordsSettingsDialog::dragStoresEveryValue()
{
    // Starting at 45 makes the first step, 46, a real change.
    QMWidgets::App::setSettingsValue("KeyVolume", 45);
    ChordsSettingsDialog d;
    QSignalSpy spy(&d, &ChordsSettingsDialog::volumeChanged);
    QSlider* s = slider(d);
    QStringList pictures{picture(d)};
    // While the slider is down, each position is a drag step. The stored value must follow every
    // step, yet no volumeChanged may come until release.
    s->setSliderDown(true);
    for (int v = 46; v <= 70; ++v) {
        s->setSliderPosition(v);
        QCOMPARE(stored("KeyVolume").toInt(), v);
        // The picture may change only once, at 61. So 46 to 60 share the _2 picture and 61 to 70
        // show _3.
        if (picture(d) != pictures.last()) {
            pictures << picture(d);
            QCOMPARE(v, 61);
        }
    }
    QCOMPARE(pictures, QStringList({":/Button_Volume_2.png", ":/Button_Volume_3.png"}));
    QCOMPARE(spy.count(), 0);
    // Releasing emits volumeChanged once, carrying the last position, 70, and leaves no pause
    // pending.
    s->setSliderDown(false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(ChordsSettingsDialog::volume(), 70);
    // Nothing more is on its way.
    QVERIFY(!pausePending(d));

    // The low bands, down to silence.
    s->setSliderDown(true);
    // In the low bands, 30 and 1 both show the _1 picture, and only 0 shows the plain mute
    // picture.
    s->setSliderPosition(30);
    QCOMPARE(picture(d), QString(":/Button_Volume_1.png"));
    s->setSliderPosition(1);
    QCOMPARE(picture(d), QString(":/Button_Volume_1.png"));
    s->setSliderPosition(0);
    QCOMPARE(picture(d), QString(":/Button_Volume.png"));
    s->setSliderDown(false);
    // The second release is the second signal, with 0 stored. The loop then checks that every
    // picture name loads from the resources.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(ChordsSettingsDialog::volume(), 0);
    for (const char* name :
         {":/Button_Volume.png", ":/Button_Volume_1.png", ":/Button_Volume_2.png", ":/Button_Volume_3.png"})
        QVERIFY2(!QPixmap(name).isNull(), name);
}

void TestChordsSettingsDialog::keysHeardAfterPause()
{
    // Key steps differ from a drag: each step is stored at once, but the sound waits for the pause
    // timer.
    ChordsSettingsDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QSignalSpy spy(&d, &ChordsSettingsDialog::volumeChanged);
    QSlider* s = slider(d);
    s->setFocus();
    // One Right press from the default 60 gives 61, which already crosses into the _3 band.
    QTest::keyClick(s, Qt::Key_Right);
    // Stored at once, heard after the pause.
    QCOMPARE(ChordsSettingsDialog::volume(), 61);
    QCOMPARE(picture(d), QString(":/Button_Volume_3.png"));
    QCOMPARE(spy.count(), 0);
    // spy.wait returns true once the signal arrives within 2000 ms. The timer must have stopped by
    // then.
    QVERIFY(spy.wait(2000));
    QCOMPARE(spy.count(), 1);
    QVERIFY(!pausePending(d));

    // A held key: many steps, one sound.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(s, Qt::Key_Left);
    // Five Left presses from 61 land on 56. They come inside one pause, so the count rises only
    // from 1 to 2.
    QCOMPARE(ChordsSettingsDialog::volume(), 56);
    QVERIFY(spy.wait(2000));
    QCOMPARE(spy.count(), 2);
    QVERIFY(!pausePending(d));
}

void TestChordsSettingsDialog::storedValuesShown()
{
    // These stored values lie outside what the widgets offer: 500 for volume and 7 for drag
    // content.
    QMWidgets::App::setSettingsValue("KeyVolume", 500);
    QMWidgets::App::setSettingsValue("KeyDragAndDropContent", 7);
    QMWidgets::App::setSettingsValue("KeyLeftHand", true);
    ChordsSettingsDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The slider clamps 500 to 100, which shows the _3 picture, and the stored 7 shows "MIDI".
    QCOMPARE(slider(d)->value(), 100);
    QCOMPARE(picture(d), QString(":/Button_Volume_3.png"));
    QCOMPARE(box(d)->currentText(), QString("MIDI"));
    QVERIFY(hand(d, "LeftHandButton")->isChecked());
    QVERIFY(!hand(d, "RightHandButton")->isChecked());
    // Shown as they are, not rewritten.
    QCOMPARE(stored("KeyVolume").toInt(), 500);
    QCOMPARE(stored("KeyDragAndDropContent").toInt(), 7);
    // A user's choice writes 0 or 1.
    box(d)->setCurrentIndex(0);
    // Choosing an index stores that index, replacing the stored 7.
    QCOMPARE(stored("KeyDragAndDropContent").toInt(), 0);
    box(d)->setCurrentIndex(1);
    QCOMPARE(stored("KeyDragAndDropContent").toInt(), 1);
}

void TestChordsSettingsDialog::showingAgainReloads()
{
    // Values written while the dialog is hidden must appear on the next show. Reloading them must
    // neither start the pause nor emit volumeChanged.
    ChordsSettingsDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.hide();
    QMWidgets::App::setSettingsValue("KeyVolume", 20);
    QMWidgets::App::setSettingsValue("KeyLeftHand", true);
    QMWidgets::App::setSettingsValue("KeyDragAndDropContent", 1);
    QSignalSpy spy(&d, &ChordsSettingsDialog::volumeChanged);
    d.show();
    QCOMPARE(slider(d)->value(), 20);
    // 20 falls in the _1 band, like 30 and 1 in dragStoresEveryValue.
    QCOMPARE(picture(d), QString(":/Button_Volume_1.png"));
    QVERIFY(hand(d, "LeftHandButton")->isChecked());
    QCOMPARE(box(d)->currentIndex(), 1);
    QVERIFY(!pausePending(d));
    QCOMPARE(spy.count(), 0);
}

// The rows give the stored hand before, the button clicked, and the hand after. Every click flips
// the pair, even a click on the already checked button; for example, clicking the checked right
// button ends left-handed.
void TestChordsSettingsDialog::handButtons_data()
{
    QTest::addColumn<bool>("leftBefore");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("leftAfter");
    QTest::newRow("checked right") << false << "RightHandButton" << true;
    QTest::newRow("unchecked left") << false << "LeftHandButton" << true;
    QTest::newRow("checked left") << true << "LeftHandButton" << false;
    QTest::newRow("unchecked right") << true << "RightHandButton" << false;
}

void TestChordsSettingsDialog::handButtons()
{
    QFETCH(bool, leftBefore);
    QFETCH(QString, clicked);
    QFETCH(bool, leftAfter);
    QMWidgets::App::setSettingsValue("KeyLeftHand", leftBefore);
    ChordsSettingsDialog d;
    QSignalSpy spy(&d, &ChordsSettingsDialog::handChanged);
    // The temporary from qPrintable lives until the end of this full expression, which is long
    // enough for findChild.
    hand(d, qPrintable(clicked))->click();
    QCOMPARE(hand(d, "LeftHandButton")->isChecked(), leftAfter);
    QCOMPARE(hand(d, "RightHandButton")->isChecked(), !leftAfter);
    // isLeftHand is static, so reading it here shows the click reached the store, and exactly one
    // handChanged was emitted.
    QCOMPARE(ChordsSettingsDialog::isLeftHand(), leftAfter);
    QCOMPARE(spy.count(), 1);
    // The hand buttons carry no text. They are told apart by tooltip only.
    QVERIFY(hand(d, "LeftHandButton")->text().isEmpty());
    QCOMPARE(hand(d, "LeftHandButton")->toolTip(), QString("Left-Handed"));
    QCOMPARE(hand(d, "RightHandButton")->toolTip(), QString("Right-Handed"));
}

void TestChordsSettingsDialog::dragContentKeptOnEscape()
{
    // The callback passed to TvTest::whenModal acts on the dialog while exec is running. It
    // changes the drag content, then presses Escape.
    ChordsSettingsDialog d;
    TvTest::whenModal([&](QWidget* w) {
        box(d)->setCurrentIndex(1);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // Escape rejects the dialog, yet the choice made before it stays stored, because changes are
    // written as they are made.
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QCOMPARE(ChordsSettingsDialog::dragAndDropContent(), 1);
}

void TestChordsSettingsDialog::frame()
{
    // The frame is a tool window with a system menu and no minimise or maximise buttons. Its title
    // is the application name followed by " Settings".
    ChordsSettingsDialog d;
    QCOMPARE(d.objectName(), QString("ChordsSettingsDialog"));
    QCOMPARE(d.windowTitle(), QCoreApplication::applicationName() + " Settings");
    QCOMPARE(d.windowType(), Qt::Tool);
    QVERIFY(d.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!d.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    QStringList visible;
    // The callback first lists every visible button with text, then clicks Close. exec returning
    // Accepted shows that Close accepts the dialog.
    TvTest::whenModal([&](QWidget* w) {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->isVisible() && !b->text().isEmpty())
                visible << b->text();
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == "Close")
                b->click();
    });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    // Cancel is there but never shown.
    QCOMPARE(visible, QStringList{"Close"});
    // Opening and closing the dialog without touching anything stores nothing.
    QCOMPARE(storedKeys(), QStringList());
}

void TestChordsSettingsDialog::helpSlides_data()
{
    // fr, de and ru have slides of their own. The "it" row expects the _en slides instead.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("fr") << "fr" << "_fr.jpg";
    QTest::newRow("de") << "de" << "_de.jpg";
    QTest::newRow("ru") << "ru" << "_ru.jpg";
    QTest::newRow("it") << "it" << "_en.jpg";
}

void TestChordsSettingsDialog::helpSlides()
{
    QFETCH(QString, language);
    QFETCH(QString, suffix);
    // The language is set before the dialog is built, and the end of the test sets "en" again so
    // that what follows starts in English.
    QMWidgets::App::instance()->setLanguage(language);
    ChordsSettingsDialog d;
    bool invoked = false;
    // invokeMethod reaches the slot by its name and returns false if the dialog has no such slot.
    // The title and slide paths are read from the help that noSoundHelp returns.
    const VolumeDialogTest::NoSoundHelp help = VolumeDialogTest::noSoundHelp(
        [&] { invoked = QMetaObject::invokeMethod(&d, "slotShowNoSoundSolution"); });
    QVERIFY(invoked);
    const QStringList& slides = help.slides;
    QCOMPARE(help.title, QString("No Sound?"));
    // The settings dialog's own result is still Rejected after the help has been shown.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(slides.size(), 2);
    const QString resources = QMWidgets::App::instance()->resourcesPath();
    // Each path is the resources path, the slide name and the suffix; for example, with fr the
    // first is resources + "SoundSettings1_fr.jpg".
    QCOMPARE(slides.at(0), resources + "SoundSettings1" + suffix);
    QCOMPARE(slides.at(1), resources + "SoundSettings2" + suffix);
    QVERIFY2(QFile::exists(slides.at(0)), qPrintable(slides.at(0)));
    QVERIFY2(QFile::exists(slides.at(1)), qPrintable(slides.at(1)));
    QMWidgets::App::instance()->setLanguage("en");
}

TV_TEST_MAIN_APP(TestChordsSettingsDialog)
#include "tst_chords_settings_dialog.moc"
