// What a press on a string board names: the hit test at points of the
// 800 x 194 frame, real clicks on boards of that size, and the notes of
// every training point.
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "NotesTestKit.h"
#include "StringPagesTest.h"

#include "music/notes/tables/StringBoards.h"
#include "widgets/App.h"

#include <QSignalSpy>

using namespace QMMusic;
using QMMultiMedia::FakeAudioBackend;
using NotesTestKit::playedSounds;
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
        {"Violin", 169, 114, "G3"},   // the left edge of the open string's box
        {"Violin", 168, 114, ""},
        {"Violin", 200, 118, "G3"},   // its lower right corner
        {"Violin", 201, 118, ""},
        {"Violin", 185, 105, ""},     // between strings
        {"Violin", 366, 121, "A3#"},
        {"Violin", 581, 45, "B5"},
        {"Viola", 169, 114, "C3"},
        {"Viola", 168, 114, ""},
        {"Viola", 201, 118, ""},
        {"Viola", 185, 105, ""},
        {"Viola", 366, 121, "D3#"},
        {"Viola", 581, 45, "E5"},
        {"Bass", 57, 103, "E1"},
        {"Bass", 56, 103, ""},
        {"Bass", 800, 112, "E1"},     // over the body
        {"Bass", 801, 112, ""},
        {"Bass", 770, 112, "E1"},     // also in fret 20's box: C3
        {"Bass", 768, 112, "C3"},
        {"Bass", 582, 112, "E2"},     // also in F2's
        {"Bass", 553, 110, "E2"},     // also in D2#'s
        {"Bass", 635, 112, "G2"},     // also in F2#'s
        {"Bass", 772, 56, "G2"},      // also in D4#'s
        {"Balalaika", 111, 126, "E4"},
        {"Balalaika", 110, 126, ""},
        {"Balalaika", 750, 133, "B5"}, // also in A5#'s box
        {"Balalaika", 775, 132, "E4"}, // fret 19 and the body
        {"Balalaika", 300, 113, ""},
        {"Banjo", 80, 99, "D3"},
        {"Banjo", 305, 111, "G4"},    // the fifth string at fret 5
        {"Banjo", 547, 111, "D5"},    // and at fret 12
        {"Banjo", 724, 115, "A5#"},   // and at fret 20
        {"Banjo", 780, 113, "G4"},    // and over the body
        {"Banjo", 250, 111, ""},      // left of its fret 5
        {"Banjo", 735, 88, "E5"},     // also in D5#'s box
        {"Banjo", 750, 101, "B4"},    // also in C5's
        {"Banjo", 757, 65, "C6"},
        {"Mandolin", 231, 112, "G3#"},
        {"Mandolin", 699, 130, "C5"},
        {"Mandolin", 750, 129, "G3"}, // over the body
        {"Mandolin", 752, 84, "A4"},
        {"Mandolin", 650, 127, "A4"}, // also in A4#'s box
        {"Mandolin", 690, 130, "B4"}, // also in C5's
        {"Mandolin", 690, 63, "G6#"}, // also in A6's, which is tested last
        {"Mandolin", 700, 66, "A6"},
        {"Mandolin", 705, 63, "E5"},  // also in the body's E5
        {"Mandolin", 400, 72, ""},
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
    QTest::newRow("balalaika") << "Balalaika" << QPoint(177, 77) << "A4" << 1 << "balalaika_440_Ad4.mp3";
    QTest::newRow("banjo") << "Banjo" << QPoint(118, 100) << "D3" << 1 << "banjo_440_Dd3.mp3";
    QTest::newRow("mandolin") << "Mandolin" << QPoint(231, 112) << "G3" << 1 << "mandolin_440_Gd3.mp3";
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
