#include "request/SingleAppCheck.h"

#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <unistd.h>

namespace QMRequest {

namespace {
const char* const kBuffer = "tvMessage";
const char* const kDone = "tvDone";
} // namespace

QString SingleAppCheck::instanceName(const QString& key)
{
    return key + QLatin1Char('-') + QString::number(::getuid());
}

SingleAppCheck::SingleAppCheck(const QString& key)
    : name_(instanceName(key))
{
    memory_.setKey(name_);
    if (memory_.attach(QSharedMemory::ReadWrite)) {
        // A segment whose owner no longer answers was left behind by an
        // instance that crashed; whoever creates it anew is the first.
        if (serverAnswers()) {
            running_ = true;
            return;
        }
        memory_.detach();
    }
    running_ = false;
    if (memory_.create(1, QSharedMemory::ReadWrite)) {
        becomeFirst();
        return;
    }
    if (memory_.error() == QSharedMemory::AlreadyExists) {
        // Another instance created the segment meanwhile.
        running_ = true;
        return;
    }
    qDebug() << "Unable to create single instance.";
}

bool SingleAppCheck::serverAnswers() const
{
    QLocalSocket probe;
    probe.connectToServer(name_, QIODevice::WriteOnly);
    const bool answered = probe.waitForConnected(timeoutMs);
    probe.abort();
    return answered;
}

bool SingleAppCheck::becomeFirst()
{
    server_ = new QLocalServer(this);
    connect(server_, SIGNAL(newConnection()), this, SLOT(slotReceiveMessage()));
    // Only this user may connect: nobody else can hand us a message.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed instance would make listen fail.
    QLocalServer::removeServer(name_);
    if (!server_->listen(name_)) {
        qDebug() << "Unable to listen for other instances:" << server_->errorString();
        return false;
    }
    return true;
}

bool SingleAppCheck::sendMessage(const QString& message)
{
    if (!running_)
        return false;
    QLocalSocket socket(this);
    socket.connectToServer(name_, QIODevice::WriteOnly);
    if (!socket.waitForConnected(timeoutMs)) {
        qDebug() << socket.errorString();
        return false;
    }
    const QByteArray bytes = message.toUtf8();
    socket.write(bytes);
    if (!bytes.isEmpty() && !socket.waitForBytesWritten(timeoutMs)) {
        qDebug() << socket.errorString();
        return false;
    }
    socket.disconnectFromServer();
    return true;
}

void SingleAppCheck::slotReceiveMessage()
{
    // A sender may write its message in pieces: collect until it closes the
    // connection, for at most timeoutMs, without blocking this instance.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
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
        QTimer::singleShot(timeoutMs, socket, [this, socket, collect] {
            collect();
            if (socket->property(kBuffer).toByteArray().isEmpty())
                qDebug() << socket->errorString();
            finishMessage(socket);
        });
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
    if (socket->property(kDone).toBool())
        return;
    socket->setProperty(kDone, true);
    const QByteArray bytes = socket->property(kBuffer).toByteArray();
    socket->disconnectFromServer();
    socket->deleteLater();
    if (!bytes.isEmpty())
        emit messageAvailable(messageOfBytes(bytes));
}

QString SingleAppCheck::messageOfBytes(const QByteArray& bytes)
{
    QByteArray text = bytes.left(maxMessageBytes);
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    return QString::fromUtf8(text);
}

} // namespace QMRequest
