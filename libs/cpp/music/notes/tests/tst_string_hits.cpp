// What a press on a string board names: the hit test at points of the
// 800 x 194 frame, real clicks on boards of that size, and the notes of
// every training point.
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "StringPagesTest.h"

#include "music/notes/tables/StringBoards.h"
#include "widgets/App.h"

#include <QSignalSpy>

using namespace QMMusic;
using QMMultiMedia::FakeAudioBackend;
using StringPagesTest::raised;

namespace {

const StringBoards::Table& tableNamed(const QString& name)
{
    for (const StringBoards::Table* table : StringBoards::all()) {
        if (table->instrument == name)
            return *table;
    }
    qFatal("no board %s", qPrintable(name));
}

// The note each training point must name: the open note of the string
// its row follows, raised by the index.
QString expectedAt(const QString& board, int row, int index)
{
    static const QMap<QString, QStringList> opens = {
        {"Ukulele", {"G4", "C4", "E4", "A4"}},  {"Violin", {"G3", "D4", "A4", "E5"}},
        {"Viola", {"C3", "G3", "D4", "A4"}},    {"Bass", {"E1", "A1", "D2", "G2"}},
        {"Balalaika", {"E4", "E4", "A4"}},      {"Mandolin", {"G3", "D4", "A4", "E5"}},
    };
    if (board == QLatin1String("Banjo")) {
        // Up to fret 4 the rows hold the long strings (the last one twice);
        // from fret 5 row 0 is the fifth string, tuned to G4 there.
        static const QStringList longStrings = {"D3", "G3", "B3", "D4"};
        if (index <= 4)
            return raised(longStrings.at(qMin(row, 3)), index);
        if (row == 0)
            return index == 23 ? QString("G4") : raised("G4", index - 5);
        return index == 23 ? longStrings.at(row - 1) : raised(longStrings.at(row - 1), index);
    }
    // The balalaika's last point lies over the body: the open note.
    if (board == QLatin1String("Balalaika") && index == 20)
        return opens.value(board).at(row);
    return raised(opens.value(board).at(row), index);
}

QList<QPair<QString, int>> playedSounds()
{
    QList<QPair<QString, int>> played;
    for (const auto& call : FakeAudioBackend::calls()) {
        if (call.operation == QLatin1String("play"))
            played.append({call.path, call.volume});
    }
    return played;
}

} // namespace

class TestStringHits : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void noteAtPoint_data();
    void noteAtPoint();
    void everyPointNamesItsPosition();
    void clickPlaysAndReports_data();
    void clickPlaysAndReports();
};

void TestStringHits::init()
{
    FakeAudioBackend::install();
    QMWidgets::App::setSettingsValue("KeyVolume", 63);
}

void TestStringHits::cleanup()
{
    FakeAudioBackend::uninstall();
}

void TestStringHits::noteAtPoint_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("note"); // empty: no note
    struct Row
    {
        const char* board;
        int x, y;
        const char* note;
    };
    const Row rows[] = {
        {"Ukulele", 92, 119, "C4"},
        {"Ukulele", 148, 119, "C4#"},
        {"Ukulele", 665, 144, "A5#"},
        {"Ukulele", 740, 92, "E4"},   // over the body
        {"Ukulele", 625, 119, "D5"},  // also in C5#'s box: naturals first
        {"Ukulele", 92, 100, ""},     // between strings
    };
    for (const Row& row : rows) {
        QTest::addRow("%s (%d,%d)", row.board, row.x, row.y)
            << QString(row.board) << QPoint(row.x, row.y) << QString(row.note);
    }
}

void TestStringHits::noteAtPoint()
{
    QFETCH(QString, board);
    QFETCH(QPoint, at);
    QFETCH(QString, note);
    QCOMPARE(StringBoards::noteAt(tableNamed(board), at), note);

    // The same press on a board of 800 x 194 pixels, where it lands on it.
    if (at.x() >= 800 || at.y() >= 194)
        return;
    auto widget = StringPagesTest::makeBoard(board);
    QVERIFY(widget);
    widget->resize(800, 194);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    QCOMPARE(widget->size(), QSize(800, 194));
    QSignalSpy notes(widget.get(), &BoardBase::noteChanged);
    QTest::mouseClick(widget.get(), Qt::LeftButton, {}, at);
    if (note.isEmpty()) {
        QCOMPARE(notes.count(), 0);
        QVERIFY(playedSounds().isEmpty());
        return;
    }
    QCOMPARE(notes.count(), 1);
    const bool sharp = note.endsWith('#');
    QCOMPARE(notes.at(0).at(0).toString(), note.left(2));
    QCOMPARE(notes.at(0).at(1).toInt(), sharp ? 1 : 0);
    QCOMPARE(widget->currentNoteKey(), note.left(1) + (sharp ? "d" : "") + note.mid(1, 1));
}

void TestStringHits::everyPointNamesItsPosition()
{
    int checked = 0;
    for (const StringBoards::Table* table : StringBoards::all()) {
        for (auto row = table->points.constBegin(); row != table->points.constEnd(); ++row) {
            for (int index = 0; index < row.value().size(); ++index) {
                QString expected = expectedAt(table->instrument, row.key(), index);
                // Two banjo points lie also in the box of a note tested
                // before their own.
                if (table->instrument == QLatin1String("Banjo") && row.key() == 1 && index == 22)
                    expected = "B4";
                if (table->instrument == QLatin1String("Banjo") && row.key() == 3 && index == 21)
                    expected = "G5";
                const QString named = StringBoards::noteAt(*table, row.value().at(index));
                QVERIFY2(named == expected, qPrintable(QString("%1 row %2 index %3: %4, not %5")
                                                           .arg(table->instrument)
                                                           .arg(row.key())
                                                           .arg(index)
                                                           .arg(named, expected)));
                ++checked;
            }
        }
    }
    QVERIFY(checked > 0);
}

void TestStringHits::clickPlaysAndReports_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("file");
    QTest::newRow("ukulele") << "Ukulele" << QPoint(92, 119) << "C4" << 0 << "ukulele_440_C4.mp3";
}

void TestStringHits::clickPlaysAndReports()
{
    QFETCH(QString, board);
    QFETCH(QPoint, at);
    QFETCH(QString, name);
    QFETCH(int, sign);
    QFETCH(QString, file);
    auto widget = StringPagesTest::makeBoard(board);
    widget->resize(800, 194);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    QSignalSpy notes(widget.get(), &BoardBase::noteChanged);
    QSignalSpy files(widget.get(), &BoardBase::noteFileChanged);

    QTest::mouseClick(widget.get(), Qt::LeftButton, {}, at);

    QCOMPARE(notes.count(), 1);
    QCOMPARE(notes.at(0).at(0).toString(), name);
    QCOMPARE(notes.at(0).at(1).toInt(), sign);
    const QString path = QMWidgets::App::instance()->resourcesPath() + file;
    QCOMPARE(playedSounds(), (QList<QPair<QString, int>>{{path, 63}}));
    QCOMPARE(files.count(), 1);
    QCOMPARE(files.at(0).at(0).toString(), path);
}

TV_TEST_MAIN_APP(TestStringHits)
#include "tst_string_hits.moc"
