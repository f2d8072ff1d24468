// Scans the sources for picture resource names (":/....png" and the like)
// and checks that each one loads from the bundles compiled into the
// libraries, together with its "@2x" twin where the code asks for one.
#include "TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <set>

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void everyNamedPictureLoads();
};

void TestResources::everyNamedPictureLoads()
{
    const QString root = TvTest::sourceDir();
    QVERIFY2(!root.isEmpty(), "TV_SOURCE_DIR is not set");
    const QRegularExpression name(QStringLiteral("\":(/[A-Za-z0-9_./@-]+\\.(?:png|jpg|gif))\""));
    std::set<QString> names;
    for (const QString& folder : {QStringLiteral("/libs/cpp"), QStringLiteral("/app")}) {
        QDirIterator it(root + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains("/tests/"))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            auto matches = name.globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext())
                names.insert(":" + matches.next().captured(1));
        }
    }
    QVERIFY2(!names.empty(), "no picture names found in the sources");
    QStringList missing;
    for (const QString& n : names) {
        if (QImage(n).isNull())
            missing << n;
    }
    QVERIFY2(missing.isEmpty(), qPrintable("pictures that do not load: " + missing.join(", ")));
}

TV_TEST_MAIN(TestResources)
#include "tst_resources.moc"
