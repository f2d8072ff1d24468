// The program's own start-up sends the usage page once per start, hidden,
// 4000 ms into it: the first start says "f=", later ones "s=". The update
// check of the same starts only dates itself, so nothing else is asked. A
// usage page whose answer never ends does not hold up the program's end.
#include "FloodServer.h"
#include "HttpServer.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

using TvTest::FloodServer;
using TvTest::HttpServer;

class TestUsagePageStartup : public QObject
{
    Q_OBJECT
private slots:
    void oneRequestPerStart();
    void quitsAtOnceDuringEndlessAnswer_data();
    void quitsAtOnceDuringEndlessAnswer();
};

void TestUsagePageStartup::oneRequestPerStart()
{
    HttpServer server;
    QVERIFY(server.listen());
    server.route("/", HttpServer::Response::ok("<html></html>"));
    QTemporaryDir home;
    QProcessEnvironment env = TvTest::homeEnvironment(home.path());
    env.insert("TEMPOVISOR_SERVICE_BASE", server.baseUrl());
    for (const QString& expected : {QStringLiteral("/?f=tempovisor"), QStringLiteral("/?s=tempovisor")}) {
        server.clearRequests();
        QProcess process;
        process.setProcessEnvironment(env);
        const qint64 startedAt = server.elapsedMs();
        process.start(TvTest::helperPath("usagehelper/Tempovisor"), QStringList());
        QVERIFY(process.waitForStarted(5000));
        // The server answers in this process while the program runs.
        QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 30000);
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(output.contains("viewShown=0"), qPrintable(output));
        QCOMPARE(server.targets(), QStringList{expected});
        const qint64 after = server.requests().first().atMs - startedAt;
        QVERIFY2(after >= 3500, qPrintable(QString::number(after)));
        QCOMPARE(server.requests().first().method, QByteArray("GET"));
    }
}

void TestUsagePageStartup::quitsAtOnceDuringEndlessAnswer_data()
{
    QTest::addColumn<FloodServer::Mode>("mode");
    QTest::addColumn<int>("intervalMs");
    QTest::newRow("header lines, fast") << FloodServer::Mode::Headers << 0;
    QTest::newRow("header lines, trickling") << FloodServer::Mode::Headers << 10;
}

void TestUsagePageStartup::quitsAtOnceDuringEndlessAnswer()
{
    QFETCH(FloodServer::Mode, mode);
    QFETCH(int, intervalMs);
    FloodServer flood(mode, intervalMs);
    QVERIFY(flood.listen());
    QTemporaryDir home;
    QProcessEnvironment env = TvTest::homeEnvironment(home.path());
    env.insert("TEMPOVISOR_SERVICE_BASE", flood.baseUrl());
    QProcess process;
    process.setProcessEnvironment(env);
    // The helper reports, then quits, a second after the usage page was
    // asked for; the time from its report to its end is the time it takes
    // to quit.
    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    qint64 reportedAt = -1;
    qint64 endedAt = -1;
    connect(&process, &QProcess::readyReadStandardOutput, [&] {
        output += process.readAllStandardOutput();
        if (reportedAt < 0 && output.contains("viewShown="))
            reportedAt = clock.elapsed();
    });
    connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
            [&] { endedAt = clock.elapsed(); });
    process.start(TvTest::helperPath("usagehelper/Tempovisor"), QStringList());
    QVERIFY(process.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(endedAt >= 0, 30000);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY2(reportedAt >= 0, output.constData());
    QCOMPARE(flood.accepted(), 1);
    QVERIFY2(endedAt - reportedAt < 1000, qPrintable(QString::number(endedAt - reportedAt)));
    QTRY_COMPARE_WITH_TIMEOUT(flood.closedByPeer(), 1, 1000);
}

TV_TEST_MAIN_CORE(TestUsagePageStartup)
#include "tst_usage_page_startup.moc"
