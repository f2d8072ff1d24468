// The tuners' volume dialog: the stored volume and its picture, drags kept
// at the release and other changes at once, showing storing nothing, the
// dialog's frame and the help slides' language.
#include "AppTestMain.h"
#include "VolumeDialogTest.h"
#include "music/tuners/TunerSettingsDialog.h"
#include "widgets/App.h"
#include "widgets/HelpDialog.h"
#include "widgets/Label.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>

using VolumeDialogTest::forget;
using VolumeDialogTest::picture;
using VolumeDialogTest::stored;

namespace {

// Presses the handle, moves it to each value in turn and lets it go.
void drag(QSlider* slider, std::initializer_list<int> values)
{
    // Holding the handle down makes each setSliderPosition a drag step; setSliderDown(false) is
    // the release that the dialog stores on.
    slider->setSliderDown(true);
    for (int v : values)
        slider->setSliderPosition(v);
    slider->setSliderDown(false);
}

} // namespace

class TestTunerSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void init() { forget(); }
    void freshStore();
    void dragPictures();
    void releaseStoresOnce();
    void keyStoresAtOnce();
    void showingStoresNothing();
    void frame();
    void helpSlidesLanguage_data();
    void helpSlidesLanguage();
};

void TestTunerSettingsDialog::freshStore()
{
    // With no stored "KeyVolume", the static volume() falls back to 60, and the slider starts
    // there.
    QCOMPARE(TunerSettingsDialog::volume(), 60);
    TunerSettingsDialog d;
    QCOMPARE(d.findChild<QSlider*>()->value(), 60);
    QCOMPARE(picture(d), QString(":/Button_Volume_2.png"));
    // Opening the dialog does not store the default value.
    QVERIFY(!stored());
}

void TestTunerSettingsDialog::dragPictures()
{
    QMWidgets::App::setSettingsValue("KeyVolume", 45);
    TunerSettingsDialog d;
    QSlider* slider = d.findChild<QSlider*>();
    // 45 and 60 share the second picture. The steps below trace the bands: 0 gives the plain
    // picture, 1 and 20 the first, and 61 the third, so the third starts above 60.
    QCOMPARE(picture(d), QString(":/Button_Volume_2.png"));
    slider->setSliderDown(true);
    slider->setSliderPosition(20);
    // The picture follows the handle during the drag, while nothing is stored yet.
    QCOMPARE(picture(d), QString(":/Button_Volume_1.png"));
    slider->setSliderPosition(0);
    QCOMPARE(picture(d), QString(":/Button_Volume.png"));
    slider->setSliderPosition(1);
    QCOMPARE(picture(d), QString(":/Button_Volume_1.png"));
    slider->setSliderPosition(61);
    QCOMPARE(picture(d), QString(":/Button_Volume_3.png"));
    slider->setSliderDown(false);
    // Every picture the dialog names is drawn.
    for (const char* name : {":/Button_Volume.png", ":/Button_Volume_1.png", ":/Button_Volume_2.png",
                             ":/Button_Volume_3.png"})
        QVERIFY2(!QPixmap(name).isNull(), name);
}

void TestTunerSettingsDialog::releaseStoresOnce()
{
    TunerSettingsDialog d;
    QSignalSpy spy(&d, &TunerSettingsDialog::volumeChanged);
    QSlider* slider = d.findChild<QSlider*>();
    slider->setSliderDown(true);
    slider->setSliderPosition(10);
    slider->setSliderPosition(0);
    // Nothing is kept while the handle is held.
    QVERIFY(!stored());
    QCOMPARE(spy.count(), 0);
    slider->setSliderDown(false);
    // The release emits volumeChanged once, with the position at release (0), rather than once for
    // each move.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(TunerSettingsDialog::volume(), 0);
    // The 33 passes without a signal; only 80, the value at release, is counted and stored.
    drag(slider, {33, 80});
    QCOMPARE(spy.count(), 2);
    QCOMPARE(TunerSettingsDialog::volume(), 80);
    // However the dialog ends, the released value stays.
    d.reject();
    QCOMPARE(TunerSettingsDialog::volume(), 80);
}

void TestTunerSettingsDialog::keyStoresAtOnce()
{
    TunerSettingsDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QSignalSpy spy(&d, &TunerSettingsDialog::volumeChanged);
    QSlider* slider = d.findChild<QSlider*>();
    slider->setFocus();
    // A key press changes the value without a held handle, so it is stored and signalled at once.
    QTest::keyClick(slider, Qt::Key_PageUp);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(TunerSettingsDialog::volume(), 60 + slider->pageStep());
    // 60 plus a page step lies above 60, hence the third picture.
    QCOMPARE(picture(d), QString(":/Button_Volume_3.png"));
}

void TestTunerSettingsDialog::showingStoresNothing()
{
    QMWidgets::App::setSettingsValue("KeyVolume", 77);
    TunerSettingsDialog d;
    QSignalSpy spy(&d, &TunerSettingsDialog::volumeChanged);
    // The setting changes after construction. show() reads it again, so the slider shows 12, not
    // 77.
    QMWidgets::App::setSettingsValue("KeyVolume", 12);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.findChild<QSlider*>()->value(), 12);
    QCOMPARE(picture(d), QString(":/Button_Volume_1.png"));
    // Loading the value into the slider on show emits nothing, and the stored 12 stays.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(TunerSettingsDialog::volume(), 12);
}

void TestTunerSettingsDialog::frame()
{
    TunerSettingsDialog d;
    QCOMPARE(d.windowTitle(), QCoreApplication::applicationName() + " Settings");
    QVERIFY(d.windowFlags().testFlag(Qt::Tool));
    QVERIFY(d.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    QStringList visible;
    // exec() blocks, so whenModal runs the callback once the modal dialog is up. The callback
    // records the visible push buttons and then clicks Close.
    TvTest::whenModal([&](QWidget* w) {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->isVisible())
                visible << b->text();
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == "Close")
                b->click();
    });
    // Close accepts the dialog, and the check after it shows that closing stores nothing.
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QCOMPARE(visible, QStringList{"Close"});
    QVERIFY(!stored());
}

void TestTunerSettingsDialog::helpSlidesLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("suffix");
    // French has no slides of its own and expects the English ones; German and Russian get theirs.
    QTest::newRow("fr") << "fr" << "_en.jpg";
    QTest::newRow("de") << "de" << "_de.jpg";
    QTest::newRow("ru") << "ru" << "_ru.jpg";
}

void TestTunerSettingsDialog::helpSlidesLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, suffix);
    QMWidgets::App::instance()->setLanguage(language);
    TunerSettingsDialog d;
    // Returns the title and slide paths of the help that the slot opens.
    const VolumeDialogTest::NoSoundHelp help = VolumeDialogTest::noSoundHelp([&] { d.slotShowNoSoundSolution(); });
    const QStringList& slides = help.slides;
    QCOMPARE(help.title, QString("No Sound?"));
    // Opening the help leaves this dialog's result at Rejected.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(slides.size(), 2);
    const QString resources = QMWidgets::App::instance()->resourcesPath();
    QCOMPARE(slides.at(0), resources + "SoundSettings1" + suffix);
    QCOMPARE(slides.at(1), resources + "SoundSettings2" + suffix);
    QVERIFY(QFile::exists(slides.at(0)));
    QVERIFY(QFile::exists(slides.at(1)));
    // The language is set on the shared App instance, so English is restored for the tests that
    // follow.
    QMWidgets::App::instance()->setLanguage("en");
}

TV_TEST_MAIN_APP(TestTunerSettingsDialog)
#include "tst_tunersettingsdialog.moc"
