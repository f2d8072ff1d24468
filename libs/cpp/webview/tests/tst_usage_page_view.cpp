// The hidden web view that loads the usage page: its signals for a page
// that loads and one that cannot, the bounds on an answer's size and time,
// answers that never end, the inner view filling the outer one, the
// notifications passed out through the nested views, and the three-state
// flag.
#include "FloodServer.h"
#include "HttpServer.h"
#include "LoopWatch.h"
#include "TestSupport.h"
#include "webview/CustomWebView.h"
#include "webview/TriStateFlag.h"
#include "webview/WebView.h"

#include <QApplication>
#include <QSignalSpy>

using QMWebView::NativeWebView;
using TvTest::FloodServer;
using TvTest::HttpServer;

// Registering Response lets answerBounds_data use it as a column type.
Q_DECLARE_METATYPE(HttpServer::Response)

class TestUsagePageView : public QObject
{
    Q_OBJECT
private slots:
    void loadSignals_data();
    void loadSignals();
    void answerBounds_data();
    void answerBounds();
    void endlessAnswer_data();
    void endlessAnswer();
    void innerViewFollowsSize();
    void notificationsReachTheOuterView();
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
    // loadStarted has already arrived when load returns, and the finish comes only later from the
    // event loop.
    QCOMPARE(order, QStringList{"started"});
    QTRY_COMPARE(order.size(), 2);
    QCOMPARE(order.last(), QString("finished %1").arg(ok));
    // The first recorded request is the one the view made, so for the redirect row it is "/moved"
    // and not "/".
    if (path != "refused")
        QCOMPARE(server.requests().first().target, path);

    // Nothing of the view was ever shown.
    QVERIFY(!view.isVisible());
    // No widget of the view was given a native window, which shows that nothing was ever
    // displayed.
    const auto widgets = view.findChildren<QWidget*>();
    for (const QWidget* w : widgets)
        QVERIFY(!w->windowHandle());
    QVERIFY(!view.windowHandle());
}

void TestUsagePageView::answerBounds_data()
{
    QTest::addColumn<HttpServer::Response>("response");
    QTest::addColumn<bool>("ok");
    // The chunked body has no length given in advance, so the 256 KiB limit must trip while
    // reading. With 16 KiB chunks that happens after 16 of the 37.5 chunks.
    HttpServer::Response chunked = HttpServer::Response::ok(QByteArray(600 * 1024, 'c'));
    chunked.chunked = true;
    chunked.chunkSize = 16 * 1024;
    HttpServer::Response late = HttpServer::Response::ok("<html>late</html>");
    // The answer comes 2000 ms late, well past the 500 ms time-out set in answerBounds.
    late.delayMs = 2000;
    // The page is small; a few hundred KiB are plenty.
    QTest::newRow("100 KiB") << HttpServer::Response::ok(QByteArray(100 * 1024, 'p')) << true;
    QTest::newRow("600 KiB") << HttpServer::Response::ok(QByteArray(600 * 1024, 'p')) << false;
    QTest::newRow("600 KiB in chunks") << chunked << false;
    QTest::newRow("no answer") << HttpServer::Response::silent() << false;
    QTest::newRow("answer after the time-out") << late << false;
}

void TestUsagePageView::answerBounds()
{
    QFETCH(HttpServer::Response, response);
    QFETCH(bool, ok);
    HttpServer server;
    QVERIFY(server.listen());
    server.route("/", response);
    NativeWebView view;
    // The control is found through findChild because it sits three levels down. A short time-out
    // keeps the late and silent rows quick.
    view.findChild<CustomWebView*>()->setTimeoutMs(500);
    QSignalSpy finished(&view, &NativeWebView::loadFinished);
    view.load(QUrl(server.baseUrl() + "/?s=tempovisor"));
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.first().first().toBool(), ok);
    // One answer only, however it ended.
    QTest::qWait(100);
    QCOMPARE(finished.size(), 1);
}

void TestUsagePageView::endlessAnswer_data()
{
    QTest::addColumn<FloodServer::Mode>("mode");
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<bool>("deleteView");
    QTest::newRow("header lines, fast") << FloodServer::Mode::Headers << 0 << false;
    QTest::newRow("header lines, fast, view deleted") << FloodServer::Mode::Headers << 0 << true;
    QTest::newRow("header lines, trickling, view deleted") << FloodServer::Mode::Headers << 10 << true;
    QTest::newRow("body without end") << FloodServer::Mode::Body << 0 << false;
    // With a 1000 ms time-out, one byte every 100 ms delivers only about 10 bytes, so only the
    // time bound can end this answer.
    QTest::newRow("a byte every 100 ms") << FloodServer::Mode::Body << 100 << false;
}

void TestUsagePageView::endlessAnswer()
{
    QFETCH(FloodServer::Mode, mode);
    QFETCH(int, intervalMs);
    QFETCH(bool, deleteView);
    FloodServer flood(mode, intervalMs);
    QVERIFY(flood.listen());
    TvTest::LoopWatch watch;
    auto* view = new NativeWebView;
    view->findChild<CustomWebView*>()->setTimeoutMs(1000);
    QSignalSpy finished(view, &NativeWebView::loadFinished);
    view->load(QUrl(flood.baseUrl() + "/?s=tempovisor"));
    if (deleteView) {
        // Abandoned while the answer comes, as when the program quits.
        QTRY_VERIFY(flood.bytesSent() > 0);
        // Deleting the view deletes the request it owns, which must close the connection.
        delete view;
    } else {
        // The answer fails by its bounds, never by waiting for its end.
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), false);
        delete view;
    }
    // The event loop must never have stalled for a second, whether from reading the flood or from
    // deleting the view.
    QVERIFY2(watch.longestGapMs() < 1000, qPrintable(QString::number(watch.longestGapMs())));
    // The server must see the client close exactly one connection within a second, and see no
    // second connection.
    QTRY_COMPARE_WITH_TIMEOUT(flood.closedByPeer(), 1, 1000);
    QCOMPARE(flood.accepted(), 1);
}

void TestUsagePageView::innerViewFollowsSize()
{
    NativeWebView view;
    view.resize(320, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The resize happens after the window is exposed, so the label's resizeEvent, and not the
    // first layout, moves the frame to the new size.
    view.resize(400, 260);
    auto* control = view.findChild<CustomWebView*>();
    auto* frame = view.findChild<QMWebView::WebViewInQt*>();
    QVERIFY(control && frame);
    QTRY_COMPARE(frame->size(), QSize(400, 260));
    // The control sits inside the frame's layout margins, so it is checked against lower bounds
    // rather than the exact size.
    QVERIFY(control->width() > 300 && control->height() > 160);
}

// What the frame around the control reports travels out through the inner
// view to the signals of the view the application holds.
void TestUsagePageView::notificationsReachTheOuterView()
{
    NativeWebView view;
    auto* frame = view.findChild<QMWebView::WebViewInQt*>();
    QVERIFY(frame);
    QStringList order;
    connect(&view, &NativeWebView::loadStarted, [&order] { order << "started"; });
    connect(&view, &NativeWebView::loadFinished, [&order](bool ok) { order << QString("finished %1").arg(ok); });
    connect(&view, &NativeWebView::urlChanged, [&order](const QString& url) { order << "url " + url; });
    // Each notify call emits at once, so the order is fixed when the calls return. The start maps
    // to loadStarted, the finish to true and the error to false.
    frame->notifyLoadStart("http://a.example/", "<html>");
    frame->notifyUrlChanged("http://b.example/");
    frame->notifyLoadFinish("http://b.example/", QString());
    frame->notifyLoadError();
    QCOMPARE(order, QStringList({"started", "url http://b.example/", "finished 1", "finished 0"}));
}

void TestUsagePageView::triStateFlag_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("okAfter");
    QTest::newRow("0 is false") << 0 << false << true;
    QTest::newRow("1 is true") << 1 << true << true;
    // Only 1000 counts as unknown. Other values that are not 1, such as 2 or -1, read as false and
    // leave ok as it was.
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
    // ok starts true, so it stays true unless toBool clears it.
    bool ok = true;
    QCOMPARE(flag.toBool(&ok), result);
    QCOMPARE(ok, okAfter);
    // Without a pointer the call must give the same result and write nothing.
    QCOMPARE(flag.toBool(), result);
}

void TestUsagePageView::triStateFlagAssignment()
{
    TriStateFlag flag(1000);
    QVERIFY(flag != TriStateFlag(false));
    // Assigning from bool returns the flag itself, so the result can be compared directly.
    QVERIFY((flag = true) == TriStateFlag(1));
    QVERIFY(flag == TriStateFlag(true));
    TriStateFlag copy(flag);
    QVERIFY(copy == flag);
    flag = false;
    QVERIFY(flag == TriStateFlag(0));
    // The copy kept its own value when the original changed.
    QVERIFY(copy != flag);
    copy = flag;
    QVERIFY(!copy.toBool());
}

TV_TEST_MAIN(TestUsagePageView)
#include "tst_usage_page_view.moc"
