// Seeded random input to the piano's and the guitar's pure tables: note
// names and signs into the key number, frame points through the hit tests,
// and training draws over random stored ranges. Run under the sanitizers,
// nothing may read out of bounds or overflow, and every answer is a key
// the instrument has.
#include "NoteMutation.h"
#include "TestSupport.h"

#include "music/notes/tables/GuitarTables.h"
#include "music/notes/tables/PianoKeys.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace QMMusic;
using namespace NoteMutation;

namespace {

// Mostly points on and around the picture, now and then any double.
double coordinate(QRandomGenerator& rng, double extent)
{
    switch (rng.bounded(10)) {
    case 0: {
        const double odd[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), -0.0, 1e300, -1e300};
        return odd[rng.bounded(6)];
    }
    case 1: return double(anyInt(rng));
    default: return -20 + rng.generateDouble() * (extent + 40);
    }
}

} // namespace

class TestKeyboardMutation : public QObject
{
    Q_OBJECT
private slots:
    void pianoKeyNumbers();
    void pianoHits();
    void guitarHits();
    void guitarDraws();
};

void TestKeyboardMutation::pianoKeyNumbers()
{
    QRandomGenerator rng(88);
    const QString pool = QStringLiteral("ABCDEFGHabcx#-0123456789 \u0663\u266F");
    for (int round = 0; round < Rounds; ++round) {
        const QString name = anyName(rng, pool);
        const int sign = anySign(rng);
        const int number = PianoKeys::keyNumber(name, sign);
        if (number == 0)
            continue;
        QVERIFY2(number >= 1 && number <= PianoKeys::KeyCount, qPrintable(name));
        QVERIFY(QStringLiteral("ABCDEFG").contains(name.at(0)));
        QVERIFY(name.at(1) >= QLatin1Char('0') && name.at(1) <= QLatin1Char('9'));
        QVERIFY(!PianoKeys::keyRects(number).isEmpty());
    }
}

void TestKeyboardMutation::pianoHits()
{
    QRandomGenerator rng(1600);
    for (int round = 0; round < Rounds; ++round) {
        const double x = coordinate(rng, 800);
        const double y = coordinate(rng, 194);
        const QString note = PianoKeys::noteAt(x, y);
        if (note.isEmpty())
            continue;
        // The named key is one of the 88, and the point lies on it.
        const int number = PianoKeys::keyNumber(note.left(2), note.endsWith(QLatin1Char('#')) ? 1 : 0);
        QVERIFY2(number >= 1, qPrintable(note));
        const QVector<QRectF> rects = PianoKeys::keyRects(number);
        const bool onKey = std::any_of(rects.begin(), rects.end(), [&](const QRectF& r) {
            return x >= r.left() && x < r.right() && y >= r.top() && y < r.bottom();
        });
        QVERIFY2(onKey, qPrintable(QString("%1 at %2,%3").arg(note).arg(x).arg(y)));
    }
}

void TestKeyboardMutation::guitarHits()
{
    QRandomGenerator rng(194);
    for (int round = 0; round < Rounds; ++round) {
        const int x = rng.bounded(10) == 0 ? anyInt(rng) : rng.bounded(-20, 821);
        const int y = rng.bounded(10) == 0 ? anyInt(rng) : rng.bounded(-20, 215);
        const QString note = GuitarTables::noteAt(QPoint(x, y));
        if (note.isEmpty())
            continue;
        // A note of the board, named by a centre whose box holds the point.
        const QVector<GuitarTables::Centre>& centres = GuitarTables::centresInTestOrder();
        const bool held = std::any_of(centres.begin(), centres.end(), [&](const GuitarTables::Centre& c) {
            return c.note == note && BoardFrame::isNearPoint(c.point.x(), c.point.y(), QPoint(x, y));
        });
        QVERIFY2(held, qPrintable(QString("%1 at %2,%3").arg(note).arg(x).arg(y)));
    }
}

void TestKeyboardMutation::guitarDraws()
{
    QRandomGenerator rng(2222);
    for (int round = 0; round < Rounds; ++round) {
        const int min = rng.bounded(10) == 0 ? anyInt(rng) : rng.bounded(-5, 30);
        const int max = rng.bounded(10) == 0 ? anyInt(rng) : rng.bounded(-5, 30);
        const BoardFrame::Position drawn = GuitarTables::drawPosition(min, max, rng);
        QVERIFY(drawn.string >= 0 && drawn.string < GuitarTables::StringCount);
        QVERIFY(drawn.fret >= 0 && drawn.fret <= GuitarTables::LastFret);
        QCOMPARE(drawn.point, GuitarTables::pointMap().value(drawn.string).at(drawn.fret));
        QCOMPARE(GuitarTables::noteAt(drawn.point), GuitarTables::noteOf(drawn.string, drawn.fret));
    }
}

TV_TEST_MAIN_CORE(TestKeyboardMutation)
#include "tst_keyboard_mutation.moc"
