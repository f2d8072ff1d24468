// Training draws of the string boards: which strings and positions come
// up for a stored fret range, and what each draw reports.
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "NotesTestKit.h"
#include "StringPagesTest.h"

#include "music/notes/tables/BoardFrame_p.h"
#include "music/notes/tables/StringBoards.h"
#include "widgets/App.h"

#include <QSignalSpy>

using namespace QMMusic;
using QMMultiMedia::FakeAudioBackend;

namespace {

// The row and index sets the data rows expect rest on this many draws with seed 31; changing
// either can change which sets come up.
constexpr int Draws = 2000;

// qFatal ends the run, so a caller never gets here without a table.
const StringBoards::Table& tableNamed(const QString& name)
{
    for (const StringBoards::Table* table : StringBoards::all()) {
        if (table->instrument == name)
            return *table;
    }
    qFatal("no board %s", qPrintable(name));
}

// The settings keys read, for example, "keyMinBassRange" and "keyMaxBassRange". Only min is
// checked for validity: an invalid min removes both keys, which needs the composed key, while
// setting them takes the short one.
void storeRange(const QString& board, const QVariant& min, const QVariant& max)
{
    const QString minKey = "keyMin" + board + "Range";
    const QString maxKey = "keyMax" + board + "Range";
    auto* settings = QMWidgets::App::instance()->settings();
    if (!min.isValid()) {
        settings->remove(QMWidgets::App::composedSettingsKey(minKey));
        settings->remove(QMWidgets::App::composedSettingsKey(maxKey));
        return;
    }
    QMWidgets::App::setSettingsValue(minKey, min);
    QMWidgets::App::setSettingsValue(maxKey, max);
}

bool anythingPlayed()
{
    return !NotesTestKit::playedPaths().isEmpty();
}

// Both ends are included, so span(0, 3) is {0, 1, 2, 3}; from > to gives an empty set.
QSet<int> span(int from, int to)
{
    QSet<int> set;
    for (int i = from; i <= to; ++i)
        set.insert(i);
    return set;
}

// Collects which rows and which indices within a row came up over all draws.
struct Drawn
{
    QSet<int> rows;
    QSet<int> indices;
    bool clamped = true; // every draw on its row's last index
};

// Runs the draws on a board of 800 x 194 pixels, where widget points are
// frame points, and checks what each one reports.
Drawn drawMany(const QString& board)
{
    Drawn drawn;
    const StringBoards::Table& table = tableNamed(board);
    // A board that cannot be built, or that does not get exposed at exactly 800 x 194, yields an
    // empty Drawn, which fails the callers' comparisons.
    auto widget = StringPagesTest::makeBoard(board);
    if (!widget)
        return drawn;
    widget->resize(800, 194);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget.get()) || widget->size() != QSize(800, 194))
        return drawn;
    // The spies exist before the first draw, so every draw's signals are counted.
    QSignalSpy notes(widget.get(), &BoardBase::noteChanged);
    QSignalSpy files(widget.get(), &BoardBase::noteFileChanged);
    // The seed is set before the loop so the same draws come up on every run.
    BoardFrame::setTrainingSeed(31);
    for (int i = 0; i < Draws; ++i) {
        widget->slotNextNote();
        const QPoint marked = widget->markedPoint();
        bool found = false;
        // A marked point is looked up in every row; if it appears in several rows, each of them is
        // recorded.
        for (auto row = table.points.constBegin(); row != table.points.constEnd(); ++row) {
            const int index = row.value().indexOf(marked);
            if (index < 0)
                continue;
            found = true;
            drawn.rows.insert(row.key());
            drawn.indices.insert(index);
            if (index != row.value().size() - 1)
                drawn.clamped = false;
        }
        // A point on no row, or a reported name that disagrees with the hit test, empties the
        // result so the comparisons fail.
        if (!found) {
            qWarning("draw %d marked (%d, %d), no point of the map", i, marked.x(), marked.y());
            return Drawn();
        }
        // The reported name plus "#" when the sign is nonzero must equal the hit test's name, so
        // "C4" with sign 1 must meet "C4#".
        const QString note = StringBoards::noteAt(table, marked);
        const QString reported = notes.last().at(0).toString();
        const int sign = notes.last().at(1).toInt();
        if (note.isEmpty() || reported + (sign ? "#" : "") != note) {
            qWarning("draw %d at (%d, %d) reported %s/%d, the point names %s", i, marked.x(), marked.y(),
                     qPrintable(reported), sign, qPrintable(note));
            return Drawn();
        }
    }
    // Each draw must emit exactly one noteChanged and no noteFileChanged.
    if (notes.count() != Draws || files.count() != 0)
        return Drawn();
    return drawn;
}

} // namespace

class TestStringDraws : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void storedRange_data();
    void storedRange();
    void rangeOutsideTheRow_data();
    void rangeOutsideTheRow();
};

void TestStringDraws::init()
{
    FakeAudioBackend::install();
}

void TestStringDraws::cleanup()
{
    FakeAudioBackend::uninstall();
}

void TestStringDraws::storedRange_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QVariant>("min"); // invalid: nothing stored
    QTest::addColumn<QVariant>("max");
    QTest::addColumn<QSet<int>>("indices");
    QTest::addColumn<QSet<int>>("rows");
    // With nothing stored, the ukulele draws indices 0..12, and the violin and viola 0..7.
    QTest::newRow("ukulele defaults") << "Ukulele" << QVariant() << QVariant() << span(0, 12) << span(0, 3);
    QTest::newRow("violin defaults") << "Violin" << QVariant() << QVariant() << span(0, 7) << span(0, 3);
    QTest::newRow("viola defaults") << "Viola" << QVariant() << QVariant() << span(0, 7) << span(0, 3);
    // A stored range of 5..5 yields indices 5 and 6, one past the upper end; the balalaika at 18
    // and the banjo at 0 show the same.
    QTest::newRow("bass 5, 5") << "Bass" << QVariant(5) << QVariant(5) << span(5, 6) << span(0, 3);
    // The balalaika has three rows and the banjo five; the other boards have four.
    QTest::newRow("balalaika 18, 18") << "Balalaika" << QVariant(18) << QVariant(18) << span(18, 19) << span(0, 2);
    QTest::newRow("banjo 0, 0") << "Banjo" << QVariant(0) << QVariant(0) << span(0, 1) << span(0, 4);
    // Ends stored as 9 and 2 still give 2 through 10, one past the larger end, as in the rows
    // above.
    QTest::newRow("mandolin 9, 2") << "Mandolin" << QVariant(9) << QVariant(2) << span(2, 10) << span(0, 3);
}

void TestStringDraws::storedRange()
{
    QFETCH(QString, board);
    QFETCH(QVariant, min);
    QFETCH(QVariant, max);
    QFETCH(QSet<int>, indices);
    QFETCH(QSet<int>, rows);
    storeRange(board, min, max);
    const Drawn drawn = drawMany(board);
    QCOMPARE(drawn.indices, indices);
    QCOMPARE(drawn.rows, rows);
    // Training draws must not play any sample.
    QVERIFY(!anythingPlayed());
    // The stored range is cleared so the following rows start from the defaults.
    storeRange(board, QVariant(), QVariant());
}

void TestStringDraws::rangeOutsideTheRow_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    // Only boards that can be built get rows: one with both ends beyond the row, one with both
    // above it.
    for (const StringBoards::Table* table : StringBoards::all()) {
        if (!StringPagesTest::makeBoard(table->instrument))
            continue;
        const QByteArray name = table->instrument.toLatin1();
        QTest::addRow("%s -3..99", name.constData()) << table->instrument << -3 << 99;
        QTest::addRow("%s 40..40", name.constData()) << table->instrument << 40 << 40;
    }
}

void TestStringDraws::rangeOutsideTheRow()
{
    QFETCH(QString, board);
    QFETCH(int, min);
    QFETCH(int, max);
    storeRange(board, min, max);
    const Drawn drawn = drawMany(board);
    // Every draw found its point in the map, so it stayed within its row.
    QVERIFY(!drawn.rows.isEmpty());
    // Every row of the board's map must have come up at least once.
    QCOMPARE(drawn.rows.size(), tableNamed(board).points.size());
    // Beyond both ends every position can come up; above the row, only
    // its last one does.
    if (min < 0)
        QVERIFY(drawn.indices.contains(0));
    else
        QVERIFY(drawn.clamped);
    storeRange(board, QVariant(), QVariant());
}

TV_TEST_MAIN_APP(TestStringDraws)
#include "tst_string_draws.moc"
