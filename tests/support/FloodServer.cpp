/*
 * Runs a local TCP server inside its own thread and answers every request with a stream that never
 * ends. listen() starts the thread and blocks on a semaphore until run() has bound a port or
 * failed. run() owns the QTcpServer and every socket, and its event loop feeds each accepted
 * connection either one piece per interval or as fast as the peer drains its writes. The counters
 * are atomics, so the test thread may read them while the server thread writes. The destructor
 * stops that loop and waits for the thread.
 */
#include "FloodServer.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace TvTest {

namespace {
// What the peer is sent after the status line, piece by piece.
QByteArray pieceFor(FloodServer::Mode mode, bool fast, int* counter)
{
    // In Body mode the fast piece is 16 KiB of 'x' and the slow piece one byte.
    if (mode == FloodServer::Mode::Body)
        return fast ? QByteArray(16 * 1024, 'x') : QByteArray("x");
    QByteArray lines;
    do {
        // Line N is "X-Filler-N: ", 48 'a' and CRLF: 62 bytes for N 0, so a fast piece holds about
        // 265 lines; the per-connection counter keeps the names from repeating.
        lines += "X-Filler-" + QByteArray::number((*counter)++) + ": " + QByteArray(48, 'a') + "\r\n";
    } while (fast && lines.size() < 16 * 1024);
    return lines;
}
} // namespace

FloodServer::FloodServer(Mode mode, int intervalMs, QObject* parent)
    : QThread(parent)
    , m_mode(mode)
    , m_intervalMs(intervalMs)
{
}

FloodServer::~FloodServer()
{
    // quit() ends exec() in run(), whose server and sockets are destroyed on the server thread
    // before wait() returns.
    quit();
    wait();
}

bool FloodServer::listen()
{
    start();
    // m_port is written before the release in run(), so it is set when acquire() returns.
    m_listening.acquire();
    return m_port != 0;
}

QString FloodServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void FloodServer::run()
{
    QTcpServer server;
    // Port 0 lets the system pick any free port.
    if (server.listen(QHostAddress::LocalHost, 0))
        m_port = server.serverPort();
    m_listening.release();
    // On failure run() ends without an event loop and listen() returns false.
    if (m_port == 0)
        return;

    const bool fast = m_intervalMs == 0;
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            // Connections past the limit are aborted at once and never counted in accepted().
            if (m_accepted >= maxConnections) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            ++m_accepted;
            // The clock and counter are shared by every copy of feed below and freed when the
            // socket is destroyed.
            auto* clock = new QElapsedTimer;
            clock->start();
            auto* counter = new int(0);
            // Parented to the socket, so the timer goes with it.
            auto* timer = new QTimer(socket);
            connect(socket, &QObject::destroyed, [clock, counter] {
                delete clock;
                delete counter;
            });
            const auto send = [this, socket](const QByteArray& bytes) {
                socket->write(bytes);
                m_bytesSent += bytes.size();
            };
            const auto feed = [=] {
                if (socket->state() != QAbstractSocket::ConnectedState)
                    return;
                if (clock->elapsed() > maxFeedMs) {
                    timer->stop();
                    // Removing the socket's handlers first keeps this cut out of closedByPeer().
                    socket->disconnect();
                    socket->abort();
                    socket->deleteLater();
                    return;
                }
                if (!fast) {
                    send(pieceFor(m_mode, false, counter));
                    return;
                }
                // Refills until 256 KiB waits unsent, so a slow reader never makes the write
                // buffer grow without bound.
                while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 256 * 1024)
                    send(pieceFor(m_mode, true, counter));
            };
            connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                ++m_closedByPeer;
                socket->deleteLater();
            });
            // The answer starts once the request has come; what it says does
            // not matter.
            connect(socket, &QTcpSocket::readyRead, socket, [=] {
                socket->readAll();
                // The mark makes the answer start only once; later request bytes are read and
                // dropped.
                if (socket->property("tvAnswering").toBool())
                    return;
                socket->setProperty("tvAnswering", true);
                // Headers mode sends only the status line and leaves the head open; Body mode
                // sends a full head without a length and with Connection: close, so the body runs
                // until the connection ends.
                send(m_mode == Mode::Headers ? QByteArray("HTTP/1.1 200 OK\r\n")
                                             : QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                                                          "Connection: close\r\n\r\n"));
                if (fast) {
                    // In fast mode every bytesWritten tops the buffer up again.
                    connect(socket, &QTcpSocket::bytesWritten, socket, feed);
                    // The bound holds even for a peer that stops reading.
                    timer->start(100);
                } else {
                    timer->start(m_intervalMs);
                }
                // The timer feeds in both modes, so maxFeedMs is checked even when no bytes are
                // written.
                connect(timer, &QTimer::timeout, socket, feed);
                // The first piece goes out at once instead of after one interval.
                feed();
            });
        }
    });
    exec();
}

} // namespace TvTest
