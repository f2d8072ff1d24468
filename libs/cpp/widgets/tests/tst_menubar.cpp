// The menu bar of the main-window frame: which buttons show, their size and
// order, page widgets, the App menu's entries, Quit and the hiding calls.
#include "AppTestMain.h"
#include "widgets/PromoMainPage.h"
#include "widgets/PromoMenuBar.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>

using namespace QMWidgets;

class TestMenuBar : public QObject
{
    Q_OBJECT
private slots:
    void freshBar();
    void pageWidgets();
    void appMenuEntries_data();
    void appMenuEntries();
    void quitViaSignal();
    void quitEndsEventLoop();
    void hiding_data();
    void hiding();
    void moreMenuCountsSeparators();
    void germanTexts();

private:
    // Walks the menu's actions in order and keeps only the visible ones, writing each separator as
    // "|" so expected lists can show where separators fall. A hidden action drops out entirely, so
    // a hidden entry and an absent one compare the same.
    static QStringList visibleEntries(QMenu* menu)
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            if (action->isVisible())
                texts << (action->isSeparator() ? QString("|") : action->text());
        return texts;
    }
};

void TestMenuBar::freshBar()
{
    // The bar is put in a layout on the page so it takes the page's 540-pixel width, which the
    // edge checks below depend on.
    PromoMainPage page;
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(page.promoMenuBar());
    page.resize(540, 200);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    PromoMenuBar* bar = page.promoMenuBar();
    QCOMPARE(bar->objectName(), QString("MenuBar"));

    QStringList visible;
    // findChildren also returns hidden buttons, so the size and flat checks cover every button
    // while only the visible names are collected.
    const QList<QPushButton*> buttons = bar->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        QCOMPARE(button->size(), QSize(60, 32));
        QVERIFY(button->isFlat());
        if (button->isVisible())
            visible << button->objectName();
    }
    // Sorting removes any dependence on creation order; the order on screen is checked separately
    // through the x positions that follow.
    visible.sort();
    QCOMPARE(visible, QStringList({"AppButton", "IntroButton", "JoinButton", "MoreButton", "ShareButton"}));
    // Together these four comparisons fix the left-to-right order More, Intro, Share, Join, App.
    QVERIFY(bar->moreButton()->x() < bar->introButton()->x());
    QVERIFY(bar->introButton()->x() < bar->shareButton()->x());
    QVERIFY(bar->shareButton()->x() < bar->joinButton()->x());
    QVERIFY(bar->joinButton()->x() < bar->appButton()->x());
    // More at the left edge, App at the right edge.
    QVERIFY(bar->moreButton()->x() < 20);
    QVERIFY(bar->appButton()->geometry().right() > bar->width() - 20);
    QCOMPARE(bar->moreButton()->menu(), bar->moreMenu());
    // The App button's menu must be the very object that appMenu() returns, not merely an equal
    // one.
    QCOMPARE(bar->appButton()->menu(), bar->appButton()->appMenu());
}

void TestMenuBar::pageWidgets()
{
    // A bare bar without a page, shown as its own top-level window.
    PromoMenuBar bar;
    auto* settings = new QPushButton;
    settings->setFixedSize(52, 32);
    auto* centre = new QLabel("centre");
    bar.addWidget(settings);
    bar.addExtraWidget(centre);
    bar.resize(540, 45);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // addWidget is expected to reparent the added button to the bar.
    QCOMPARE(settings->parentWidget(), &bar);
    // Directly left of Intro: nothing lies between them.
    QVERIFY(settings->geometry().right() < bar.introButton()->x());
    // A gap of at most 12 pixels: if the settings button ends at x 300, Intro has to start between
    // 301 and 312.
    QVERIFY(bar.introButton()->x() - settings->geometry().right() <= 12);
    // The extra widget has to sit between the More button and the widget added with addWidget.
    QVERIFY(centre->x() > bar.moreButton()->geometry().right());
    QVERIFY(centre->geometry().right() < settings->x());
}

void TestMenuBar::appMenuEntries_data()
{
    // The columns are the independent-build flag, the privacy-policy URL and the expected visible
    // App menu entries, with "|" standing for a separator.
    QTest::addColumn<bool>("independent");
    QTest::addColumn<QString>("privacy");
    QTest::addColumn<QStringList>("entries");
    // Both rows share these entries. Only the independent build with a privacy page adds Check
    // Updates and Privacy Policy before About.
    const QStringList head = {"Rate this App", "Intro", "Share", "Join Us", "More Apps", "Contact Us", "Support Page"};
    QTest::newRow("store edition, no privacy page") << false << "" << head + QStringList({"About", "|", "Quit"});
    QTest::newRow("independent build with privacy page")
        << true << "https://www.tempovisor.example/tempovisor-privacy-policy/"
        << head + QStringList({"Check Updates", "Privacy Policy", "About", "|", "Quit"});
}

void TestMenuBar::appMenuEntries()
{
    QFETCH(bool, independent);
    QFETCH(QString, privacy);
    QFETCH(QStringList, entries);
    // App is a single shared instance, so its settings outlive this test; they are reset at the
    // end.
    App* app = App::instance();
    app->setIndependentBuild(independent);
    app->setPrivacyPolicyUrl(privacy);
    AppMenu menu;
    // The conditions are read when the menu is built.
    app->setIndependentBuild(!independent);
    // This sets a non-empty URL when the row's URL is empty, and an empty one otherwise.
    app->setPrivacyPolicyUrl(privacy.isEmpty() ? "https://x.example/" : QString());
    QCOMPARE(visibleEntries(&menu), entries);
    // No App menu action may carry a keyboard shortcut.
    for (QAction* action : menu.actions())
        QVERIFY(action->shortcut().isEmpty());
    // This restores a non-independent build with no privacy URL, so later rows and tests start
    // from that state.
    app->setIndependentBuild(false);
    app->setPrivacyPolicyUrl(QString());
}

void TestMenuBar::quitViaSignal()
{
    // With true as the second argument, Quit is expected to emit quitApp rather than end the loop.
    PromoMainPage page(nullptr, true);
    QSignalSpy pageQuit(&page, &PromoMainPage::quitApp);
    QTimer::singleShot(0, [&] {
        // The last App menu action is Quit, as the expected entry lists end with it.
        page.promoMenuBar()->appButton()->appMenu()->actions().last()->trigger();
        // Queued from inside the first single-shot call, so it fires 50 ms after Quit was
        // triggered.
        QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
    });
    // Quit only signals: the loop ends by the test's own exit code.
    QCOMPARE(QCoreApplication::exec(), 7);
    QCOMPARE(pageQuit.size(), 1);
}

void TestMenuBar::quitEndsEventLoop()
{
    // With false, Quit has to end the event loop itself with code 0, and no quitApp emission is
    // expected.
    PromoMainPage page(nullptr, false);
    QSignalSpy pageQuit(&page, &PromoMainPage::quitApp);
    QTimer guard;
    guard.setSingleShot(true);
    // If Quit fails to end the loop, the guard exits with 7 after five seconds, so the comparison
    // below fails instead of hanging.
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(5000);
    QTimer::singleShot(0, [&] { page.promoMenuBar()->appButton()->appMenu()->actions().last()->trigger(); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(pageQuit.size(), 0);
}

void TestMenuBar::hiding_data()
{
    // The columns are the hide method's name, the objectName of the button it must hide, and the
    // App menu entry it must remove. An empty button means no button is checked, and an empty
    // entry means the menu must stay as it was.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");
    QTest::newRow("hideRate") << "hideRate" << "RateButton" << "Rate this App";
    QTest::newRow("hideRateButton") << "hideRateButton" << "RateButton" << "";
    QTest::newRow("hideIntro") << "hideIntro" << "IntroButton" << "Intro";
    QTest::newRow("hideIntroButton") << "hideIntroButton" << "IntroButton" << "";
    QTest::newRow("hideShare") << "hideShare" << "ShareButton" << "Share";
    QTest::newRow("hideJoin") << "hideJoin" << "JoinButton" << "Join Us";
    QTest::newRow("hideMoreApps") << "hideMoreApps" << "MoreAppsButton" << "More Apps";
    QTest::newRow("hideMore") << "hideMore" << "MoreButton" << "";
    QTest::newRow("hideSupportPage") << "hideSupportPage" << "" << "Support Page";
}

void TestMenuBar::hiding()
{
    QFETCH(QString, operation);
    QFETCH(QString, button);
    QFETCH(QString, entry);
    PromoMenuBar bar;
    bar.show();
    // The menu's visible entries are captured before the hide call, as the baseline to compare
    // against.
    const QStringList before = visibleEntries(bar.appButton()->appMenu());
    QVERIFY(QMetaObject::invokeMethod(&bar, [&] {
        // Maps the row's operation name to a member-function pointer, which is then called on bar.
        const QMap<QString, void (PromoMenuBar::*)()> calls = {
            {"hideRate", &PromoMenuBar::hideRate},       {"hideRateButton", &PromoMenuBar::hideRateButton},
            {"hideIntro", &PromoMenuBar::hideIntro},     {"hideIntroButton", &PromoMenuBar::hideIntroButton},
            {"hideShare", &PromoMenuBar::hideShare},     {"hideJoin", &PromoMenuBar::hideJoin},
            {"hideMoreApps", &PromoMenuBar::hideMoreApps}, {"hideMore", &PromoMenuBar::hideMore},
            {"hideSupportPage", &PromoMenuBar::hideSupportPage}};
        (bar.*calls.value(operation))();
    }));
    if (!button.isEmpty())
        QVERIFY(bar.findChild<QPushButton*>(button)->isHidden());
    QStringList expected = before;
    // Only the row's entry leaves the baseline. For example, hideIntro removes "Intro", while
    // hideIntroButton passes an empty entry and expects the menu unchanged.
    expected.removeAll(entry);
    QCOMPARE(visibleEntries(bar.appButton()->appMenu()), expected);
}

void TestMenuBar::moreMenuCountsSeparators()
{
    PromoMenuBar bar;
    QAction own("Own", nullptr);
    bar.addMoreMenuAction(&own);
    bar.addMoreMenuSeparator();
    bar.addMoreAppsEntry();
    // These three calls leave five actions, with own first and More Apps at index 3, so the count
    // includes separators as well as actions.
    QCOMPARE(bar.moreMenuActions().size(), 5);
    QCOMPARE(bar.moreMenuActions().first(), &own);
    QCOMPARE(bar.moreMenuActions().at(3)->text(), QString("More Apps"));
}

void TestMenuBar::germanTexts()
{
    QTranslator german;
    // load fails if the translation resource is absent, so the test stops before anything is
    // built.
    QVERIFY(german.load(":/Translations/Tempovisor_de"));
    QCoreApplication::installTranslator(&german);
    AppMenu menu;
    PromoMenuBar bar;
    // The banner takes the bar as its second argument; its close button's tooltip is checked
    // below.
    PromoAdsBar banner(nullptr, &bar);
    // The widgets are built while German is installed and checked after it is removed, so the
    // texts set at construction are expected to stay German.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(menu.actions().first()->text(), QString("Diese App bewerten"));
    QCOMPARE(menu.actions().last()->text(), QString("Beenden"));
    QCOMPARE(bar.introButton()->toolTip(), QString("Einführung"));
    QCOMPARE(bar.appButton()->toolTip(), QString("App-Menü"));
    QCOMPARE(banner.closeButton()->toolTip(), QString("Banner schließen"));
}

TV_TEST_MAIN_APP(TestMenuBar)
#include "tst_menubar.moc"
