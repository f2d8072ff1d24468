// The play-list model and the track model, watched by the model tester
// through every change they make.
#include "QMMultiMedia/MediaModels.h"
#include "QMMultiMedia/MediaModels_p.h"
#include "TestSupport.h"

#include <QAbstractItemModelTester>
#include <QMediaPlaylist>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace QMMultiMedia;

class TestMediaModels : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void playListChanges();
    void removeRowsKeepsDurationsInStep();
    void removeRowsRefusesRangesOutside_data();
    void removeRowsRefusesRangesOutside();
    void durationOnThisPlatform();
    void editing();
    void headers();
    void folderNewestFirst();
    void tracksFollowThePlayList();
};

namespace {
// Five distinct paths; tests use each one's position in this list both as a fake duration and as
// the expected order.
QStringList fivePaths()
{
    return {"/m/one.mp3", "/m/two.mp3", "/m/three.mp3", "/m/four.mp3", "/m/five.mp3"};
}
} // namespace

void TestMediaModels::cleanup()
{
    // Runs after every test function, so a duration lookup installed by a test, whose lambda
    // captures that test's locals by reference, is replaced before those locals are gone.
    setDurationSourceForTest({});
}

void TestMediaModels::playListChanges()
{
    PlayListModel model;
    // Fatal mode makes any broken model contract, such as unbalanced row signals or bad indexes,
    // abort the test at once.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(model.rowCount(), 0);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Appending nothing must not reset the model.
    model.appendFiles({});
    QCOMPARE(resets.count(), 0);

    // Two appends keep their order: paths() must equal the five paths as given.
    model.appendFiles(fivePaths().mid(0, 2));
    model.appendFiles(fivePaths().mid(2));
    QCOMPARE(model.paths(), fivePaths());
    // The display role shows only the file name, role 259 gives the full path, and role 258 gives
    // nothing.
    QCOMPARE(model.data(model.index(2), Qt::DisplayRole).toString(), QString("three.mp3"));
    QCOMPARE(model.data(model.index(2), 259).toString(), QString("/m/three.mp3"));
    QVERIFY(!model.data(model.index(2), 258).isValid());
    // An invalid index gives an invalid variant rather than any row's data.
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    QCOMPARE(model.mimeTypes(), QStringList("text/uri-list"));
    QVERIFY(model.flags(model.index(0)) & Qt::ItemIsEditable);
    QVERIFY(model.flags(model.index(0)) & Qt::ItemIsDropEnabled);

    // With the tester attached, editing, removing and replacing the whole list are checked for
    // consistent signals as well as for their results.
    QVERIFY(model.setData(model.index(1), "/m/other.mp3", Qt::EditRole));
    QVERIFY(model.removeRows(0, 2));
    model.setFiles({"/m/x.mp3"});
    QCOMPARE(model.rowCount(), 1);
    model.setFiles({});
    QCOMPARE(model.rowCount(), 0);
}

void TestMediaModels::removeRowsKeepsDurationsInStep()
{
    QStringList asked;
    // The fake lookup records each path it is asked for and returns its position plus one as
    // seconds, so one.mp3 lasts 1 s and five.mp3 5 s.
    setDurationSourceForTest([&](const QString& path) {
        asked.append(path);
        return QTime(0, 0).addSecs(fivePaths().indexOf(path) + 1);
    });
    PlayListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setFiles(fivePaths());
    // Role 260 asks for the duration; reading all five rows fills the cache with five lookups.
    for (int row = 0; row < 5; ++row)
        model.data(model.index(row), 260);
    QCOMPARE(asked.size(), 5);

    // Removes rows 1 and 2, two.mp3 and three.mp3.
    QVERIFY(model.removeRows(1, 2));
    QCOMPARE(model.paths(), QStringList({"/m/one.mp3", "/m/four.mp3", "/m/five.mp3"}));
    // The cached durations must move with their rows: if they stayed at their old indexes, row 1
    // would report 2 s instead of four.mp3's 4 s.
    const int seconds[] = {1, 4, 5};
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model.data(model.index(row), 260).toTime(), QTime(0, 0).addSecs(seconds[row]));
    QCOMPARE(asked.size(), 5); // all from the cache
}

void TestMediaModels::removeRowsRefusesRangesOutside_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    // Row 4 with count 3 runs past the five rows; a zero or negative count is refused just like a
    // bad range.
    QTest::newRow("past the end") << 4 << 3;
    QTest::newRow("negative row") << -1 << 1;
    QTest::newRow("no rows") << 0 << 0;
    QTest::newRow("negative count") << 2 << -1;
}

void TestMediaModels::removeRowsRefusesRangesOutside()
{
    QFETCH(int, row);
    QFETCH(int, count);
    PlayListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setFiles(fivePaths());
    QSignalSpy announced(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QVERIFY(!model.removeRows(row, count));
    // A refused removal is turned down before it is announced, so no rowsAboutToBeRemoved is
    // emitted and the paths stay as they were.
    QCOMPARE(announced.count(), 0);
    QCOMPARE(model.paths(), fivePaths());
}

void TestMediaModels::durationOnThisPlatform()
{
    // With no test lookup set, since cleanup cleared it, the native duration reports unavailable
    // and -1 seconds here.
    QVERIFY(!nativeDurationAvailable(QUrl::fromLocalFile("/m/one.mp3")));
    QCOMPARE(nativeDurationSeconds(QUrl::fromLocalFile("/m/one.mp3")), qint64(-1));
    PlayListModel model;
    model.setFiles(fivePaths());
    const QVariant duration = model.data(model.index(3), 260);
    // The model then falls back to a zero time, shown as 00:00:00, and the static fileDuration
    // does the same.
    QCOMPARE(duration.toTime(), QTime(0, 0, 0, 0));
    QCOMPARE(duration.toTime().toString("hh:mm:ss"), QString("00:00:00"));
    QCOMPARE(PlayListModel::fileDuration("/m/one.mp3"), QTime(0, 0, 0, 0));
}

void TestMediaModels::editing()
{
    int asked = 0;
    setDurationSourceForTest([&](const QString&) {
        ++asked;
        return QTime(0, 1);
    });
    PlayListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setFiles(fivePaths());
    model.data(model.index(0), 260);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Only the edit role is accepted; a refused edit emits nothing.
    QVERIFY(!model.setData(model.index(0), "/m/x.mp3", Qt::DisplayRole));
    QCOMPARE(changed.count(), 0);
    // A non-string value is stored as its text, so 7 becomes the path "7".
    QVERIFY(model.setData(model.index(0), 7, Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.paths().first(), QString("7"));
    QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(), QString("7"));
    // Another file: its duration is looked up again.
    model.data(model.index(0), 260);
    // Changing the path drops row 0's cached duration, so reading role 260 again makes a second
    // lookup.
    QCOMPARE(asked, 2);
}

void TestMediaModels::headers()
{
    PlayListModel list;
    MediaTracksModel tracks;
    // Both models follow the same header rules, checked through the base class.
    for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(&list), static_cast<QAbstractItemModel*>(&tracks)}) {
        QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Number"));
        // Vertical headers show the section number itself, starting at 0; only the display role is
        // answered.
        QCOMPARE(model->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QString("0"));
        QCOMPARE(model->headerData(12, Qt::Vertical, Qt::DisplayRole).toString(), QString("12"));
        QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::EditRole).isValid());
        QVERIFY(!model->headerData(0, Qt::Vertical, Qt::ToolTipRole).isValid());
    }
}

void TestMediaModels::folderNewestFirst()
{
    QTemporaryDir dir;
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList names = {"old.mp3", "new.mp3", "middle.mp3", "skip.txt"};
    // Seconds before now for each file's modification time; skip.txt is excluded by the *.mp3
    // filter anyway.
    const int ages[] = {300, 10, 100, 0};
    for (int i = 0; i < names.size(); ++i) {
        QFile file(dir.filePath(names[i]));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush(); // a later flush would stamp the file again
        QVERIFY(file.setFileTime(now.addSecs(-ages[i]), QFileDevice::FileModificationTime));
    }
    PlayListModel model;
    model.setFolder(QDir(dir.path()), {"*.mp3"});
    // Files come newest first by modification time: new (10 s ago), middle (100 s), old (300 s).
    QCOMPARE(model.paths(), QStringList({dir.filePath("new.mp3"), dir.filePath("middle.mp3"), dir.filePath("old.mp3")}));
    // Role 257 gives the modification time, compared here in whole seconds.
    QCOMPARE(model.data(model.index(0), 257).toDateTime().toSecsSinceEpoch(), now.addSecs(-10).toSecsSinceEpoch());
}

void TestMediaModels::tracksFollowThePlayList()
{
    MediaTracksModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(model.rowCount(), 0);
    // An empty model gives no data and refuses edits for an index outside its rows.
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
    QVERIFY(!model.setData(model.index(0), "x", Qt::EditRole));

    QMediaPlaylist playlist;
    playlist.addMedia(QUrl::fromLocalFile("/m/My Song.mp3"));
    model.setPlaylist(&playlist);
    QCOMPARE(model.rowCount(), 1);
    // The display role shows the file name with its space intact.
    QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(), QString("My Song.mp3"));
    // The edit role reads back nothing.
    QVERIFY(!model.data(model.index(0), Qt::EditRole).isValid());

    playlist.addMedia({QUrl::fromLocalFile("/m/b.mp3"), QUrl::fromLocalFile("/m/c.mp3")});
    playlist.insertMedia(0, QUrl::fromLocalFile("/m/first.mp3"));
    // After adding two and inserting at 0, the list is first, My Song, b, c.
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(), QString("first.mp3"));
    // removeMedia takes an inclusive range, so 1..2 drops My Song and b, leaving first and c.
    playlist.removeMedia(1, 2);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(1), Qt::DisplayRole).toString(), QString("c.mp3"));
    // Moving row 0 to row 1 gives c, first.
    playlist.moveMedia(0, 1);
    QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(), QString("c.mp3"));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // An edit is accepted and signalled once, even though the edit role reads back nothing.
    QVERIFY(model.setData(model.index(1), "x", Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!model.setData(model.index(1), "x", Qt::DisplayRole));

    // Another play list: the model starts over from it.
    QMediaPlaylist other;
    // Switching drops the old list's rows; the old list's later clear no longer reaches the model,
    // while additions to the new list do.
    model.setPlaylist(&other);
    QCOMPARE(model.rowCount(), 0);
    playlist.clear();
    other.addMedia(QUrl::fromLocalFile("/m/z.mp3"));
    QCOMPARE(model.rowCount(), 1);
    // A null playlist leaves the model empty.
    model.setPlaylist(nullptr);
    QCOMPARE(model.rowCount(), 0);
}

TV_TEST_MAIN_CORE(TestMediaModels)
#include "tst_mediamodels.moc"
