/*
 * Checks that Os::showInFileManager asks the desktop file manager, through a dbus-send ShowItems
 * call, to show a file given as a fully encoded file URI. A launcher lambda records the program
 * and arguments and returns the row's launched flag. When that flag is false, the folder holding
 * the file is opened as a link instead, which TvTest::LinkCatcher collects.
 */
#include "MTools/Os.h"
#include "TestSupport.h"

#include <QDir>

class TestShowInFileManager : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void show_data();
    void show();
};

void TestShowInFileManager::cleanup()
{
    // The lambda refers to show()'s locals by reference, so a default-constructed launcher
    // replaces it after each row.
    Os::setLauncher(Os::Launcher());
}

void TestShowInFileManager::show_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("launched");
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("folder");
    // The double slash is collapsed in the URI, and a comma is encoded as %2C.
    QTest::newRow("double slash") << "/shots//a.png" << true << "file:///shots/a.png" << "";
    QTest::newRow("comma") << "/shots/x/a,b.png" << true << "file:///shots/x/a%2Cb.png" << "";
    // The folder link keeps '#', '%' and '?' literally as a local path, while the URI encodes
    // them.
    QTest::newRow("fallback keeps '#'") << "/shots/My Shots #1/a.png" << false
                                        << "file:///shots/My%20Shots%20%231/a.png" << "/shots/My Shots #1";
    QTest::newRow("fallback keeps '%' and '?'") << "/shots/100% sure?/a.png" << false
                                               << "file:///shots/100%25%20sure%3F/a.png" << "/shots/100% sure?";
    // A relative path is resolved against the current directory.
    QTest::newRow("relative") << "shots/a.png" << false
                              << QUrl::fromLocalFile(QDir::currentPath() + "/shots/a.png").toString(QUrl::FullyEncoded)
                              << QDir::currentPath() + "/shots";
}

void TestShowInFileManager::show()
{
    QFETCH(QString, path);
    QFETCH(bool, launched);
    QFETCH(QString, uri);
    QFETCH(QString, folder);

    QString program;
    QStringList arguments;
    Os::setLauncher([&](const QString& p, const QStringList& a) {
        program = p;
        arguments = a;
        return launched;
    });
    TvTest::LinkCatcher links;

    // The call returns true even when the launcher fails, because the folder link is the fallback.
    QVERIFY(Os::showInFileManager(path));

    QCOMPARE(program, QStringLiteral("dbus-send"));
    const QStringList expected = {
        "--session",
        "--print-reply",
        "--reply-timeout=2000",
        "--dest=org.freedesktop.FileManager1",
        "--type=method_call",
        "/org/freedesktop/FileManager1",
        "org.freedesktop.FileManager1.ShowItems",
        "array:string:" + uri,
        "string:",
    };
    QCOMPARE(arguments, expected);
    if (launched) {
        QVERIFY(links.urls.isEmpty());
    } else {
        QCOMPARE(links.urls.size(), 1);
        QCOMPARE(links.urls.first(), QUrl::fromLocalFile(folder));
        QCOMPARE(links.urls.first().toLocalFile(), folder);
    }
}

TV_TEST_MAIN(TestShowInFileManager)
#include "tst_showinfilemanager.moc"
