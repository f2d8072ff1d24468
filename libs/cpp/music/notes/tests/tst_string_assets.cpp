// The pictures of the string boards' pages: every one they can ask for
// loads, and each note mark marks exactly the centres of its note.
#include "AppTestMain.h"

#include "music/notes/tables/StringBoards.h"

#include <QImage>

using namespace QMMusic;

// Checks that each decoration picture loads at 480 x 640, and that each board picture and its note
// marks load at 1600 x 388.
class TestStringAssets : public QObject
{
    Q_OBJECT
private slots:
    void decorations_data();
    void decorations();
    void boardAndMarks_data();
    void boardAndMarks();
};

void TestStringAssets::decorations_data()
{
    QTest::addColumn<QString>("name");
    // Seven instruments, each with a left and a right picture; the viola's names are capitalised
    // as they stand.
    for (const char* name : {"ukuleft", "ukuright", "violinleft", "violinright", "Violaleft", "Violaright",
                             "bassleft", "bassright", "balalaikaleft", "balalaikaright", "banjoleft", "banjoright",
                             "mandolinleft", "mandolinright"})
        QTest::newRow(name) << QString(":/%1.jpg").arg(name);
}

void TestStringAssets::decorations()
{
    QFETCH(QString, name);
    // A path that fails to load gives a null image of size (0, 0), so a missing resource fails the
    // size check.
    const QImage image(name);
    QCOMPARE(image.size(), QSize(480, 640));
}

void TestStringAssets::boardAndMarks_data()
{
    QTest::addColumn<int>("board");
    // Rows store the table's index and are named after its instrument; the test fetches the table
    // again by that index.
    const QVector<const StringBoards::Table*> tables = StringBoards::all();
    for (int i = 0; i < tables.size(); ++i)
        QTest::newRow(qPrintable(tables.at(i)->instrument)) << i;
}

void TestStringAssets::boardAndMarks()
{
    QFETCH(int, board);
    const StringBoards::Table& table = *StringBoards::all().at(board);
    const QString prefix = ":/" + table.instrument + "_";
    // The board picture is 1600 x 388, twice the 800 x 194 frame, which is why centres are doubled
    // below.
    QCOMPARE(QImage(prefix + "0@2x.jpg").size(), QSize(1600, 388));

    for (const QString& key : table.noteKeys) {
        QImage mark(prefix + key + "@2x.png");
        QCOMPARE(mark.size(), QSize(1600, 388));
        // ARGB32 lets constScanLine be read as QRgb values carrying alpha, whatever format the PNG
        // loaded in.
        mark = mark.convertToFormat(QImage::Format_ARGB32);
        // Centres of the key, at two pixels per frame unit.
        QVector<QPoint> centres;
        // Only the centres whose note maps to this key are kept, doubled to picture scale: a
        // centre at (92, 119) is checked at (184, 238).
        for (const auto& hit : table.centres) {
            if (StringBoards::keyOf(hit.note) == key)
                centres.append(hit.centre * 2);
        }
        // Each of the key's centres must be fully opaque in its mark.
        for (const QPoint& c : centres)
            QVERIFY2(qAlpha(mark.pixel(c)) == 255, qPrintable(key));
        // Every pixel that is not fully transparent must lie within 12 pixels of one of the key's
        // centres. If a key has no centres, any ink at all fails.
        for (int y = 0; y < mark.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(mark.constScanLine(y));
            for (int x = 0; x < mark.width(); ++x) {
                if (qAlpha(line[x]) == 0)
                    continue;
                bool near = false;
                // The distance is compared squared, against 144, which avoids a square root.
                for (const QPoint& c : centres)
                    near = near || (c.x() - x) * (c.x() - x) + (c.y() - y) * (c.y() - y) <= 12 * 12;
                QVERIFY2(near, qPrintable(QString("%1 has ink at (%2, %3)").arg(key).arg(x).arg(y)));
            }
        }
    }
}

TV_TEST_MAIN_APP(TestStringAssets)
#include "tst_string_assets.moc"
