// The tuner window pages: which tuner each builds, the shop entries of
// their More menu, the settings button and its dialog, whose volume changes
// play the current page's test note, and the all-instruments page, whose
// page bars leave A4 and repeat to the chooser.
#include "AppTestMain.h"
#include "TunerTestKit.h"
#include "music/tuners/InstrumentTuners.h"
#include "music/tuners/ModesPanel.h"
#include "music/tuners/TunerMainPages.h"
#include "music/tuners/TunerSettingsDialog.h"
#include "music/tuners/TunersExplorer.h"
#include "music/tuners/TunersMainPage.h"
#include "widgets/App.h"
#include "widgets/PromoMenuBar.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSlider>

#include <functional>
#include <memory>

using namespace QMMusic;
using TunerTestKit::playedFiles;
using TunerTestKit::plays;

using WindowFactory = std::function<BaseMainPage*()>;
// Registering the factory type is what lets QTest::addColumn and QFETCH carry it as a data column.
Q_DECLARE_METATYPE(WindowFactory)

namespace {

// Each row stores a recipe rather than a page, so every run of a data row builds its own fresh
// page, which the test then owns.
template <typename Page>
WindowFactory make()
{
    return [] { return new Page; };
}

// Returns the tuners page for both kinds of main page: a single instrument page or the
// all-instruments page. Any other page gives nullptr, so windows() fails at QVERIFY(main) instead
// of crashing.
TunersMainPage* tunersOf(BaseMainPage* page)
{
    if (auto* single = qobject_cast<BaseTunerMainPage*>(page))
        return single->tunersPage();
    if (auto* all = qobject_cast<OctavoroMainPage*>(page))
        return all->tunersPage();
    return nullptr;
}

// Separators come out as "-", so the comparisons below check where the separators sit as well as
// the entry texts.
QStringList moreTexts(BaseMainPage* page)
{
    QStringList texts;
    for (QAction* a : page->promoMenuBar()->moreMenuActions())
        texts << (a->isSeparator() ? QString("-") : a->text());
    return texts;
}

// The expected tail of the More menu after installShop on rows whose shop column is true. Its
// eight entries include two separators.
const QStringList shopEntries = {"-", "Must Have", "Nice to Have", "Read", "Hear", "See", "-", "Wikipedia"};

// Looks the button up by its object name. It is null if no child has that name, which
// settingsButton() catches with QVERIFY.
QPushButton* settingsButtonOf(BaseMainPage* page)
{
    return page->findChild<QPushButton*>("SettingsButton");
}

} // namespace

class TestTunerAppPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void windows_data();
    void windows();
    void settingsButton_data() { windows_data(); }
    void settingsButton();
    void volumeNote();
    void allInstrumentsPage();
};

void TestTunerAppPages::initTestCase()
{
    // Set up once for the whole class, so that presses are recorded by the fake backend instead of
    // being heard.
    TunerTestKit::installSilentCapture();
    QMMultiMedia::FakeAudioBackend::install();
}

void TestTunerAppPages::init()
{
    // Removing the stored keys gives each test the defaults. For example, settingsButton() expects
    // the dialog's slider at 60 once KeyVolume is gone.
    QSettings settings;
    for (const char* key : {"Pitch", "Repeat", "KeyVolume", "Width", "Height"})
        settings.remove(QMWidgets::App::composedSettingsKey(key));
    // Emptying the backend's records makes plays() count only what the current test caused.
    QMMultiMedia::FakeAudioBackend::calls().clear();
}

void TestTunerAppPages::windows_data()
{
    QTest::addColumn<WindowFactory>("factory");
    QTest::addColumn<QStringList>("tuners");
    QTest::addColumn<bool>("shop");
    QTest::newRow("violin") << make<ViolinTunerMainPage>() << QStringList{"ViolinTuner"} << true;
    QTest::newRow("viola") << make<ViolaTunerMainPage>() << QStringList{"ViolaTuner"} << false;
    QTest::newRow("cello") << make<CelloTunerMainPage>() << QStringList{"CelloTuner"} << true;
    QTest::newRow("double bass") << make<DoubleBassTunerMainPage>() << QStringList{"DoubleBassTuner"} << false;
    QTest::newRow("guitar") << make<GuitarTunerMainPage>() << QStringList{"GuitarTuner"} << true;
    QTest::newRow("bass") << make<BassTunerMainPage>() << QStringList{"BassGuitarTuner"} << true;
    QTest::newRow("ukulele") << make<UkuleleTunerMainPage>() << QStringList{"UkuleleTuner"} << true;
    QTest::newRow("banjo") << make<BanjoTunerMainPage>() << QStringList{"BanjoTuner"} << true;
    QTest::newRow("balalaika") << make<BalalaikaTunerMainPage>() << QStringList{"BalalaikaTuner"} << true;
    QTest::newRow("mandolin") << make<MandolinTunerMainPage>() << QStringList{"MandolinTuner"} << true;
    QTest::newRow("dombra") << make<DombraTunerMainPage>() << QStringList{"DombraTuner"} << true;
    // The all-instruments row expects every tuner class to be built. Its shop flag is false, so
    // installShop must leave its menu unchanged.
    QTest::newRow("all") << make<OctavoroMainPage>()
                         << QStringList{"GuitarTuner",     "BassGuitarTuner", "UkuleleTuner", "BanjoTuner",
                                        "ViolinTuner",     "ViolaTuner",      "CelloTuner",   "DoubleBassTuner",
                                        "BalalaikaTuner",  "MandolinTuner",   "DombraTuner"}
                         << false;
}

void TestTunerAppPages::windows()
{
    QFETCH(WindowFactory, factory);
    QFETCH(QStringList, tuners);
    QFETCH(bool, shop);
    std::unique_ptr<BaseMainPage> page(factory());
    TunersMainPage* main = tunersOf(page.get());
    QVERIFY(main);
    QCOMPARE(main->parentWidget(), page.get());
    QStringList built;
    // findChildren searches recursively. The namespace prefix is stripped from each class name,
    // and both lists are sorted below so that construction order does not matter.
    for (TunerBasePage* tuner : main->findChildren<TunerBasePage*>())
        built << QString::fromLatin1(tuner->metaObject()->className()).remove("QMMusic::");
    QStringList expected = tuners;
    built.sort();
    expected.sort();
    QCOMPARE(built, expected);
    // The bar on top, the tuners below.
    auto* layout = page->layout();
    QVERIFY(layout);
    // The layout must hold the promo bar at index 0 and the tuners page at index 1.
    QCOMPARE(layout->itemAt(0)->widget(), page->promoMenuBar());
    QCOMPARE(layout->itemAt(1)->widget(), main);

    const QStringList before = moreTexts(page.get());
    QVERIFY(!before.contains("Must Have"));
    page->installShop();
    const QStringList after = moreTexts(page.get());
    if (shop) {
        // mid keeps only the last eight texts, which must equal shopEntries. The size check then
        // proves that nothing else was added.
        QCOMPARE(after.mid(after.size() - shopEntries.size()), shopEntries);
        QCOMPARE(after.size(), before.size() + shopEntries.size());
    } else {
        QCOMPARE(after, before);
    }
}

void TestTunerAppPages::settingsButton()
{
    QFETCH(WindowFactory, factory);
    std::unique_ptr<BaseMainPage> page(factory());
    QPushButton* button = settingsButtonOf(page.get());
    QVERIFY(button);
    // The button may sit anywhere inside the bar's widget tree, not only as a direct child.
    QVERIFY(QMWidgets::App::isChildOf(button, page->promoMenuBar()));
    QVERIFY(button->isFlat());
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // The page asks for 32 x 32, but the tuners' style sheet, which the
    // tuners main page sets on the whole application, sizes it 52 x 32
    // like the bar's other picture buttons.
    QCOMPARE(button->size(), QSize(52, 32));
    QVERIFY(button->isVisible());
    // The button's rectangle, mapped into bar coordinates, must lie wholly inside the bar.
    QVERIFY(page->promoMenuBar()->rect().contains(
        QRect(button->mapTo(page->promoMenuBar(), QPoint(0, 0)), button->size())));

    QList<QString> titles;
    QList<bool> modal;
    int dialogsAlive = 0;
    // The handler is registered before each click because click() runs the modal dialog and
    // returns only after the handler has accepted it.
    for (int click = 0; click < 2; ++click) {
        TvTest::whenModal([&](QWidget* w) {
            titles << w->windowTitle();
            modal << w->isModal();
            auto* dialog = qobject_cast<TunerSettingsDialog*>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->parentWidget(), page.get());
            // A new dialog per click: it comes back with the stored volume.
            QCOMPARE(dialog->findChild<QSlider*>()->value(), 60);
            dialog->accept();
        });
        button->click();
        // Once the click returns, no settings dialog is left under the page. Each click therefore
        // builds a new dialog and disposes of it after it closes.
        dialogsAlive = page->findChildren<TunerSettingsDialog*>().size();
        QCOMPARE(dialogsAlive, 0);
    }
    // The expected title is built from the application name, so it follows whatever name the test
    // program runs under.
    const QString title = QCoreApplication::applicationName() + " Settings";
    QCOMPARE(titles, (QList<QString>{title, title}));
    QCOMPARE(modal, (QList<bool>{true, true}));
    // Closing without moving the slider plays nothing.
    QCOMPARE(plays().size(), 0);
}

void TestTunerAppPages::volumeNote()
{
    const QString resources = QMWidgets::App::instance()->resourcesPath();
    GuitarTunerMainPage guitar;
    guitar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guitar));
    // The handler drags the slider: it presses it, moves to 20 and then 35, and releases it. The
    // expected record holds a single play at 35, not one play per position.
    TvTest::whenModal([](QWidget* w) {
        auto* slider = w->findChild<QSlider*>();
        slider->setSliderDown(true);
        slider->setSliderPosition(20);
        slider->setSliderPosition(35);
        slider->setSliderDown(false);
        static_cast<QDialog*>(w)->accept();
    });
    settingsButtonOf(&guitar)->click();
    // A guitar page's volume test note is its E4 sample, played at the slider's final value.
    QCOMPARE(plays(), (QList<QPair<QString, int>>{{resources + "guitar_440_E4.mp3", 35}}));

    // The all-instruments page plays the note of the page it shows.
    QMMultiMedia::FakeAudioBackend::calls().clear();
    // Hiding the guitar page leaves the all-instruments page as the only shown window for the
    // second half.
    guitar.hide();
    OctavoroMainPage all;
    all.show();
    QVERIFY(QTest::qWaitForWindowExposed(&all));
    // Switching to the mandolin makes the volume note mandolin D4 instead of guitar E4. Only the
    // file is checked here, not the volume that PageUp produced.
    all.tunersPage()->slotShowMandolin();
    TvTest::whenModal([](QWidget* w) {
        QTest::keyClick(w->findChild<QSlider*>(), Qt::Key_PageUp);
        static_cast<QDialog*>(w)->accept();
    });
    settingsButtonOf(&all)->click();
    QCOMPARE(playedFiles(), QStringList{resources + "mandolin_440_D4.mp3"});
}

void TestTunerAppPages::allInstrumentsPage()
{
    OctavoroMainPage page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // One tuner page per instrument, eleven in all, is expected under the all-instruments page.
    const QList<TunerBasePage*> tuners = page.tunersPage()->findChildren<TunerBasePage*>();
    QCOMPARE(tuners.size(), 11);
    for (TunerBasePage* tuner : tuners) {
        ModesPanel* bar = tuner->modesPanel();
        // On the all-instruments page, every tuner hides its own pitch, repeat and app buttons.
        QVERIFY(bar->pitchButton()->isHidden());
        QVERIFY(bar->repeatButton()->isHidden());
        QVERIFY(bar->appButton()->isHidden());
    }
    // On a small screen the chooser may be hidden, so there the test accepts it either way.
    QVERIFY(page.tunersPage()->explorer()->isVisible() || QMWidgets::App::isSmallScreen());
}

TV_TEST_MAIN_APP(TestTunerAppPages)
#include "tst_tunerapppages.moc"
