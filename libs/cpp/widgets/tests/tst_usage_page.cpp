// The usage page and the more-apps page: the addresses, the request of the
// hidden view, and the cross-promotion page opened in the browser.
#include "AppTestMain.h"
#include "HttpServer.h"
#include "config/ServiceConfig.h"
#include "webview/CustomWebView.h"
#include "webview/WebView.h"
#include "widgets/UpdateCheck.h"
#include "widgets/WebServices.h"

#include <QDesktopServices>
#include <QSignalSpy>

using QMWidgets::App;
using TvTest::HttpServer;

class TestUsagePage : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void usageAddress_data();
    void usageAddress();
    void usagePageInProcess();
    void moreAppsPage_data();
    void moreAppsPage();
};

void TestUsagePage::cleanup()
{
    // usageAddress changes the application name and usagePageInProcess the edition, so both are
    // set back after every test.
    TvConfig::setServiceAddresses("http://127.0.0.1:1", "http://127.0.0.1:1", "http://127.0.0.1:1/");
    QCoreApplication::setApplicationName("Tempovisor");
    App::instance()->setIndependentBuild(false);
}

void TestUsagePage::usageAddress_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<QString>("expected");
    // The query key is f on the first run and s on later ones, followed by the application name in
    // lower case.
    QTest::newRow("first run") << "Tempovisor" << true << "https://usage.test/?f=tempovisor";
    QTest::newRow("later run") << "Tempovisor" << false << "https://usage.test/?s=tempovisor";
    QTest::newRow("blanks removed") << "My App" << false << "https://usage.test/?s=myapp";
    // Every blank is removed, including inner and double ones: " A  B C " becomes "abc".
    QTest::newRow("all blanks") << " A  B C " << true << "https://usage.test/?f=abc";
}

void TestUsagePage::usageAddress()
{
    QFETCH(QString, name);
    QFETCH(bool, firstRun);
    QFETCH(QString, expected);
    TvConfig::setServiceAddresses("https://primary.test", "https://secondary.test", "https://usage.test/");
    QCoreApplication::setApplicationName(name);
    // The address is the third service address with the query appended.
    QCOMPARE(QMWidgets::WebServices::usagePageUrl(firstRun).toString(), expected);
}

void TestUsagePage::usagePageInProcess()
{
    HttpServer server;
    QVERIFY(server.listen());
    TvConfig::setServiceAddresses(server.baseUrl(), server.baseUrl(), server.baseUrl() + "/");
    server.route("/", HttpServer::Response::ok("<html></html>"));
    App* app = App::instance();
    // Counts finished loads of the application's hidden usage view.
    QSignalSpy finished(app->usageView(), &QMWebView::NativeWebView::loadFinished);

    // Only the independent build loads the page.
    app->slotDoWebMetrics();
    // Waits 100 ms to give a request a chance to arrive before asserting none did.
    QTest::qWait(100);
    QVERIFY(server.targets().isEmpty());

    app->setIndependentBuild(true);
    app->slotDoWebMetrics();
    // Polls until exactly one load has finished.
    QTRY_COMPARE(finished.size(), 1);
    // The load reports success.
    QCOMPARE(finished.first().first().toBool(), true);
    // The request carries f or s by the application's own first-run state; the name is Tempovisor,
    // as set by cleanup.
    QCOMPARE(server.targets(), QStringList{app->isFirstRun() ? "/?f=tempovisor" : "/?s=tempovisor"});
    QVERIFY(!app->usageView()->isVisible());
    // The page is given as long as the update check's build information.
    QCOMPARE(app->usageView()->findChild<CustomWebView*>()->timeoutMs(), QMWidgets::UpdateCheck().timeoutMs());
}

void TestUsagePage::moreAppsPage_data()
{
    QTest::addColumn<bool>("independent");
    QTest::addColumn<QString>("expected");
    // The independent build opens the cross-promotion page with appname given as two quote
    // characters, encoded %22%22.
    QTest::newRow("independent build") << true << "https://primary.test/apps/crosspromo.php?appname=%22%22";
    // The store edition opens a store link with a publisher query.
    QTest::newRow("store edition") << false << "ms-windows-store://publisher/?name=Tobrine";
}

void TestUsagePage::moreAppsPage()
{
    QFETCH(bool, independent);
    QFETCH(QString, expected);
    TvConfig::setServiceAddresses("https://primary.test", "https://secondary.test", "https://usage.test/");
    TvTest::LinkCatcher links;
    // Sends links of the store scheme to the catcher's open slot instead of the system.
    QDesktopServices::setUrlHandler("ms-windows-store", &links, "open");
    App::instance()->setIndependentBuild(independent);
    App::instance()->slotShowMoreApps();
    // Unregistered before the catcher is destroyed, so later store links do not reach it.
    QDesktopServices::unsetUrlHandler("ms-windows-store");
    QCOMPARE(links.urls.size(), 1);
    QCOMPARE(links.urls.first().toString(QUrl::FullyEncoded), expected);
    if (independent)
        QCOMPARE(links.urls.first().query(QUrl::FullyDecoded), QString("appname=\"\""));
}

TV_TEST_MAIN_APP(TestUsagePage)
#include "tst_usage_page.moc"
