// The file pickers: a cancel gives nothing on both paths, the parent path
// leaves the selected-filter alone, and a saved name comes back as typed.
#include "DialogTestTools.h"
#include "TestSupport.h"
#include "widgets/FileDialog.h"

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
    void parentKeepsSelectedFilter();
    void saveReturnsNameAsTyped();
    void openManyReturnsAll();
};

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

void TestFileDialogs::parentKeepsSelectedFilter()
{
    QWidget parent;
    QString filter = "untouched";
    QTemporaryDir dir;
    QFile(dir.filePath("a.txt")).open(QIODevice::WriteOnly);
    DialogTest::ModalDriver driver([&](QWidget* modal) {
        auto* picker = qobject_cast<QFileDialog*>(modal);
        QVERIFY(picker);
        DialogTest::acceptFile(picker, dir.filePath("a.txt"));
    });
    QCOMPARE(FileDialog::getOpenFileName(&parent, "Open", dir.path(), "*.txt", &filter), dir.filePath("a.txt"));
    QCOMPARE(filter, QString("untouched"));
}

void TestFileDialogs::saveReturnsNameAsTyped()
{
    QWidget parent;
    QTemporaryDir dir;
    DialogTest::ModalDriver driver([&](QWidget* modal) {
        auto* picker = qobject_cast<QFileDialog*>(modal);
        QVERIFY(picker);
        QCOMPARE(picker->acceptMode(), QFileDialog::AcceptSave);
        DialogTest::acceptFile(picker, dir.filePath("backup"));
    });
    QCOMPARE(FileDialog::getSaveFileName(&parent, "Save", dir.path(), "*.qxsettings"), dir.filePath("backup"));
}

void TestFileDialogs::openManyReturnsAll()
{
    QWidget parent;
    QTemporaryDir dir;
    QFile(dir.filePath("a.txt")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("b.txt")).open(QIODevice::WriteOnly);
    DialogTest::ModalDriver driver([&](QWidget* modal) {
        auto* picker = qobject_cast<QFileDialog*>(modal);
        QVERIFY(picker);
        QCOMPARE(picker->fileMode(), QFileDialog::ExistingFiles);
        DialogTest::acceptFile(picker, "\"a.txt\" \"b.txt\"");
    });
    QStringList files = FileDialog::getOpenFileNames(&parent, "Open", dir.path(), "*.txt");
    files.sort();
    QCOMPARE(files, QStringList({dir.filePath("a.txt"), dir.filePath("b.txt")}));
}

TV_TEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"
