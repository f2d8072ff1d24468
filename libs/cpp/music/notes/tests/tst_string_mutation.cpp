// Seeded random stored ranges and points through the string boards'
// tables: under the sanitizers every draw stays on a point of its row and
// names a note, and every press names nothing or a note the board can mark.
#include "TestSupport.h"

#include "music/notes/tables/StringBoards.h"

#include <QRandomGenerator>

using namespace QMMusic;

namespace {

constexpr int Rounds = 100000;

// Mostly small values around a range, now and then any int.
int rangeEnd(QRandomGenerator& rng)
{
    if (rng.bounded(10) == 0)
        return int(rng.generate());
    return rng.bounded(-10, 40);
}

} // namespace

class TestStringMutation : public QObject
{
    Q_OBJECT
private slots:
    void drawsAndPresses();
};

void TestStringMutation::drawsAndPresses()
{
    QRandomGenerator rng(20261231);
    for (const StringBoards::Table* table : StringBoards::all()) {
        for (int round = 0; round < Rounds; ++round) {
            const BoardFrame::Position drawn = BoardFrame::drawPosition(table->points, rangeEnd(rng), rangeEnd(rng), rng);
            QVERIFY(drawn.isValid());
            QCOMPARE(table->points.value(drawn.string).value(drawn.fret), drawn.point);
            const QString named = StringBoards::noteAt(*table, drawn.point);
            QVERIFY2(table->noteKeys.contains(StringBoards::keyOf(named)), qPrintable(named));

            // A press anywhere, mostly on the board, now and then far off.
            const QPoint press = rng.bounded(8) == 0 ? QPoint(int(rng.generate()), int(rng.generate()))
                                                     : QPoint(rng.bounded(-20, 830), rng.bounded(-20, 220));
            const QString pressed = StringBoards::noteAt(*table, press);
            QVERIFY2(pressed.isEmpty() || table->noteKeys.contains(StringBoards::keyOf(pressed)),
                     qPrintable(pressed));
        }
    }
}

TV_TEST_MAIN_CORE(TestStringMutation)
#include "tst_string_mutation.moc"
