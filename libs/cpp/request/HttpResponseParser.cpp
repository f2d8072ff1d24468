/*
 * Reads one HTTP/1.x answer from bytes fed in any pieces. feed() appends to m_buffer and
 * alternates readHead() and readBody() while a step makes progress, with m_pos marking what has
 * been consumed. The head passes over interim 1xx answers. startBody() then frames the body by
 * Transfer-Encoding, Content-Length or the end of the connection, and readChunks() walks chunked
 * framing step by step. The state ends in Done or Failed; finishInput() tells the parser that the
 * input has ended.
 */
#include "request/HttpResponseParser.h"

namespace QMRequest {

namespace {
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "HTTP/1.1 200 OK": a version of two digits, a status of three, and an
// optional reason after a blank.
bool parseStatusLine(const QByteArray& line, int* status)
{
    // "HTTP/1.1 200" is the shortest line taken; only one digit is allowed on each side of the
    // dot.
    if (line.size() < 12 || !line.startsWith("HTTP/") || !isDigit(line[5]) || line[6] != '.' || !isDigit(line[7])
        || line[8] != ' ')
        return false;
    for (int i = 9; i < 12; ++i) {
        if (!isDigit(line[i]))
            return false;
    }
    // "HTTP/1.1 2000" fails here, since a fourth status digit is not a blank.
    if (line.size() > 12 && line[12] != ' ')
        return false;
    *status = line.mid(9, 3).toInt();
    return true;
}

// A chunk's size in hexadecimal, before any ";extension"; at most 15 digits,
// so that it fits a qint64.
qint64 parseChunkSize(const QByteArray& line)
{
    const int semicolon = line.indexOf(';');
    const QByteArray digits = (semicolon < 0 ? line : line.left(semicolon)).trimmed();
    // Fifteen hex digits reach at most 16^15 - 1, well inside a qint64; "1a;name=x" reads 26.
    if (digits.isEmpty() || digits.size() > 15)
        return -1;
    qint64 size = 0;
    for (char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return -1;
        size = size * 16 + digit;
    }
    return size;
}

// A Content-Length value: decimal digits only, at most 18 of them.
qint64 parseLength(const QByteArray& value)
{
    // Eighteen decimal digits stay below 10^18, which fits a qint64.
    if (value.isEmpty() || value.size() > 18)
        return -1;
    qint64 length = 0;
    for (char c : value) {
        if (!isDigit(c))
            return -1;
        length = length * 10 + (c - '0');
    }
    return length;
}
} // namespace

HttpResponseParser::State HttpResponseParser::feed(const QByteArray& bytes)
{
    // Once Done or Failed, further input is ignored.
    if (m_state == State::Done || m_state == State::Failed)
        return m_state;
    m_buffer.append(bytes);
    bool progressed = true;
    while (progressed && (m_state == State::Head || m_state == State::Body))
        progressed = m_state == State::Head ? readHead() : readBody();
    // Consumed bytes go, and m_scanned moves with them so takeLine() resumes where it stopped.
    m_buffer.remove(0, m_pos);
    m_scanned = qMax(0, m_scanned - m_pos);
    m_pos = 0;
    if (m_state == State::Done || m_state == State::Failed)
        m_buffer.clear();
    return m_state;
}

HttpResponseParser::State HttpResponseParser::finishInput()
{
    // Only a body framed by the connection's end may finish here; Content-Length 10 with 4 bytes
    // read, or an unfinished head, reads as Truncated.
    if (m_state == State::Body && m_bodyKind == BodyKind::UntilClose)
        m_state = State::Done;
    else if (m_state == State::Head || m_state == State::Body)
        fail(Failure::Truncated);
    return m_state;
}

QByteArray HttpResponseParser::header(const QByteArray& name) const
{
    const QByteArray wanted = name.toLower();
    QByteArray value;
    // Names are stored in lower case, so the lookup ignores case; the last field with the name
    // wins, and an absent name leaves value null.
    for (const auto& field : m_headers) {
        if (field.first == wanted)
            value = field.second;
    }
    return value;
}

void HttpResponseParser::fail(Failure failure)
{
    m_state = State::Failed;
    m_failure = failure;
}

bool HttpResponseParser::takeLine(QByteArray* line, int* consumed)
{
    // A line that arrives a byte at a time is not searched again from its
    // start each time.
    const int end = m_buffer.indexOf('\n', qMax(m_pos, m_scanned));
    if (end < 0) {
        m_scanned = m_buffer.size();
        return false;
    }
    // "AB\r\n" at m_pos 0 gives the line "AB" with consumed 4; a bare "\n" ends a line too.
    int length = end - m_pos;
    if (length > 0 && m_buffer.at(end - 1) == '\r')
        --length;
    *line = m_buffer.mid(m_pos, length);
    *consumed = end + 1 - m_pos;
    m_pos = end + 1;
    return true;
}

bool HttpResponseParser::countHeadBytes(qint64 bytes)
{
    // The count includes line ends and runs on across interim answers and the trailer without
    // being reset.
    m_headBytes += bytes;
    if (m_headBytes <= maxHeaderBytes)
        return true;
    fail(Failure::HeadTooLarge);
    return false;
}

void HttpResponseParser::checkPendingHeadLine()
{
    // The line so far counts too: a head that never ends its line must not
    // grow the buffer without end either.
    if (m_headBytes + (m_buffer.size() - m_pos) > maxHeaderBytes)
        fail(Failure::HeadTooLarge);
}

bool HttpResponseParser::readHead()
{
    QByteArray line;
    int consumed = 0;
    if (!takeLine(&line, &consumed)) {
        checkPendingHeadLine();
        return false;
    }
    if (!countHeadBytes(consumed))
        return false;
    if (!m_statusRead) {
        // Blank lines left before a status line are passed over.
        if (line.isEmpty())
            return true;
        if (!parseStatusLine(line, &m_status)) {
            fail(Failure::Malformed);
            return false;
        }
        m_statusRead = true;
        return true;
    }
    if (!line.isEmpty())
        return takeHeadField(line);
    if (m_status >= 100 && m_status < 200) {
        // An interim answer; the real one follows. Switching protocols was
        // never asked for.
        if (m_status == 101) {
            fail(Failure::Malformed);
            return false;
        }
        // Reading starts again at a status line, and the fields of the interim answer are
        // forgotten.
        m_statusRead = false;
        m_headers.clear();
        return true;
    }
    return startBody();
}

bool HttpResponseParser::takeHeadField(const QByteArray& line)
{
    if (line.startsWith(' ') || line.startsWith('\t')) {
        // An old-style continuation of the field before.
        if (m_headers.isEmpty()) {
            fail(Failure::Malformed);
            return false;
        }
        // Example: "X: a" followed by "  b" gives the value "a b".
        m_headers.last().second += ' ' + line.trimmed();
        return true;
    }
    const int colon = line.indexOf(':');
    // A line without a name is passed over, as lenient readers do.
    if (colon > 0)
        m_headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    return true;
}

bool HttpResponseParser::startBody()
{
    // 204 and 304 carry no body; returning false ends feed()'s loop at Done.
    if (m_status == 204 || m_status == 304) {
        m_state = State::Done;
        return false;
    }
    const QByteArray coding = header("transfer-encoding");
    if (!coding.isNull()) {
        // Chunked when it is the last coding; any other coding leaves only
        // the end of the connection to end the body.
        const QList<QByteArray> codings = coding.split(',');
        // "gzip, chunked" is chunked, while "chunked, gzip" is read until close; either way
        // Transfer-Encoding wins over any Content-Length.
        m_bodyKind = codings.last().trimmed().toLower() == "chunked" ? BodyKind::Chunked : BodyKind::UntilClose;
        m_state = State::Body;
        return true;
    }
    bool seen = false;
    for (const auto& field : m_headers) {
        if (field.first != "content-length")
            continue;
        const qint64 length = parseLength(field.second);
        // Repeated Content-Length fields must agree: "10" twice is taken, while "10" and "12"
        // fail.
        if (length < 0 || (seen && length != m_contentLength)) {
            fail(Failure::Malformed);
            return false;
        }
        m_contentLength = length;
        seen = true;
    }
    if (!seen) {
        m_bodyKind = BodyKind::UntilClose;
        m_state = State::Body;
        return true;
    }
    // A body announced over the limit fails before any of it is read.
    if (m_maxBodyBytes >= 0 && m_contentLength > m_maxBodyBytes) {
        fail(Failure::BodyTooLarge);
        return false;
    }
    m_bodyKind = BodyKind::Length;
    m_state = m_contentLength == 0 ? State::Done : State::Body;
    // True only when body bytes remain, so the loop goes on into readBody().
    return m_state == State::Body;
}

bool HttpResponseParser::appendBody(const char* data, qint64 size)
{
    // Checked before appending, so m_body never grows past the limit.
    if (m_maxBodyBytes >= 0 && m_body.size() + size > m_maxBodyBytes) {
        fail(Failure::BodyTooLarge);
        return false;
    }
    m_body.append(data, int(size));
    return true;
}

bool HttpResponseParser::readBody()
{
    const qint64 available = m_buffer.size() - m_pos;
    switch (m_bodyKind) {
    case BodyKind::Length: {
        // Only what is still missing is taken: with 10 announced, 6 held and 8 available, 4 are
        // taken.
        const qint64 take = qMin(available, m_contentLength - m_body.size());
        if (take == 0 || !appendBody(m_buffer.constData() + m_pos, take))
            return false;
        m_pos += int(take);
        if (m_body.size() == m_contentLength)
            m_state = State::Done;
        // One pass takes all the input can give, so the loop stops; bytes past the length stay in
        // the buffer until Done clears it.
        return false;
    }
    case BodyKind::UntilClose:
        // This kind of body is finished only by finishInput().
        if (available == 0 || !appendBody(m_buffer.constData() + m_pos, available))
            return false;
        m_pos += int(available);
        return false;
    case BodyKind::Chunked:
        return readChunks();
    case BodyKind::None:
        break;
    }
    return false;
}

bool HttpResponseParser::readChunks()
{
    QByteArray line;
    int consumed = 0;
    switch (m_chunkStep) {
    case ChunkStep::Size: {
        if (!takeLine(&line, &consumed)) {
            // A size line not ended within maxChunkLineBytes is rejected rather than buffered
            // without end.
            if (m_buffer.size() - m_pos > maxChunkLineBytes)
                fail(Failure::Malformed);
            return false;
        }
        const qint64 size = consumed > maxChunkLineBytes ? -1 : parseChunkSize(line);
        if (size < 0) {
            fail(Failure::Malformed);
            return false;
        }
        m_chunkLeft = size;
        // A zero size marks the last chunk; trailer fields follow.
        m_chunkStep = size == 0 ? ChunkStep::Trailer : ChunkStep::Data;
        return true;
    }
    case ChunkStep::Data: {
        // Data may arrive over several feeds; m_chunkLeft carries what is still owed.
        const qint64 take = qMin<qint64>(m_buffer.size() - m_pos, m_chunkLeft);
        if (take == 0 || !appendBody(m_buffer.constData() + m_pos, take))
            return false;
        m_pos += int(take);
        m_chunkLeft -= take;
        if (m_chunkLeft == 0)
            m_chunkStep = ChunkStep::DataEnd;
        return true;
    }
    case ChunkStep::DataEnd:
        if (!takeLine(&line, &consumed)) {
            // Only a line end may follow a chunk's data.
            if (m_buffer.size() - m_pos > 1)
                fail(Failure::Malformed);
            return false;
        }
        if (!line.isEmpty()) {
            fail(Failure::Malformed);
            return false;
        }
        m_chunkStep = ChunkStep::Size;
        return true;
    case ChunkStep::Trailer:
        // Trailing fields are read past, within the same bound as the head.
        if (!takeLine(&line, &consumed)) {
            checkPendingHeadLine();
            return false;
        }
        if (!countHeadBytes(consumed))
            return false;
        // An empty line ends the trailer and the answer; returning true for a field lets the next
        // line be read.
        if (line.isEmpty())
            m_state = State::Done;
        return !line.isEmpty();
    }
    return false;
}

} // namespace QMRequest
