// Blocking downloads against a scripted server on 127.0.0.1: bodies, HTTP
// and connection failures, aborts, refused nested calls, redirects, progress
// and writing to files; and against a server whose answer never ends, which
// must neither hold up the caller's thread nor keep its connection.
#include "FloodServer.h"
#include "HttpServer.h"
#include "LoopWatch.h"
#include "TestSupport.h"
#include "request/Downloader.h"
#include "request/HttpGet.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using TvTest::FloodServer;
using TvTest::HttpServer;
using QMRequest::Downloader;

// Each private slot is a Qt Test case, and init() runs before every case and every data row, so
// each row starts with a new server that has no routes and no recorded requests.
class TestDownloader : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void body_data();
    void body();
    void abortSilentServer();
    void nestedCallRefused();
    void redirectChain_data();
    void redirectChain();
    void progressSignals();
    void downloadToFileSuccess();
    void downloadToFileFailureKeepsFile_data();
    void downloadToFileFailureKeepsFile();
    void endlessAnswer_data();
    void endlessAnswer();

private:
    // Joins the path onto the current server's base address; it depends on init() having made the
    // server first.
    QString url(const QString& path) const { return server->baseUrl() + path; }
    // Replaced in init() before every row, which destroys the previous server, so routes and
    // recorded targets never carry over from one row to the next.
    std::unique_ptr<HttpServer> server;
};

void TestDownloader::init()
{
    server.reset(new HttpServer);
    QVERIFY(server->listen());
}

// Every failing row expects an empty array: download() reports a 404, a 500 with a body, a dropped
// connection or a refused one only as an empty result. The first row has NUL bytes, so a body cut
// at its first zero byte would show up as a mismatch.
void TestDownloader::body_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("200 with NUL bytes") << "/nul" << QByteArray("ab\0cd\0", 6);
    QTest::newRow("404") << "/missing" << QByteArray();
    QTest::newRow("500 with a body") << "/broken" << QByteArray();
    QTest::newRow("connection closed") << "/close" << QByteArray();
    QTest::newRow("refused") << "refused" << QByteArray();
}

void TestDownloader::body()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, expected);
    // All routes are registered in every row even though each row fetches only one of them; the
    // "refused" row never reaches this server.
    server->route("/nul", HttpServer::Response::ok(QByteArray("ab\0cd\0", 6)));
    server->route("/broken", HttpServer::Response::withStatus(500, "oops"));
    server->route("/close", HttpServer::Response::close());
    Downloader downloader;
    QVERIFY(!downloader.isFinished());
    // Port 1 on the loopback refuses at once.
    const QString address = path == "refused" ? QStringLiteral("http://127.0.0.1:1/x") : url(path);
    const QByteArray body = downloader.download(address);
    QCOMPARE(body, expected);
    QCOMPARE(body.size(), expected.size());
    // The finished flag is set after download() returns in every row, on success and on failure
    // alike.
    QVERIFY(downloader.isFinished());
}

// The server never answers, so download() blocks. After 300 ms the timer finds the single HttpGet
// the downloader made, watches for its destruction and aborts it. download() must then return
// empty and finish, and the request object must be destroyed exactly once.
void TestDownloader::abortSilentServer()
{
    server->route("/silent", HttpServer::Response::silent());
    Downloader downloader;
    int destroyed = 0;
    // Starts true, so the check below fails if the timer never fires while the download is in
    // progress.
    bool finishedDuring = true;
    // This only fires while download() is blocked because download() handles timer events as it
    // waits.
    QTimer::singleShot(300, &downloader, [&] {
        const QList<QMRequest::HttpGet*> replies = downloader.findChildren<QMRequest::HttpGet*>();
        QCOMPARE(replies.size(), 1);
        connect(replies.first(), &QObject::destroyed, [&destroyed] { ++destroyed; });
        finishedDuring = downloader.isFinished();
        downloader.slotAbort();
    });
    QVERIFY(!downloader.isFinished());
    QCOMPARE(downloader.download(url("/silent")), QByteArray());
    QVERIFY(!finishedDuring);
    QVERIFY(downloader.isFinished());
    // Polled because the request object may be destroyed only after download() has returned.
    QTRY_COMPARE(destroyed, 1);
    // A later abort with nothing pending is harmless.
    downloader.slotAbort();
    // The wait gives any deferred deletion a chance to run, so a second destruction would be
    // counted.
    QTest::qWait(50);
    QCOMPARE(destroyed, 1);
}

// /slow answers after 300 ms, so the 100 ms timer fires while it is still pending. The nested call
// must return empty at once and must send nothing; the recorded targets show only /slow.
void TestDownloader::nestedCallRefused()
{
    HttpServer::Response slow = HttpServer::Response::ok("outer");
    slow.delayMs = 300;
    server->route("/slow", slow);
    server->route("/inner", HttpServer::Response::ok("inner"));
    Downloader downloader;
    QByteArray inner = "not called";
    QTimer::singleShot(100, &downloader, [&] { inner = downloader.download(url("/inner")); });
    QCOMPARE(downloader.download(url("/slow")), QByteArray("outer"));
    QCOMPARE(inner, QByteArray());
    QCOMPARE(server->targets(), QStringList{"/slow"});

    // downloadToFile is refused the same way and leaves the file alone.
    QTemporaryDir dir;
    const QString file = dir.filePath("x");
    // Starts true, so only an explicit false from the nested call passes.
    bool innerWritten = true;
    QTimer::singleShot(100, &downloader, [&] { innerWritten = downloader.downloadToFile(url("/inner"), file); });
    QCOMPARE(downloader.download(url("/slow")), QByteArray("outer"));
    QVERIFY(!innerWritten);
    QVERIFY(!QFile::exists(file));

    // Once idle, the same object serves the next download.
    QCOMPARE(downloader.download(url("/inner")), QByteArray("inner"));
}

// hops is the number of redirects before the answer, and -1 stands for two addresses that redirect
// to each other.
void TestDownloader::redirectChain_data()
{
    QTest::addColumn<int>("hops");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("301 to a 200") << 1 << QByteArray("target");
    QTest::newRow("five hops") << 5 << QByteArray("target");
    QTest::newRow("six hops") << 6 << QByteArray();
    QTest::newRow("loop") << -1 << QByteArray();
}

void TestDownloader::redirectChain()
{
    QFETCH(int, hops);
    QFETCH(QByteArray, expected);
    if (hops < 0) {
        server->route("/r0", HttpServer::Response::redirect(url("/r1")));
        server->route("/r1", HttpServer::Response::redirect(url("/r0")));
    } else {
        // For hops 2 this gives /r0 to /r1 and /r1 to /r2, and /r2 answers "target".
        for (int i = 0; i < hops; ++i)
            server->route(QString("/r%1").arg(i), HttpServer::Response::redirect(url(QString("/r%1").arg(i + 1))));
        server->route(QString("/r%1").arg(hops), HttpServer::Response::ok("target"));
    }
    Downloader downloader;
    QCOMPARE(downloader.download(url("/r0")), expected);
    // Five redirects are followed, the sixth is not.
    if (hops >= 0)
        QCOMPARE(server->targets().contains(QString("/r%1").arg(hops)), hops <= 5);
}

// When Content-Length is known, progressPercent is emitted and ends at 100, and the last byte
// count equals the body size. A chunked answer has no length, so it gives byte counts but no
// percentages.
void TestDownloader::progressSignals()
{
    const QByteArray big(200000, 'x');
    server->route("/sized", HttpServer::Response::ok(big));
    HttpServer::Response chunked = HttpServer::Response::ok(big);
    chunked.chunked = true;
    chunked.chunkSize = 4096;
    server->route("/chunked", chunked);

    Downloader downloader;
    QSignalSpy bytes(&downloader, &Downloader::progress);
    QSignalSpy percent(&downloader, &Downloader::progressPercent);
    QCOMPARE(downloader.download(url("/sized")), big);
    QVERIFY(!percent.isEmpty());
    QCOMPARE(percent.last().at(0).toInt(), 100);
    QCOMPARE(bytes.last().at(0).toInt(), big.size());

    // Both spies are cleared, so the counts for the chunked download stand on their own.
    bytes.clear();
    percent.clear();
    QCOMPARE(downloader.download(url("/chunked")), big);
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(percent.size(), 0);
}

void TestDownloader::downloadToFileSuccess()
{
    server->route("/file", HttpServer::Response::ok(QByteArray("line\0two", 8)));
    server->route("/empty", HttpServer::Response::ok(QByteArray()));
    QTemporaryDir dir;
    Downloader downloader;
    QVERIFY(downloader.downloadToFile(url("/file"), dir.filePath("out.bin")));
    QFile file(dir.filePath("out.bin"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("line\0two", 8));
    // An empty body is a successful download of an empty file.
    QVERIFY(downloader.downloadToFile(url("/empty"), dir.filePath("empty.bin")));
    // A file is created even for an empty body, and its size is 0.
    QCOMPARE(QFileInfo(dir.filePath("empty.bin")).size(), 0);
}

void TestDownloader::downloadToFileFailureKeepsFile_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("existing file") << true;
    QTest::newRow("no file") << false;
}

// A failed download must leave an existing file byte for byte as it was and must create no file
// where none existed. The directory listing includes hidden files, so any leftover temporary file
// would fail the last check.
void TestDownloader::downloadToFileFailureKeepsFile()
{
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.txt");
    const QByteArray before("precious\n");
    if (existing) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    Downloader downloader;
    QVERIFY(!downloader.downloadToFile(url("/missing"), path));
    QCOMPARE(QFile::exists(path), existing);
    if (existing) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, existing ? QStringList{"keep.txt"} : QStringList());
}

void TestDownloader::endlessAnswer_data()
{
    QTest::addColumn<FloodServer::Mode>("mode");
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<bool>("endsByItself");
    // Header lines sent as fast as they are read end at the limit on the
    // head; those that trickle, and a body without end, at the caller's
    // abort.
    QTest::newRow("header lines, fast") << FloodServer::Mode::Headers << 0 << true;
    QTest::newRow("header lines, trickling") << FloodServer::Mode::Headers << 10 << false;
    QTest::newRow("body without end") << FloodServer::Mode::Body << 0 << false;
}

// The two bounds below are a 500 ms timer and a body over 1 MiB; either one calls slotAbort. A row
// that ends by itself must end with aborted still false.
void TestDownloader::endlessAnswer()
{
    QFETCH(FloodServer::Mode, mode);
    QFETCH(int, intervalMs);
    QFETCH(bool, endsByItself);
    FloodServer flood(mode, intervalMs);
    QVERIFY(flood.listen());
    TvTest::LoopWatch watch;
    bool aborted = false;
    QByteArray body = "not returned";
    {
        Downloader downloader;
        // The caller's bounds, as the update check sets them: a time-out, and
        // an abort once the body is larger than wanted.
        QTimer::singleShot(500, &downloader, [&] {
            aborted = true;
            downloader.slotAbort();
        });
        connect(&downloader, &Downloader::progress, &downloader, [&](int received) {
            // 1024 * 1024 bytes is 1 MiB.
            if (received > 1024 * 1024) {
                aborted = true;
                downloader.slotAbort();
            }
        });
        body = downloader.download(flood.baseUrl() + "/");
    }
    // The thread's own loop went on turning all the while, through the end
    // of the downloader too; abandoned, the connection is closed at once.
    QVERIFY2(watch.longestGapMs() < 1000, qPrintable(QString::number(watch.longestGapMs())));
    QTRY_COMPARE_WITH_TIMEOUT(flood.closedByPeer(), 1, 1000);
    // Exactly one connection was accepted, so no retry was made after the failure.
    QCOMPARE(flood.accepted(), 1);
    QCOMPARE(body, QByteArray());
    QCOMPARE(aborted, !endsByItself);
}

TV_TEST_MAIN_CORE(TestDownloader)
#include "tst_downloader.moc"
