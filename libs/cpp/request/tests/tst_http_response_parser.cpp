// Reading HTTP answers as they arrive: bodies by length, by chunks and by
// the closed connection, interim answers, broken answers, and the bounds on
// head and body. Every answer is read the same whether it comes whole, a
// byte at a time or in pieces of any size.
#include "TestSupport.h"
#include "request/HttpResponseParser.h"

#include <QRandomGenerator>

using QMRequest::HttpResponseParser;

class TestHttpResponseParser : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void headerFields();
    void endlessHeadStopsEarly();
};

namespace {
// The status line for 200 is 17 bytes including CRLF.
const QByteArray ok = "HTTP/1.1 200 OK\r\n";

// Each line is "X-Filler-N: " followed by 40 'a' and CRLF. For i 0 to 9 that is 12 + 40 + 2 = 54
// bytes, and 55 bytes for i 10 to 99.
QByteArray lines(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "X-Filler-" + QByteArray::number(i) + ": " + QByteArray(40, 'a') + "\r\n";
    return text;
}

// A head of exactly size bytes, blank line included.
QByteArray headOfSize(int size)
{
    // ok plus "X-Pad: " is 24 bytes, and the 4 bytes of "\r\n\r\n" are subtracted for the ending.
    // For size 100 that gives 72 'p' bytes. Sizes below 28 make a negative pad length.
    QByteArray head = ok + "X-Pad: ";
    head += QByteArray(size - head.size() - 4, 'p') + "\r\n\r\n";
    return head;
}

// Gives a label for the parser's state. The failure code is read only in State::Failed, and a
// failure without a reason gets a label of its own, so it can't pass as any expected outcome.
QString outcome(const HttpResponseParser& parser)
{
    switch (parser.state()) {
    case HttpResponseParser::State::Head: return "reading head";
    case HttpResponseParser::State::Body: return "reading body";
    case HttpResponseParser::State::Done: return "done";
    case HttpResponseParser::State::Failed: break;
    }
    switch (parser.failure()) {
    case HttpResponseParser::Failure::Malformed: return "malformed";
    case HttpResponseParser::Failure::HeadTooLarge: return "head too large";
    case HttpResponseParser::Failure::BodyTooLarge: return "body too large";
    case HttpResponseParser::Failure::Truncated: return "truncated";
    case HttpResponseParser::Failure::None: break;
    }
    return "failed without a reason";
}

struct Result
{
    QString outcome;
    int status = 0;
    QByteArray body;
};

// Feeds the answer in pieces that end at the given offsets.
Result read(const QByteArray& answer, qint64 maxBody, bool closed, const QList<int>& cuts)
{
    HttpResponseParser parser;
    parser.setMaxBodyBytes(maxBody);
    int from = 0;
    for (int cut : cuts) {
        parser.feed(answer.mid(from, cut - from));
        from = cut;
    }
    parser.feed(answer.mid(from));
    if (closed)
        parser.finishInput();
    return Result{outcome(parser), parser.statusCode(), parser.state() == HttpResponseParser::State::Done
                                                            ? parser.body()
                                                            : QByteArray()};
}
} // namespace

void TestHttpResponseParser::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<qint64>("maxBody");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    // Rows given none expect no body bound to apply.
    const qint64 none = -1;
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    QTest::newRow("length") << ok + "Content-Length: 5\r\n\r\nhello" << none << false << "done" << 200
                            << QByteArray("hello");
    // Bytes past Content-Length are not part of the body.
    QTest::newRow("bytes after the length are not the body")
        << ok + "Content-Length: 5\r\n\r\nhelloEXTRA" << none << false << "done" << 200 << QByteArray("hello");
    QTest::newRow("length 0") << ok + "Content-Length: 0\r\n\r\n" << none << false << "done" << 200 << QByteArray();
    QTest::newRow("bare line feeds, HTTP/1.0") << QByteArray("HTTP/1.0 200 OK\nContent-Length: 2\n\nok") << none
                                               << false << "done" << 200 << QByteArray("ok");
    QTest::newRow("no reason phrase") << QByteArray("HTTP/1.1 200\r\nContent-Length: 1\r\n\r\nx") << none << false
                                      << "done" << 200 << QByteArray("x");
    QTest::newRow("blank lines before the status")
        << "\r\n\r\n" + ok + "Content-Length: 1\r\n\r\nx" << none << false << "done" << 200 << QByteArray("x");
    QTest::newRow("chunks with extension and trailer")
        << chunked + "5;name=x\r\nhello\r\nA\r\n0123456789\r\n0\r\nX-Trailer: 1\r\n\r\n" << none << false << "done"
        << 200 << QByteArray("hello0123456789");
    QTest::newRow("upper-case chunk size") << chunked + "B\r\nhello world\r\n0\r\n\r\n" << none << false << "done"
                                           << 200 << QByteArray("hello world");
    // The chunked coding overrides the announced length of 100.
    QTest::newRow("chunks win over a length")
        << ok + "Content-Length: 100\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n\r\n" << none << false
        << "done" << 200 << QByteArray("ab");
    QTest::newRow("until closed") << ok + "\r\nall of it" << none << true << "done" << 200
                                  << QByteArray("all of it");
    // Still open, a body that runs until close is never Done, so the result body is empty even
    // though bytes arrived.
    QTest::newRow("until closed, still open") << ok + "\r\nall of it" << none << false << "reading body" << 200
                                              << QByteArray();
    QTest::newRow("another coding runs until closed")
        << ok + "Transfer-Encoding: identity\r\n\r\nraw" << none << true << "done" << 200 << QByteArray("raw");
    QTest::newRow("interim answer first")
        << "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 1\r\n\r\nx" << none << false << "done" << 200
        << QByteArray("x");
    QTest::newRow("204 has no body") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << none << false << "done"
                                     << 204 << QByteArray();
    // A 304 has no body even when it announces nine bytes.
    QTest::newRow("304 has no body") << QByteArray("HTTP/1.1 304 Not Modified\r\nContent-Length: 9\r\n\r\n")
                                     << none << false << "done" << 304 << QByteArray();
    QTest::newRow("404 is an answer too") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nnf")
                                          << none << false << "done" << 404 << QByteArray("nf");
    QTest::newRow("same length twice") << ok + "Content-Length: 2\r\nContent-Length: 2\r\n\r\nab" << none << false
                                       << "done" << 200 << QByteArray("ab");

    // Broken answers.
    QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n") << none << false << "malformed" << 0
                              << QByteArray();
    QTest::newRow("status of two digits") << QByteArray("HTTP/1.1 20 OK\r\n\r\n") << none << false << "malformed"
                                          << 0 << QByteArray();
    // A 101 is refused as malformed, but its status code has already been recorded.
    QTest::newRow("switching protocols") << QByteArray("HTTP/1.1 101 Switching Protocols\r\n\r\n") << none << false
                                         << "malformed" << 101 << QByteArray();
    QTest::newRow("length with a letter") << ok + "Content-Length: 12x\r\n\r\n" << none << false << "malformed"
                                          << 200 << QByteArray();
    QTest::newRow("negative length") << ok + "Content-Length: -1\r\n\r\n" << none << false << "malformed" << 200
                                     << QByteArray();
    QTest::newRow("two different lengths") << ok + "Content-Length: 2\r\nContent-Length: 3\r\n\r\nabc" << none
                                           << false << "malformed" << 200 << QByteArray();
    QTest::newRow("chunk size not hexadecimal") << chunked + "zz\r\n" << none << false << "malformed" << 200
                                                << QByteArray();
    // Seventeen hex digits are more than 64 bits can hold, since sixteen is the most that fits.
    QTest::newRow("chunk size beyond 64 bits") << chunked + "FFFFFFFFFFFFFFFFF\r\nx" << none << false
                                               << "malformed" << 200 << QByteArray();
    QTest::newRow("chunk without its line end") << chunked + "3\r\nabcXY" << none << false << "malformed" << 200
                                                << QByteArray();
    // 2000 bytes without a line end after the size are refused instead of waited on.
    QTest::newRow("chunk size line without end") << chunked + "1" + QByteArray(2000, ' ') << none << false
                                                 << "malformed" << 200 << QByteArray();
    QTest::newRow("closed before the length") << ok + "Content-Length: 10\r\n\r\nabc" << none << true
                                              << "truncated" << 200 << QByteArray();
    QTest::newRow("closed within the chunks") << chunked + "5\r\nhel" << none << true << "truncated" << 200
                                              << QByteArray();
    // The status line was complete, so 200 is kept even though the head is cut short.
    QTest::newRow("closed within the head") << ok + "Content-Le" << none << true << "truncated" << 200
                                            << QByteArray();
    QTest::newRow("closed without a word") << QByteArray() << none << true << "truncated" << 0 << QByteArray();

    // Bounds.
    const int maxHead = HttpResponseParser::maxHeaderBytes;
    QTest::newRow("head at its limit") << headOfSize(maxHead) << none << true << "done" << 200 << QByteArray();
    QTest::newRow("head a byte beyond its limit") << headOfSize(maxHead + 1) << none << true << "head too large"
                                                  << 200 << QByteArray();
    QTest::newRow("header lines without end") << ok + lines(5000) << none << false << "head too large" << 200
                                              << QByteArray();
    // The status line never ends, so no status code is recorded.
    QTest::newRow("status line without end") << "HTTP/1.1 200 " + QByteArray(100000, 'a') << none << false
                                             << "head too large" << 0 << QByteArray();
    // Each interim head is 25 bytes, so 5000 of them make 125000 bytes. One interim head alone is
    // far below any limit, so failing here requires interim heads to count together toward the
    // head bound.
    QByteArray interims;
    for (int i = 0; i < 5000; ++i)
        interims += "HTTP/1.1 100 Continue\r\n\r\n";
    QTest::newRow("interim answers without end") << interims + ok + "\r\n" << none << true << "head too large"
                                                 << 100 << QByteArray();
    // Trailer lines after the last chunk count against the head bound as well.
    QTest::newRow("trailer without end") << chunked + "0\r\n" + lines(5000) << none << false << "head too large"
                                         << 200 << QByteArray();
    QTest::newRow("announced body at the limit") << ok + "Content-Length: 10\r\n\r\n0123456789" << qint64(10)
                                                 << false << "done" << 200 << QByteArray("0123456789");
    // The announced length is refused before any body bytes arrive.
    QTest::newRow("announced body beyond the limit") << ok + "Content-Length: 11\r\n\r\n" << qint64(10) << false
                                                     << "body too large" << 200 << QByteArray();
    // The two chunks of 6 bytes make 12, which is more than 10.
    QTest::newRow("chunks beyond the limit") << chunked + "6\r\nabcdef\r\n6\r\nghijkl\r\n0\r\n\r\n" << qint64(10)
                                             << false << "body too large" << 200 << QByteArray();
    QTest::newRow("body until closed beyond the limit") << ok + "\r\n" + QByteArray(11, 'b') << qint64(10) << true
                                                        << "body too large" << 200 << QByteArray();
    QTest::newRow("body until closed at the limit") << ok + "\r\n" + QByteArray(10, 'b') << qint64(10) << true
                                                    << "done" << 200 << QByteArray(10, 'b');
}

void TestHttpResponseParser::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(qint64, maxBody);
    QFETCH(bool, closed);
    QFETCH(QString, expected);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    // Each answer is read whole, a byte at a time, and with 10 random sets of cuts. The seed
    // depends on the answer's size, so each row's cuts are the same on every run.
    QList<QList<int>> splits;
    splits << QList<int>();
    QList<int> everyByte;
    for (int i = 1; i < answer.size(); ++i)
        everyByte << i;
    splits << everyByte;
    QRandomGenerator rng(0x4854u + quint32(answer.size()));
    for (int round = 0; round < 10; ++round) {
        QList<int> cuts;
        // The first cut falls at 1 to 64 bytes, and each later cut comes 1 to 300 bytes after the
        // one before.
        for (int at = int(rng.bounded(64)) + 1; at < answer.size(); at += int(rng.bounded(300)) + 1)
            cuts << at;
        splits << cuts;
    }
    for (const QList<int>& cuts : splits) {
        const Result result = read(answer, maxBody, closed, cuts);
        // The piece count goes into each failure message, so a failing split can be recognised.
        const QString where = QString("in %1 pieces").arg(cuts.size() + 1);
        QVERIFY2(result.outcome == expected, qPrintable(result.outcome + " " + where));
        QVERIFY2(result.status == status, qPrintable(QString::number(result.status) + " " + where));
        QVERIFY2(result.body == body, qPrintable(where));
    }
}

// A line that starts with a tab continues the field before it and is joined with a single space. A
// line without a colon does not stop the parse. Values lose their surrounding spaces.
void TestHttpResponseParser::headerFields()
{
    HttpResponseParser parser;
    parser.feed(ok
                + "Location: /first\r\n"
                  "X-Folded: one\r\n"
                  "\ttwo\r\n"
                  "no colon here\r\n"
                  "LOCATION:  /second  \r\n"
                  "Content-Length: 3\r\n"
                  "\r\nabc");
    QCOMPARE(outcome(parser), QString("done"));
    // Names without regard to case; the last field of a name counts.
    QCOMPARE(parser.header("location"), QByteArray("/second"));
    QCOMPARE(parser.header("x-folded"), QByteArray("one two"));
    QCOMPARE(parser.contentLength(), qint64(3));
    // A missing field is a null array, which is distinct from a field whose value is empty.
    QVERIFY(parser.header("missing").isNull());
}

void TestHttpResponseParser::endlessHeadStopsEarly()
{
    // The bound ends the answer as soon as it is passed, not when the sender
    // stops; nothing after that is kept.
    HttpResponseParser parser;
    parser.feed(ok);
    int fed = ok.size();
    // Each piece of 20 lines is 540 + 550 = 1090 bytes. The loop stops at failure, or after ten
    // times the limit if no failure ever comes.
    while (parser.state() == HttpResponseParser::State::Head && fed < 10 * HttpResponseParser::maxHeaderBytes) {
        const QByteArray piece = lines(20);
        parser.feed(piece);
        fed += piece.size();
    }
    QCOMPARE(outcome(parser), QString("head too large"));
    // The failure must come within one piece past the limit, not when the sender stops.
    QVERIFY(fed <= HttpResponseParser::maxHeaderBytes + lines(20).size());
    // Once failed, further input leaves the parser in Failed.
    QCOMPARE(parser.feed(lines(20)), HttpResponseParser::State::Failed);
}

TV_TEST_MAIN_CORE(TestHttpResponseParser)
#include "tst_http_response_parser.moc"
