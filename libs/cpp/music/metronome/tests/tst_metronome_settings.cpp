// The volume dialog: the stored volume and its picture, every kind of
// slider change stored, showing storing nothing, the help slides' language
// and the settings button opening one dialog per click.
#include "AppTestMain.h"
#include "music/metronome/MetronomeMainPage.h"
#include "music/metronome/MetronomeSettingsDialog.h"
#include "widgets/App.h"
#include "widgets/HelpDialog.h"
#include "widgets/Label.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>

using namespace QMMusic;

namespace {

// Reads the pictureName property of the label named VolumeLabel, which follows the level the
// slider shows.
QString picture(const MetronomeSettingsDialog& d)
{
    return d.findChild<QMWidgets::Label*>("VolumeLabel")->property("pictureName").toString();
}

// True only when the volume key is present in the settings, telling a stored volume from the
// default.
bool stored()
{
    QSettings settings;
    return settings.contains(QMWidgets::App::composedSettingsKey("KeyVolume"));
}

// Removes the volume key so the next read falls back to the default.
void forget()
{
    QSettings settings;
    settings.remove(QMWidgets::App::composedSettingsKey("KeyVolume"));
}

} // namespace

class TestMetronomeSettings : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test, so every test starts without a stored volume and sees the default of
    // 40.
    void init() { forget(); }
    void freshStore();
    void dragToZero();
    void levelBoundaries();
    void keysAndGrooveStore();
    void showingStoresNothing();
    void helpSlidesLanguage_data();
    void helpSlidesLanguage();
    void twoClicksTwoDialogs();
};

void TestMetronomeSettings::freshStore()
{
    QCOMPARE(MetronomeSettingsDialog::volume(), 40);
    MetronomeSettingsDialog d;
    QCOMPARE(d.findChild<QSlider*>()->value(), 40);
    QCOMPARE(picture(d), QString(":/Button_Volume_2.png"));
    // Reading the default and building the dialog write nothing.
    QVERIFY(!stored());
}

void TestMetronomeSettings::dragToZero()
{
    MetronomeSettingsDialog d;
    QSignalSpy spy(&d, &MetronomeSettingsDialog::volumeChanged);
    QSlider* slider = d.findChild<QSlider*>();
    // Pressing, moving and releasing the slider mimics a drag; the stored volume must follow it
    // down to 0, whose picture has no level suffix.
    slider->setSliderDown(true);
    slider->setSliderPosition(0);
    slider->setSliderDown(false);
    QCOMPARE(MetronomeSettingsDialog::volume(), 0);
    QCOMPARE(picture(d), QString(":/Button_Volume.png"));
    // The spy allows more than one emission during the drag.
    QVERIFY(spy.count() >= 1);
}

void TestMetronomeSettings::levelBoundaries()
{
    MetronomeSettingsDialog d;
    QSlider* slider = d.findChild<QSlider*>();
    // The picture levels: 30 still shows level 1, 31 and 45 show level 2 and 61 level 3; the last
    // value is also found stored.
    slider->setValue(30);
    QCOMPARE(picture(d), QString(":/Button_Volume_1.png"));
    slider->setValue(31);
    QCOMPARE(picture(d), QString(":/Button_Volume_2.png"));
    slider->setValue(45);
    QCOMPARE(picture(d), QString(":/Button_Volume_2.png"));
    slider->setValue(61);
    QCOMPARE(picture(d), QString(":/Button_Volume_3.png"));
    QCOMPARE(MetronomeSettingsDialog::volume(), 61);
}

void TestMetronomeSettings::keysAndGrooveStore()
{
    MetronomeSettingsDialog d;
    d.resize(300, 150);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QSlider* slider = d.findChild<QSlider*>();
    slider->setFocus();
    // With no stored volume the slider starts at 40, so one Page Up stores 40 plus the page step,
    // e.g. 50 for a step of 10.
    QTest::keyClick(slider, Qt::Key_PageUp);
    QCOMPARE(MetronomeSettingsDialog::volume(), 40 + slider->pageStep());

    // A click in the groove far right of the handle pages the value up.
    const int before = slider->value();
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() - 3, slider->height() / 2));
    // Only a change is required, not its size, and the stored volume must equal the slider's new
    // value.
    QVERIFY(slider->value() != before);
    QCOMPARE(MetronomeSettingsDialog::volume(), slider->value());
}

void TestMetronomeSettings::showingStoresNothing()
{
    // 77 is stored before the dialog exists, then the slider is moved to 5 with signals blocked so
    // that change is neither stored nor announced.
    QMWidgets::App::setSettingsValue("KeyVolume", 77);
    MetronomeSettingsDialog d;
    QSignalSpy spy(&d, &MetronomeSettingsDialog::volumeChanged);
    d.findChild<QSlider*>()->blockSignals(true);
    d.findChild<QSlider*>()->setValue(5);
    d.findChild<QSlider*>()->blockSignals(false);
    // The stored value is then replaced by 12 behind the dialog; showing it must reload 12, pick
    // the level-1 picture and emit nothing.
    forget();
    QMWidgets::App::setSettingsValue("KeyVolume", 12);
    d.show();
    QCOMPARE(d.findChild<QSlider*>()->value(), 12);
    QCOMPARE(picture(d), QString(":/Button_Volume_1.png"));
    QCOMPARE(spy.count(), 0);
    // 12 is still stored afterwards, so showing wrote nothing back.
    QCOMPARE(MetronomeSettingsDialog::volume(), 12);
}

void TestMetronomeSettings::helpSlidesLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("suffix");
    // French has no slides of its own and gets the English ones; German and Russian have theirs.
    QTest::newRow("fr") << "fr" << "_en.jpg";
    QTest::newRow("de") << "de" << "_de.jpg";
    QTest::newRow("ru") << "ru" << "_ru.jpg";
}

void TestMetronomeSettings::helpSlidesLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, suffix);
    // Set on the application instance before the dialog is built; restored to English at the end.
    QMWidgets::App::instance()->setLanguage(language);
    MetronomeSettingsDialog d;
    QStringList slides;
    // Runs when a modal dialog opens: for a help dialog it checks each slide's button in turn and
    // records the path the display then shows.
    TvTest::whenModal([&](QWidget* w) {
        if (auto* help = qobject_cast<QDialog*>(w)) {
            if (auto* h = qobject_cast<QMWidgets::HelpDialog*>(help)) {
                // Each slide's button shows its picture.
                for (QAbstractButton* b : h->area()->buttonGroup()->buttons()) {
                    b->setChecked(true);
                    slides << h->area()->display()->slidePath();
                }
            }
            // Any dialog is rejected, help or not, so the modal call returns and the test goes on.
            help->reject();
        }
    });
    // Opens the help dialog modally; the handler above closes it.
    d.slotShowNoSoundSolution();
    // Exactly two slides, named SoundSettings1 and SoundSettings2 under the resources path with
    // the row's suffix, and both must exist on disk.
    QCOMPARE(slides.size(), 2);
    const QString resources = QMWidgets::App::instance()->resourcesPath();
    QCOMPARE(slides.at(0), resources + "SoundSettings1" + suffix);
    QCOMPARE(slides.at(1), resources + "SoundSettings2" + suffix);
    QVERIFY(QFile::exists(slides.at(0)));
    QVERIFY(QFile::exists(slides.at(1)));
    // Restores English so later rows and tests start from it.
    QMWidgets::App::instance()->setLanguage("en");
}

void TestMetronomeSettings::twoClicksTwoDialogs()
{
    MetronomeMainPage page;
    page.show();
    auto* button = page.findChild<QPushButton*>("SettingsButton");
    QList<QWidget*> seen;
    QList<int> shownVolumes;
    // Records each dialog and the value its slider shows, then stores 66 before accepting, so the
    // second dialog must read the new value when it opens.
    auto closeIt = [&](QWidget* w) {
        seen << w;
        shownVolumes << w->findChild<QSlider*>()->value();
        QMWidgets::App::setSettingsValue("KeyVolume", 66);
        static_cast<QDialog*>(w)->accept();
    };
    TvTest::whenModal(closeIt);
    button->click();
    QCOMPARE(seen.size(), 1);
    // After closing, no settings dialog remains a child of the page.
    QVERIFY(!page.findChild<MetronomeSettingsDialog*>());
    TvTest::whenModal(closeIt);
    button->click();
    QCOMPARE(seen.size(), 2);
    // The first dialog shows the default 40, since init removed the key; the second shows the 66
    // stored by the first handler.
    QCOMPARE(shownVolumes, (QList<int>{40, 66}));
    QVERIFY(!page.findChild<MetronomeSettingsDialog*>());
}

TV_TEST_MAIN_APP(TestMetronomeSettings)
#include "tst_metronome_settings.moc"
