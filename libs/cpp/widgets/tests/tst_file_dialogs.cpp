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

// A folder holding a.txt and b.txt.
struct TwoFiles
{
    TwoFiles()
    {
        touch(dir.filePath("a.txt"));
        touch(dir.filePath("b.txt"));
    }
    QTemporaryDir dir;
};

// Types a text into every picker that shows and accepts it, noting the
// picker's modes.
struct Typist
{
    explicit Typist(const QString& typed)
        : driver([this, typed](QWidget* modal) {
            if (auto* picker = qobject_cast<QFileDialog*>(modal)) {
                mode = picker->fileMode();
                acceptMode = picker->acceptMode();
            }
            DialogTest::typeAndAccept(modal, typed);
        })
    {
    }
    QFileDialog::FileMode mode = QFileDialog::Directory;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    DialogTest::ModalDriver driver;
};

// Both paths: a picker object on a parent, the toolkit's own without one.
void parentRows()
{
    QTest::addColumn<bool>("withParent");
    QTest::newRow("parent") << true;
    QTest::newRow("no parent") << false;
}

} // namespace

void TestFileDialogs::cancelGivesNothing_data()
{
    parentRows();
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
    Typist typist(typed);
    const QString chosen =
        FileDialog::getSaveFileName(withParent ? &parent : nullptr, "Save", dir.path(), "*.qxsettings");
    QCOMPARE(chosen, dir.filePath(typed));
    QCOMPARE(typist.mode, QFileDialog::AnyFile);
    QCOMPARE(typist.acceptMode, QFileDialog::AcceptSave);
    QVERIFY(!QFile::exists(chosen));
}

void TestFileDialogs::openReturnsChosenFile_data()
{
    parentRows();
}

void TestFileDialogs::openReturnsChosenFile()
{
    QFETCH(bool, withParent);
    QWidget parent;
    TwoFiles folder;
    // A full path typed into the field is taken as well.
    Typist typist(folder.dir.filePath("b.txt"));
    QCOMPARE(FileDialog::getOpenFileName(withParent ? &parent : nullptr, "Open", folder.dir.path(), "*.txt"),
             folder.dir.filePath("b.txt"));
    QCOMPARE(typist.mode, QFileDialog::ExistingFile);
}

void TestFileDialogs::openManyReturnsAll()
{
    QWidget parent;
    TwoFiles folder;
    Typist typist("\"a.txt\" \"b.txt\"");
    QStringList files = FileDialog::getOpenFileNames(&parent, "Open many", folder.dir.path(), "*.txt");
    files.sort();
    QCOMPARE(files, QStringList({folder.dir.filePath("a.txt"), folder.dir.filePath("b.txt")}));
    QCOMPARE(typist.mode, QFileDialog::ExistingFiles);
}

TV_TEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"
