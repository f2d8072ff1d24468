#pragma once

#include "request/HttpResponseParser.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QAbstractSocket;

namespace QMRequest {

// One HTTP GET over a socket of its own, in the thread of the object: no
// connection is shared, cached or handed to another thread, so abort() or
// deleting the object closes the connection at once and nothing ever waits
// for it. Redirects are followed as long as they do not lead from https to
// http, at most maxRedirects in a row. The answer is read within the bounds
// of HttpResponseParser: a head of at most its maxHeaderBytes and a body of
// at most the limit set here. There is no time-out of its own; a caller
// that wants one arms a timer on abort().
//
// finished() is emitted exactly once, never from within start(); delete the
// object with deleteLater() from a slot connected to it.
class HttpGet : public QObject
{
    Q_OBJECT
public:
    enum class Error {
        None,
        Aborted,
        Connection,       // no connection, or it broke off
        Status,           // the server answered 400 or above
        Malformed,        // not a readable HTTP answer
        HeadTooLarge,
        BodyTooLarge,
        Truncated,        // the connection closed before the body was whole
        RedirectRefused,  // from https to http, or to another scheme
        TooManyRedirects,
        UnsupportedUrl,   // not an http or https address with a host
    };

    static constexpr int maxRedirects = 5;

    explicit HttpGet(QObject* parent = nullptr);
    ~HttpGet() override;

    // No limit unless set; takes effect for the next start().
    void setMaxBodyBytes(qint64 bytes) { m_maxBodyBytes = bytes; }

    // Starts the request; call once.
    void start(const QUrl& url);

    bool isFinished() const { return m_finished; }
    Error error() const { return m_error; }
    // The status of the last answer read, 0 before one arrived.
    int statusCode() const { return m_parser.statusCode(); }
    // The address asked last, after any redirects.
    QUrl url() const { return m_url; }
    // The body of a successful answer.
    QByteArray body() const { return m_error == Error::None ? m_parser.body() : QByteArray(); }

public slots:
    // Closes the connection at once and finishes with Error::Aborted; does
    // nothing once finished.
    void abort();

signals:
    // Body bytes so far and the announced total, -1 when none was announced.
    void progress(qint64 received, qint64 total);
    void finished();

private:
    void connectTo(const QUrl& url);
    void sendRequest();
    void readAvailable();
    void peerClosed();
    // What the head of an answer decides: false when the request ended or
    // went on to another address.
    bool headReceived();
    void redirectTo(const QByteArray& location);
    void finishLater(Error error);
    void finish(Error error);
    void dropSocket();

    QAbstractSocket* m_socket = nullptr;
    HttpResponseParser m_parser;
    QUrl m_url;
    qint64 m_maxBodyBytes = -1;
    qint64 m_reported = 0;
    int m_redirects = 0;
    bool m_started = false;
    bool m_finished = false;
    Error m_error = Error::None;
};

} // namespace QMRequest
