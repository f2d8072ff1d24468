// The file pickers, driven through the real picker windows: a cancel gives
// nothing on both paths, a saved name comes back as typed, opened files come
// back whole, and the parent path leaves the selected-filter alone.
#include "DialogTestTools.h"
#include "TestSupport.h"
#include "widgets/FileDialog.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

using QMWidgets::FileDialog;

class TestFileDialogs : public QObject
{
    Q_OBJECT
private slots:
    void cancelGivesNothing_data();
    void cancelGivesNothing();
    void parentKeepsSelectedFilter_data();
    void parentKeepsSelectedFilter();
    void saveReturnsNameAsTyped_data();
    void saveReturnsNameAsTyped();
    void openReturnsChosenFile_data();
    void openReturnsChosenFile();
    void openManyReturnsAll();
};

namespace {

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

void TestFileDialogs::cancelGivesNothing_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::newRow("parent") << true;
    QTest::newRow("no parent") << false;
}

void TestFileDialogs::cancelGivesNothing()
{
    QFETCH(bool, withParent);
    QWidget parent;
    QWidget* owner = withParent ? &parent : nullptr;
    DialogTest::ModalDriver driver([](QWidget* modal) { modal->close(); });
    QVERIFY(FileDialog::getOpenFileName(owner, "Open", QDir::tempPath(), "*.txt").isEmpty());
    QVERIFY(FileDialog::getSaveFileName(owner, "Save", QDir::tempPath(), "*.txt").isEmpty());
    QVERIFY(FileDialog::getOpenFileNames(owner, "Open many", QDir::tempPath(), "*.txt").isEmpty());
    QCOMPARE(driver.count, 3);
}

void TestFileDialogs::parentKeepsSelectedFilter_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancelled") << false;
    QTest::newRow("accepted") << true;
}

void TestFileDialogs::parentKeepsSelectedFilter()
{
    QFETCH(bool, accept);
    QWidget parent;
    QTemporaryDir dir;
    touch(dir.filePath("a.txt"));
    QString filter = "untouched";
    DialogTest::ModalDriver driver([&](QWidget* modal) {
        if (accept)
            DialogTest::typeAndAccept(modal, "a.txt");
        else
            modal->close();
    });
    const QString chosen = FileDialog::getOpenFileName(&parent, "Open", dir.path(), "*.txt", &filter);
    QCOMPARE(chosen, accept ? dir.filePath("a.txt") : QString());
    QCOMPARE(filter, QString("untouched"));
}

void TestFileDialogs::saveReturnsNameAsTyped_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<QString>("typed");
    // The filter names an extension, but the picker adds none: that is the
    // caller's business.
    QTest::newRow("parent, bare name") << true << "backup";
    QTest::newRow("parent, other case") << true << "backup.QXSETTINGS";
    QTest::newRow("parent, blank inside") << true << "my backup";
    QTest::newRow("no parent, bare name") << false << "backup";
}

void TestFileDialogs::saveReturnsNameAsTyped()
{
    QFETCH(bool, withParent);
    QFETCH(QString, typed);
    QWidget parent;
    QTemporaryDir dir;
    QFileDialog::FileMode mode = QFileDialog::ExistingFile;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    DialogTest::ModalDriver driver([&](QWidget* modal) {
        if (auto* picker = qobject_cast<QFileDialog*>(modal)) {
            mode = picker->fileMode();
            acceptMode = picker->acceptMode();
        }
        DialogTest::typeAndAccept(modal, typed);
    });
    const QString chosen =
        FileDialog::getSaveFileName(withParent ? &parent : nullptr, "Save", dir.path(), "*.qxsettings");
    QCOMPARE(chosen, dir.filePath(typed));
    QCOMPARE(mode, QFileDialog::AnyFile);
    QCOMPARE(acceptMode, QFileDialog::AcceptSave);
    QVERIFY(!QFile::exists(chosen));
}

void TestFileDialogs::openReturnsChosenFile_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::newRow("parent") << true;
    QTest::newRow("no parent") << false;
}

void TestFileDialogs::openReturnsChosenFile()
{
    QFETCH(bool, withParent);
    QWidget parent;
    QTemporaryDir dir;
    touch(dir.filePath("a.txt"));
    touch(dir.filePath("b.txt"));
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    DialogTest::ModalDriver driver([&](QWidget* modal) {
        if (auto* picker = qobject_cast<QFileDialog*>(modal))
            mode = picker->fileMode();
        // A full path typed into the field is taken as well.
        DialogTest::typeAndAccept(modal, dir.filePath("b.txt"));
    });
    QCOMPARE(FileDialog::getOpenFileName(withParent ? &parent : nullptr, "Open", dir.path(), "*.txt"),
             dir.filePath("b.txt"));
    QCOMPARE(mode, QFileDialog::ExistingFile);
}

void TestFileDialogs::openManyReturnsAll()
{
    QWidget parent;
    QTemporaryDir dir;
    touch(dir.filePath("a.txt"));
    touch(dir.filePath("b.txt"));
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    DialogTest::ModalDriver driver([&](QWidget* modal) {
        if (auto* picker = qobject_cast<QFileDialog*>(modal))
            mode = picker->fileMode();
        DialogTest::typeAndAccept(modal, "\"a.txt\" \"b.txt\"");
    });
    QStringList files = FileDialog::getOpenFileNames(&parent, "Open many", dir.path(), "*.txt");
    files.sort();
    QCOMPARE(files, QStringList({dir.filePath("a.txt"), dir.filePath("b.txt")}));
    QCOMPARE(mode, QFileDialog::ExistingFiles);
}

TV_TEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"
