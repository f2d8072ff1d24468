// The chord-box painters probed against reference coordinates of a
// 256 x 256 diagram: where lines stand, how thick the nut is, the exact
// boxes of dots, rings and crosses, the base-fret label and the hand.
#include "AppTestMain.h"
#include "music/chords/maps/ChordsImageCreator.h"
#include "widgets/App.h"

#include <QtTest>

#include <functional>

using QMMusic::ChordsImageCreator;

namespace {

enum Painter { Six, Four, Three, Five, Banjo };

QImage paint(Painter painter, const QVector<int>& fingering)
{
    ChordsImageCreator creator;
    switch (painter) {
    case Six:
        return creator.createSixStringsImage(fingering, QString());
    case Four:
        return creator.createFourStringsImage(fingering, QString());
    case Three:
        return creator.createThreeStringsImage(fingering, QString());
    case Five:
        return creator.createFiveStringsImage(fingering, QString());
    case Banjo:
        return creator.createBanjoImage(fingering, QString());
    }
    return QImage();
}

// How much of a pixel the black ink covers, 0 to 1.
double ink(const QImage& image, int x, int y)
{
    return (255 - qGray(image.pixel(x, y))) / 255.0;
}

struct Run
{
    double from; // where the ink begins, in continuous coordinates
    double to;   // where it ends
    double centre;
    double mass; // total coverage: a line's width
};

// The runs of ink along a row (or a column) within [first, last].
QList<Run> runs(const QImage& image, bool alongRow, int fixed, int first, int last)
{
    QList<Run> found;
    Run current{0, 0, 0, 0};
    double weighted = 0;
    bool inRun = false;
    for (int i = first; i <= last + 1; ++i) {
        const double c = i <= last ? (alongRow ? ink(image, i, fixed) : ink(image, fixed, i)) : 0;
        if (c > 0.02) {
            if (!inRun) {
                current = {i + 1 - c, 0, 0, 0};
                weighted = 0;
                inRun = true;
            }
            current.to = i + c;
            current.mass += c;
            weighted += (i + 0.5) * c;
        } else if (inRun) {
            current.centre = weighted / current.mass;
            found.append(current);
            inRun = false;
        }
    }
    return found;
}

// The bounding box of the pixels that differ between two pictures.
QRect difference(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

QVector<int> filled(int n, int value)
{
    return QVector<int>(n, value);
}

int stringsOf(Painter painter)
{
    return painter == Six ? 6 : painter == Four ? 4 : painter == Three ? 3 : 5;
}

} // namespace

Q_DECLARE_METATYPE(Painter)

class TestChordsImageCreator : public QObject
{
    Q_OBJECT
private slots:
    void init() { QMWidgets::App::setSettingsValue("KeyLeftHand", false); }

    void lines_data()
    {
        QTest::addColumn<Painter>("painter");
        QTest::addColumn<QList<int>>("strings");
        QTest::addColumn<int>("fretFrom");
        QTest::addColumn<int>("fretTo");
        QTest::newRow("six") << Six << QList<int>{53, 88, 124, 160, 195, 231} << 53 << 231;
        // The first string stands one pixel right of where the frets begin.
        QTest::newRow("four") << Four << QList<int>{80, 133, 186, 239} << 79 << 239;
        QTest::newRow("three") << Three << QList<int>{78, 149, 220} << 78 << 220;
        QTest::newRow("five") << Five << QList<int>{64, 106, 149, 192, 234} << 64 << 234;
        // The short string has no frets across it: -1 marks a start hidden
        // under the second string's line.
        QTest::newRow("banjo") << Banjo << QList<int>{64, 106, 149, 192, 234} << -1 << 234;
    }

    void lines()
    {
        QFETCH(Painter, painter);
        QFETCH(QList<int>, strings);
        QFETCH(int, fretFrom);
        QFETCH(int, fretTo);
        // Open strings only: nothing is drawn between the nut and the last
        // fret line but lines.
        const QImage image = paint(painter, filled(strings.size(), 0));
        QCOMPARE(image.size(), QSize(256, 256));

        const QList<Run> atRow100 = runs(image, true, 100, 0, 255);
        QCOMPARE(atRow100.size(), strings.size());
        for (int i = 0; i < strings.size(); ++i) {
            QVERIFY2(qAbs(atRow100.at(i).centre - strings.at(i)) < 0.2,
                     qPrintable(QString("string %1 at %2").arg(i).arg(atRow100.at(i).centre)));
            QVERIFY(qAbs(atRow100.at(i).mass - 5) < 0.2);
        }

        // Between the last two strings, clear of every mark.
        const int between = (strings.at(strings.size() - 2) + strings.last()) / 2 + 2;
        const QList<Run> frets = runs(image, false, between, 26, 255);
        QCOMPARE(frets.size(), 5);
        const int expectedY[] = {30, 75, 120, 165, 210};
        for (int j = 0; j < 5; ++j) {
            QVERIFY2(qAbs(frets.at(j).centre - expectedY[j]) < 0.2,
                     qPrintable(QString("fret %1 at %2").arg(j).arg(frets.at(j).centre)));
            QVERIFY(qAbs(frets.at(j).mass - 5) < 0.2);
        }

        // Each fret line's ends, less the half pen its square cap adds; where
        // a string line's edge falls on the same pixel the two edges blend.
        for (int y : {75, 120, 165}) {
            const QList<Run> along = runs(image, true, y, 0, 255);
            const Run& last = along.last();
            QVERIFY2(qAbs(last.to - 2.5 - fretTo) < 0.3, qPrintable(QString("to %1").arg(last.to)));
            if (fretFrom >= 0) {
                QCOMPARE(along.size(), 1);
                QVERIFY2(qAbs(along.first().from + 2.5 - fretFrom) < 0.3,
                         qPrintable(QString("from %1").arg(along.first().from)));
            } else {
                // The short string stands alone; the frets start right of
                // the second string's line.
                QCOMPARE(along.size(), 2);
                QVERIFY(qAbs(along.first().centre - strings.at(0)) < 0.2);
                QVERIFY(qAbs(along.last().from + 2.5 - strings.at(1)) < 0.3);
                QVERIFY(ink(image, 109, y) > 0.98);
            }
        }
    }

    void nutThickness_data()
    {
        QTest::addColumn<int>("lowest");
        QTest::addColumn<double>("thickness");
        QTest::newRow("base fret 1") << 1 << 15.0;
        QTest::newRow("base fret 2") << 2 << 5.0;
        QTest::newRow("base fret 12") << 12 << 5.0;
    }

    void nutThickness()
    {
        QFETCH(int, lowest);
        QFETCH(double, thickness);
        const QImage image = paint(Six, {-1, lowest, lowest + 1, 0, 0, -1});
        const QList<Run> column = runs(image, false, 70, 14, 60);
        QCOMPARE(column.size(), 1);
        QVERIFY2(qAbs(column.first().mass - thickness) < 0.2, qPrintable(QString::number(column.first().mass)));
        QVERIFY(qAbs(column.first().centre - 30) < 0.2);
    }

    void markBoxes_data()
    {
        QTest::addColumn<Painter>("painter");
        QTest::addColumn<int>("firstColumn");
        QTest::addColumn<int>("lastColumn");
        QTest::addColumn<int>("diameter");
        QTest::addColumn<QList<int>>("rowTops");
        const QList<int> rows{2, 41, 86, 131, 176};
        QTest::newRow("six") << Six << 41 << 219 << 23 << rows;
        QTest::newRow("four") << Four << 65 << 225 << 26 << QList<int>{2, 41, 86, 131, 176};
        QTest::newRow("three") << Three << 63 << 206 << 28 << QList<int>{1, 39, 84, 129, 174};
        QTest::newRow("five") << Five << 51 << 221 << 25 << rows;
        QTest::newRow("banjo") << Banjo << 51 << 221 << 25 << rows;
    }

    // Each mark is told by the pixels it changes against a fingering that
    // puts nothing there: its box is exactly D by D.
    void markBoxes()
    {
        QFETCH(Painter, painter);
        QFETCH(int, firstColumn);
        QFETCH(int, lastColumn);
        QFETCH(int, diameter);
        QFETCH(QList<int>, rowTops);
        const int n = stringsOf(painter);
        for (int string : {0, n - 1}) {
            const int left = string == 0 ? firstColumn : lastColumn;
            // Base fret 1 from a middle string; five frets up draws nothing.
            QVector<int> bare = filled(n, 0);
            bare[1] = 1;
            bare[string] = 5;
            const QImage nothing = paint(painter, bare);
            for (int row = 0; row < 5; ++row) {
                QVector<int> marked = bare;
                marked[string] = row == 0 ? -1 : row;
                QCOMPARE(difference(paint(painter, marked), nothing), QRect(left, rowTops.at(row), diameter, diameter));
            }
            QVector<int> ring = bare;
            ring[string] = 0;
            QCOMPARE(difference(paint(painter, ring), nothing), QRect(left, rowTops.at(0), diameter, diameter));
        }
    }

    void baseFretLabel_data()
    {
        QTest::addColumn<QVector<int>>("fingering");
        QTest::addColumn<bool>("atLeftEdge");
        QTest::newRow("1") << QVector<int>{-1, 3, 2, 0, 1, 0} << false;
        QTest::newRow("9") << QVector<int>{-1, 9, 11, 11, 10, 9} << false;
        QTest::newRow("10") << QVector<int>{-1, 10, 12, 12, 11, 10} << true;
        QTest::newRow("no fret: 22") << QVector<int>{0, -1, 0, 0, 0, 0} << true;
    }

    void baseFretLabel()
    {
        QFETCH(QVector<int>, fingering);
        QFETCH(bool, atLeftEdge);
        const QImage image = paint(Six, fingering);
        int leftmost = 256;
        for (int y = 27; y < 80; ++y)
            for (int x = 0; x < 38; ++x)
                if (ink(image, x, y) > 0.3)
                    leftmost = qMin(leftmost, x);
        QVERIFY(leftmost < 38);
        if (atLeftEdge)
            QVERIFY2(leftmost < 10, qPrintable(QString::number(leftmost)));
        else
            QVERIFY2(leftmost >= 16, qPrintable(QString::number(leftmost)));
    }

    void noPositiveValueDrawsNoDot()
    {
        const QImage image = paint(Six, {0, -1, 0, 0, -1, 0});
        const int columns[] = {41, 76, 112, 148, 183, 219};
        const int tops[] = {41, 86, 131, 176};
        for (int left : columns)
            for (int top : tops)
                QVERIFY(ink(image, left + 18, top + 11) < 0.02);
    }

    void leftHandMirrorsTheMarks_data()
    {
        QTest::addColumn<Painter>("painter");
        QTest::addColumn<QVector<int>>("fingering");
        QTest::addColumn<QVector<int>>("markedAs");
        QTest::newRow("six") << Six << QVector<int>{3, 2, 0, 0, 0, 3} << QVector<int>{3, 0, 0, 0, 2, 3};
        QTest::newRow("banjo keeps its short string") << Banjo << QVector<int>{0, 2, 0, 1, 0}
                                                      << QVector<int>{0, 0, 1, 0, 2};
        QTest::newRow("four") << Four << QVector<int>{-1, 2, 0, 1} << QVector<int>{1, 0, 2, -1};
    }

    void leftHandMirrorsTheMarks()
    {
        QFETCH(Painter, painter);
        QFETCH(QVector<int>, fingering);
        QFETCH(QVector<int>, markedAs);
        const QImage right = paint(painter, markedAs);
        QMWidgets::App::setSettingsValue("KeyLeftHand", true);
        const QImage left = paint(painter, fingering);
        QVERIFY(left == right);
        QVERIFY(left != paint(painter, markedAs));
    }
};

TV_TEST_MAIN_APP(TestChordsImageCreator)
#include "tst_chordsimagecreator.moc"
