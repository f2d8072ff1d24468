#pragma once

#include <QObject>
#include <QSharedMemory>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace QMRequest {

// Tells the first instance of an application from later ones: the first
// holds a one-byte shared-memory segment under the key and listens on a
// local socket of the same name; later instances find the segment and can
// hand the first a text message. One message per connection, its UTF-8
// bytes, ended by the sender closing the connection.
class SingleAppCheck : public QObject
{
    Q_OBJECT
public:
    static constexpr int timeoutMs = 1000;
    static constexpr int maxMessageBytes = 64 * 1024;

    explicit SingleAppCheck(const QString& key);

    bool isRunning() const { return running_; }
    // True when the message reached the running instance; always false in
    // the first instance.
    bool sendMessage(const QString& message);
    // The text of the bytes one connection delivered: their UTF-8 up to the
    // first zero byte, of at most maxMessageBytes bytes.
    static QString messageOfBytes(const QByteArray& bytes);

signals:
    void messageAvailable(QString message);

public slots:
    void slotReceiveMessage();

private:
    bool becomeFirst();
    bool serverAnswers() const;
    void finishMessage(QLocalSocket* socket);

    bool running_ = false;
    QString key_;
    QSharedMemory memory_;
    QLocalServer* server_ = nullptr;
};

} // namespace QMRequest
