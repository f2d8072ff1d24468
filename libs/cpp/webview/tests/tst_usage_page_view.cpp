// The hidden web view that loads the usage page: its signals for a page
// that loads and one that cannot, the inner view filling the outer one, and
// the three-state flag.
#include "HttpServer.h"
#include "TestSupport.h"
#include "webview/CustomWebView.h"
#include "webview/TriStateFlag.h"
#include "webview/WebView.h"

#include <QApplication>
#include <QSignalSpy>

using QMWebView::NativeWebView;

class TestUsagePageView : public QObject
{
    Q_OBJECT
private slots:
    void loadSignals_data();
    void loadSignals();
    void innerViewFollowsSize();
    void triStateFlag_data();
    void triStateFlag();
    void triStateFlagAssignment();
};

void TestUsagePageView::loadSignals_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::newRow("200") << "/?s=tempovisor" << true;
    QTest::newRow("redirect to 200") << "/moved" << true;
    QTest::newRow("404") << "/missing" << false;
    QTest::newRow("refused") << "refused" << false;
}

void TestUsagePageView::loadSignals()
{
    QFETCH(QString, path);
    QFETCH(bool, ok);
    TvTest::HttpServer server;
    QVERIFY(server.listen());
    server.route("/", TvTest::HttpServer::Response::ok("<html>usage</html>"));
    server.route("/moved", TvTest::HttpServer::Response::redirect(server.baseUrl() + "/"));

    NativeWebView view;
    QStringList order;
    connect(&view, &NativeWebView::loadStarted, [&order] { order << "started"; });
    connect(&view, &NativeWebView::loadFinished, [&order](bool result) { order << QString("finished %1").arg(result); });
    const QUrl url(path == "refused" ? QStringLiteral("http://127.0.0.1:1/") : server.baseUrl() + path);
    view.load(url);
    QCOMPARE(order, QStringList{"started"});
    QTRY_COMPARE(order.size(), 2);
    QCOMPARE(order.last(), QString("finished %1").arg(ok));
    if (path != "refused")
        QCOMPARE(server.requests().first().target, path);

    // Nothing of the view was ever shown.
    QVERIFY(!view.isVisible());
    const auto widgets = view.findChildren<QWidget*>();
    for (const QWidget* w : widgets)
        QVERIFY(!w->windowHandle());
    QVERIFY(!view.windowHandle());
}

void TestUsagePageView::innerViewFollowsSize()
{
    NativeWebView view;
    view.resize(320, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.resize(400, 260);
    auto* control = view.findChild<CustomWebView*>();
    auto* frame = view.findChild<QMWebView::WebViewInQt*>();
    QVERIFY(control && frame);
    QTRY_COMPARE(frame->size(), QSize(400, 260));
    QVERIFY(control->width() > 300 && control->height() > 160);
}

void TestUsagePageView::triStateFlag_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("okAfter");
    QTest::newRow("0 is false") << 0 << false << true;
    QTest::newRow("1 is true") << 1 << true << true;
    QTest::newRow("1000 is unknown") << 1000 << false << false;
    QTest::newRow("2 is false, ok untouched") << 2 << false << true;
    QTest::newRow("-1 is false, ok untouched") << -1 << false << true;
}

void TestUsagePageView::triStateFlag()
{
    QFETCH(int, value);
    QFETCH(bool, result);
    QFETCH(bool, okAfter);
    const TriStateFlag flag(value);
    bool ok = true;
    QCOMPARE(flag.toBool(&ok), result);
    QCOMPARE(ok, okAfter);
    QCOMPARE(flag.toBool(), result);
}

void TestUsagePageView::triStateFlagAssignment()
{
    TriStateFlag flag(1000);
    QVERIFY(flag != TriStateFlag(false));
    QVERIFY((flag = true) == TriStateFlag(1));
    QVERIFY(flag == TriStateFlag(true));
    TriStateFlag copy(flag);
    QVERIFY(copy == flag);
    flag = false;
    QVERIFY(flag == TriStateFlag(0));
    QVERIFY(copy != flag);
    copy = flag;
    QVERIFY(!copy.toBool());
}

TV_TEST_MAIN(TestUsagePageView)
#include "tst_usage_page_view.moc"
