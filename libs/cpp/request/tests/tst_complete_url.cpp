// Which texts get "http://" in front of them before they are downloaded.
#include "TestSupport.h"
#include "request/Downloader.h"

// A table of inputs and the address Downloader::completeUrl is expected to return for each.
class TestCompleteUrl : public QObject
{
    Q_OBJECT
private slots:
    void completeUrl_data();
    void completeUrl();
};

void TestCompleteUrl::completeUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("host and path") << "host/x" << "http://host/x";
    QTest::newRow("host with port") << "127.0.0.1:8080/x" << "http://127.0.0.1:8080/x";
    QTest::newRow("http") << "http://h/x" << "http://h/x";
    QTest::newRow("https") << "https://h/x" << "https://h/x";
    QTest::newRow("upper-case scheme") << "HTTP://h/x" << "HTTP://h/x";
    // A scheme is kept when it begins the text, starts with a letter, may contain +, . or -, and
    // is followed by "://".
    QTest::newRow("scheme with + . -") << "svn+ssh.x-y://h" << "svn+ssh.x-y://h";
    QTest::newRow("scheme may not start with a digit") << "1ab://h" << "http://1ab://h";
    QTest::newRow("no slashes after the colon") << "mailto:a@b" << "http://mailto:a@b";
    QTest::newRow("scheme not at the start") << "x/http://h" << "http://x/http://h";
    QTest::newRow("empty") << "" << "http://";
}

void TestCompleteUrl::completeUrl()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QMRequest::Downloader::completeUrl(text), expected);
}

TV_TEST_MAIN_CORE(TestCompleteUrl)
#include "tst_complete_url.moc"
