#pragma once

// A scripted HTTP/1.1 server on 127.0.0.1 for tests of code that talks to
// the maker's web service. Each path gets a scripted answer: a status with
// headers and body (optionally chunked or delayed), silence, a closed
// connection or a redirect. Every request is recorded. Each answer closes
// its connection, so a request never waits behind another.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace TvTest {

class HttpServer : public QObject
{
    Q_OBJECT
public:
    struct Response
    {
        enum Kind { Reply, Silent, Close };
        Kind kind = Reply;
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        bool chunked = false; // body sent in chunks of chunkSize, no length
        int chunkSize = 1024;
        int delayMs = 0;      // wait this long before answering

        static Response ok(const QByteArray& body);
        static Response withStatus(int code, const QByteArray& body = QByteArray());
        static Response redirect(const QString& location, int code = 301);
        static Response silent();
        static Response close();
    };

    struct Request
    {
        QByteArray method;
        QString target; // path and query as sent
        QString path;   // decoded path without query
        QString query;  // decoded query
        QMap<QByteArray, QByteArray> headers; // names in lower case
        qint64 atMs = 0; // since the server started listening
    };

    explicit HttpServer(QObject* parent = nullptr);
    ~HttpServer() override;

    // Listens on 127.0.0.1 at a free port; false when that fails.
    bool listen();
    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>"
    QString baseUrl() const;

    // The answer for a path (without query). Unscripted paths get 404.
    void route(const QString& path, const Response& response);

    const QList<Request>& requests() const { return m_requests; }
    QStringList targets() const;
    void clearRequests() { m_requests.clear(); }
    // Milliseconds since listen().
    qint64 elapsedMs() const { return m_clock.elapsed(); }

signals:
    void requestReceived(const QString& target);

private slots:
    void slotNewConnection();

private:
    void readFrom(QTcpSocket* socket);
    void handle(QTcpSocket* socket, const QByteArray& head);
    void answer(QTcpSocket* socket, const Response& response);

    QTcpServer m_server;
    QMap<QString, Response> m_routes;
    QList<Request> m_requests;
    QElapsedTimer m_clock;
};

} // namespace TvTest
