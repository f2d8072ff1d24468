// The settings file: its exact text, the name it is written under, the
// question before replacing a file the picker did not confirm, failures that
// are shown instead of passing for success, and imports that change nothing
// unless the whole file is sound.
#include "AppTestMain.h"
#include "DialogTestTools.h"
#include "FakeSettingsPage.h"
#include "widgets/MessageBox.h"
#include "widgets/SettingsDialog.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using QMWidgets::SettingsDialog;

// The two fake pages live for the whole run and are registered once; init clears their values and
// the shared log before every test, so no test sees what an earlier one left behind.
class TestSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void exportedText();
    void filePath_data();
    void filePath();
    void savesUnderAddedExtension();
    void replaceAnsweredNo();
    void unwritableFolderWarns();
    void importMatchesTags();
    void brokenImport_data();
    void brokenImport();
    void saveThroughPicker();
    void cancelAfterLoadAppliesNothing();

private:
    // Writes the bytes into the shared temporary folder and returns the full path, or an empty
    // string if the file cannot be opened or fewer bytes are written, so callers check for empty
    // before relying on the file.
    QString write(const QString& name, const QByteArray& bytes);
    // Both pages append to this one log, which lets a test check the order of calls across the two
    // pages.
    QStringList m_log;
    FakeSettingsPage* m_audio = nullptr;
    FakeSettingsPage* m_view = nullptr;
    // Every file written through write lands in this folder, which is removed together with the
    // test object.
    QTemporaryDir m_dir;
};

void TestSettingsFile::initTestCase()
{
    // If the folder could not be created, no path below would mean anything, so the run stops
    // here.
    QVERIFY(m_dir.isValid());
    m_audio = new FakeSettingsPage("Audio", &m_log);
    m_view = new FakeSettingsPage("View", &m_log);
    // View is registered before Audio, yet exportedText expects Audio first, so the export order
    // does not come from registration order.
    SettingsDialog::registerPage("View", m_view);
    SettingsDialog::registerPage("Audio", m_audio);
}

void TestSettingsFile::init()
{
    // The pages and their registration outlive each test, so their values, applied lists and load
    // lists are emptied here.
    for (FakeSettingsPage* page : {m_audio, m_view}) {
        page->value.clear();
        page->applied.clear();
        page->loads.clear();
    }
    m_log.clear();
}

void TestSettingsFile::cleanupTestCase()
{
    // The pages are deleted here, not by a dialog; cancelAfterLoadAppliesNothing takes them back
    // from its shown dialog for that reason.
    delete m_audio;
    delete m_view;
}

QString TestSettingsFile::write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // A short write counts as a failure, so a path is only returned for a file that holds all the
    // bytes.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestSettingsFile::exportedText()
{
    // init has cleared both values, so each page exports as an empty element on its own line,
    // indented by one space.
    QCOMPARE(SettingsDialog::exportDocument(), QByteArray("<Settings>\n <Audio/>\n <View/>\n</Settings>\n"));
}

void TestSettingsFile::filePath_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "backup" << "backup.qxsettings";
    QTest::newRow("extension") << "backup.qxsettings" << "backup.qxsettings";
    // The extension check is case-sensitive: an upper-case ending is not recognised, so the
    // extension is appended again, giving backup.QXSETTINGS.qxsettings.
    QTest::newRow("other case") << "backup.QXSETTINGS" << "backup.QXSETTINGS.qxsettings";
}

void TestSettingsFile::filePath()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    // settingsFilePath is static and needs no dialog, so the naming rule is checked apart from any
    // writing.
    QCOMPARE(SettingsDialog::settingsFilePath(chosen), written);
}

void TestSettingsFile::savesUnderAddedExtension()
{
    SettingsDialog dialog;
    m_audio->value = "loud";
    const QString chosen = m_dir.filePath("fresh");
    // The chosen name has no extension, and the save still succeeds by writing under the name with
    // the extension added.
    QVERIFY(dialog.saveToFile(chosen));
    QFile file(chosen + ".qxsettings");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("<Settings>\n <Audio value=\"loud\"/>\n <View/>\n</Settings>\n"));
    // Nothing is written under the bare name that was chosen.
    QVERIFY(!QFile::exists(chosen));
}

void TestSettingsFile::replaceAnsweredNo()
{
    const QByteArray old("<Settings><Audio value=\"old\"/></Settings>");
    // A file already sits where the save will resolve its name, so the replace question has to
    // come up.
    const QString existing = write("backup.qxsettings", old);
    QVERIFY(!existing.isEmpty());
    SettingsDialog dialog;
    m_audio->value = "new";
    {
        QString title;
        // The driver handles the one modal that opens: it records the title and presses No.
        DialogTest::ModalDriver driver([&](QWidget* modal) {
            title = modal->windowTitle();
            QVERIFY(QMetaObject::invokeMethod(modal, "slotNo"));
        });
        // backup resolves to the existing backup.qxsettings; answering No makes the save return
        // false.
        QVERIFY(!dialog.saveToFile(m_dir.filePath("backup")));
        // Exactly one modal appears, the question, with no warning after it.
        QCOMPARE(driver.count, 1);
        QCOMPARE(title, QString("Save Settings"));
    }
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old bytes are still there, so No leaves the file untouched.
    QCOMPARE(file.readAll(), old);

    // Yes replaces it.
    DialogTest::ModalDriver yes([](QWidget* modal) { QMetaObject::invokeMethod(modal, "slotYes"); });
    QVERIFY(dialog.saveToFile(m_dir.filePath("backup")));
    // The file is reopened so the read starts from the new content instead of from the end of the
    // earlier read.
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("value=\"new\""));
}

void TestSettingsFile::unwritableFolderWarns()
{
    SettingsDialog dialog;
    QString title;
    // Whatever modal appears is acknowledged with OK; its title shows which modal it was.
    DialogTest::ModalDriver driver([&](QWidget* modal) {
        title = modal->windowTitle();
        QMetaObject::invokeMethod(modal, "slotOk");
    });
    // A folder below a plain file can never be written, whoever runs this.
    const QString blocker = write("blocker", "x");
    // The parent of this path is a plain file, so neither the folders nor the file can be created.
    const QString chosen = blocker + "/sub/out";
    QVERIFY(!dialog.saveToFile(chosen));
    // The failure shows exactly one warning instead of passing silently.
    QCOMPARE(driver.count, 1);
    QCOMPARE(title, QString("Save Settings"));
    // No partial file is left under the resolved name.
    QVERIFY(!QFile::exists(chosen + ".qxsettings"));
}

void TestSettingsFile::importMatchesTags()
{
    SettingsDialog dialog;
    // The root tag is not Settings, and among the elements sit an unregistered tag, some text and
    // a comment; Audio appears twice.
    const QString path = write("tags.qxsettings",
                               "<Other><Audio value=\"1\"/><Unclaimed value=\"x\"/><View value=\"v\"/>"
                               "<Audio value=\"2\"/>text<!-- c --></Other>");
    // Loading succeeds even with the other root tag and the element no page claims.
    QVERIFY(dialog.loadFromFile(path));
    // Each Audio element reaches the Audio page in document order, 1 and then 2.
    QCOMPARE(m_audio->loads, QStringList({"1", "2"}));
    QCOMPARE(m_view->loads, QStringList({"v"}));
    // The shared log shows that loads follow document order across pages rather than finishing one
    // page at a time.
    QCOMPARE(m_log, QStringList({"load Audio", "load View", "load Audio"}));
}

void TestSettingsFile::brokenImport_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not XML") << QByteArray("Audio=1\n");
    QTest::newRow("unclosed") << QByteArray("<Settings><Audio value=\"1\"/>");
    QTest::newRow("empty") << QByteArray();
    QByteArray big("<Settings><Audio value=\"1\"/>");
    // Exactly maxImportSize bytes of padding on top of the markup push the file past the limit
    // while the XML stays well formed, so the size is the only reason left for refusing it.
    big.append(QByteArray(int(SettingsDialog::maxImportSize), ' '));
    big.append("</Settings>");
    QTest::newRow("oversized") << big;
}

void TestSettingsFile::brokenImport()
{
    QFETCH(QByteArray, bytes);
    // Each row gets its own folder, so the last-open-folder check can tell this file's folder
    // apart from m_dir.
    QTemporaryDir folder;
    const QString path = folder.filePath("broken.qxsettings");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    m_audio->value = "kept";
    SettingsDialog dialog;
    QStringList titles;
    QString startFolder;
    // The first modal is the picker, answered by typing the broken file's path; any other modal is
    // the warning, acknowledged with OK.
    DialogTest::ModalDriver driver([&](QWidget* modal) {
        titles.append(modal->windowTitle());
        if (auto* picker = qobject_cast<QFileDialog*>(modal)) {
            startFolder = picker->directory().absolutePath();
            DialogTest::typeAndAccept(picker, path);
        } else {
            QMetaObject::invokeMethod(modal, "slotOk");
        }
    });
    // The picker starts in the last open folder.
    QMWidgets::App::instance()->setLastOpenDirectory(m_dir.filePath("earlier.qxsettings"));
    // This runs the whole path a user takes: the picker, the read and then the refusal warning.
    dialog.slotLoadSettings();
    // The picker, then the warning.
    QCOMPARE(titles, QStringList({"Load Settings", "Load Settings"}));
    QCOMPARE(startFolder, m_dir.path());
    // The page keeps the value it had before the load, so a refused file changes nothing.
    QCOMPARE(m_audio->value, QString("kept"));
    // No page was even asked to load.
    QVERIFY(m_log.isEmpty());
    // The next picker starts where this file was, loaded or not.
    QCOMPARE(QMWidgets::App::instance()->lastOpenDirectory(), folder.path());
    // Read without the picker, the file is refused the same way.
    QVERIFY(!dialog.loadFromFile(path));
    // A third title appears, the warning shown again, with no picker before it.
    QCOMPARE(titles.size(), 3);
    QCOMPARE(m_audio->value, QString("kept"));
}

void TestSettingsFile::saveThroughPicker()
{
    QTemporaryDir folder;
    // The value stored is a file name, and the picker's proposed file is expected inside that
    // file's folder.
    QMWidgets::App::instance()->setLastSaveDirectory(folder.filePath("any"));
    m_audio->value = "picked";
    SettingsDialog dialog;
    QString title;
    QString preset;
    DialogTest::ModalDriver driver([&](QWidget* modal) {
        title = modal->windowTitle();
        if (auto* picker = qobject_cast<QFileDialog*>(modal)) {
            // This is the file the picker proposes before anything is typed.
            preset = picker->selectedFiles().value(0);
            // Only a bare name is typed; the save adds the extension.
            DialogTest::typeAndAccept(picker, "backup");
        }
    });
    dialog.slotSaveSettings();
    // Only one modal opens, the picker, with no replace question because the folder is new.
    QCOMPARE(driver.count, 1);
    QCOMPARE(title, QString("Save Settings"));
    // The proposed name is Settings.qxsettings in the last save folder.
    QCOMPARE(preset, folder.filePath("Settings.qxsettings"));
    QFile file(folder.filePath("backup.qxsettings"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("<Settings>\n <Audio value=\"picked\"/>\n <View/>\n</Settings>\n"));
    // The last save folder becomes the folder the file was written to.
    QCOMPARE(QMWidgets::App::instance()->lastSaveDirectory(), folder.path());
}

void TestSettingsFile::cancelAfterLoadAppliesNothing()
{
    SettingsDialog dialog;
    // The dialog is shown so that it takes in the pages, which is why they are taken back at the
    // end of this test.
    dialog.show();
    // loadDocument is static and writes straight into the page values.
    QVERIFY(SettingsDialog::loadDocument(QByteArray("<Settings><Audio value=\"loaded\"/></Settings>")));
    DialogTest::click(&dialog, "&Cancel");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The loaded value stays on the page after Cancel.
    QCOMPARE(m_audio->value, QString("loaded"));
    // Cancel rejects the dialog without applying either page.
    QVERIFY(m_audio->applied.isEmpty());
    QVERIFY(m_view->applied.isEmpty());
    // The shown dialog owns its pages; take them back before it goes.
    m_audio->setParent(nullptr);
    m_view->setParent(nullptr);
}

TV_TEST_MAIN_APP(TestSettingsFile)
#include "tst_settings_file.moc"
