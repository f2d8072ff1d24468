// The program's own start-up sends the usage page once per start, hidden,
// 4000 ms into it: the first start says "f=", later ones "s=". The update
// check of the same starts only dates itself, so nothing else is asked.
#include "HttpServer.h"
#include "TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>

using TvTest::HttpServer;

class TestUsagePageStartup : public QObject
{
    Q_OBJECT
private slots:
    void oneRequestPerStart();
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

TV_TEST_MAIN_CORE(TestUsagePageStartup)
#include "tst_usage_page_startup.moc"
