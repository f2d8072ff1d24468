// The note-finder settings dialog: what it shows and stores for each
// instrument word on an empty store, a stored range kept on the frets, the
// volume stored with every change and heard once per gesture, the clef
// pair, a drag of the range stored as it goes, and the "No Sound?" slides.
#include "AppTestMain.h"
#include "VolumeDialogTest.h"
#include "music/notes/FretboardRangeWidget.h"
#include "music/notes/RangeBar.h"
#include "music/notes/TonespySettingsDialog.h"
#include "widgets/App.h"
#include "widgets/HelpDialog.h"
#include "widgets/Label.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>

using namespace QMMusic;

namespace {

void clearStore()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

// Looks in the raw store under the composed key, telling an absent key from a stored one, which a
// read of the value cannot.
bool isStored(const QString& key)
{
    QSettings settings;
    return settings.contains(QMWidgets::App::composedSettingsKey(key));
}

QVariant stored(const QString& key)
{
    return QMWidgets::App::settingsValue(key);
}

// Collects every stored key containing "Range", used to count what the dialog writes when it is
// accepted.
QStringList rangeKeysStored()
{
    QStringList keys;
    QSettings settings;
    for (const QString& k : settings.allKeys())
        if (k.contains("Range"))
            keys << k;
    return keys;
}

// Builds the key part from the instrument word, so "guitar" gives "Guitar" and
// "keyMinGuitarRange"; an empty word stays empty.
QString capitalised(const QString& word)
{
    return word.left(1).toUpper() + word.mid(1);
}

// Counts fret buttons by their "Fret" name prefix; isHidden rather than isVisible lets this work
// on a dialog that is not yet shown.
int visibleFrets(QWidget* d)
{
    int n = 0;
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->objectName().startsWith("Fret") && !b->isHidden())
            ++n;
    return n;
}

// Strips the heading markup from the range widget's labels, leaving bare numbers such as "0" and
// "12".
QStringList rangeLabels(QWidget* d)
{
    QStringList texts;
    for (QLabel* l : d->findChild<FretboardRangeWidget*>()->findChildren<QLabel*>())
        texts << l->text().remove("<CENTER><H1>").remove("</H1></CENTER>");
    return texts;
}

QString picture(QWidget* d)
{
    return VolumeDialogTest::picture(*d);
}

// Sends a move with the left button held, without a press, so the handle grab must come from an
// earlier mousePress on the same widget.
void dragTo(QWidget* w, int x)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 20), QPointF(w->mapToGlobal(QPoint(x, 20))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

} // namespace

class TestNoteSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    // Every test starts from an empty store, so the dialog shows and writes its defaults.
    void init() { clearStore(); }
    void perInstrument_data();
    void perInstrument();
    void frameAndTitle();
    void pianoApplicationHidesTraining();
    void storedRangeKeptOnFrets();
    void volumePictures_data();
    void volumePictures();
    void dragStoresEachStepAndIsHeardOnce();
    void keysAndGrooveStoreAndAreHeard();
    void showingStoresNoVolume();
    void clefPair();
    void rangeDragStoredAsItGoes();
    void noSoundSlides_data();
    void noSoundSlides();
};

// For each instrument word: visible fret buttons, range label texts, the maximum stored on accept
// (-1 for none), and the clef row's caption and button tooltips (empty when no clef row shows).
void TestNoteSettingsDialog::perInstrument_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("frets");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("storedMax"); // -1: nothing stored
    QTest::addColumn<QString>("caption"); // empty: no clef row
    QTest::addColumn<QString>("octaveTip");
    QTest::addColumn<QString>("plainTip");
    const QStringList first = {"0", "12"};
    QTest::newRow("guitar") << "guitar" << 22 << first << 11 << "Guitar:" << "Vocal Tenor Clef" << "Treble Clef";
    QTest::newRow("bass") << "bass" << 20 << first << 11 << "Bass Guitar:" << "Octave Down Bass Clef"
                          << "Bass Clef";
    QTest::newRow("ukulele") << "ukulele" << 15 << first << 11 << "" << "" << "";
    QTest::newRow("mandolin") << "mandolin" << 17 << first << 11 << "" << "" << "";
    QTest::newRow("balalaika") << "balalaika" << 20 << first << 11 << "" << "" << "";
    QTest::newRow("banjo") << "banjo" << 22 << first << 11 << "" << "" << "";
    // Only seven fret buttons show for violin and viola, so the labels read 0 to 7 and the stored
    // maximum is 6.
    QTest::newRow("violin") << "violin" << 7 << QStringList({"0", "7"}) << 6 << "" << "" << "";
    // The viola's default of 7 lies past its seventh fret button.
    QTest::newRow("viola") << "viola" << 7 << QStringList({"0", "7"}) << 6 << "" << "" << "";
    QTest::newRow("piano") << "piano" << 22 << first << -1 << "" << "" << "";
}

void TestNoteSettingsDialog::perInstrument()
{
    QFETCH(QString, word);
    QFETCH(int, frets);
    QFETCH(QStringList, labels);
    QFETCH(int, storedMax);
    QFETCH(QString, caption);
    QFETCH(QString, octaveTip);
    QFETCH(QString, plainTip);
    // Accepting the dialog stores exactly a minimum and a maximum key for the instrument, except
    // for piano, which stores none.
    TonespySettingsDialog d(word);
    QCOMPARE(d.property("instrument").toString(), word);
    bool seen = false;
    // The callback's widget is compared with the dialog and recorded in seen, so the checks below
    // are known to have run on this dialog and not been skipped.
    TvTest::whenModal([&](QWidget* w) {
        seen = w == &d;
        QCOMPARE(visibleFrets(w), frets);
        QCOMPARE(rangeLabels(w), labels);
        auto* octave = w->findChild<QPushButton*>("TrebleClef8Button");
        auto* plain = w->findChild<QPushButton*>("TrebleClefButton");
        QCOMPARE(octave->isVisible(), !caption.isEmpty());
        QCOMPARE(plain->isVisible(), !caption.isEmpty());
        QCOMPARE(octave->toolTip(), octaveTip);
        QCOMPARE(plain->toolTip(), plainTip);
        QStringList captions;
        // Captions are labels ending in ':' without markup, which leaves out the HTML range
        // labels.
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text().endsWith(':') && !l->text().contains('<'))
                captions << l->text();
        QCOMPARE(captions, caption.isEmpty() ? QStringList() : QStringList({caption}));
        // Neither hand button nor the strings row shows.
        QVERIFY(!w->findChild<QPushButton*>("LeftHandButton")->isVisible());
        QVERIFY(!w->findChild<QPushButton*>("RightHandButton")->isVisible());
        QVERIFY(!w->findChild<QWidget*>("StringsRangeWidget")->isVisible());
        // Accepting ends exec, after which the stored keys are checked.
        static_cast<QDialog*>(w)->accept();
    });
    d.exec();
    QVERIFY(seen);
    if (storedMax < 0) {
        QCOMPARE(rangeKeysStored(), QStringList());
        return;
    }
    const QString name = capitalised(word);
    QCOMPARE(rangeKeysStored().size(), 2);
    QCOMPARE(stored("keyMin" + name + "Range").toInt(), 0);
    QCOMPARE(stored("keyMax" + name + "Range").toInt(), storedMax);
}

void TestNoteSettingsDialog::frameAndTitle()
{
    TonespySettingsDialog d("guitar");
    // The toolkit gives a window with a system menu a title of its own.
    QCOMPARE(d.windowFlags() & ~Qt::WindowFlags(Qt::WindowTitleHint),
             Qt::WindowFlags(Qt::Tool | Qt::WindowSystemMenuHint));
    QCOMPARE(d.windowTitle(), QString("Tempovisor Settings"));
    QCOMPARE(d.objectName(), QString("TonespySettingsDialog"));
    // Outside the piano application the training group box shows.
    QVERIFY(!d.findChild<QGroupBox*>()->isHidden());
}

void TestNoteSettingsDialog::pianoApplicationHidesTraining()
{
    // The training group hides only under the exact name "Tempovisor Piano", for any instrument
    // word; the lower-case name keeps it, so the name match is case-sensitive.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("Tempovisor Piano");
    TonespySettingsDialog piano("piano");
    TonespySettingsDialog guitar("guitar");
    QCoreApplication::setApplicationName("Tempovisor piano");
    TonespySettingsDialog lower("piano");
    // The name is restored before the checks, since the dialogs already read it when built and a
    // failing check would skip the restore.
    QCoreApplication::setApplicationName(name);
    QVERIFY(piano.findChild<QGroupBox*>()->isHidden());
    QVERIFY(guitar.findChild<QGroupBox*>()->isHidden());
    QVERIFY(!lower.findChild<QGroupBox*>()->isHidden());
}

void TestNoteSettingsDialog::storedRangeKeptOnFrets()
{
    // Out-of-range values are kept on the guitar's 22 frets when the dialog is built: the labels
    // read 0 and 22, and the store then holds 0 and 21.
    QMWidgets::App::setSettingsValue("keyMinGuitarRange", -3);
    QMWidgets::App::setSettingsValue("keyMaxGuitarRange", 99);
    TonespySettingsDialog d("guitar");
    QCOMPARE(rangeLabels(&d), QStringList({"0", "22"}));
    QCOMPARE(TonespySettingsDialog::minGuitarRange(), 0);
    QCOMPARE(TonespySettingsDialog::maxGuitarRange(), 21);

    // A reversed pair is swapped rather than rejected: 5 and 2 are stored back as 2 and 5.
    QMWidgets::App::setSettingsValue("keyMinViolaRange", 5);
    QMWidgets::App::setSettingsValue("keyMaxViolaRange", 2);
    TonespySettingsDialog viola("viola");
    QCOMPARE(TonespySettingsDialog::minViolaRange(), 2);
    QCOMPARE(TonespySettingsDialog::maxViolaRange(), 5);
}

void TestNoteSettingsDialog::volumePictures_data()
{
    // Volume 0 shows the plain picture, up to 30 the first level, 31 to 60 the second, and 61 or
    // more the third.
    QTest::addColumn<int>("volume");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << 0 << ":/Button_Volume.png";
    QTest::newRow("30") << 30 << ":/Button_Volume_1.png";
    QTest::newRow("31") << 31 << ":/Button_Volume_2.png";
    QTest::newRow("60") << 60 << ":/Button_Volume_2.png";
    QTest::newRow("61") << 61 << ":/Button_Volume_3.png";
}

void TestNoteSettingsDialog::volumePictures()
{
    QFETCH(int, volume);
    QFETCH(QString, shown);
    // Shown on opening, and when the slider gets there from elsewhere.
    QMWidgets::App::setSettingsValue("KeyVolume", volume);
    TonespySettingsDialog d("ukulele");
    QCOMPARE(picture(&d), shown);
    QSlider* slider = d.findChild<QSlider*>();
    // Moving first to the far end makes the next setValue a real change, so the picture is set by
    // the slider's change path and not only at opening.
    slider->setValue(volume > 50 ? 0 : 100);
    slider->setValue(volume);
    QCOMPARE(picture(&d), shown);
}

void TestNoteSettingsDialog::dragStoresEachStepAndIsHeardOnce()
{
    TonespySettingsDialog d("guitar");
    QSignalSpy heard(&d, &TonespySettingsDialog::volumeChanged);
    QSlider* slider = d.findChild<QSlider*>();
    // While the slider is held down, each position is stored and its picture shown at once, but
    // volumeChanged is held back until release, so a drag is heard once.
    slider->setSliderDown(true);
    for (int v : {25, 20, 7, 0}) {
        slider->setSliderPosition(v);
        QCOMPARE(TonespySettingsDialog::volume(), v);
        QCOMPARE(picture(&d), v == 0 ? QString(":/Button_Volume.png") : QString(":/Button_Volume_1.png"));
    }
    QCOMPARE(heard.count(), 0);
    slider->setSliderDown(false);
    QCOMPARE(heard.count(), 1);
    QCOMPARE(stored("KeyVolume").toInt(), 0);
}

void TestNoteSettingsDialog::keysAndGrooveStoreAndAreHeard()
{
    TonespySettingsDialog d("bass");
    d.resize(400, 300);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QSignalSpy heard(&d, &TonespySettingsDialog::volumeChanged);
    QSlider* slider = d.findChild<QSlider*>();
    slider->setFocus();
    // Each key press or click is a gesture of its own: PageUp adds one page step to the default
    // 40, Left takes away one, and each emits volumeChanged once.
    QTest::keyClick(slider, Qt::Key_PageUp);
    QCOMPARE(TonespySettingsDialog::volume(), 40 + slider->pageStep());
    QCOMPARE(heard.count(), 1);
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(TonespySettingsDialog::volume(), 39 + slider->pageStep());
    QCOMPARE(heard.count(), 2);
    const int before = slider->value();
    // A click near the right end moves the slider, and the stored volume follows it.
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() - 3, slider->height() / 2));
    QVERIFY(slider->value() != before);
    QCOMPARE(TonespySettingsDialog::volume(), slider->value());
    QCOMPARE(heard.count(), 3);
}

void TestNoteSettingsDialog::showingStoresNoVolume()
{
    TonespySettingsDialog d("guitar");
    QSignalSpy heard(&d, &TonespySettingsDialog::volumeChanged);
    // The store is written after construction; showing reads it, so the slider and the third-level
    // picture follow the stored 77.
    QMWidgets::App::setSettingsValue("KeyVolume", 77);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.findChild<QSlider*>()->value(), 77);
    QCOMPARE(picture(&d), QString(":/Button_Volume_3.png"));
    d.hide();
    // After the store is cleared, showing again resets the slider to the default 40 without
    // writing the key or emitting volumeChanged.
    clearStore();
    d.show();
    QCOMPARE(d.findChild<QSlider*>()->value(), 40);
    QVERIFY(!isStored("KeyVolume"));
    QCOMPARE(heard.count(), 0);
}

void TestNoteSettingsDialog::clefPair()
{
    TonespySettingsDialog d("guitar");
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QSignalSpy changed(&d, &TonespySettingsDialog::clefChanged);
    auto* octave = d.findChild<QPushButton*>("TrebleClef8Button");
    auto* plain = d.findChild<QPushButton*>("TrebleClefButton");
    // The octave clef is checked on an empty store, matching the default isClef8 of true.
    QVERIFY(octave->isChecked());
    QVERIFY(!plain->isChecked());
    // A click on the checked octave button moves the check to the plain button and stores false;
    // each click emits clefChanged once.
    QTest::mouseClick(octave, Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QVERIFY(isStored("KeyClef8"));
    QCOMPARE(stored("KeyClef8").toBool(), false);
    QVERIFY(plain->isChecked());
    QVERIFY(!octave->isChecked());
    QTest::mouseClick(plain, Qt::LeftButton);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(TonespySettingsDialog::isClef8(), true);
    QVERIFY(octave->isChecked());
    // Reopening shows what is stored.
    QMWidgets::App::setSettingsValue("KeyClef8", false);
    d.hide();
    d.show();
    QVERIFY(plain->isChecked());
}

void TestNoteSettingsDialog::rangeDragStoredAsItGoes()
{
    // The press at x 2 grabs the left handle; each move stores the new minimum before release,
    // while the maximum keeps its default 11.
    TonespySettingsDialog d("mandolin");
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    RangeBar* bar = d.findChild<RangeBar*>();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(2, 20));
    dragTo(bar, 39);
    QCOMPARE(TonespySettingsDialog::minMandolinRange(), 1);
    dragTo(bar, 65);
    QCOMPARE(TonespySettingsDialog::minMandolinRange(), 3);
    QCOMPARE(TonespySettingsDialog::maxMandolinRange(), 11);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(65, 20));
    QCOMPARE(TonespySettingsDialog::minMandolinRange(), 3);
    // The right handle stops on the mandolin's last fret, however wide the bar.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(220, 20));
    dragTo(bar, bar->width() + 100);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() + 100, 20));
    QCOMPARE(TonespySettingsDialog::maxMandolinRange(), 16);
}

void TestNoteSettingsDialog::noSoundSlides_data()
{
    // French has no slides of its own and shows the English ones; German gets its own.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("fr") << "fr" << "_en.jpg";
    QTest::newRow("de") << "de" << "_de.jpg";
}

void TestNoteSettingsDialog::noSoundSlides()
{
    QFETCH(QString, language);
    QFETCH(QString, suffix);
    // The language is set before the dialog is built.
    QMWidgets::App::instance()->setLanguage(language);
    TonespySettingsDialog d("guitar");
    d.show();
    // Each slide's button shows its picture.
    const VolumeDialogTest::NoSoundHelp help = VolumeDialogTest::noSoundHelp([&] { d.slotShowNoSoundSolution(); });
    // The language is reset before the checks, so a failing comparison cannot leave it set for
    // later tests.
    QMWidgets::App::instance()->setLanguage("en");
    // Opening the help hides the dialog and leaves it rejected.
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(help.title, QString("No Sound?"));
    const QString resources = QMWidgets::App::instance()->resourcesPath();
    QCOMPARE(help.slides, QStringList({resources + "SoundSettings1" + suffix, resources + "SoundSettings2" + suffix}));
}

TV_TEST_MAIN_APP(TestNoteSettingsDialog)
#include "tst_notesettingsdialog.moc"
