// The file pickers: a cancel gives nothing on both paths, the parent path
// leaves the selected-filter alone.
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
    DialogTest::ModalDriver driver([](QWidget* modal) { modal->close(); });
    QVERIFY(FileDialog::getOpenFileName(&parent, "Open", QDir::tempPath(), "*.txt", &filter).isEmpty());
    QCOMPARE(filter, QString("untouched"));
}

TV_TEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"
