/*
 * Tests the application object's settings store and folders inside one process: keys stored with
 * and without the application prefix, how numbers damaged in a hand-edited store file are read,
 * the first-start flag, the standard folders and their creation on demand, the remembered open and
 * save folders, copying a file into a folder, the store-edition check and the credits text. Before
 * every case, init clears the store and turns the prefix back on, so each case starts from an
 * empty, prefixed store.
 */
#include "AppTestMain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

using QMWidgets::App;

class TestAppSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void settingsKeys_data();
    void settingsKeys();
    void damagedNumbers_data();
    void damagedNumbers();
    void damagedTextsStayTexts();
    void appFirstStart();
    void folders_data();
    void folders();
    void folderCreation();
    void lastFolders();
    void copyFileToFolder();
    void editions();
    void credits();

private:
    void clearStore();
    // Replaces the store's file with the text, as an editor or a damaged
    // disk would, and makes the store read it.
    static void writeStoreFile(const QByteArray& text);
};

void TestAppSettings::clearStore()
{
    App::instance()->settings()->clear();
    // Turns the prefix back on after settingsKeys' unprefixed row.
    App::instance()->setUnprefixedSettings(false);
}

void TestAppSettings::init()
{
    clearStore();
}

void TestAppSettings::settingsKeys_data()
{
    QTest::addColumn<bool>("unprefixed");
    QTest::addColumn<QString>("storedKey");
    // With the prefix, a key lands in the application's group; without it, at the top level of the
    // store.
    QTest::newRow("prefixed") << false << "Tempovisor/KeyVolume";
    QTest::newRow("unprefixed") << true << "KeyVolume";
}

void TestAppSettings::settingsKeys()
{
    QFETCH(bool, unprefixed);
    QFETCH(QString, storedKey);
    App* app = App::instance();
    app->setUnprefixedSettings(unprefixed);
    QSettings* store = app->settings();

    // Reading with a default returns the default and must not write it into the store.
    QCOMPARE(App::settingsValue("KeyVolume", 40).toInt(), 40);
    QVERIFY2(store->allKeys().isEmpty(), "reading a default must store nothing");

    App::setSettingsValue("KeyVolume", 70);
    QCOMPARE(App::settingsValue("KeyVolume", 40).toInt(), 70);
    QCOMPARE(store->allKeys(), QStringList{storedKey});
    QCOMPARE(store->value(storedKey).toInt(), 70);

    // The store is the per-user native store under organisation and
    // application; a fresh store object reads the same value back.
    store->sync();
    QSettings reopened("Tobrine", "Tempovisor");
    QCOMPARE(reopened.value(storedKey).toInt(), 70);
}

void TestAppSettings::writeStoreFile(const QByteArray& text)
{
    QSettings* store = App::instance()->settings();
    // The first sync flushes pending changes so they cannot overwrite the new text later; the
    // second makes the store reread the changed file.
    store->sync();
    QFile file(store->fileName());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    store->sync();
}

void TestAppSettings::damagedNumbers_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("asValue"); // settingsValue with default 40, as int
    QTest::addColumn<int>("asInt");   // settingsInt with default 40, 0 to 100
    QTest::addColumn<double>("asReal"); // settingsReal with default 50, 0 to 100
    // Raw reads follow the type of the int default: "250" and "-1" come back as they are, but
    // text, fractions and values beyond int give 40. The ranged reads also reject anything outside
    // 0 to 100: "250" gives 40 as int and 50 as real, while "70.5" passes as a real.
    QTest::newRow("sound") << QByteArray("70") << 70 << 70 << 70.0;
    QTest::newRow("word") << QByteArray("loud") << 40 << 40 << 50.0;
    QTest::newRow("empty") << QByteArray("") << 40 << 40 << 50.0;
    QTest::newRow("above the range") << QByteArray("250") << 250 << 40 << 50.0;
    QTest::newRow("below the range") << QByteArray("-1") << -1 << 40 << 50.0;
    QTest::newRow("fraction") << QByteArray("70.5") << 40 << 40 << 70.5;
    QTest::newRow("beyond int") << QByteArray("99999999999") << 40 << 40 << 50.0;
    QTest::newRow("list") << QByteArray("1, 2") << 40 << 40 << 50.0;
    QTest::newRow("nan") << QByteArray("nan") << 40 << 40 << 50.0;
    QTest::newRow("inf") << QByteArray("inf") << 40 << 40 << 50.0;
    QTest::newRow("boolean") << QByteArray("true") << 40 << 40 << 50.0;
}

// A hand-edited or damaged store: a number that is not a number in its range
// counts as missing, and reading it leaves the file alone.
void TestAppSettings::damagedNumbers()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, asValue);
    QFETCH(int, asInt);
    QFETCH(double, asReal);
    // The group header matches the prefixed key that init restores.
    const QByteArray file = "[Tempovisor]\nKeyVolume=" + stored + "\n";
    writeStoreFile(file);
    QCOMPARE(App::settingsValue("KeyVolume", 40).toInt(), asValue);
    QCOMPARE(App::settingsInt("KeyVolume", 40, 0, 100), asInt);
    QCOMPARE(App::settingsReal("KeyVolume", 50.0, 0, 100), asReal);

    App::instance()->settings()->sync();
    QFile reread(App::instance()->settings()->fileName());
    QVERIFY(reread.open(QIODevice::ReadOnly));
    // The file must be byte for byte what was written: reading a damaged value does not rewrite or
    // drop it.
    QCOMPARE(reread.readAll(), file);
}

// Only numbers are checked: a text setting reads whatever text is stored.
void TestAppSettings::damagedTextsStayTexts()
{
    writeStoreFile("[Tempovisor]\nLanguage=loud\nLastUpdateCheck=12\n");
    // Text settings come back as stored even when they look wrong ("loud" for a language) or
    // numeric ("12"), whatever the default.
    QCOMPARE(App::settingsValue("Language", "en").toString(), QString("loud"));
    QCOMPARE(App::settingsValue("LastUpdateCheck", QString()).toString(), QString("12"));
    QCOMPARE(App::settingsValue("Language").toString(), QString("loud"));
}

void TestAppSettings::appFirstStart()
{
    App* app = App::instance();
    // Only the first call answers true; it also stores AppFirstStart as false, which the last line
    // reads back.
    QCOMPARE(app->isAppFirstStart(), true);
    QCOMPARE(app->isAppFirstStart(), false);
    QCOMPARE(app->isAppFirstStart(), false);
    QCOMPARE(App::settingsValue("AppFirstStart", true).toBool(), false);
}

void TestAppSettings::folders_data()
{
    // Expected paths come from the isolated home and XDG folders. The support and caches paths end
    // without a slash, the others with one.
    const QString home = QDir::homePath();
    const QString data = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    const QString cache = QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME"));
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::newRow("work") << App::workDirectory(false) << home + "/Tempovisor/";
    QTest::newRow("downloads") << App::downloadsDirectory(false) << home + "/Tempovisor/";
    QTest::newRow("support") << App::supportDirectory(false) << data + "/Tobrine/Tempovisor";
    QTest::newRow("data") << App::dataDirectory(false) << data + "/Tobrine/Tempovisor/";
    QTest::newRow("caches") << App::cachesDirectory(false) << cache + "/Tobrine/Tempovisor";
    QTest::newRow("documents") << App::documentsDirectory(false) << home + "/Documents/Tobrine/Tempovisor/";
    QTest::newRow("pictures") << App::picturesDirectory(false) << home + "/Pictures/Tobrine/Tempovisor/";
    QTest::newRow("music") << App::musicDirectory(false) << home + "/Music/Tobrine/Tempovisor/";
    QTest::newRow("movies") << App::moviesDirectory(false) << home + "/Videos/Tobrine/Tempovisor/";
}

void TestAppSettings::folders()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestAppSettings::folderCreation()
{
    // Construction created the work folder; the others exist only on demand.
    QVERIFY(QFileInfo(App::workDirectory(false)).isDir());
    const QString music = App::musicDirectory(false);
    // The music folder does not exist until it is asked for with true, which returns the same path
    // and creates it.
    QVERIFY(!QFileInfo::exists(music));
    QCOMPARE(App::musicDirectory(true), music);
    QVERIFY(QFileInfo(music).isDir());
}

void TestAppSettings::lastFolders()
{
    App* app = App::instance();
    QCOMPARE(app->lastOpenDirectory(), App::workDirectory(false));
    QCOMPARE(app->lastSaveDirectory(), App::workDirectory(false));
    // Given a file path, the stored folder is the file's parent; the open and save folders are
    // kept apart, and both start at the work folder.
    app->setLastOpenDirectory("/music/sets/a.wav");
    QCOMPARE(app->lastOpenDirectory(), QStringLiteral("/music/sets"));
    QCOMPARE(app->lastSaveDirectory(), App::workDirectory(false));
    app->setLastSaveDirectory("/exports/b.png");
    QCOMPARE(app->lastSaveDirectory(), QStringLiteral("/exports"));
}

void TestAppSettings::copyFileToFolder()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source.txt");
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("fresh");
    }
    const QString folder = dir.filePath("nested/target");
    // The missing nested target folders are created, and an empty name keeps the source's file
    // name.
    QVERIFY(App::copyFileToFolder(source, folder, QString()));
    QFile copied(folder + "/source.txt");
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), QByteArray("fresh"));

    // An existing target is left untouched and counts as success.
    {
        QFile f(folder + "/kept.txt");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QVERIFY(App::copyFileToFolder(source, folder, "kept.txt"));
    QFile kept(folder + "/kept.txt");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));

    // A missing source fails without leaving a file behind.
    QVERIFY(!App::copyFileToFolder(dir.filePath("missing.txt"), folder, "x.txt"));
    QVERIFY(!QFileInfo::exists(folder + "/x.txt"));

    // A target that cannot be written reports failure.
    QVERIFY(!App::copyFileToFolder(source, "/proc/tempovisor-none", "y.txt"));
}

void TestAppSettings::editions()
{
    App* app = App::instance();
    // An independent build is never the store edition. Otherwise the edition depends on an
    // "independent" marker file in the resources folder: absent means store edition, present means
    // not. The case removes the marker and sets the build back to independent for later cases.
    app->setIndependentBuild(true);
    QVERIFY(!App::isStoreEdition());
    app->setIndependentBuild(false);
    QDir().mkpath(app->resourcesPath());
    QFile::remove(app->resourcesPath() + "independent");
    QVERIFY(App::isStoreEdition());
    QFile marker(app->resourcesPath() + "independent");
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QVERIFY(!App::isStoreEdition());
    QFile::remove(app->resourcesPath() + "independent");
    app->setIndependentBuild(true);
}

void TestAppSettings::credits()
{
    App* app = App::instance();
    // The resources folder is "Resources/" beside the executable; the credits link its
    // LICENSE.LGPL through a file URL.
    QCOMPARE(app->resourcesPath(), QCoreApplication::applicationDirPath() + "/Resources/");
    const QString about = app->aboutText();
    QVERIFY(about.startsWith("<H3>This Application Uses:</H3>Qt 5 Toolkit<BR>under LGPLv3 <A HREF=\"file://"));
    QVERIFY(about.contains(app->resourcesPath() + "LICENSE.LGPL\">(more)</A><BR>the Qt source code is available on<br>"));
    // Extra text is appended at the end of the credits.
    app->appendAboutText("<p>more</p>");
    QVERIFY(app->aboutText().endsWith("<p>more</p>"));
    // The credits link the licence text that the build puts beside us.
    QVERIFY(QFileInfo(app->resourcesPath() + "LICENSE.LGPL").size() > 1000);
}

TV_TEST_MAIN_APP(TestAppSettings)
#include "tst_appsettings.moc"
