// The tuners main page: which pages single and full mode build, the
// chooser beside or instead of the stack, the chooser's A4 and repeat
// reaching every page, the remembered size and the style sheet. Also run
// on a small screen ("_small"), where chooser and stack take turns.
#include "AppTestMain.h"
#include "TunerSpies.h"
#include "TunerTestKit.h"
#include "music/tuners/ButtonsPanel.h"
#include "music/tuners/ChromaticTunerManager.h"
#include "music/tuners/InstrumentTuners.h"
#include "music/tuners/ModesPanel.h"
#include "music/tuners/TunersCommonPanel.h"
#include "music/tuners/TunersExplorer.h"
#include "music/tuners/TunersMainPage.h"
#include "widgets/App.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>

#include <cmath>

using namespace QMMusic;

namespace {

bool smallScreen()
{
    // Only the presence of TV_SMALL_SCREEN marks the "_small" run; its value is not read.
    return qEnvironmentVariableIsSet("TV_SMALL_SCREEN");
}

QStringList builtPages(const TunersMainPage& page)
{
    QStringList names;
    for (int i = 0; i < page.stack()->count(); ++i)
        names << QString::fromLatin1(page.stack()->widget(i)->metaObject()->className()).remove("QMMusic::");
    return names;
}

// Stack order, which differs from the chooser's button order used in fullMode.
const QStringList allPagesInStackOrder = {"GuitarTuner", "BassGuitarTuner", "UkuleleTuner", "BanjoTuner",
                                          "ViolinTuner", "ViolaTuner", "CelloTuner", "DoubleBassTuner",
                                          "BalalaikaTuner", "MandolinTuner", "DombraTuner"};

QFrame* separator(const TunersMainPage& page)
{
    // Null when the page built no separator, as the single-mode and small-screen tests expect.
    return page.findChild<QFrame*>("MainSeparator");
}

QList<TunerBasePage*> tunerPages(const TunersMainPage& page)
{
    // A recursive search, so pages anywhere below the main page are counted, not only its direct
    // children.
    return page.findChildren<TunerBasePage*>();
}

} // namespace

class TestTunersMainPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void singleMode_data();
    void singleMode();
    void singleGuitarShowSlots();
    void fullMode();
    void chooserPitchAndRepeat();
    void smallScreenTurns();
    void promotionOpensStorePage();
    void size();
    void styleSheetSelectors();
    void styleSheetPictures();
};

void TestTunersMainPage::initTestCase()
{
    // Runs once before any page is built, so the sine that FeedSource::writeSine writes in
    // chooserPitchAndRepeat reaches the tuners.
    TunerTestKit::installFeedCapture();
}

void TestTunersMainPage::init()
{
    QSettings settings;
    // Width and Height are cleared too, so size() starts from the default 736x636.
    for (const char* key : {"Pitch", "Repeat", "Width", "Height"})
        settings.remove(QMWidgets::App::composedSettingsKey(key));
}

void TestTunersMainPage::singleMode_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QStringList>("pages");
    // Matching ignores case: "guitar" in any case builds GuitarTuner alone.
    QTest::newRow("guitar") << "guitar" << QStringList{"GuitarTuner"};
    QTest::newRow("Guitar") << "Guitar" << QStringList{"GuitarTuner"};
    QTest::newRow("GUITAR") << "GUITAR" << QStringList{"GuitarTuner"};
    // "Bass" selects the bass guitar page, while "bassguitar" further down is not recognised.
    QTest::newRow("Bass") << "Bass" << QStringList{"BassGuitarTuner"};
    QTest::newRow("DoubleBass") << "DoubleBass" << QStringList{"DoubleBassTuner"};
    QTest::newRow("Viola") << "Viola" << QStringList{"ViolaTuner"};
    QTest::newRow("violin") << "violin" << QStringList{"ViolinTuner"};
    QTest::newRow("dombra") << "dombra" << QStringList{"DombraTuner"};
    // An empty or unknown name falls back to all eleven pages in stack order.
    QTest::newRow("empty") << "" << allPagesInStackOrder;
    QTest::newRow("xyz") << "xyz" << allPagesInStackOrder;
    QTest::newRow("bassguitar") << "bassguitar" << allPagesInStackOrder;
}

void TestTunersMainPage::singleMode()
{
    QFETCH(QString, instrument);
    QFETCH(QStringList, pages);
    // true asks for single mode, and the third argument names the instrument.
    TunersMainPage page(nullptr, true, instrument);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(builtPages(page), pages);
    // Tuner pages must match the stack, so no page is built outside it.
    QCOMPARE(tunerPages(page).size(), pages.size());
    QVERIFY(!page.explorer()->isVisible());
    QVERIFY(page.stack()->isVisible());
    // Single mode never shows the chooser or builds the separator, even when all eleven pages are
    // built.
    QVERIFY(!separator(page));
    QVERIFY(page.currentTuner());
    if (pages.contains("GuitarTuner"))
        QCOMPARE(page.currentTuner()->metaObject()->className(), "QMMusic::GuitarTuner");
    // Back buttons only where all eleven pages stand on a small screen.
    const bool back = pages.size() == 11 && smallScreen();
    // Each page's Back button is shown exactly when back is true.
    for (TunerBasePage* tuner : tunerPages(page))
        QCOMPARE(!tuner->modesPanel()->backButton()->isHidden(), back);
}

void TestTunersMainPage::singleGuitarShowSlots()
{
    TunersMainPage page(nullptr, true, "guitar");
    QWidget* guitar = page.currentTuner();
    for (const char* slot : {"slotShowViolin", "slotShowViola", "slotShowCello", "slotShowDoubleBass",
                             "slotShowBassGuitar", "slotShowUkulele", "slotShowBanjo", "slotShowBalalaika",
                             "slotShowMandolin", "slotShowDombra", "slotShowGuitar"}) {
        // invokeMethod returns false when no slot of that name exists, so this checks that each
        // slot is there. The compares check that in single mode none of the slots swaps or adds a
        // page, slotShowGuitar included.
        QVERIFY(QMetaObject::invokeMethod(&page, slot));
        QCOMPARE(page.currentTuner(), guitar);
        QCOMPARE(page.stack()->count(), 1);
    }
}

void TestTunersMainPage::fullMode()
{
    if (smallScreen())
        QSKIP("the chooser and the stack stand side by side only on large screens");
    // false asks for full mode, with "guitar" as the first current page.
    TunersMainPage page(nullptr, false, "guitar");
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(builtPages(page), allPagesInStackOrder);
    QFrame* line = separator(page);
    QVERIFY(line);
    QCOMPARE(line->frameShape(), QFrame::VLine);
    QCOMPARE(line->frameShadow(), QFrame::Raised);
    QCOMPARE(line->lineWidth(), 2);
    // Chooser, separator and stack from left to right.
    QVERIFY(page.explorer()->isVisible());
    QVERIFY(page.explorer()->geometry().right() <= line->geometry().left());
    QVERIFY(line->geometry().right() <= page.stack()->geometry().left());
    QCOMPARE(page.currentTuner()->metaObject()->className(), "QMMusic::GuitarTuner");
    // In full mode the promotion button stays hidden.
    QVERIFY(page.explorer()->promotionButton()->isHidden());

    // Each chooser button selects its page; the chooser stays.
    const QList<QPair<const char*, const char*>> buttons = {
        {"ViolinButton", "QMMusic::ViolinTuner"},         {"ViolaButton", "QMMusic::ViolaTuner"},
        {"CelloButton", "QMMusic::CelloTuner"},           {"DoubleBassButton", "QMMusic::DoubleBassTuner"},
        {"BassGuitarButton", "QMMusic::BassGuitarTuner"}, {"UkuleleButton", "QMMusic::UkuleleTuner"},
        {"BanjoButton", "QMMusic::BanjoTuner"},           {"MandolinButton", "QMMusic::MandolinTuner"},
        {"BalalaikaButton", "QMMusic::BalalaikaTuner"},   {"DombraButton", "QMMusic::DombraTuner"},
        {"GuitarButton", "QMMusic::GuitarTuner"},
    };
    for (const auto& b : buttons) {
        QPushButton* button = nullptr;
        // The chooser may hold more than one button with a name; the last visible one is clicked.
        for (QPushButton* candidate : page.explorer()->findChildren<QPushButton*>(b.first))
            if (candidate->isVisible())
                button = candidate;
        QVERIFY2(button, b.first);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(page.currentTuner()->metaObject()->className(), b.second);
        // In full mode, choosing a page keeps the chooser visible beside the stack.
        QVERIFY(page.explorer()->isVisible());
    }
}

void TestTunersMainPage::chooserPitchAndRepeat()
{
    TunersMainPage page(nullptr, false, QString());
    page.resize(900, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // A view shown after the pages receives the readings.
    TunerTest::SpyGauge spy;
    spy.show();
    // The gauge is added after the pages were built, so this shows that the manager also feeds a
    // view added late.
    ChromaticTunerManager::instance()->addView(&spy);
    TunerTestKit::FeedSource::writeSine(440, 0.5);
    QVERIFY(!spy.shows.isEmpty());
    // With the default 440 Hz reference, a 440 Hz sine reads with a deviation under 0.2 either
    // way.
    QVERIFY(std::fabs(spy.shows.last().deviation) < 0.2);

    TunersCommonPanel* chooserBar = page.explorer()->commonPanel();
    QMenu* pitches = chooserBar->pitchButton()->menu();
    // Index 5 of the pitch menu is the 442 Hz entry.
    QAction* boston = pitches->actions().at(5);
    QCOMPARE(boston->text(), QString("A4:442Hz (Boston Symphony Orchestra)"));
    boston->trigger();
    QCOMPARE(QMWidgets::App::settingsValue("Pitch", 0).toInt(), 442);
    spy.shows.clear();
    TunerTestKit::FeedSource::writeSine(440, 0.5);
    QVERIFY(!spy.shows.isEmpty());
    // 440 Hz is now a flat A4.
    QCOMPARE(spy.shows.last().note, QString("A"));
    // With A4 at 442, the same 440 Hz sine reads as A with a negative deviation beyond 0.2.
    QVERIFY(spy.shows.last().deviation < -0.2);
    // The pages' own bars keep their text; only the reading and the setting changed.
    for (TunerBasePage* tuner : tunerPages(page))
        QCOMPARE(tuner->modesPanel()->pitchButton()->text(), QString("A4:440Hz"));

    chooserBar->repeatButton()->click();
    // All eleven pages exist in full mode, so the repeat check reaches each of them.
    QCOMPARE(tunerPages(page).size(), 11);
    for (TunerBasePage* tuner : tunerPages(page)) {
        QVERIFY(tuner->buttonsPanel()->repeatMode());
        // Turning repeat on from the chooser also starts each page's repeat timer.
        QVERIFY(tuner->buttonsPanel()->repeatTimer()->isActive());
    }
    chooserBar->repeatButton()->click();
    for (TunerBasePage* tuner : tunerPages(page))
        QVERIFY(!tuner->buttonsPanel()->repeatMode());
    // Index 4 is 440 Hz, so the reference goes back to the value the other tests start from.
    chooserBar->pitchButton()->menu()->actions().at(4)->trigger();
}

void TestTunersMainPage::smallScreenTurns()
{
    if (!smallScreen())
        QSKIP("the chooser and the stack take turns only on small screens");
    // App's own small-screen check must agree with the environment variable.
    QVERIFY(QMWidgets::App::isSmallScreen());
    TunersMainPage page(nullptr, false, QString());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(!separator(page));
    // On a small screen every page shows its Back button, even in full mode.
    for (TunerBasePage* tuner : tunerPages(page))
        QVERIFY(!tuner->modesPanel()->backButton()->isHidden());
    // Until the first choice both stand.
    QVERIFY(page.explorer()->isVisible());
    QVERIFY(page.stack()->isVisible());

    // Choosing a page hides the chooser and leaves the stack shown.
    QTest::mouseClick(page.explorer()->findChild<QPushButton*>("CelloButton"), Qt::LeftButton);
    QVERIFY(!page.explorer()->isVisible());
    QVERIFY(page.stack()->isVisible());
    QCOMPARE(page.currentTuner()->metaObject()->className(), "QMMusic::CelloTuner");

    // Back brings the chooser back and hides the stack, so the two take turns.
    QTest::mouseClick(page.currentTuner()->modesPanel()->backButton(), Qt::LeftButton);
    QVERIFY(page.explorer()->isVisible());
    QVERIFY(!page.stack()->isVisible());
}

void TestTunersMainPage::promotionOpensStorePage()
{
    TvTest::LinkCatcher catcher;
    TunersMainPage page(nullptr, false, QString());
    QPushButton* promotion = page.explorer()->promotionButton();
    // The object name ties the button to its rules in the style sheet.
    QCOMPARE(promotion->objectName(), QString("QuintaroButton"));
    // A child of the chooser that no layout places.
    QCOMPARE(promotion->parentWidget(), page.explorer());
    QVERIFY(promotion->isHidden());
    for (QLayout* layout : page.explorer()->findChildren<QLayout*>())
        QVERIFY(layout->indexOf(promotion) < 0);
    // A click on the hidden button still opens exactly one store link.
    promotion->click();
    QCOMPARE(catcher.urls.size(), 1);
    QVERIFY2(catcher.urls.first().toString().endsWith("/app/tobrinechords/100000002?ls=1&mt=12"),
             qPrintable(catcher.urls.first().toString()));
}

void TestTunersMainPage::size()
{
    {
        TunersMainPage page(nullptr, true, "guitar");
        // The default size applies because init removed Width and Height.
        QCOMPARE(page.size(), QSize(736, 636));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.resize(800, 700);
        // QTRY waits for the size to be stored; Height is checked once Width has arrived.
        QTRY_COMPARE(QMWidgets::App::settingsValue("Width", 0).toInt(), 800);
        QCOMPARE(QMWidgets::App::settingsValue("Height", 0).toInt(), 700);
    }
    TunersMainPage next(nullptr, true, "guitar");
    // The inner scope destroyed the first page, and a new page restores the stored 800x700.
    QCOMPARE(next.size(), QSize(800, 700));
}

void TestTunersMainPage::styleSheetSelectors()
{
    TunersMainPage page(nullptr, true, "guitar");
    const QString sheet = qApp->styleSheet();
    // Building a page installs the static style sheet on the whole application.
    QCOMPARE(sheet, TunersMainPage::styleSheet());
    QStringList selectors = {
        "QFrame#MainPage", "QFrame#MainSeparator", "QFrame#TuneButtonsPanel", "QFrame#TunersCommonPanel",
        "QFrame#ModesPanel", "QFrame#TunersExplorer", "QFrame#ChromaticWidget", "QPushButton#TuneButton",
        "QPushButton#TuneButton:pressed", "QPushButton#TuneButton:checked", "QPushButton#PanelButton",
        "QPushButton#PanelButton:pressed", "QPushButton#PanelButton:checked", "QPushButton#BackButton",
        "QPushButton#PushButton", "QPushButton#PushButton:pressed", "QPushButton::menu-indicator",
        "QMenu#PitchesMenu::item", "QLabel#InstLabel", "QPushButton#QuintaroButton",
        "QPushButton#QuintaroButton:hover", "QPushButton#QuintaroButton:pressed", "QPushButton#SettingsButton",
        "QPushButton#SettingsButton:hover", "QDialog", "QMenu", "QMenu::item", "QMenu::item:selected",
        "QMenu::separator", "QMenu::item:disabled", "QMenu:!active", "QLabel", "QLineEdit", "QCheckBox",
        "QFrame#MenuBar", "QPushButton#VideoButton", "QPushButton#VideoButton:hover",
        "QPushButton#HelpSlideButton", "QLabel#MainWidgetBlender", "QLabel#LogoLabel", "QWidget#AboutDialog",
        "QWidget#Dialog", "QDialog#MessageBox", "QDialog#UpdateDialog", "QDialog#ItemsPanelDlg",
        "QDialog#AvailabilityDialog", "QPushButton#LikeButton", "QPushButton#DislikeButton",
        "QPushButton#QuitButton", "QPushButton#GetButton", "QPushButton#PromoAppButton"};
    // Each of these buttons must have a selector of its own.
    for (const char* b : {"IntroButton", "JoinButton", "AppButton", "MoreAppsButton", "RateButton", "ShareButton",
                          "MoreButton", "FaceBookShareButton", "TwitterShareButton", "VKontakteShareButton",
                          "EmailShareButton", "LinkedinShareButton", "FaceBookJoinButton", "TwitterJoinButton",
                          "VKontakteJoinButton", "EmailJoinButton", "YouTubeJoinButton"})
        selectors << QString("QPushButton#%1").arg(b);
    for (const char* i : {"Violin", "Viola", "Cello", "DoubleBass", "Guitar", "BassGuitar", "Ukulele", "Banjo",
                          "Mandolin", "Balalaika", "Dombra"}) {
        // Each instrument button needs four selectors: plain, hover, pressed and checked.
        selectors << QString("QPushButton#%1Button").arg(i) << QString("QPushButton#%1Button:hover").arg(i)
                  << QString("QPushButton#%1Button:pressed").arg(i) << QString("QPushButton#%1Button:checked").arg(i);
        QVERIFY(sheet.contains(QString("url(:/%1Button_pressed_hvr.png)").arg(i)));
    }
    // Every selector opens a rule of its own or stands in a list of selectors.
    const QRegularExpression rule(R"(([^{}]+)\{[^{}]*\})");
    QSet<QString> found;
    auto it = rule.globalMatch(sheet);
    while (it.hasNext()) {
        for (QString s : it.next().captured(1).split(','))
            found << s.trimmed();
    }
    for (const QString& s : selectors)
        QVERIFY2(found.contains(s), qPrintable(s));
    // This rule must appear exactly as written, spacing included.
    QVERIFY(sheet.contains("QMenu:!active { background-image: url(:/background.png); }"));
    QVERIFY(sheet.contains("border-image: url(:/settings.png)"));
}

void TestTunersMainPage::styleSheetPictures()
{
    const QRegularExpression url(R"(url\(([^)]*)\))");
    QStringList missing;
    int pictures = 0;
    auto it = url.globalMatch(TunersMainPage::styleSheet());
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        // Every url() must name a Qt resource path.
        QVERIFY2(name.startsWith(":/"), qPrintable(name));
        ++pictures;
        if (QPixmap(name).isNull())
            missing << name;
    }
    // More than 80 matches guards against a pattern that finds nothing, which would let the
    // missing check pass with no pictures checked.
    QVERIFY(pictures > 80);
    // All missing pictures are named together in one failure message.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
}

TV_TEST_MAIN_APP(TestTunersMainPage)
#include "tst_tunersmainpage.moc"
