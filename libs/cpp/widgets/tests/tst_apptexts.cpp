/*
 * Qt Test cases for App's static helpers and its shared instance: build-date text from a
 * compiler-style date, small-screen checks, screen sides, product and share links per language,
 * Windows Store links, Windows version names, and names and language. Each *_data slot adds rows
 * that the matching slot reads with QFETCH, so both must keep the same columns in the same order.
 * productLinks, storeUrl and names all work on the one object App::instance() returns, so settings
 * left by one slot are seen by those run after it.
 */
#include "AppTestMain.h"
#include "config/ServiceConfig.h"

#include <QScreen>

using QMWidgets::App;

class TestAppTexts : public QObject
{
    Q_OBJECT
private slots:
    void buildDate_data();
    void buildDate();
    void smallScreen_data();
    void smallScreen();
    void screenSides();
    void productLinks_data();
    void productLinks();
    void storeUrl_data();
    void storeUrl();
    void windowsNames_data();
    void windowsNames();
    void names();
};

// Rows give the date in the standard __DATE__ layout "Mmm dd yyyy", where a day below 10 is padded
// with a blank, and expect M/d/yyyy text without leading zeros: "Sep  2 2019" gives "9/2/2019".
void TestAppTexts::buildDate_data()
{
    QTest::addColumn<QString>("compiler");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("two-digit day") << "Sep 12 2019" << "9/12/2019" << QDate(2019, 9, 12);
    QTest::newRow("blank-padded day") << "Sep  2 2019" << "9/2/2019" << QDate(2019, 9, 2);
    QTest::newRow("january") << "Jan  1 2027" << "1/1/2027" << QDate(2027, 1, 1);
    QTest::newRow("december") << "Dec 31 2026" << "12/31/2026" << QDate(2026, 12, 31);
    QTest::newRow("may") << "May 15 2020" << "5/15/2020" << QDate(2020, 5, 15);
}

void TestAppTexts::buildDate()
{
    QFETCH(QString, compiler);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(App::buildDateStringFrom(compiler), text);
    // Parsing the text back with "M/d/yyyy" must give the same date, so the month comes first:
    // "12/31/2026" reads as December 31.
    QCOMPARE(QDate::fromString(App::buildDateStringFrom(compiler), "M/d/yyyy"), date);
    // The program's own build date is a real date, not in the future.
    QVERIFY(App::buildDate().isValid());
    QVERIFY(App::buildDate() <= QDate::currentDate());
}

// Rows put the bound at 480 on the shorter side, whichever way round: 800x479 and 479x800 are
// small, while 480x480 is not.
void TestAppTexts::smallScreen_data()
{
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<bool>("small");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << false;
    QTest::newRow("800x479") << QSize(800, 479) << true;
    QTest::newRow("479x800") << QSize(479, 800) << true;
    QTest::newRow("480x480") << QSize(480, 480) << false;
}

void TestAppTexts::smallScreen()
{
    QFETCH(QSize, desktop);
    QFETCH(bool, small);
    QCOMPARE(App::isSmallScreenSize(desktop), small);
}

void TestAppTexts::screenSides()
{
    // Uses the primary screen's virtual size, so the expected values follow the display the test
    // runs on; the short side is the smaller of width and height, the long side the larger.
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    QCOMPARE(App::screenShortSide(), qMin(desktop.width(), desktop.height()));
    QCOMPARE(App::screenLongSide(), qMax(desktop.width(), desktop.height()));
    QCOMPARE(App::isSmallScreen(), App::isSmallScreenSize(desktop));
    QCOMPARE(App::isPortrait(), !App::isLandscape());
    QVERIFY(App::devicePixelRatio() >= 1.0);
}

// Rows: de and ru get their own path, fr falls back to the org path unless the site languages list
// it, and an empty name keeps the default slug tempovisor while "chordmaps" replaces it.
void TestAppTexts::productLinks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("siteLanguages");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tail");
    QTest::newRow("de") << "de" << QStringList() << "" << "de/tempovisor";
    QTest::newRow("ru") << "ru" << QStringList() << "" << "ru/tempovisor";
    QTest::newRow("fr, no site") << "fr" << QStringList() << "" << "org/tempovisor";
    QTest::newRow("fr, own site") << "fr" << QStringList{"fr"} << "" << "fr/tempovisor";
    QTest::newRow("en, named") << "en" << QStringList() << "chordmaps" << "org/chordmaps";
}

void TestAppTexts::productLinks()
{
    QFETCH(QString, language);
    QFETCH(QStringList, siteLanguages);
    QFETCH(QString, name);
    QFETCH(QString, tail);
    // The instance is shared with the other slots; the site languages are cleared at the end so
    // later slots start from an empty list.
    App* app = App::instance();
    app->setLanguage(language);
    app->setSiteLanguages(siteLanguages);
    app->setupProductLinks(name);
    QCOMPARE(app->productUrl(), QString(TvConfig::siteStem) + tail);
    // The product link goes into the share links as it is, not encoded.
    QCOMPARE(app->facebookShareUrl(), QString(TvConfig::facebookShareUrl) + app->productUrl());
    QCOMPARE(app->twitterShareUrl(), QString(TvConfig::twitterShareUrl) + app->productUrl());
    QVERIFY(app->vkontakteShareUrl().isEmpty());
    app->setSiteLanguages({});
}

// Rows: a store link still matches with a trailing slash or other letter case, a bare id matches,
// and an unknown path or an empty string gives an empty URL.
void TestAppTexts::storeUrl_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("known");
    QTest::newRow("trailing slash") << "https://x.example/org/tempovisor/" << true;
    QTest::newRow("capitals") << "https://x.example/org/Tempovisor" << true;
    QTest::newRow("bare id") << "tempovisor" << true;
    QTest::newRow("unknown") << "https://x.example/org/nothing" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAppTexts::storeUrl()
{
    QFETCH(QString, link);
    QFETCH(bool, known);
    App* app = App::instance();
    // The store id is looked up by product name; it must be 12 characters long and equal the app's
    // own id, and a known link becomes the ms-windows-store product page for it.
    const QString id = app->storeProductId("tempovisor");
    QCOMPARE(id.size(), 12);
    QCOMPARE(app->ownStoreProductId(), id);
    QCOMPARE(app->storeUrl(link), known ? "ms-windows-store://pdp/?productid=" + id : QString());
}

void TestAppTexts::windowsNames_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("name");
    QTest::newRow("2000") << 32 << "Win 2000";
    QTest::newRow("XP") << 48 << "Win XP";
    QTest::newRow("7") << 144 << "Win 7";
    QTest::newRow("8.1") << 176 << "Win 8.1";
    QTest::newRow("10") << 192 << "Win 10";
    // A version without a listed name comes out as its number in parentheses: 208 gives "Win
    // (208)".
    QTest::newRow("unlisted") << 208 << "Win (208)";
}

void TestAppTexts::windowsNames()
{
    QFETCH(int, version);
    QFETCH(QString, name);
    QCOMPARE(App::windowsOsName(version), name);
}

void TestAppTexts::names()
{
    App* app = App::instance();
    QCOMPARE(app->displayName(), QStringLiteral("Tempovisor"));
    app->setDisplayName("Tempo");
    QCOMPARE(app->displayName(), QStringLiteral("Tempo"));
    app->setDisplayName(QString());
    QVERIFY(!App::osName().isEmpty());

    QCoreApplication::setOrganizationDomain("tobrine.example");
    // The domain's parts are reversed and the product name added: "tobrine.example" gives
    // "example.tobrine.Tempovisor".
    QCOMPARE(App::bundleIdentifier(), QStringLiteral("example.tobrine.Tempovisor"));

    // The first language() call picks the stored language.
    App::setSettingsValue("Language", "de");
    QCOMPARE(app->language(), QStringLiteral("de"));
    QCOMPARE(app->languagePathPrefix(), QStringLiteral("de/"));
}

TV_TEST_MAIN_APP(TestAppTexts)
#include "tst_apptexts.moc"
