/*
 * Decides at construction whether this process is the first instance for a key, by attaching to or
 * creating a one-byte shared segment and probing the local socket of the same name. The first
 * instance listens on a server that only its own user may reach. slotReceiveMessage gathers each
 * connection's bytes through readyRead, disconnection or a timer, and finishMessage turns them
 * into one messageAvailable signal. Later instances call sendMessage, which connects, writes UTF-8
 * and closes. Two dynamic properties on each incoming socket hold its collected bytes and whether
 * it has been finished.
 */
#include "request/SingleAppCheck.h"
#include "request/RequestLogging.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <unistd.h>

namespace QMRequest {

namespace {
// Property names on each incoming socket: the bytes collected so far, and a flag set once
// finishMessage has run, since disconnection, the timer and an already closed socket may each call
// it.
const char* const kBuffer = "tvMessage";
const char* const kDone = "tvDone";
} // namespace

QString SingleAppCheck::instanceName(const QString& key)
{
    // The user id keeps the instances of different accounts apart; for example, key "app" for uid
    // 1000 gives "app-1000".
    return key + QLatin1Char('-') + QString::number(::getuid());
}

SingleAppCheck::SingleAppCheck(const QString& key)
    : m_name(instanceName(key))
{
    m_memory.setKey(m_name);
    if (m_memory.attach(QSharedMemory::ReadWrite)) {
        // A segment whose owner no longer answers was left behind by an
        // instance that crashed; whoever creates it anew is the first.
        if (serverAnswers()) {
            m_running = true;
            return;
        }
        // Release the stale segment before trying to create it anew below.
        m_memory.detach();
    }
    m_running = false;
    // Of several instances starting together, only one can create the segment; the others get
    // AlreadyExists.
    if (m_memory.create(1, QSharedMemory::ReadWrite)) {
        becomeFirst();
        return;
    }
    if (m_memory.error() == QSharedMemory::AlreadyExists) {
        // Another instance created the segment meanwhile.
        m_running = true;
        return;
    }
    // Any other failure leaves m_running false and no server, so this process neither receives
    // messages nor can send any.
    qCDebug(lcRequest) << "Unable to create single instance.";
}

bool SingleAppCheck::serverAnswers() const
{
    // Only a connection within timeoutMs counts as a sign of life. The probe is aborted at once
    // and writes nothing, so the first instance collects an empty connection and emits no message
    // for it.
    QLocalSocket probe;
    probe.connectToServer(m_name, QIODevice::WriteOnly);
    const bool answered = probe.waitForConnected(timeoutMs);
    probe.abort();
    return answered;
}

bool SingleAppCheck::becomeFirst()
{
    // The server is parented to this object, so it is destroyed with it.
    m_server = new QLocalServer(this);
    connect(m_server, &QLocalServer::newConnection, this, &SingleAppCheck::slotReceiveMessage);
    // Only this user may connect: nobody else can hand us a message.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed instance would make listen fail.
    QLocalServer::removeServer(m_name);
    if (!m_server->listen(m_name)) {
        qCDebug(lcRequest) << "Unable to listen for other instances:" << m_server->errorString();
        return false;
    }
    return true;
}

bool SingleAppCheck::sendMessage(const QString& message)
{
    // In the first instance m_running is false, so there is no one to send to.
    if (!m_running)
        return false;
    QLocalSocket socket(this);
    socket.connectToServer(m_name, QIODevice::WriteOnly);
    if (!socket.waitForConnected(timeoutMs)) {
        qCDebug(lcRequest) << socket.errorString();
        return false;
    }
    const QByteArray bytes = message.toUtf8();
    socket.write(bytes);
    // An empty message writes nothing, so waiting for written bytes would only time out. The
    // receiver sees just a closed connection and emits nothing.
    if (!bytes.isEmpty() && !socket.waitForBytesWritten(timeoutMs)) {
        qCDebug(lcRequest) << socket.errorString();
        return false;
    }
    // Closing the connection is what ends the message on the receiving side.
    socket.disconnectFromServer();
    return true;
}

void SingleAppCheck::slotReceiveMessage()
{
    // A sender may write its message in pieces: collect until it closes the
    // connection, for at most timeoutMs, without blocking this instance.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Appends what has arrived, cut so the buffer never exceeds maxMessageBytes; for example,
        // with 65,000 bytes stored and 2,000 more arriving, only 536 are kept.
        auto collect = [socket] {
            QByteArray buffer = socket->property(kBuffer).toByteArray();
            const QByteArray more = socket->readAll();
            buffer += more.left(maxMessageBytes - buffer.size());
            socket->setProperty(kBuffer, buffer);
        };
        connect(socket, &QLocalSocket::readyRead, this, collect);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, collect] {
            collect();
            finishMessage(socket);
        });
        // The timer's context is the socket, so it does not fire once the socket is gone. If it
        // fires first, it ends the message with whatever has arrived.
        QTimer::singleShot(timeoutMs, socket, [this, socket, collect] {
            collect();
            if (socket->property(kBuffer).toByteArray().isEmpty())
                qCDebug(lcRequest) << socket->errorString();
            finishMessage(socket);
        });
        // Data that arrived before the connects raises no further readyRead, and a socket that has
        // already closed raises no disconnected signal, so both cases are handled here.
        if (socket->bytesAvailable() > 0)
            collect();
        if (socket->state() != QLocalSocket::ConnectedState) {
            collect();
            finishMessage(socket);
        }
    }
}

void SingleAppCheck::finishMessage(QLocalSocket* socket)
{
    // Only the first of the callers acts; later ones find the flag set.
    if (socket->property(kDone).toBool())
        return;
    socket->setProperty(kDone, true);
    const QByteArray bytes = socket->property(kBuffer).toByteArray();
    socket->disconnectFromServer();
    // deleteLater rather than delete, because this can run inside a handler of the socket's own
    // signal.
    socket->deleteLater();
    // An empty connection, such as a probe from serverAnswers, emits nothing.
    if (!bytes.isEmpty())
        emit messageAvailable(messageOfBytes(bytes));
}

QString SingleAppCheck::messageOfBytes(const QByteArray& bytes)
{
    // Cuts to maxMessageBytes first, then at the first zero byte; for example, the bytes "ab\0cd"
    // give "ab".
    QByteArray text = bytes.left(maxMessageBytes);
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    return QString::fromUtf8(text);
}

} // namespace QMRequest
