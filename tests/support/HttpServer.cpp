/*
 * Serves scripted HTTP answers from the thread that creates it. New sockets reach
 * slotNewConnection(), readFrom() cuts each one's byte stream into request heads at blank lines,
 * handle() parses and records each head and looks up the response by decoded path, and answer()
 * writes it or withholds it. Routes and recorded requests belong to the server; the clock started
 * in listen() stamps each request.
 */
#include "HttpServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace TvTest {

namespace {
const char* reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    // Any other code is sent with the phrase "Status".
    default: return "Status";
    }
}
} // namespace

HttpServer::Response HttpServer::Response::ok(const QByteArray& body)
{
    Response r;
    r.body = body;
    return r;
}

HttpServer::Response HttpServer::Response::withStatus(int code, const QByteArray& body)
{
    Response r;
    r.status = code;
    r.body = body;
    return r;
}

HttpServer::Response HttpServer::Response::redirect(const QString& location, int code)
{
    Response r;
    r.status = code;
    // A redirect has no body, so answer() sends Content-Length 0.
    r.headers.append({"Location", location.toUtf8()});
    return r;
}

HttpServer::Response HttpServer::Response::silent()
{
    Response r;
    r.kind = Silent;
    return r;
}

HttpServer::Response HttpServer::Response::close()
{
    Response r;
    r.kind = Close;
    return r;
}

HttpServer::HttpServer(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpServer::slotNewConnection);
}

HttpServer::~HttpServer() = default;

bool HttpServer::listen()
{
    // Started before listening, so each request's atMs counts from this call.
    m_clock.start();
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString HttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void HttpServer::route(const QString& path, const Response& response)
{
    // A second route for the same path replaces the first.
    m_routes.insert(path, response);
}

QStringList HttpServer::targets() const
{
    QStringList list;
    for (const Request& r : m_requests)
        list << r.target;
    return list;
}

void HttpServer::slotNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Sockets still open when the server goes are deleted with it.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that came before readyRead was connected would not raise it again, so they are
        // read now.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void HttpServer::readFrom(QTcpSocket* socket)
{
    // Requests here are GETs without a body: each head ends at a blank line.
    // Connections stay open between requests, as clients expect of HTTP/1.1.
    for (;;) {
        // The rest is stored before a request is handled, so that a nested
        // call never sees the same request again.
        const QByteArray buffered = socket->property("tvBuffer").toByteArray() + socket->readAll();
        // For "GET /a HTTP/1.1\r\nHost: x\r\n\r\nGET /b" the first head is handled and "GET /b"
        // stays stored until its own blank line arrives.
        const int end = buffered.indexOf("\r\n\r\n");
        socket->setProperty("tvBuffer", end < 0 ? buffered : buffered.mid(end + 4));
        if (end < 0)
            return;
        // The loop goes on, so several requests that came in one read are all handled.
        handle(socket, buffered.left(end));
    }
}

void HttpServer::handle(QTcpSocket* socket, const QByteArray& head)
{
    // Lines split at '\n' keep their '\r'; the trimming below removes it.
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');

    Request request;
    request.method = first.value(0);
    request.target = QString::fromLatin1(first.value(1));
    // A scheme and host are put in front so QUrl can parse the target: "/a%20b?x=1" gives path "/a
    // b" and query "x=1".
    const QUrl url = QUrl(QStringLiteral("http://h") + request.target);
    request.path = url.path(QUrl::FullyDecoded);
    request.query = url.query(QUrl::FullyDecoded);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        // Lines without a name before the colon are skipped; a repeated header name keeps its last
        // value.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    request.atMs = m_clock.elapsed();
    m_requests.append(request);
    // The request is recorded before the signal, and for an undelayed route answered only after
    // its slots return.
    emit requestReceived(request.target);

    // Looked up by decoded path, query ignored; unknown paths get 404 with body "not found".
    const Response response = m_routes.value(request.path, Response::withStatus(404, "not found"));
    if (response.delayMs > 0) {
        // The guard turns null when the socket is deleted during the delay, for instance after the
        // peer disconnected, and the answer is then skipped.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(response.delayMs, this, [this, guard, response] {
            if (guard)
                answer(guard, response);
        });
    } else {
        answer(socket, response);
    }
}

void HttpServer::answer(QTcpSocket* socket, const Response& response)
{
    // Silent writes nothing and leaves the connection open, so the client waits on its own.
    if (response.kind == Response::Silent)
        return;
    if (response.kind == Response::Close) {
        // Close drops the connection without any reply.
        socket->abort();
        socket->deleteLater();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " " + reasonPhrase(response.status) + "\r\n";
    for (const auto& header : response.headers)
        head += header.first + ": " + header.second + "\r\n";
    // Always added after the scripted headers, so a scripted Content-Type goes out twice.
    head += "Content-Type: text/plain\r\n";
    if (response.chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "\r\n";
    socket->write(head);
    if (response.chunked) {
        // Chunk sizes are hex: a 2500-byte body in 1024-byte chunks gives "400", "400" and "1c4",
        // then the zero chunk; an empty body sends only the zero chunk.
        for (int at = 0; at < response.body.size(); at += response.chunkSize) {
            const QByteArray piece = response.body.mid(at, response.chunkSize);
            socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
        }
        socket->write("0\r\n\r\n");
    } else {
        socket->write(response.body);
    }
}

} // namespace TvTest
