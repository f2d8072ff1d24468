// Seeded random values through the settings clamps, the range bar's handle
// rules and the statistics bar's geometry: any number goes in, every result
// stays in its range.
#include "TestSupport.h"
#include "music/notes/tables/LernBarGeometry.h"
#include "music/notes/tables/SettingsClamps.h"

#include <QRandomGenerator>

#include <climits>

using namespace QMMusic;

namespace {

// Each property test runs 100000 seeded rounds; fret is the width of one fret in the handle tests,
// so a fret index n stands at n * fret.
constexpr int rounds = 100000;
constexpr int fret = 20;

// Half the time a small number near the interesting edges, else any int.
int anyInt(QRandomGenerator& rng)
{
    // bounded(2) gives 0 or 1; the small branch yields -50..50, and generate() yields any 32-bit
    // pattern, which the cast turns into any int including negatives and the extremes.
    if (rng.bounded(2))
        return int(rng.bounded(-50, 51));
    return int(rng.generate());
}

} // namespace

class TestNoteSettingsMutation : public QObject
{
    Q_OBJECT
private slots:
    void volume();
    void fretRange();
    void handles();
    void lernBar();
};

// clampVolume must land in 0..100 for every input and leave an input already in 0..100 as it is.
void TestNoteSettingsMutation::volume()
{
    // A fixed seed makes a failing round repeat on every run.
    QRandomGenerator rng(30106);
    for (int i = 0; i < rounds; ++i) {
        const int v = anyInt(rng);
        const int c = clampVolume(v);
        QVERIFY(c >= 0 && c <= 100);
        if (v >= 0 && v <= 100)
            QCOMPARE(c, v);
    }
}

void TestNoteSettingsMutation::fretRange()
{
    QRandomGenerator rng(30109);
    for (int i = 0; i < rounds; ++i) {
        const int left = anyInt(rng);
        const int right = anyInt(rng);
        // Three rounds in four take a visible count in -2..24 near real fret counts, the fourth
        // any int.
        const int visible = rng.bounded(4) ? int(rng.bounded(-2, 25)) : anyInt(rng);
        const FretRange r = clampFretRange(left, right, visible);
        // At least one fret pair is always possible: visible 7 gives last 6, while visible 0 or -2
        // still gives last 1.
        const int last = qMax(2, visible) - 1;
        QVERIFY(r.left >= 0);
        QVERIFY(r.left < r.right);
        QVERIFY(r.right <= last);
        // The pair is compared regardless of input order, so (9, 2) must come back as left 2,
        // right 9 when 9 <= last.
        const int lo = qMin(left, right), hi = qMax(left, right);
        if (lo >= 0 && lo < hi && hi <= last) {
            QCOMPARE(r.left, lo);
            QCOMPARE(r.right, hi);
        }
        // Clamping again changes nothing.
        const FretRange again = clampFretRange(r.left, r.right, visible);
        QCOMPARE(again.left, r.left);
        QCOMPARE(again.right, r.right);
    }
}

// rangeBarRightLimit keeps the right handle within the bar width less one fret and within the last
// visible fret; with visible 7 the limit is at most 6 * 20 = 120.
void TestNoteSettingsMutation::handles()
{
    QRandomGenerator rng(30110);
    for (int i = 0; i < rounds; ++i) {
        const int width = int(rng.bounded(0, 4001));
        const int visible = rng.bounded(4) ? int(rng.bounded(0, 23)) : anyInt(rng);
        const int limit = rangeBarRightLimit(width, visible, fret);
        QVERIFY(limit <= width - fret);
        // The bound is computed in 64 bits because (visible - 1) * fret overflows int when visible
        // is near INT_MAX.
        QVERIFY(qint64(limit) <= (qint64(qMax(1, visible)) - 1) * fret);

        const int x = rng.bounded(2) ? int(rng.bounded(-100, 4200)) : anyInt(rng);
        // Handles as the bar keeps them: left from 0, right a fret further.
        const int leftPos = int(rng.bounded(0, 4001));
        const int rightPos = leftPos + fret + int(rng.bounded(0, 4001));
        const int movedLeft = moveLeftHandle(x, rightPos, fret);
        QVERIFY(movedLeft >= 0);
        QVERIFY(movedLeft <= rightPos - fret);
        // When limit lies below leftPos + fret, the right handle still keeps one fret's distance
        // from the left, so the upper bound takes the larger of the two.
        const int movedRight = moveRightHandle(x, leftPos, limit, fret);
        QVERIFY(movedRight >= leftPos + fret);
        QVERIFY(movedRight <= qMax(limit, leftPos + fret));
        // Far outside positions do not overflow; the left handle stops at 0
        // unless the right one stands left of fret 1.
        const int any = anyInt(rng);
        // With any = INT_MIN, any - fret would overflow in int, so both bounds are formed in 64
        // bits and clipped to 0 and INT_MAX.
        QVERIFY(qint64(moveLeftHandle(x, any, fret)) <= qMax<qint64>(qint64(any) - fret, 0));
        QVERIFY(qint64(moveRightHandle(x, any, limit, fret)) >= qMin<qint64>(qint64(any) + fret, INT_MAX));
    }
}

// lernBarGeometry splits the width into a green share for right answers and a red share for wrong
// ones, red starting where green ends; rounding may leave at most one pixel unfilled.
void TestNoteSettingsMutation::lernBar()
{
    QRandomGenerator rng(30107);
    for (int i = 0; i < rounds; ++i) {
        const int right = anyInt(rng);
        const int wrong = anyInt(rng);
        const int width = int(rng.bounded(0, 4001));
        const LernBarGeometry g = lernBarGeometry(right, wrong, width);
        // Counts at or below zero count as none: with neither, nothing is painted and no text is
        // given.
        if (right <= 0 && wrong <= 0) {
            QVERIFY(!g.painted);
            QVERIFY(g.text.isEmpty());
            continue;
        }
        QVERIFY(g.painted);
        QVERIFY(g.greenWidth >= 0 && g.greenWidth <= width);
        QCOMPARE(g.redX, g.greenWidth);
        QVERIFY(g.redWidth >= 0);
        QVERIFY(g.greenWidth + g.redWidth <= width);
        QVERIFY(g.greenWidth + g.redWidth >= width - 1);
        QVERIFY(g.text.endsWith('%'));
        bool ok = false;
        // chopped(1) drops the trailing '%' so the rest must parse as a whole percentage.
        const int percent = g.text.chopped(1).toInt(&ok);
        QVERIFY(ok && percent >= 0 && percent <= 100);
        if (wrong <= 0)
            QCOMPARE(g.greenWidth, width);
        if (right <= 0)
            QCOMPARE(g.greenWidth, 0);
    }
}

TV_TEST_MAIN_CORE(TestNoteSettingsMutation)
#include "tst_notesettings_mutation.moc"
