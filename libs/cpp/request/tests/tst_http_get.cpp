// One GET on a connection of its own: what it asks, when it reports, how it
// treats addresses it cannot ask, and the secure connection with its
// certificate check and its redirect rule.
#include "HttpServer.h"
#include "TestSupport.h"
#include "request/HttpGet.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

using QMRequest::HttpGet;
using TvTest::HttpServer;

// Registers HttpGet::Error with the meta-type system, so it can serve as a QFETCH column type.
Q_DECLARE_METATYPE(HttpGet::Error)

namespace {

// A server on 127.0.0.1 that speaks TLS with the given key and certificate
// and gives every request the same answer.
class TlsServer : public QTcpServer
{
    Q_OBJECT
public:
    TlsServer(const QSslKey& key, const QSslCertificate& certificate, const QByteArray& answer)
        : m_key(key)
        , m_certificate(certificate)
        , m_answer(answer)
    {
    }

    QString baseUrl() const { return QStringLiteral("https://127.0.0.1:%1").arg(serverPort()); }

protected:
    // Wraps each accepted descriptor in a QSslSocket owned by the server, and drops the connection
    // if the descriptor cannot be taken. The key and certificate are set before the handshake
    // starts. Once a read contains the blank line that ends a request head, the socket writes the
    // fixed answer and closes; it deletes itself after disconnecting.
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setPrivateKey(m_key);
        socket->setLocalCertificate(m_certificate);
        connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
            if (socket->readAll().contains("\r\n\r\n")) {
                socket->write(m_answer);
                socket->disconnectFromHost();
            }
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    QSslKey m_key;
    QSslCertificate m_certificate;
    QByteArray m_answer;
};

// reports counts emissions of finished, which is more than the error code alone shows.
struct Outcome
{
    HttpGet::Error error = HttpGet::Error::None;
    QByteArray body;
    int reports = 0;
};

// Runs a single GET and waits up to 10 s. If the request does not finish in that time, the outcome
// keeps its default values.
Outcome fetch(const QUrl& url)
{
    HttpGet get;
    Outcome outcome;
    // Connected before start(), so every emission of finished is counted.
    QObject::connect(&get, &HttpGet::finished, [&] { ++outcome.reports; });
    get.start(url);
    if (!QTest::qWaitFor([&] { return get.isFinished(); }, 10000))
        return outcome;
    outcome.error = get.error();
    outcome.body = get.body();
    return outcome;
}

} // namespace

class TestHttpGet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void requestHead();
    void unusableAddress_data();
    void unusableAddress();
    void abortReportsOnce();
    void secure();

private:
    // Holds key.pem and cert.pem for as long as the test object exists.
    QTemporaryDir m_dir;
    QSslKey m_key;
    QSslCertificate m_certificate;
};

// Runs once before all cases. If openssl is missing or fails, the key and the certificate stay
// null, and secure() skips itself.
void TestHttpGet::initTestCase()
{
    // A certificate of our own for 127.0.0.1, valid for a day.
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                              "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                              m_dir.filePath("key.pem"), "-out", m_dir.filePath("cert.pem")});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return;
    QFile keyFile(m_dir.filePath("key.pem"));
    QFile certificateFile(m_dir.filePath("cert.pem"));
    if (keyFile.open(QIODevice::ReadOnly) && certificateFile.open(QIODevice::ReadOnly)) {
        m_key = QSslKey(keyFile.readAll(), QSsl::Rsa);
        m_certificate = QSslCertificate(certificateFile.readAll());
    }
}

void TestHttpGet::requestHead()
{
    HttpServer server;
    QVERIFY(server.listen());
    server.route("/a b", HttpServer::Response::ok("x"));
    // TolerantMode accepts the raw space and the UTF-8 bytes. Everything after '#' is the
    // fragment, which is never sent.
    const Outcome outcome = fetch(QUrl(server.baseUrl() + "/a b?x=1&y=\xc3\xa9#part", QUrl::TolerantMode));
    QCOMPARE(outcome.error, HttpGet::Error::None);
    QCOMPARE(outcome.body, QByteArray("x"));
    const HttpServer::Request request = server.requests().value(0);
    QCOMPARE(request.method, QByteArray("GET"));
    // Encoded as on the wire, without the fragment.
    QCOMPARE(request.target, QString("/a%20b?x=1&y=%C3%A9"));
    // The Host header carries the port along with the address.
    QCOMPARE(request.headers.value("host"), QByteArray("127.0.0.1:") + QByteArray::number(server.port()));
    QCOMPARE(request.headers.value("connection"), QByteArray("close"));
}

void TestHttpGet::unusableAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<HttpGet::Error>("error");
    QTest::newRow("empty") << "" << HttpGet::Error::UnsupportedUrl;
    QTest::newRow("another scheme") << "ftp://127.0.0.1/x" << HttpGet::Error::UnsupportedUrl;
    QTest::newRow("no host") << "http:///x" << HttpGet::Error::UnsupportedUrl;
    QTest::newRow("refused") << "http://127.0.0.1:1/" << HttpGet::Error::Connection;
}

void TestHttpGet::unusableAddress()
{
    QFETCH(QString, url);
    QFETCH(HttpGet::Error, error);
    HttpGet get;
    QSignalSpy finished(&get, &HttpGet::finished);
    get.start(QUrl(url));
    // Never from within start(): the caller has connected by the time it
    // hears of the end.
    QCOMPARE(finished.size(), 0);
    // The signal arrives later from the event loop. The short wait afterwards lets a second
    // emission show up if one were sent.
    QVERIFY(finished.wait(5000));
    QCOMPARE(get.error(), error);
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
}

// Waits until the server has seen the request, so abort() hits a request that is in flight.
// finished is emitted within abort() itself, because the count is already 1 right after the call.
// A second abort emits nothing more.
void TestHttpGet::abortReportsOnce()
{
    HttpServer server;
    QVERIFY(server.listen());
    server.route("/silent", HttpServer::Response::silent());
    HttpGet get;
    QSignalSpy finished(&get, &HttpGet::finished);
    get.start(QUrl(server.baseUrl() + "/silent"));
    QTRY_COMPARE(server.requests().size(), 1);
    get.abort();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(get.error(), HttpGet::Error::Aborted);
    get.abort();
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
}

void TestHttpGet::secure()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("this Qt has no TLS");
    if (m_key.isNull() || m_certificate.isNull())
        QSKIP("openssl could not make a certificate");
    const QByteArray page = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nsecret";
    TlsServer server(m_key, m_certificate, page);
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));

    // A certificate nobody vouches for is refused.
    QCOMPARE(fetch(QUrl(server.baseUrl() + "/")).error, HttpGet::Error::Connection);

    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    // The guard restores the default configuration however the test exits, including an early
    // return from a failed QCOMPARE. Otherwise the trust would leak into later cases.
    const auto restore = qScopeGuard([before] { QSslConfiguration::setDefaultConfiguration(before); });
    QSslConfiguration trusting = before;
    trusting.addCaCertificate(m_certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    const Outcome outcome = fetch(QUrl(server.baseUrl() + "/"));
    QCOMPARE(outcome.error, HttpGet::Error::None);
    QCOMPARE(outcome.body, QByteArray("secret"));

    // From https to http is refused; from https to https is followed.
    HttpServer plain;
    QVERIFY(plain.listen());
    plain.route("/", HttpServer::Response::ok("plain"));
    // Redirects from https to the plain http server; the fetch must be refused and the plain
    // server must see no request.
    TlsServer down(m_key, m_certificate, "HTTP/1.1 302 Found\r\nLocation: " + plain.baseUrl().toLatin1()
                                             + "/\r\nContent-Length: 0\r\n\r\n");
    QVERIFY(down.listen(QHostAddress::LocalHost, 0));
    QCOMPARE(fetch(QUrl(down.baseUrl() + "/")).error, HttpGet::Error::RedirectRefused);
    QVERIFY(plain.requests().isEmpty());
    // Redirects to the trusted TLS server, whose answer body "secret" is the one returned.
    TlsServer across(m_key, m_certificate, "HTTP/1.1 301 Moved\r\nLocation: " + server.baseUrl().toLatin1()
                                               + "/\r\nContent-Length: 0\r\n\r\n");
    QVERIFY(across.listen(QHostAddress::LocalHost, 0));
    QCOMPARE(fetch(QUrl(across.baseUrl() + "/")).body, QByteArray("secret"));
}

TV_TEST_MAIN_CORE(TestHttpGet)
#include "tst_http_get.moc"
