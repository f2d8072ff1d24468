// The chord map settings dialog: the tuning group of the page's word, the
// tuning stored and announced when picked, the volume stored on every
// change and heard once, and damaged stored values read by the getters.
#include "AppTestMain.h"
#include "VolumeDialogTest.h"
#include "music/chords/knowledge/BalalaikaChordsAdviser.h"
#include "music/chords/knowledge/BanjoChordsAdviser.h"
#include "music/chords/knowledge/BassChordsAdviser.h"
#include "music/chords/knowledge/GuitarChordsAdviser.h"
#include "music/chords/knowledge/MandolinChordsAdviser.h"
#include "music/chords/knowledge/UkuleleChordsAdviser.h"
#include "music/chords/maps/HarmolithSettingsDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

using QMMusic::HarmolithSettingsDialog;
using VolumeDialogTest::picture;

namespace {

// All helpers read and write the application's shared QSettings, which init clears before each
// test.
QSettings* store()
{
    return QMWidgets::App::instance()->settings();
}

QVariant stored(const QString& key)
{
    // Reading the raw stored value under the composed key bypasses the dialog's getters, which
    // repair damaged values. An invalid QVariant means the key was never written.
    return store()->value(QMWidgets::App::composedSettingsKey(key));
}

QSlider* slider(const HarmolithSettingsDialog& d)
{
    // Returns the first QSlider found, which these tests use as the volume slider.
    return d.findChild<QSlider*>();
}

// The groups whose tuning chooser the dialog shows.
QList<QGroupBox*> shownGroups(const HarmolithSettingsDialog& d)
{
    // isHidden is used rather than isVisible so that groups can be checked on a dialog that was
    // never shown.
    QList<QGroupBox*> shown;
    for (QGroupBox* box : d.findChildren<QGroupBox*>())
        if (!box->isHidden())
            shown << box;
    return shown;
}

} // namespace

class TestHarmolithSettings : public QObject
{
    Q_OBJECT
private slots:
    void init() { store()->clear(); }

    void groupOfTheWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("defaultTuning"); // empty: no group
        QTest::addColumn<bool>("handButtons");
        // Each lowercase instrument word maps to its adviser's default tuning and shows the hand
        // buttons. "piano" and the capitalised "Guitar" show neither, so the word must match
        // exactly.
        QTest::newRow("guitar") << "guitar" << QMMusic::GuitarChordsAdviser::defaultTuning() << true;
        QTest::newRow("ukulele") << "ukulele" << QMMusic::UkuleleChordsAdviser::defaultTuning() << true;
        QTest::newRow("mandolin") << "mandolin" << QMMusic::MandolinChordsAdviser::defaultTuning() << true;
        QTest::newRow("bass") << "bass" << QMMusic::BassChordsAdviser::defaultTuning() << true;
        QTest::newRow("balalaika") << "balalaika" << QMMusic::BalalaikaChordsAdviser::defaultTuning() << true;
        QTest::newRow("banjo") << "banjo" << QMMusic::BanjoChordsAdviser::defaultTuning() << true;
        QTest::newRow("piano") << "piano" << QString() << false;
        QTest::newRow("Guitar") << "Guitar" << QString() << false;
    }

    void groupOfTheWord()
    {
        QFETCH(QString, word);
        QFETCH(QString, defaultTuning);
        QFETCH(bool, handButtons);
        HarmolithSettingsDialog d(word);
        // Six tuning groups are always built, whatever the word, and at most one of them is shown.
        QCOMPARE(d.findChildren<QGroupBox*>().size(), 6);
        const QList<QGroupBox*> shown = shownGroups(d);
        QCOMPARE(d.findChild<QPushButton*>("LeftHandButton")->isHidden(), !handButtons);
        QCOMPARE(d.findChild<QPushButton*>("RightHandButton")->isHidden(), !handButtons);
        if (defaultTuning.isEmpty()) {
            QVERIFY(shown.isEmpty());
            return;
        }
        QCOMPARE(shown.size(), 1);
        auto* chooser = shown.first()->findChild<QComboBox*>("TuningComboBox");
        QCOMPARE(chooser->currentText(), defaultTuning);
        // Loading stores the default only when it moves the chooser off the
        // table's first name.
        const QString key = QString("Key%1Tuning").arg(word.left(1).toUpper() + word.mid(1));
        if (chooser->itemText(0) == defaultTuning)
            QVERIFY(!stored(key).isValid());
        else
            QCOMPARE(stored(key).toString(), defaultTuning);
    }

    void emptyStoreShowsStandard()
    {
        // The store is confirmed empty before the dialog loads.
        QVERIFY(!stored("KeyGuitarTuning").isValid());
        HarmolithSettingsDialog d("guitar");
        auto* chooser = shownGroups(d).first()->findChild<QComboBox*>("TuningComboBox");
        QCOMPARE(chooser->currentText(), QString("Standard"));
        // The label shows the tuning's notes wrapped in H2 and CENTER markup.
        QCOMPARE(shownGroups(d).first()->findChild<QLabel*>("TuningLabel")->text(),
                 QString("<H2><CENTER>E2-A2-D3-G3-B3-E4</CENTER></H2>"));
        // Loading stored "Standard". By the rule checked in groupOfTheWord, Standard is therefore
        // not the first name in the guitar chooser.
        QCOMPARE(stored("KeyGuitarTuning").toString(), QString("Standard"));
        // Loading writes nothing besides the tuning: no volume, drag content or hand key.
        QVERIFY(!stored("KeyVolume").isValid());
        QVERIFY(!stored("KeyDragAndDropContent").isValid());
        QVERIFY(!stored("KeyLeftHand").isValid());
    }

    void pickedTuningStaysAfterEscape()
    {
        HarmolithSettingsDialog d("guitar");
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QSignalSpy tunings(&d, &HarmolithSettingsDialog::guitarTuningChanged);
        // A spy on the bass signal shows that picking a guitar tuning emits only the guitar
        // signal.
        QSignalSpy others(&d, &HarmolithSettingsDialog::bassTuningChanged);
        auto* chooser = shownGroups(d).first()->findChild<QComboBox*>("TuningComboBox");
        // Changing the chooser stores the tuning and emits at once, without waiting for the dialog
        // to be accepted.
        chooser->setCurrentText("Drop D");
        QCOMPARE(tunings.count(), 1);
        QCOMPARE(tunings.at(0).at(0).toString(), QString("Drop D"));
        QCOMPARE(others.count(), 0);
        QCOMPARE(HarmolithSettingsDialog::guitarTuning(), QString("Drop D"));
        QCOMPARE(shownGroups(d).first()->findChild<QLabel*>("TuningLabel")->text(),
                 "<H2><CENTER>" + QMMusic::GuitarChordsAdviser::tunings().value("Drop D") + "</CENTER></H2>");
        // Escape rejects the dialog, but the tuning picked before it stays stored.
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(HarmolithSettingsDialog::guitarTuning(), QString("Drop D"));

        // The next dialog opens on it.
        HarmolithSettingsDialog again("guitar");
        QCOMPARE(shownGroups(again).first()->findChild<QComboBox*>("TuningComboBox")->currentText(),
                 QString("Drop D"));
    }

    void volumePictures_data()
    {
        QTest::addColumn<int>("volume");
        QTest::addColumn<QString>("picture");
        // The picture bands are 0 on its own, 1 to 30, 31 to 60 and 61 to 100, with each boundary
        // tested on both sides.
        QTest::newRow("0") << 0 << ":/Button_Volume.png";
        QTest::newRow("1") << 1 << ":/Button_Volume_1.png";
        QTest::newRow("30") << 30 << ":/Button_Volume_1.png";
        QTest::newRow("31") << 31 << ":/Button_Volume_2.png";
        QTest::newRow("60") << 60 << ":/Button_Volume_2.png";
        QTest::newRow("61") << 61 << ":/Button_Volume_3.png";
        QTest::newRow("100") << 100 << ":/Button_Volume_3.png";
    }

    void volumePictures()
    {
        QFETCH(int, volume);
        QFETCH(QString, picture);
        QMWidgets::App::setSettingsValue("KeyVolume", volume);
        HarmolithSettingsDialog d("banjo");
        QCOMPARE(::picture(d), picture);
        // Every picture path must load as a real resource, not only match by name.
        QVERIFY(!QPixmap(picture).isNull());
        QCOMPARE(slider(d)->value(), volume);
    }

    void keyStepStoresAndSoundsOnce()
    {
        HarmolithSettingsDialog d("ukulele");
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QSignalSpy sounds(&d, &HarmolithSettingsDialog::volumeChanged);
        slider(d)->setFocus();
        // One right-arrow step from the default 60 stores 61 at once and switches to the third
        // picture.
        QTest::keyClick(slider(d), Qt::Key_Right);
        QCOMPARE(HarmolithSettingsDialog::volume(), 61);
        QCOMPARE(picture(d), QString(":/Button_Volume_3.png"));
        // The sound is delayed: there is no signal right after the key press, exactly one arrives
        // within 2000 ms, and no second one follows in the next 400 ms.
        QCOMPARE(sounds.count(), 0);
        QVERIFY(sounds.wait(2000));
        QCOMPARE(sounds.count(), 1);
        QTest::qWait(400);
        QCOMPARE(sounds.count(), 1);
    }

    void dragStoresEveryStepAndSoundsOnRelease()
    {
        HarmolithSettingsDialog d("mandolin");
        QSignalSpy sounds(&d, &HarmolithSettingsDialog::volumeChanged);
        QSlider* s = slider(d);
        // While the slider is held down, every position from 59 to 0 is stored as soon as it is
        // set.
        s->setSliderDown(true);
        for (int v = 59; v >= 0; --v) {
            s->setSliderPosition(v);
            QCOMPARE(stored("KeyVolume").toInt(), v);
        }
        QCOMPARE(picture(d), QString(":/Button_Volume.png"));
        QCOMPARE(sounds.count(), 0);
        // The sound comes exactly once, right on release, with no delayed repeat afterwards.
        s->setSliderDown(false);
        QCOMPARE(sounds.count(), 1);
        QTest::qWait(400);
        QCOMPARE(sounds.count(), 1);
    }

    void damagedStore()
    {
        QMWidgets::App::setSettingsValue("KeyGuitarTuning", "Nope");
        QMWidgets::App::setSettingsValue("KeyVolume", 500);
        QMWidgets::App::setSettingsValue("KeyDragAndDropContent", 7);
        // An unknown tuning name reads as "Standard", 500 is capped at 100, and the drag content 7
        // comes back unchanged.
        QCOMPARE(HarmolithSettingsDialog::guitarTuning(), QString("Standard"));
        QCOMPARE(HarmolithSettingsDialog::volume(), 100);
        QCOMPARE(HarmolithSettingsDialog::dragAndDropContent(), 7);
        QMWidgets::App::setSettingsValue("KeyVolume", "abc");
        // A volume that is not a number reads as 60.
        QCOMPARE(HarmolithSettingsDialog::volume(), 60);

        HarmolithSettingsDialog d("guitar");
        QCOMPARE(shownGroups(d).first()->findChild<QComboBox*>("TuningComboBox")->currentText(), QString("Standard"));
        // With the stored drag content 7, the drop chooser shows "MIDI", and the slider shows 60
        // for "abc".
        QCOMPARE(d.findChild<QComboBox*>("DropComboBox")->currentText(), QString("MIDI"));
        QCOMPARE(slider(d)->value(), 60);
        // Loading wrote the default tuning and nothing else.
        QCOMPARE(stored("KeyGuitarTuning").toString(), QString("Standard"));
        QCOMPARE(stored("KeyVolume").toString(), QString("abc"));
        QCOMPARE(stored("KeyDragAndDropContent").toInt(), 7);
    }

    void handButtons()
    {
        HarmolithSettingsDialog d("guitar");
        QSignalSpy hands(&d, &HarmolithSettingsDialog::handChanged);
        auto* left = d.findChild<QPushButton*>("LeftHandButton");
        auto* right = d.findChild<QPushButton*>("RightHandButton");
        // Right hand is checked by default. Clicking Left checks it, unchecks Right and stores
        // true.
        QVERIFY(right->isChecked() && !left->isChecked());
        left->click();
        QVERIFY(left->isChecked() && !right->isChecked());
        QCOMPARE(HarmolithSettingsDialog::isLeftHand(), true);
        // A second click on the already checked Left button switches back to Right and stores
        // false, so the pair toggles. Each click emits handChanged, giving 2.
        left->click();
        QVERIFY(right->isChecked() && !left->isChecked());
        QCOMPARE(stored("KeyLeftHand").toBool(), false);
        QCOMPARE(hands.count(), 2);
    }

    void soundButtonPlaysWithoutStoring()
    {
        HarmolithSettingsDialog d("bass");
        QSignalSpy sounds(&d, &HarmolithSettingsDialog::volumeChanged);
        QPushButton* sound = nullptr;
        // Each group has its own TuningSoundButton. The one picked is visible and sits in the
        // shown group, here the bass group.
        for (QPushButton* b : d.findChildren<QPushButton*>("TuningSoundButton"))
            if (!b->isHidden() && b->parentWidget() && !b->parentWidget()->isHidden())
                sound = b;
        QVERIFY(sound);
        sound->click();
        // The sound button emits volumeChanged once but stores no volume.
        QCOMPARE(sounds.count(), 1);
        QVERIFY(!stored("KeyVolume").isValid());
    }
};

TV_TEST_MAIN_APP(TestHarmolithSettings)
#include "tst_harmolith_settings.moc"
