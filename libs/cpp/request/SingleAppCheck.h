#pragma once

#include <QObject>
#include <QSharedMemory>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace QMRequest {

// Tells the first instance of an application from later ones: the first
// holds a one-byte shared-memory segment and listens on a local socket,
// both named by the key and the user's id; later instances find the
// segment and can hand the first a text message. The socket admits only
// the user who owns it, so instances of other accounts neither see nor
// reach each other. One message per connection, its UTF-8 bytes, ended by
// the sender closing the connection.
class SingleAppCheck : public QObject
{
    Q_OBJECT
public:
    static constexpr int timeoutMs = 1000;
    static constexpr int maxMessageBytes = 64 * 1024;

    explicit SingleAppCheck(const QString& key);

    // The name of the segment and the socket for a key: the key, a dash and
    // the id of the user running this process.
    static QString instanceName(const QString& key);

    bool isRunning() const { return m_running; }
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

    bool m_running = false;
    QString m_name;
    QSharedMemory m_memory;
    QLocalServer* m_server = nullptr;
};

} // namespace QMRequest
