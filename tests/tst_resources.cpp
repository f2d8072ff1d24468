// Scans the sources for picture resource names (":/....png" and the like)
// and checks that each one loads from the bundles compiled into the
// libraries, together with its "@2x" twin where the code asks for one.
#include "TestSupport.h"
#include "widgets/Catalogue.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMovie>
#include <QRegularExpression>
#include <set>

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void everyNamedPictureLoads();
    void catalogueIconsLoad();
    void spinnerPlays();
};

void TestResources::everyNamedPictureLoads()
{
    const QString root = TvTest::sourceDir();
    QVERIFY2(!root.isEmpty(), "TV_SOURCE_DIR is not set");
    // Quoted names and the url(...) references of style sheets.
    const QRegularExpression name(
        QStringLiteral("(?:\"|url\\():(/[A-Za-z0-9_./@-]+\\.(?:png|jpg|gif))(?:\"|\\))"));
    // A set keeps each name once however many files use it, and sorted, so the missing list reads
    // in order.
    std::set<QString> names;
    for (const QString& folder : {QStringLiteral("/libs/cpp"), QStringLiteral("/app")}) {
        QDirIterator it(root + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Test sources are left out, so only names the libraries and the app use are checked.
            if (path.contains("/tests/"))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // A match such as "url(:/pix/a.png)" captures "/pix/a.png", stored as ":/pix/a.png".
            auto matches = name.globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext())
                names.insert(":" + matches.next().captured(1));
        }
    }
    // Stops the check below from passing trivially when the pattern matched nothing.
    QVERIFY2(!names.empty(), "no picture names found in the sources");
    QStringList missing;
    for (const QString& n : names) {
        // A ":/" path reads from the compiled-in bundles; a null image means the name is missing
        // or does not decode.
        if (QImage(n).isNull())
            missing << n;
    }
    QVERIFY2(missing.isEmpty(), qPrintable("pictures that do not load: " + missing.join(", ")));
}

void TestResources::catalogueIconsLoad()
{
    const QMWidgets::Catalogue& catalogue = QMWidgets::Catalogue::standard();
    QVERIFY(!catalogue.rows.isEmpty());
    QStringList missing;
    for (const QMWidgets::CatalogueRow& row : catalogue.rows) {
        // An iconName "note" would give ":/note64x64.png".
        const QString name = ":/" + row.iconName + "64x64.png";
        if (QImage(name).isNull())
            missing << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable("catalogue icons that do not load: " + missing.join(", ")));
}

void TestResources::spinnerPlays()
{
    QMovie movie(":/pix/loading.gif");
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 12);
    // QMovie reports -1 for an animation that loops forever.
    QCOMPARE(movie.loopCount(), -1);
    QImage previous;
    for (int i = 0; i < 12; ++i) {
        QVERIFY(movie.jumpToFrame(i));
        const QImage frame = movie.currentImage();
        QCOMPARE(frame.size(), QSize(64, 64));
        // previous starts null, so the first frame always passes; after that, each frame must
        // differ from the one before.
        QVERIFY2(frame != previous, "two frames in a row are the same");
        previous = frame;
    }
}

TV_TEST_MAIN(TestResources)
#include "tst_resources.moc"
