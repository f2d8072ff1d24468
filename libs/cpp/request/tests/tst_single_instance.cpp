// First and later instances of one application: who is first, messages
// from later instances (whole, unchanged, cut at a zero character), keys
// that do not meet, a first instance that was killed, and a socket that
// belongs to its user alone.
#include "TestSupport.h"
#include "request/SingleAppCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using QMRequest::SingleAppCheck;

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void firstInstance();
    void laterInstanceSends_data();
    void laterInstanceSends();
    void rawMessage_data();
    void rawMessage();
    void messageOfBytes_data();
    void messageOfBytes();
    void keysDoNotMeet();
    void killedFirstInstanceIsReplaced();
    void socketIsTheUsersOwn();
    void otherAccountsAreKeptOut();

private:
    static QString uniqueKey();
    // Runs guardhelper with the arguments and returns its output.
    static QString runGuardHelper(const QStringList& arguments);
    // Runs "guardhelper send" and returns its output.
    static QString sendFromProcess(const QString& key, const QByteArray& utf8);
};

QString TestSingleInstance::uniqueKey()
{
    static int counter = 0;
    return QString("tvguard-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

QString TestSingleInstance::sendFromProcess(const QString& key, const QByteArray& utf8)
{
    return runGuardHelper({"send", key, QString::fromLatin1(utf8.toHex())});
}

QString TestSingleInstance::runGuardHelper(const QStringList& arguments)
{
    QProcess process;
    process.start(TvTest::helperPath("guardhelper"), arguments);
    // The first instance, in this process, answers while we wait here.
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning && clock.elapsed() < 10000)
        QTest::qWait(10);
    return QString::fromLatin1(process.readAllStandardOutput());
}

void TestSingleInstance::firstInstance()
{
    SingleAppCheck first(uniqueKey());
    QVERIFY(!first.isRunning());
    QVERIFY(!first.sendMessage("hello"));
}

void TestSingleInstance::laterInstanceSends_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("received");
    QTest::newRow("non-Latin text") << QString::fromUtf8("Привет, Tempovisor 🎵").toUtf8()
                                    << QString::fromUtf8("Привет, Tempovisor 🎵");
    QTest::newRow("cut at zero") << QByteArray("ab\0cd", 5) << QString("ab");
    QTest::newRow("long text") << QByteArray(20000, 'x') << QString(20000, 'x');
}

void TestSingleInstance::laterInstanceSends()
{
    QFETCH(QByteArray, sent);
    QFETCH(QString, received);
    const QString key = uniqueKey();
    SingleAppCheck first(key);
    QVERIFY(!first.isRunning());
    QSignalSpy messages(&first, &SingleAppCheck::messageAvailable);
    const QString output = sendFromProcess(key, sent);
    QVERIFY2(output.contains("running=1\n"), qPrintable(output));
    QVERIFY2(output.contains("sent=1\n"), qPrintable(output));
    QTRY_COMPARE(messages.size(), 1);
    QCOMPARE(messages.first().first().toString(), received);
    QTest::qWait(100);
    QCOMPARE(messages.size(), 1);
}

void TestSingleInstance::rawMessage_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QString>("received");
    QTest::newRow("two pieces 200 ms apart") << QList<QByteArray>{"first half, ", "second half"}
                                             << QString("first half, second half");
    QTest::newRow("kept to 64 KiB") << QList<QByteArray>{QByteArray(70000, 'y')} << QString(64 * 1024, 'y');
}

// A sender that writes the bytes itself, as any local client could.
void TestSingleInstance::rawMessage()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QString, received);
    const QString key = uniqueKey();
    SingleAppCheck first(key);
    QSignalSpy messages(&first, &SingleAppCheck::messageAvailable);
    QLocalSocket sender;
    sender.connectToServer(SingleAppCheck::instanceName(key), QIODevice::WriteOnly);
    QVERIFY(sender.waitForConnected(1000));
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            QTest::qWait(200);
            QCOMPARE(messages.size(), 0);
        }
        sender.write(pieces.at(i));
        QTRY_COMPARE(sender.bytesToWrite(), 0);
    }
    sender.disconnectFromServer();
    QTRY_COMPARE(messages.size(), 1);
    QCOMPARE(messages.first().first().toString(), received);
}

void TestSingleInstance::messageOfBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << QByteArray() << QString();
    QTest::newRow("zero first") << QByteArray("\0open", 5) << QString();
    QTest::newRow("cut at the first zero") << QByteArray("a\0b\0c", 5) << QString("a");
    QTest::newRow("bytes that are no UTF-8") << QByteArray("x\xFF\xC3y") << QString("x\uFFFD\uFFFDy");
    // Only the first 64 KiB count, even when they end inside a character.
    QTest::newRow("a character cut by the limit") << QByteArray(64 * 1024 - 1, 'z') + "\xC3\xA9!"
                                                  << QString(64 * 1024 - 1, 'z') + QChar(0xFFFD);
    QTest::newRow("a zero beyond the limit") << QByteArray(64 * 1024, 'z') + QByteArray(1, '\0')
                                             << QString(64 * 1024, 'z');
}

void TestSingleInstance::messageOfBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(SingleAppCheck::messageOfBytes(bytes), text);
}

void TestSingleInstance::keysDoNotMeet()
{
    SingleAppCheck a(uniqueKey());
    SingleAppCheck b(uniqueKey());
    QVERIFY(!a.isRunning());
    QVERIFY(!b.isRunning());
}

void TestSingleInstance::killedFirstInstanceIsReplaced()
{
    const QString key = uniqueKey();
    QProcess a;
    a.start(TvTest::helperPath("guardhelper"), {"serve", key});
    QVERIFY(a.waitForStarted(5000));
    QByteArray said;
    QTRY_VERIFY((said += a.readAllStandardOutput()).contains("running=0"));
    {
        // While A lives, a new guard is a later instance.
        SingleAppCheck later(key);
        QVERIFY(later.isRunning());
    }
    a.kill(); // SIGKILL: A leaves its segment and socket behind
    QVERIFY(a.waitForFinished(5000));

    SingleAppCheck c(key);
    QVERIFY(!c.isRunning());
    QSignalSpy messages(&c, &SingleAppCheck::messageAvailable);
    const QString output = sendFromProcess(key, "from D");
    QVERIFY2(output.contains("running=1\n") && output.contains("sent=1\n"), qPrintable(output));
    QTRY_COMPARE(messages.size(), 1);
    QCOMPARE(messages.first().first().toString(), QString("from D"));
}

// Even under a creation mask that lets everybody write, the socket's file
// is open to its owner only, under a name that carries the user's id.
void TestSingleInstance::socketIsTheUsersOwn()
{
    const QString key = uniqueKey();
    const mode_t mask = ::umask(0);
    SingleAppCheck first(key);
    ::umask(mask);
    QVERIFY(!first.isRunning());
    const auto* server = first.findChild<QLocalServer*>();
    QVERIFY(server && server->isListening());
    QCOMPARE(server->serverName(), key + "-" + QString::number(::getuid()));
    QCOMPARE(SingleAppCheck::instanceName(key), server->serverName());

    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(server->fullServerName()).constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    QCOMPARE(info.st_uid, ::getuid());
    QCOMPARE(info.st_mode & 077, mode_t(0));
}

// A process of another account can neither hand our instance a message nor
// take our instance for its own: it is the first of its account.
void TestSingleInstance::otherAccountsAreKeptOut()
{
    if (::getuid() != 0)
        QSKIP("only root can start a process of another account");
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        QSKIP("no account named nobody");
    if (!(QFileInfo(QDir::tempPath()).permissions() & QFileDevice::WriteOther))
        QSKIP("the temporary folder is not shared between accounts");
    const QString other = QString::number(nobody->pw_uid);

    const QString key = uniqueKey();
    const mode_t mask = ::umask(0);
    SingleAppCheck first(key);
    ::umask(mask);
    QVERIFY(!first.isRunning());
    const auto* server = first.findChild<QLocalServer*>();
    QVERIFY(server && server->isListening());
    QSignalSpy messages(&first, &SingleAppCheck::messageAvailable);

    QString output = runGuardHelper({"as", other, "connect", server->fullServerName()});
    QVERIFY2(output.contains("connected=0\n"), qPrintable(output));
    output = runGuardHelper({"as", other, "send", key, QString::fromLatin1(QByteArray("intruder").toHex())});
    QVERIFY2(output.contains("running=0\n") && output.contains("sent=0\n"), qPrintable(output));
    QCOMPARE(messages.size(), 0);

    // The helper itself, run as this user, still gets through.
    output = runGuardHelper({"connect", server->fullServerName()});
    QVERIFY2(output.contains("connected=1\n"), qPrintable(output));
}

TV_TEST_MAIN_CORE(TestSingleInstance)
#include "tst_single_instance.moc"
