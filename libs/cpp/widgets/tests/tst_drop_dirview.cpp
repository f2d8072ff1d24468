// The drop area's drags, drops and pickers, and the directory view's
// clicks and size.
#include "DialogTestTools.h"
#include "TestSupport.h"
#include "widgets/DirView.h"
#include "widgets/DropWidget.h"

#include <QDirModel>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>

using namespace QMWidgets;

// Makes QList<QUrl> usable inside QVariant, so test-data columns can hold it and spy arguments can
// be read back with value<QList<QUrl>>().
Q_DECLARE_METATYPE(QList<QUrl>)

namespace {

// A drop area whose pickers answer at once with what the test chose.
class AnsweringDropWidget : public DropWidget
{
    Q_OBJECT
public:
    // Returned as is by pickFiles; an empty list plays the part of a cancelled picker in the "no
    // files" row.
    QStringList files;
    QString folder;
    // Gets one entry per picker call, so a test can check that exactly one picker ran and which
    // one it was.
    QStringList asked;

protected:
    // Opens no window and answers with the preset list, so the button path can be tested without a
    // modal dialog.
    QStringList pickFiles() override
    {
        asked << "files";
        return files;
    }
    QString pickFolder() override
    {
        asked << "folder";
        return folder;
    }
};

// Drags the data over the area and, when the area takes it, drops it there.
// Returns whether the drag was accepted.
bool dragAndDrop(QWidget* area, QMimeData* data)
{
    // Both events use the centre of the area; for the 400 x 300 areas used here that is (200,
    // 150).
    const QPoint at(area->width() / 2, area->height() / 2);
    // Offers copy and move with the left button held, as a real drag from a file manager would.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &enter);
    // A refused enter means a real drag would never deliver a drop, so no drop event is sent and
    // false tells the caller it was refused.
    if (!enter.isAccepted())
        return false;
    // The drop carries no pressed button, as after the mouse is released.
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &drop);
    return true;
}

} // namespace

class TestDropDirView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dropReportsUrlsInOrder_data();
    void dropReportsUrlsInOrder();
    void onlyAddressListsAreTaken_data();
    void onlyAddressListsAreTaken();
    void staysWhenAskedTo();
    void looksAndTexts();
    void cancelledPickerChangesNothing_data();
    void cancelledPickerChangesNothing();
    void pickedPathsArrive_data();
    void pickedPathsArrive();
    void dirViewClicks();
    void dirViewIgnoresOtherIndexes();
    void dirViewFollowsTheFrame();
};

void TestDropDirView::initTestCase()
{
    // The spy on dropped has to store a QList<QUrl> argument, which needs the type registered at
    // run time before any test runs.
    qRegisterMetaType<QList<QUrl>>();
}

void TestDropDirView::dropReportsUrlsInOrder_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    // The order is not sorted and one name holds a blank, so the check catches any reordering or
    // re-encoding of the list.
    QTest::newRow("three files") << QList<QUrl>{QUrl::fromLocalFile("/photos/c.jpg"),
                                                QUrl::fromLocalFile("/photos/a.jpg"),
                                                QUrl::fromLocalFile("/photos/b b.png")};
    // A folder and a non-local address in one drop: both must come through unchanged and in order.
    QTest::newRow("a folder and a web link")
        << QList<QUrl>{QUrl::fromLocalFile("/photos"), QUrl("https://example.org/x.jpg")};
}

void TestDropDirView::dropReportsUrlsInOrder()
{
    QFETCH(QList<QUrl>, urls);
    DropWidget area;
    area.resize(400, 300);
    area.show();
    // The spy is connected before the drag so that the single emission is counted.
    QSignalSpy dropped(&area, &DropWidget::dropped);
    QMimeData data;
    data.setUrls(urls);
    QVERIFY(dragAndDrop(&area, &data));
    QCOMPARE(dropped.count(), 1);
    // First emission, first argument: the list exactly as it was dropped.
    QCOMPARE(dropped.at(0).at(0).value<QList<QUrl>>(), urls);
    // With default settings the area hides itself once it has taken a drop.
    QVERIFY(!area.isVisible());
}

void TestDropDirView::onlyAddressListsAreTaken_data()
{
    QTest::addColumn<QString>("format");
    // Each payload looks like a file address, but it is not set as a URL list, so the area has to
    // refuse it when the drag enters.
    QTest::newRow("plain text") << "text/plain";
    QTest::newRow("a picture as data") << "image/png";
}

void TestDropDirView::onlyAddressListsAreTaken()
{
    QFETCH(QString, format);
    DropWidget area;
    area.resize(400, 300);
    area.show();
    QSignalSpy dropped(&area, &DropWidget::dropped);
    QMimeData data;
    data.setData(format, "file:///photos/a.jpg");
    // False means the enter event was refused, so no drop event was sent at all.
    QVERIFY(!dragAndDrop(&area, &data));
    QCOMPARE(dropped.count(), 0);
    QVERIFY(area.isVisible());
}

void TestDropDirView::staysWhenAskedTo()
{
    DropWidget area;
    // Turning off hide-on-drop keeps the area on screen, so it can take the second drop.
    area.setHideOnDrop(false);
    area.resize(400, 300);
    area.show();
    QSignalSpy dropped(&area, &DropWidget::dropped);
    QMimeData first;
    first.setUrls({QUrl::fromLocalFile("/photos/a.jpg")});
    QMimeData second;
    second.setUrls({QUrl::fromLocalFile("/photos/b.jpg"), QUrl::fromLocalFile("/photos/c.jpg")});
    QVERIFY(dragAndDrop(&area, &first));
    QVERIFY(area.isVisible());
    QVERIFY(dragAndDrop(&area, &second));
    QVERIFY(area.isVisible());
    QCOMPARE(dropped.count(), 2);
    // The second emission carries both addresses of the second drop.
    QCOMPARE(dropped.at(1).at(0).value<QList<QUrl>>().size(), 2);
}

void TestDropDirView::looksAndTexts()
{
    DropWidget area;
    QCOMPARE(area.objectName(), QString("DropArea"));
    QCOMPARE(area.text(), QString("<H1>Drop the photos here</H1>"));
    QVERIFY(area.acceptDrops());
    // The button is found by its object name; the picker tests below click it by the same name.
    auto* button = area.findChild<QPushButton*>("PushButton");
    QVERIFY(button);
    QCOMPARE(button->text(), QString("Click to open the photos"));
    QVERIFY(!button->icon().isNull());
    // The height is fixed at 32 even before the area is shown or laid out.
    QCOMPARE(button->height(), 32);
    // The setters replace the defaults as given; the new drop text gets no heading markup added.
    area.setDropText("Drop here");
    area.setButtonText("Open");
    QCOMPARE(area.text(), QString("Drop here"));
    QCOMPARE(button->text(), QString("Open"));

    // The button runs along the bottom edge, across the area.
    area.resize(400, 300);
    area.show();
    QVERIFY(button->isVisible());
    // In a 300-high area a bottom edge past 250 puts the button at the bottom, and a width over
    // 300 of 400 means it spans the area.
    QVERIFY(button->geometry().bottom() > 250);
    QVERIFY(button->width() > 300);
    area.hideButton();
    QVERIFY(!button->isVisible());
}

void TestDropDirView::cancelledPickerChangesNothing_data()
{
    // Mode 1 asks for files and mode 0 for a folder, with the caption and folder-only option each
    // picker must show.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("foldersOnly");
    QTest::newRow("files") << 1 << "Open files" << false;
    QTest::newRow("folder") << 0 << "Open folder" << true;
}

void TestDropDirView::cancelledPickerChangesNothing()
{
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(bool, foldersOnly);
    DropWidget area;
    area.setOpenMode(mode);
    area.resize(400, 300);
    area.show();
    QSignalSpy dropped(&area, &DropWidget::dropped);
    QString seenCaption;
    // Starts as the opposite of the expected value, so the check below fails unless the driver
    // really read the option from a QFileDialog.
    bool seenFoldersOnly = !foldersOnly;
    // The lambda is run on the modal picker that the click opens: it notes the title and option,
    // then closes the window, which counts as a cancel.
    DialogTest::ModalDriver driver([&](QWidget* modal) {
        seenCaption = modal->windowTitle();
        if (auto* picker = qobject_cast<QFileDialog*>(modal))
            seenFoldersOnly = picker->testOption(QFileDialog::ShowDirsOnly);
        modal->close();
    });
    // The plain DropWidget has no overridden pickers, so this click opens a real file picker.
    area.findChild<QPushButton*>("PushButton")->click();
    QCOMPARE(driver.count, 1);
    QCOMPARE(seenCaption, caption);
    QCOMPARE(seenFoldersOnly, foldersOnly);
    // A cancelled picker emits nothing and leaves the area on screen.
    QCOMPARE(dropped.count(), 0);
    QVERIFY(area.isVisible());
}

void TestDropDirView::pickedPathsArrive_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QList<QUrl>>("urls");
    // In folder mode the files answer is not used; "/ignored" shows that the unused answer has no
    // effect.
    QTest::newRow("one folder") << 0 << QStringList{"/ignored"} << "/photos/summer"
                                << QList<QUrl>{QUrl::fromLocalFile("/photos/summer")};
    // The '#' would start a fragment if parsed as an address, so it must stay part of the local
    // path; the picker's order, b before a, is kept.
    QTest::newRow("files in order") << 1 << QStringList{"/p/b.jpg", "/p/a #1.jpg"} << "/ignored"
                                    << QList<QUrl>{QUrl::fromLocalFile("/p/b.jpg"), QUrl::fromLocalFile("/p/a #1.jpg")};
    // Mode 7 shows that any mode other than 0 asks for files.
    QTest::newRow("any other mode picks files") << 7 << QStringList{"/p/c.jpg"} << QString()
                                                << QList<QUrl>{QUrl::fromLocalFile("/p/c.jpg")};
    // An empty answer from the picker that was asked emits nothing and leaves the area visible.
    QTest::newRow("no folder") << 0 << QStringList{"/p/c.jpg"} << QString() << QList<QUrl>();
    QTest::newRow("no files") << 1 << QStringList() << "/photos" << QList<QUrl>();
}

void TestDropDirView::pickedPathsArrive()
{
    QFETCH(int, mode);
    QFETCH(QStringList, files);
    QFETCH(QString, folder);
    QFETCH(QList<QUrl>, urls);
    AnsweringDropWidget area;
    area.files = files;
    area.folder = folder;
    area.setOpenMode(mode);
    area.resize(400, 300);
    area.show();
    QSignalSpy dropped(&area, &DropWidget::dropped);
    area.findChild<QPushButton*>("PushButton")->click();
    // Exactly one picker is consulted: the folder picker for mode 0, the files picker for every
    // other mode.
    QCOMPARE(area.asked, QStringList{mode == 0 ? "folder" : "files"});
    QCOMPARE(dropped.count(), urls.isEmpty() ? 0 : 1);
    if (!urls.isEmpty()) {
        const QList<QUrl> got = dropped.at(0).at(0).value<QList<QUrl>>();
        QCOMPARE(got, urls);
        for (const QUrl& url : got)
            QVERIFY(url.isLocalFile());
    }
    // The area hides only when a list was emitted, as after a drop.
    QCOMPARE(area.isVisible(), urls.isEmpty());
}

void TestDropDirView::dirViewClicks()
{
    QTemporaryDir root;
    // Makes both album and album/inner under the temporary root, which is removed when the test
    // ends.
    QVERIFY(QDir(root.path()).mkpath("album/inner"));
    QFile file(root.filePath("album/photo.jpg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    DirView view;
    view.resize(400, 300);
    view.show();
    auto* tree = view.findChild<QTreeView*>();
    // The tree must be backed by a QDirModel, whose index(path) is used below to find rows.
    auto* model = qobject_cast<QDirModel*>(tree->model());
    QVERIFY(model);
    QSignalSpy contents(&view, &DirView::showContent);
    QSignalSpy items(&view, &DirView::showItem);

    // Opens every ancestor and scrolls to the row so it is laid out on screen; a collapsed or
    // hidden row would give an invalid rectangle, and there would be nothing to click.
    auto click = [&](const QString& path) {
        const QModelIndex index = model->index(path);
        QVERIFY2(index.isValid(), qPrintable(path));
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            tree->expand(up);
        tree->scrollTo(index);
        const QRect rect = tree->visualRect(index);
        QVERIFY(rect.isValid());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    };
    // A click on a folder emits showContent with the folder's path.
    click(root.filePath("album/inner"));
    QCOMPARE(contents.count(), 1);
    QCOMPARE(contents.at(0).at(0).toString(), root.filePath("album/inner"));
    click(root.filePath("album/photo.jpg"));
    QCOMPARE(items.count(), 1);
    QCOMPARE(items.at(0).at(0).toString(), root.filePath("album/photo.jpg"));
    // Clicking the file emits showItem only; showContent stays at one.
    QCOMPARE(contents.count(), 1);
}

void TestDropDirView::dirViewIgnoresOtherIndexes()
{
    QTemporaryDir root;
    DirView view;
    // The view is never shown here: the slot is called directly with chosen indexes.
    auto* model = qobject_cast<QDirModel*>(view.findChild<QTreeView*>()->model());
    QSignalSpy contents(&view, &DirView::showContent);
    QSignalSpy items(&view, &DirView::showItem);
    // model->index(path) gives the column 0 index of the folder's row.
    const QModelIndex folder = model->index(root.path());
    // An invalid index and a column 1 index of the same row emit nothing; only the column 0 index
    // emits showContent.
    view.slotTreeViewClicked(QModelIndex());
    view.slotTreeViewClicked(folder.sibling(folder.row(), 1));
    QCOMPARE(contents.count() + items.count(), 0);
    view.slotTreeViewClicked(folder);
    QCOMPARE(contents.count(), 1);
}

void TestDropDirView::dirViewFollowsTheFrame()
{
    DirView view;
    view.show();
    auto* tree = view.findChild<QTreeView*>();
    QCOMPARE(tree->windowTitle(), QString("Dir View"));
    // Columns 1 to 3 are hidden, leaving only the name column.
    for (int column = 1; column <= 3; ++column)
        QVERIFY(tree->isColumnHidden(column));
    QVERIFY(!tree->isColumnHidden(0));

    view.resize(400, 300);
    // The tree fills the view and its one visible column takes the whole width, 400.
    QCOMPARE(tree->size(), QSize(400, 300));
    QCOMPARE(tree->header()->sectionSize(0), 400);
    // Shrinking below the minimum is clamped to 180 x 100, and the tree and column follow the
    // clamped size.
    view.resize(10, 10);
    QCOMPARE(view.size(), QSize(180, 100));
    QCOMPARE(tree->size(), QSize(180, 100));
    QCOMPARE(tree->header()->sectionSize(0), 180);
}

TV_TEST_MAIN(TestDropDirView)
#include "tst_drop_dirview.moc"
