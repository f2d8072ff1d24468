#pragma once

// A server on 127.0.0.1, in a thread of its own, whose answer to every
// request never ends: header lines without end, or a body without end. It
// goes on sending while the test's own thread is busy or blocked, which a
// server in that thread could not. Bounded: it takes at most maxConnections
// connections and feeds each for at most maxFeedMs.

#include <QSemaphore>
#include <QString>
#include <QThread>

#include <atomic>

namespace TvTest {

class FloodServer : public QThread
{
    Q_OBJECT
public:
    enum class Mode {
        Headers, // "HTTP/1.1 200 OK", then header lines, never a blank one
        Body,    // a head without a length, then body bytes until closed
    };
    Q_ENUM(Mode)
    static constexpr int maxConnections = 8;
    static constexpr int maxFeedMs = 20000;

    // intervalMs 0 sends as fast as the peer reads; otherwise one header
    // line, or one body byte, per interval.
    explicit FloodServer(Mode mode, int intervalMs = 0, QObject* parent = nullptr);
    ~FloodServer() override;

    // Starts the thread and listens at a free port; false when that fails.
    bool listen();
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    QString baseUrl() const;

    // Connections taken, and those of them that the peer closed.
    int accepted() const { return m_accepted; }
    int closedByPeer() const { return m_closedByPeer; }
    // Bytes of answers handed to the system so far.
    qint64 bytesSent() const { return m_bytesSent; }

protected:
    void run() override;

private:
    const Mode m_mode;
    const int m_intervalMs;
    quint16 m_port = 0;
    QSemaphore m_listening; // released once the server listens, or failed to
    std::atomic<int> m_accepted{0};
    std::atomic<int> m_closedByPeer{0};
    std::atomic<qint64> m_bytesSent{0};
};

} // namespace TvTest
