// The media search: how files are sorted, which are probed, the folders it
// records (once each, also through a link loop), when its labels change,
// and that Cancel ends the dialog as rejected.
#include "QMMultiMedia/MediaSearchDialog.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace QMMultiMedia;

namespace {

// Answers probes without a player and records them, with the name label's
// text at the moment of each probe.
class RecordingSearch : public MediaSearchDialog
{
    Q_OBJECT
public:
    // Paths probed, in the order the search probed them.
    QStringList probes;
    // The name label's text at each probe, with indexes matching probes.
    QStringList labelAtProbe;
    // Duration returned for every probe; it is positive by default, and tree sets -1 to stand for
    // a file that does not play.
    qint64 answer = 1000;

protected:
    qint64 probeDuration(const QString& path) override
    {
        probes << path;
        // Reads the label at probe time; this relies on findChildren listing the labels in
        // creation order, which construction checks.
        labelAtProbe << findChildren<QLabel*>().at(nameLabelIndex)->text();
        return answer;
    }

public:
    // Labels are 0 title, 1 file name, 2 counts.
    static const int nameLabelIndex = 1;
    QString nameLabel() const { return findChildren<QLabel*>().at(1)->text(); }
    QString countLabel() const { return findChildren<QLabel*>().at(2)->text(); }
};

bool touch(const QString& path)
{
    QFile f(path);
    // True only if the file opened and its single byte was written.
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

// Takes the vector by value and sorts that copy, so comparisons do not depend on the order in
// which the search reports files.
QStringList sorted(QVector<QString> v)
{
    std::sort(v.begin(), v.end());
    return v.toList();
}

} // namespace

class TestMediaSearch : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void tree_data();
    void tree();
    void labelsChangeAt();
    void singleFilesAndUnknownUrls();
    void cancelRejects();
    void emptyFoldersGrowAcrossSearches();
};

void TestMediaSearch::construction()
{
    MediaSearchDialog dialog;
    QCOMPARE(dialog.objectName(), QString("MediaSearchDialog"));
    auto* button = dialog.findChild<QPushButton*>("SearchStopButton");
    QVERIFY(button);
    QCOMPARE(button->text(), QString("&Cancel"));
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 3);
    QCOMPARE(labels.at(0)->text(),
             QString("<CENTER><H2>Searching for the media files.<br>Please, wait...</H2></CENTER>"));
    // The name and count labels stay empty until a search fills them.
    QVERIFY(labels.at(1)->text().isEmpty());
    QVERIFY(labels.at(2)->text().isEmpty());
}

void TestMediaSearch::tree_data()
{
    QTest::addColumn<qint64>("duration");
    QTest::newRow("MOV plays") << qint64(1000);
    QTest::newRow("MOV does not play") << qint64(-1);
}

void TestMediaSearch::tree()
{
    QFETCH(qint64, duration);
    QTemporaryDir tmp;
    // Canonical path, so expected paths match what the search reports when the temporary folder
    // lies under a link.
    const QString root = QDir(tmp.path()).canonicalPath();
    QDir r(root);
    for (const char* name : {"song.mp3", "movie.MOV", ".x.mp3", "photo.JPEG", "notes.txt"})
        QVERIFY(touch(r.filePath(name)));
    QVERIFY(r.mkdir("empty"));
    QVERIFY(r.mkpath("nest/a"));
    QVERIFY(r.mkpath("nest/b"));
    // The link points back at the root; the folder list below must still hold each real folder
    // once, and neither the link nor the root.
    QVERIFY(QFile::link(root, r.filePath("self"))); // a link to its own parent

    RecordingSearch search;
    search.answer = duration;
    search.setUrls({QUrl::fromLocalFile(root)});
    search.slotStart();
    QCOMPARE(search.result(), int(QDialog::Accepted));

    // Only movie.MOV is probed; the other four files are classed without a probe.
    QCOMPARE(search.probes, QStringList{r.filePath("movie.MOV")});
    QCOMPARE(sorted(search.audioFiles()), QStringList{r.filePath("song.mp3")});
    QCOMPARE(sorted(search.imageFiles()), QStringList{r.filePath("photo.JPEG")});
    QCOMPARE(sorted(search.textFiles()), QStringList{r.filePath("notes.txt")});
    if (duration > 0) {
        QCOMPARE(sorted(search.videoFiles()), QStringList{r.filePath("movie.MOV")});
        // .x.mp3 starts with a dot and counts as other, not audio.
        QCOMPARE(sorted(search.otherFiles()), QStringList{r.filePath(".x.mp3")});
    } else {
        QVERIFY(search.videoFiles().isEmpty());
        // A probe answer of -1 moves the MOV from video to other.
        QCOMPARE(sorted(search.otherFiles()), QStringList({r.filePath(".x.mp3"), r.filePath("movie.MOV")}));
    }
    QCOMPARE(sorted(search.folders()),
             QStringList({r.filePath("empty"), r.filePath("nest"), r.filePath("nest/a"), r.filePath("nest/b")}));
    // nest holds folders and so is not empty; the root is in neither list.
    QCOMPARE(sorted(search.emptyFolders()),
             QStringList({r.filePath("empty"), r.filePath("nest/a"), r.filePath("nest/b")}));
}

void TestMediaSearch::labelsChangeAt()
{
    QTemporaryDir tmp;
    QDir r(tmp.path());
    for (int i = 1; i <= 25; ++i)
        QVERIFY(touch(r.filePath(QString("tone%1.wav").arg(i, 2, 10, QChar('0')))));
    RecordingSearch search;
    search.setUrls({QUrl::fromLocalFile(tmp.path())});
    search.slotStart();
    // Every .wav is probed, once each.
    QCOMPARE(search.probes.size(), 25);
    // The label seen at probe k (before file k+1) names the last file shown.
    const QStringList files = [&] {
        QStringList names;
        for (const QString& p : search.probes)
            names << QFileInfo(p).fileName();
        return names;
    }();
    QList<int> changedAfter;
    QString previous;
    // Starts at 1: the label at the first probe is still empty and equal to previous.
    for (int k = 1; k < 25; ++k) {
        const QString seen = search.labelAtProbe.at(k);
        if (seen != previous) {
            // Each new label names the file handled just before probe k, the k-th file.
            QCOMPARE(seen, files.at(k - 1));
            changedAfter << k;
        }
        previous = seen;
    }
    // The name label changes when the count reaches 1, 2, 3, 4, 10 and 20, and not at all for the
    // last five files.
    QCOMPARE(changedAfter, QList<int>({1, 2, 3, 4, 10, 20}));
    // So after 25 files the labels still show file 20 and a count of 20.
    QCOMPARE(search.nameLabel(), files.at(19));
    QCOMPARE(search.countLabel(),
             QString("<H3>Video Files: 0<BR>Audio Files: 20<BR>Image Files: 0<BR>Text Files: 0<BR>Other Files: 0<BR></H3>"));
}

void TestMediaSearch::singleFilesAndUnknownUrls()
{
    QTemporaryDir tmp;
    QDir r(tmp.path());
    QVERIFY(touch(r.filePath("a.txt")));
    QVERIFY(touch(r.filePath("b.png")));
    RecordingSearch search;
    search.setUrls({QUrl::fromLocalFile(r.filePath("a.txt")), QUrl("https://example.com/song.mp3"),
                    QUrl::fromLocalFile(r.filePath("missing.mp3")), QUrl::fromLocalFile(r.filePath("b.png"))});
    // One "Unknown" debug message each for the web URL and for the missing file.
    QTest::ignoreMessage(QtDebugMsg, "Unknown");
    QTest::ignoreMessage(QtDebugMsg, "Unknown");
    search.slotStart();
    // Listed files are classed directly, and none of them counts as a folder.
    QCOMPARE(search.textFiles(), QVector<QString>{r.filePath("a.txt")});
    QCOMPARE(search.imageFiles(), QVector<QString>{r.filePath("b.png")});
    QVERIFY(search.folders().isEmpty());
    // Single files leave the count, and so the labels, untouched.
    QVERIFY(search.nameLabel().isEmpty());
    QVERIFY(search.countLabel().isEmpty());
    QCOMPARE(search.result(), int(QDialog::Accepted));
}

void TestMediaSearch::cancelRejects()
{
    QTemporaryDir tmp;
    QDir r(tmp.path());
    QVERIFY(r.mkpath("first/deeper"));
    QVERIFY(r.mkpath("second"));
    QVERIFY(touch(r.filePath("first/deeper/a.txt")));
    QVERIFY(touch(r.filePath("second/b.txt")));
    RecordingSearch search;
    search.setUrls({QUrl::fromLocalFile(r.filePath("first")), QUrl::fromLocalFile(r.filePath("second"))});
    // Both zero-delay timers fire only once exec runs its event loop, in the order they were
    // queued.
    QTimer::singleShot(0, &search, &MediaSearchDialog::slotStart);
    // Runs at the first folder's event processing; a second start arriving
    // there is ignored.
    QTimer::singleShot(0, &search, [&search] {
        search.slotStart();
        search.findChild<QPushButton*>("SearchStopButton")->click();
    });
    // The Cancel click ends exec as Rejected.
    QCOMPARE(search.exec(), int(QDialog::Rejected));
    QVERIFY(search.textFiles().isEmpty());
    QVERIFY(search.videoFiles().isEmpty() && search.audioFiles().isEmpty() && search.otherFiles().isEmpty());
    // The folder in progress still records its subfolder; nothing is walked.
    QCOMPARE(search.folders(), QVector<QString>{r.filePath("first/deeper")});
    QVERIFY(search.emptyFolders().isEmpty());
    // The dialog is hidden once rejected.
    QVERIFY(!search.isVisible());
}

void TestMediaSearch::emptyFoldersGrowAcrossSearches()
{
    QTemporaryDir tmp;
    QDir r(tmp.path());
    QVERIFY(r.mkdir("hollow"));
    RecordingSearch search;
    search.setUrls({QUrl::fromLocalFile(r.filePath("hollow"))});
    search.slotStart();
    // Searching the same empty folder twice records it twice.
    search.slotStart();
    QCOMPARE(search.emptyFolders().size(), 2);
    // clear leaves the empty-folder list as it is.
    search.clear();
    QCOMPARE(search.emptyFolders().size(), 2);
    // appendEmptyFolder adds to that same list directly.
    search.appendEmptyFolder("x");
    QCOMPARE(search.emptyFolders().size(), 3);
}

TV_TEST_MAIN(TestMediaSearch)
#include "tst_mediasearch.moc"
