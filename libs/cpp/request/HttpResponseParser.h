#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace QMRequest {

// Reads one HTTP/1.x response to a GET as its bytes arrive, in pieces of any
// size: the status line, the header fields and the body, whether its end is
// given by Content-Length, by chunks or by the closed connection. Interim
// answers (1xx) are skipped. Everything read from the peer is bounded: the
// head of an answer may take at most maxHeaderBytes, the body at most the
// limit set, so an answer that never ends its head, or sends more than is
// wanted, fails early instead of filling memory.
class HttpResponseParser
{
public:
    enum class State {
        Head,   // status line and header fields
        Body,
        Done,
        Failed,
    };
    enum class Failure {
        None,
        Malformed,      // not an HTTP answer, or a broken length or chunk
        HeadTooLarge,   // more than maxHeaderBytes before the body
        BodyTooLarge,   // more than the body limit
        Truncated,      // the connection closed before the body was whole
    };

    // Status line and header fields of one answer, line ends included.
    static constexpr int maxHeaderBytes = 64 * 1024;
    // Longest line that announces a chunk's size.
    static constexpr int maxChunkLineBytes = 1024;

    // No limit unless set; a negative value is no limit.
    void setMaxBodyBytes(qint64 bytes) { m_maxBodyBytes = bytes; }

    // Reads the next piece of the answer. Returns the state after it; bytes
    // after the end of the answer are ignored.
    State feed(const QByteArray& bytes);
    // The peer closed the connection: ends a body that runs until then, and
    // fails an answer that is not whole.
    State finishInput();

    State state() const { return m_state; }
    Failure failure() const { return m_failure; }
    bool isHeadComplete() const { return m_state == State::Body || m_state == State::Done; }

    int statusCode() const { return m_status; }
    // The value of the last field of that name (compared without regard to
    // case), or a null array.
    QByteArray header(const QByteArray& name) const;
    // The announced length of the body, -1 when none was announced.
    qint64 contentLength() const { return m_contentLength; }

    const QByteArray& body() const { return m_body; }

private:
    enum class BodyKind { None, Length, Chunked, UntilClose };
    enum class ChunkStep { Size, Data, DataEnd, Trailer };

    bool readHead();
    bool takeHeadField(const QByteArray& line);
    bool startBody();
    bool readBody();
    bool readChunks();
    bool appendBody(const char* data, qint64 size);
    void fail(Failure failure);
    // Adds to the bytes of the head; fails beyond maxHeaderBytes.
    bool countHeadBytes(qint64 bytes);
    void checkPendingHeadLine();
    // The next line of the buffer without its line end, and the bytes it
    // took with its end; false while it has not arrived whole.
    bool takeLine(QByteArray* line, int* consumed);

    State m_state = State::Head;
    Failure m_failure = Failure::None;
    QByteArray m_buffer;
    int m_pos = 0;     // read so far in m_buffer
    int m_scanned = 0; // searched for a line end so far in m_buffer
    qint64 m_headBytes = 0;
    bool m_statusRead = false;
    int m_status = 0;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    qint64 m_contentLength = -1;
    BodyKind m_bodyKind = BodyKind::None;
    ChunkStep m_chunkStep = ChunkStep::Size;
    qint64 m_chunkLeft = 0;
    qint64 m_maxBodyBytes = -1;
    QByteArray m_body;
};

} // namespace QMRequest
