// The pictures of the piano and guitar pages: every name the pages ask for
// loads, and each mark lights exactly the places of its note.
#include "AppTestMain.h"

#include "music/notes/tables/GuitarTables.h"
#include "music/notes/tables/NoteSpelling.h"
#include "music/notes/tables/PianoKeys.h"

#include <QImage>

using namespace QMMusic;

namespace {

// Whether a mark picture has visible ink at a pixel.
bool inked(const QImage& image, int x, int y)
{
    // An alpha above 8 counts as ink, so a nearly transparent fringe does not.
    return qAlpha(image.pixel(x, y)) > 8;
}

} // namespace

class TestKeyboardAssets : public QObject
{
    Q_OBJECT
private slots:
    void picturesLoad_data();
    void picturesLoad();
    void pianoMarksInsideTheirKeys();
    void guitarMarksOnTheirCentres();
};

void TestKeyboardAssets::picturesLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // The full pictures are 1600 x 388, twice the 800 x 194 frame, and the side pictures are 480 x
    // 640.
    const QSize board(1600, 388);
    const QSize decoration(480, 640);
    QTest::newRow("Piano_0@2x.jpg") << ":/Piano_0@2x.jpg" << board;
    // There is one mark picture per piano key, numbered from 1 to KeyCount, and one per guitar
    // note key.
    for (int n = 1; n <= PianoKeys::KeyCount; ++n) {
        const QString name = QString(":/Piano_%1.png").arg(n);
        QTest::newRow(qPrintable(name)) << name << board;
    }
    QTest::newRow("Guitar_0@2x.jpg") << ":/Guitar_0@2x.jpg" << board;
    for (const QString& key : GuitarTables::noteKeys()) {
        const QString name = QString(":/Guitar_%1@2x.png").arg(key);
        QTest::newRow(qPrintable(name)) << name << board;
    }
    for (const char* name : {":/pianoleft.jpg", ":/pianoright.jpg", ":/guitarleft.jpg", ":/guitarright.jpg"})
        QTest::newRow(name) << name << decoration;
}

void TestKeyboardAssets::picturesLoad()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image(name);
    // A failed load names the resource in the failure message.
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
}

void TestKeyboardAssets::pianoMarksInsideTheirKeys()
{
    for (int n = 1; n <= PianoKeys::KeyCount; ++n) {
        const QImage mark = QImage(QString(":/Piano_%1.png").arg(n)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(mark.hasAlphaChannel());
        // The key's rectangles at 2 pixels per frame unit.
        QVector<QRect> rects;
        for (const QRectF& rect : PianoKeys::keyRects(n))
            rects << QRectF(rect.topLeft() * 2, rect.size() * 2).toRect();
        QVERIFY(!rects.isEmpty());
        for (const QRect& rect : rects) {
            // Lit at the middle and near each corner of every rectangle.
            for (const QPoint& p : {rect.center(), rect.topLeft() + QPoint(1, 1), rect.bottomRight() - QPoint(1, 1)})
                QVERIFY2(inked(mark, p.x(), p.y()), qPrintable(QString("key %1 unlit at %2,%3").arg(n).arg(p.x()).arg(p.y())));
        }
        // Every inked pixel must lie in one of the key's own rectangles, so a mark cannot spill
        // onto a neighbouring key.
        for (int y = 0; y < mark.height(); ++y) {
            for (int x = 0; x < mark.width(); ++x) {
                if (!inked(mark, x, y))
                    continue;
                const bool own = std::any_of(rects.begin(), rects.end(), [&](const QRect& r) { return r.contains(x, y); });
                QVERIFY2(own, qPrintable(QString("key %1 inked at %2,%3").arg(n).arg(x).arg(y)));
            }
        }
    }
}

void TestKeyboardAssets::guitarMarksOnTheirCentres()
{
    QCOMPARE(GuitarTables::noteKeys().size(), 47);
    // Six strings with 24 centres each, 144 in all.
    QCOMPARE(GuitarTables::centresInTestOrder().size(), 6 * 24);
    for (const QString& key : GuitarTables::noteKeys()) {
        const QImage mark = QImage(QString(":/Guitar_%1@2x.png").arg(key)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(mark.hasAlphaChannel());
        QVector<QPoint> centres;
        for (const GuitarTables::Centre& centre : GuitarTables::centresInTestOrder()) {
            // Centres hold notes such as "F2#"; splitting off the sharp lets NoteSpelling give the
            // key, and only centres that spell this picture's key are kept.
            const int sign = centre.note.endsWith('#') ? 1 : 0;
            if (NoteSpelling::keyFor(centre.note.left(2), sign) == key)
                centres << centre.point * 2;
        }
        // Each key must own at least one centre, so that the picture is checked against something.
        QVERIFY2(!centres.isEmpty(), qPrintable(key));
        for (const QPoint& c : centres)
            QVERIFY2(inked(mark, c.x(), c.y()), qPrintable(QString("%1 unlit at %2,%3").arg(key).arg(c.x()).arg(c.y())));
        for (int y = 0; y < mark.height(); ++y) {
            for (int x = 0; x < mark.width(); ++x) {
                if (!inked(mark, x, y))
                    continue;
                const bool near = std::any_of(centres.begin(), centres.end(), [&](const QPoint& c) {
                    // Ink counts as near when it lies within 12 pixels of a centre, compared as
                    // squared distances, 144 or less, with no square root.
                    return (x - c.x()) * (x - c.x()) + (y - c.y()) * (y - c.y()) <= 12 * 12;
                });
                QVERIFY2(near, qPrintable(QString("%1 inked at %2,%3").arg(key).arg(x).arg(y)));
            }
        }
    }
}

TV_TEST_MAIN_APP(TestKeyboardAssets)
#include "tst_keyboard_assets.moc"
