/*
 * Runs one HTTP/1.1 GET over a QTcpSocket or QSslSocket. connectTo() opens the socket,
 * sendRequest() writes the request once it is connected or encrypted, and readAvailable() feeds
 * each arrival to HttpResponseParser. When the head is whole, headReceived() either follows a
 * redirect by dropping the socket and calling connectTo() again, or fails on a status of 400 or
 * above. Every path ends in finish(), which records the error once, drops the socket and emits
 * finished().
 */
#include "request/HttpGet.h"

#include <QTcpSocket>
#ifndef QT_NO_SSL
#include <QSslSocket>
#endif

namespace QMRequest {

namespace {
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

HttpGet::Error errorOf(HttpResponseParser::Failure failure)
{
    // A failure without an HttpGet error of its own, None included, reads as Malformed.
    switch (failure) {
    case HttpResponseParser::Failure::HeadTooLarge: return HttpGet::Error::HeadTooLarge;
    case HttpResponseParser::Failure::BodyTooLarge: return HttpGet::Error::BodyTooLarge;
    case HttpResponseParser::Failure::Truncated: return HttpGet::Error::Truncated;
    case HttpResponseParser::Failure::Malformed:
    case HttpResponseParser::Failure::None: break;
    }
    return HttpGet::Error::Malformed;
}
} // namespace

HttpGet::HttpGet(QObject* parent)
    : QObject(parent)
{
}

HttpGet::~HttpGet()
{
    // The connection closes with the object, whatever state it is in, and
    // nothing is reported any more.
    if (m_socket) {
        // Disconnected first, so whatever abort() signals does not reach the slots of an object
        // being destroyed.
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

void HttpGet::start(const QUrl& url)
{
    if (m_started || m_finished)
        return;
    m_started = true;
    connectTo(url);
}

void HttpGet::abort()
{
    finish(Error::Aborted);
}

void HttpGet::connectTo(const QUrl& url)
{
    m_url = url;
    // A fresh parser for each address, so a redirect starts from an empty answer; the body limit
    // is carried over.
    m_parser = HttpResponseParser();
    m_parser.setMaxBodyBytes(m_maxBodyBytes);
    m_reported = 0;
    const QString scheme = url.scheme().toLower();
    const QString host = url.host(QUrl::FullyEncoded);
    if (!url.isValid() || host.isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // Queued, so the caller returns from start(), or from the redirect step, before finished()
        // arrives.
        finishLater(Error::UnsupportedUrl);
        return;
    }
    const bool secure = scheme == QLatin1String("https");
    QAbstractSocket* socket = nullptr;
    if (secure) {
#ifndef QT_NO_SSL
        if (QSslSocket::supportsSsl()) {
            auto* ssl = new QSslSocket(this);
            connect(ssl, &QSslSocket::encrypted, this, &HttpGet::sendRequest);
            socket = ssl;
        }
#endif
        if (!socket) {
            finishLater(Error::Connection);
            return;
        }
    } else {
        socket = new QTcpSocket(this);
        connect(socket, &QAbstractSocket::connected, this, &HttpGet::sendRequest);
    }
    m_socket = socket;
    connect(socket, &QIODevice::readyRead, this, &HttpGet::readAvailable);
    connect(socket, &QAbstractSocket::disconnected, this, &HttpGet::peerClosed);
    connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A peer that closes is not a failure: an answer whose body runs until close ends this
        // way.
        if (error == QAbstractSocket::RemoteHostClosedError)
            peerClosed();
        else
            finish(Error::Connection);
    });
    const quint16 port = quint16(url.port(secure ? 443 : 80));
#ifndef QT_NO_SSL
    if (secure) {
        static_cast<QSslSocket*>(socket)->connectToHostEncrypted(host, port);
        return;
    }
#endif
    socket->connectToHost(host, port);
}

void HttpGet::sendRequest()
{
    if (!m_socket)
        return;
    QByteArray target = m_url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    QUrl authority = m_url;
    // The Host field carries the host and any explicit port, never a user name or password.
    authority.setUserInfo(QString());
    // One request per connection: the server closes it after the answer,
    // which also ends an answer whose length is not given otherwise.
    const QByteArray request = "GET " + target + " HTTP/1.1\r\n"
        + "Host: " + authority.authority(QUrl::FullyEncoded).toLatin1() + "\r\n"
        + "User-Agent: Mozilla/5.0\r\n"
          "Accept: */*\r\n"
          "Accept-Encoding: identity\r\n"
          "Connection: close\r\n"
          "\r\n";
    m_socket->write(request);
}

void HttpGet::readAvailable()
{
    if (m_finished || !m_socket)
        return;
    const QByteArray bytes = m_socket->readAll();
    if (bytes.isEmpty())
        return;
    const bool hadHead = m_parser.isHeadComplete();
    m_parser.feed(bytes);
    // The head is judged only on the arrival that completes it; false means the request ended or
    // moved on to another address with a new parser.
    if (!hadHead && m_parser.isHeadComplete() && !headReceived())
        return;
    if (m_parser.state() == HttpResponseParser::State::Failed) {
        finish(errorOf(m_parser.failure()));
        return;
    }
    const qint64 received = m_parser.body().size();
    if (received != m_reported) {
        m_reported = received;
        emit progress(received, m_parser.contentLength());
        // A slot may have aborted the request.
        if (m_finished)
            return;
    }
    if (m_parser.state() == HttpResponseParser::State::Done)
        finish(Error::None);
}

void HttpGet::peerClosed()
{
    if (m_finished || !m_socket)
        return;
    // What arrived before the end is read first.
    readAvailable();
    if (m_finished)
        return;
    // Closing ends a body that runs until close; otherwise the answer is cut off, and a close
    // before any status line counts as a connection failure rather than a truncated answer.
    if (m_parser.finishInput() == HttpResponseParser::State::Done)
        finish(Error::None);
    else
        finish(m_parser.statusCode() == 0 && m_parser.failure() == HttpResponseParser::Failure::Truncated
                   ? Error::Connection
                   : errorOf(m_parser.failure()));
}

bool HttpGet::headReceived()
{
    const int status = m_parser.statusCode();
    // A redirect without Location is taken as the final answer: a 302 with no Location is below
    // 400, so its body becomes the result.
    if (isRedirect(status)) {
        const QByteArray location = m_parser.header("location");
        if (!location.isEmpty()) {
            redirectTo(location);
            return false;
        }
    }
    if (status >= 400) {
        finish(Error::Status);
        return false;
    }
    return true;
}

void HttpGet::redirectTo(const QByteArray& location)
{
    const QUrl target = m_url.resolved(QUrl::fromEncoded(location.trimmed()));
    const QString scheme = target.scheme().toLower();
    const bool fromSecure = m_url.scheme().toLower() == QLatin1String("https");
    // http to http, http to https and https to https go on; https to http, and any other scheme,
    // are refused.
    if (scheme != QLatin1String("https") && (fromSecure || scheme != QLatin1String("http"))) {
        finish(Error::RedirectRefused);
        return;
    }
    // The count is never reset for this object, so the sixth redirect fails, whatever addresses it
    // passes through.
    if (m_redirects >= maxRedirects) {
        finish(Error::TooManyRedirects);
        return;
    }
    ++m_redirects;
    dropSocket();
    connectTo(target);
}

void HttpGet::finishLater(Error error)
{
    QMetaObject::invokeMethod(this, [this, error] { finish(error); }, Qt::QueuedConnection);
}

void HttpGet::finish(Error error)
{
    if (m_finished)
        return;
    m_finished = true;
    m_error = error;
    // Dropping the socket before emitting means no socket signal reaches this object after
    // finished().
    dropSocket();
    emit finished();
}

void HttpGet::dropSocket()
{
    if (!m_socket)
        return;
    // Closed now; deleted later, as this may run inside one of its signals.
    m_socket->disconnect(this);
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
}

} // namespace QMRequest
