// The CSV model: the reader's rules, quoting that survives a round trip,
// files written before quotes were doubled, tool tips, edits, refused row
// ranges, and the model contract checked by QAbstractItemModelTester.
#include "MTools/CsvModel.h"
#include "TestSupport.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using Rows = QList<QStringList>;

// Every slot builds its own MTools::CsvModel from files written into the one temporary directory,
// so the only state shared between tests is the file counter.
class TestCsvModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void parse_data();
    void parse();
    void loadNameAge();
    void emptyFile();
    void roundTrip_data();
    void roundTrip();
    void oldStyleFile();
    void toolTipEscapes();
    void shortRows();
    void refusedRanges_data();
    void refusedRanges();
    void insertAndRemove();
    void failedOpenKeepsRows();
    void modelContract();

private:
    QString write(const QByteArray& content);
    // The directory lives as long as the test object, so files written in one slot stay on disk
    // for the rest of the run; QTemporaryDir deletes it when destroyed.
    QTemporaryDir m_dir;
    int m_files = 0;
};

// Names each file t1.csv, t2.csv and so on from a counter that is never reset, so no test
// overwrites a file another one wrote. A failed open writes nothing but still returns the path, so
// the failure shows up only in the caller's loadFile check.
QString TestCsvModel::write(const QByteArray& content)
{
    const QString path = m_dir.filePath(QString("t%1.csv").arg(++m_files));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

// QtTest calls init before every test function, so each slot fails early if the directory could
// not be created.
void TestCsvModel::init()
{
    QVERIFY(m_dir.isValid());
}

// The reader keeps only quoted text. Anything outside quotes is skipped, and a doubled quote
// inside a field becomes one quote. A line break outside quotes ends a row, and a field whose
// closing quote never comes is dropped together with everything after it.
void TestCsvModel::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rows>("rows");
    // The commas, the blanks and the x lie outside quotes and yield no fields, so the row is a, b,
    // c.
    QTest::newRow("text between fields is dropped")
        << QString("\"a\",, \"b\" x \"c\"") << Rows{{"a", "b", "c"}};
    QTest::newRow("doubled quote is a quote") << QString("\"a\"\"b\"") << Rows{{"a\"b"}};
    QTest::newRow("unterminated last field is dropped") << QString("\"a\",\"b") << Rows{{"a"}};
    // The quote before b never closes, so b, the line break and c,d all belong to that unfinished
    // field and are dropped with it.
    QTest::newRow("unterminated field runs on to the end")
        << QString("\"a\",\"b\nc,d\n") << Rows{{"a"}};
    QTest::newRow("empty quotes") << QString("\"\",\"x\"") << Rows{{"", "x"}};
    QTest::newRow("line break inside quotes") << QString("\"a\nb\",\"c\"\n\"d\"") << Rows{{"a\nb", "c"}, {"d"}};
    // The blank middle line still yields a row with no fields, while the final line end adds no
    // row.
    QTest::newRow("empty line is an empty row") << QString("\"a\"\n\n\"b\"\n") << Rows{{"a"}, {}, {"b"}};
    QTest::newRow("no final line end") << QString("\"a\"\n\"b\"") << Rows{{"a"}, {"b"}};
    QTest::newRow("empty text") << QString() << Rows{};
    // Each unquoted line still counts as a row, but it has no fields, giving two empty rows.
    QTest::newRow("unquoted text") << QString("a,b\nc") << Rows{{}, {}};
    QTest::newRow("comma inside quotes") << QString("\"a,b\"") << Rows{{"a,b"}};
}

void TestCsvModel::parse()
{
    QFETCH(QString, text);
    QFETCH(Rows, rows);
    QCOMPARE(MTools::CsvModel::parse(text), rows);
}

// The first file line becomes the horizontal header, so two lines give one data row; the vertical
// header numbers rows from 1.
void TestCsvModel::loadNameAge()
{
    MTools::CsvModel model;
    QVERIFY(model.loadFile(write("\"Name\",\"Age\"\n\"Ann\",\"7\"\n")));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QString("7"));
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toString(), QString("Ann"));
    QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Age"));
    QCOMPARE(model.data(model.index(0, 0), Qt::SizeHintRole).toSize(), QSize(30, 12));
    QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).isValid());
    // The tool tip lists every header and value of the row as an HTML table, even for an index in
    // column 0.
    QCOMPARE(model.data(model.index(0, 0), Qt::ToolTipRole).toString(),
             QString("<table><tr><td><b>Name</b>: Ann</td></tr><tr><td><b>Age</b>: 7</td></tr></table>"));
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    // The model is flat: only the invisible root has children.
    QVERIFY(model.hasChildren());
    QVERIFY(!model.hasChildren(model.index(0, 0)));
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

// An empty file loads successfully with no header; indexes that do not exist give no flags, no
// data and no header text.
void TestCsvModel::emptyFile()
{
    MTools::CsvModel model;
    QVERIFY(model.loadFile(write("")));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.flags(model.index(0, 0)), Qt::NoItemFlags);
    QVERIFY(!model.data(model.index(0, 0)).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
}

// Each value is stored into a cell, saved and read back. Quotes must be doubled on saving, commas
// and line breaks kept inside quotes, and non-Latin text must survive the file encoding.
void TestCsvModel::roundTrip_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("quoted word") << QString("say \"hi\"");
    QTest::newRow("comma") << QString("a,b");
    QTest::newRow("line break") << QString("first\nsecond");
    QTest::newRow("lone quote") << QString("\"");
    QTest::newRow("quote pair") << QString("\"\"");
    QTest::newRow("empty") << QString();
    QTest::newRow("non-Latin") << QString::fromUtf8("Müller € 😀 Жук");
}

// Checking both the column count and the untouched k cell shows the saved field neither split into
// more fields nor swallowed its neighbour.
void TestCsvModel::roundTrip()
{
    QFETCH(QString, field);
    MTools::CsvModel model;
    QVERIFY(model.loadFile(write("\"Key\",\"Value\"\n\"k\",\"v\"\n")));
    QVERIFY(model.setData(model.index(0, 1), field));
    // Each data row overwrites this same file, and it is read back before the next row runs.
    const QString path = m_dir.filePath("saved.csv");
    QVERIFY(model.saveFile(path));

    MTools::CsvModel back;
    QVERIFY(back.loadFile(path));
    QCOMPARE(back.rowCount(), 1);
    QCOMPARE(back.columnCount(), 2);
    QCOMPARE(back.data(back.index(0, 0)).toString(), QString("k"));
    QCOMPARE(back.data(back.index(0, 1)).toString(), field);
}

void TestCsvModel::oldStyleFile()
{
    // As written before quotes were doubled, with blanks and stray text
    // between fields that the reader has always ignored.
    MTools::CsvModel model;
    // The blank after the comma and the semicolon lie outside quotes and are skipped. The empty
    // quotes are an empty field, and CRLF line ends are read like LF.
    QVERIFY(model.loadFile(write("\"Name\", \"City\"\r\n\"Bob\",\"Berlin\"\r\n\"Eve\" ; \"\"\r\n")));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QString("Berlin"));
    QCOMPARE(model.data(model.index(1, 0)).toString(), QString("Eve"));
    QCOMPARE(model.data(model.index(1, 1)).toString(), QString());

    const QString path = m_dir.filePath("resaved.csv");
    QVERIFY(model.saveFile(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Saving rewrites the file in its own form: LF line ends, a bare comma between fields and
    // every field quoted, the empty one as a pair of quotes.
    QCOMPARE(saved.readAll(), QByteArray("\"Name\",\"City\"\n\"Bob\",\"Berlin\"\n\"Eve\",\"\"\n"));
}

void TestCsvModel::toolTipEscapes()
{
    MTools::CsvModel model;
    // Header and value are escaped as HTML, so tags and the ampersand show as text. The row's
    // empty field under Empty is left out, so only one table row appears.
    QVERIFY(model.loadFile(write("\"<i>Tag</i>\",\"Empty\"\n\"<b>x</b> & y\",\"\"\n")));
    QCOMPARE(model.data(model.index(0, 0), Qt::ToolTipRole).toString(),
             QString("<table><tr><td><b>&lt;i&gt;Tag&lt;/i&gt;</b>: &lt;b&gt;x&lt;/b&gt; &amp; y</td></tr></table>"));
}

// The header sets three columns while the data rows hold one field and four fields.
void TestCsvModel::shortRows()
{
    MTools::CsvModel model;
    QVERIFY(model.loadFile(write("\"A\",\"B\",\"C\"\n\"1\"\n\"1\",\"2\",\"3\",\"4\"\n")));
    QCOMPARE(model.data(model.index(0, 2)).toString(), QString());
    // A cell past the end of a short row but inside the header's width reads as a valid empty
    // string, not as missing data.
    QVERIFY(model.data(model.index(0, 2)).isValid());
    // The extra field shows in the tool tip under an empty header.
    QVERIFY(model.data(model.index(1, 0), Qt::ToolTipRole).toString().endsWith("<tr><td><b></b>: 4</td></tr></table>"));

    // Writing past the end of the short row pads it, so column 1 becomes an empty field, and a
    // single dataChanged names only the edited cell.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(0, 2), "three"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 2));
    QCOMPARE(model.data(model.index(0, 2)).toString(), QString("three"));
    QCOMPARE(model.data(model.index(0, 1)).toString(), QString());
    // Only the default edit role and a valid index are accepted.
    QVERIFY(!model.setData(model.index(0, 0), "x", Qt::ToolTipRole));
    QVERIFY(!model.setData(QModelIndex(), "x"));
}

void TestCsvModel::refusedRanges_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("validParent");
    // A header line and two data rows, all quoted and LF-ended, so a save reproduces these bytes
    // exactly.
    const QByteArray two("\"H\"\n\"a\"\n\"b\"\n");
    QTest::newRow("insert at -1") << two << true << -1 << 1 << false;
    QTest::newRow("insert past rowCount") << two << true << 3 << 1 << false;
    QTest::newRow("insert 0 rows") << two << true << 0 << 0 << false;
    QTest::newRow("insert -2 rows") << two << true << 0 << -2 << false;
    QTest::newRow("insert under a parent") << two << true << 0 << 1 << true;
    // Row 2 plus INT_MAX overflows int; the range must be refused rather than wrapping to a small
    // count.
    QTest::newRow("insert into an overflowing range") << two << true << 2 << INT_MAX << false;
    // With no header there is no column count to give a new row.
    QTest::newRow("insert without a header") << QByteArray() << true << 0 << 1 << false;
    QTest::newRow("remove at -1") << two << false << -1 << 1 << false;
    QTest::newRow("remove 0 rows") << two << false << 0 << 0 << false;
    QTest::newRow("remove -1 rows") << two << false << 1 << -1 << false;
    // Rows 1 and 2 would be needed, but only rows 0 and 1 exist.
    QTest::newRow("remove past the end") << two << false << 1 << 2 << false;
    QTest::newRow("remove an overflowing range") << two << false << 1 << INT_MAX << false;
    QTest::newRow("remove under a parent") << two << false << 0 << 1 << true;
    QTest::newRow("remove from header only") << QByteArray("\"H\"\n") << false << 0 << 1 << false;
}

// A refused request must leave the row count unchanged and emit no about-to-change signal. It must
// also leave the rows so that saving writes the loaded bytes back unchanged, which for the empty
// file is an empty save.
void TestCsvModel::refusedRanges()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, insert);
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, validParent);
    MTools::CsvModel model;
    QVERIFY(model.loadFile(write(file)));
    // Only the header-only and empty files have no row 0, and both use an invalid parent, so
    // index(0, 0) is valid whenever it is asked for.
    const QModelIndex parent = validParent ? model.index(0, 0) : QModelIndex();
    const int rows = model.rowCount();
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QVERIFY(!(insert ? model.insertRows(row, count, parent) : model.removeRows(row, count, parent)));
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(inserted.count() + removed.count(), 0);
    const QString path = m_dir.filePath("after.csv");
    QVERIFY(model.saveFile(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), file);
}

// Trace: the file loads one row. Inserting two at 1 gives three, the new ones empty across both
// columns, and inserting one at 0 moves the loaded row to 1. Removing two leaves two, removing the
// last two leaves none but keeps the header's two columns, and removing from no rows is refused.
void TestCsvModel::insertAndRemove()
{
    MTools::CsvModel model;
    QVERIFY(model.loadFile(write("\"A\",\"B\"\n\"1\",\"2\"\n")));
    QVERIFY(model.insertRows(1, 2));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(2, 1)).toString(), QString());
    QVERIFY(model.insertRows(0, 1));
    QCOMPARE(model.data(model.index(1, 0)).toString(), QString("1"));
    QVERIFY(model.removeRows(0, 2));
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(model.removeRows(0, 2));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 2);
    QVERIFY(!model.removeRows(0, 1));

    // Removing the only data row is allowed and leaves the header in place.
    MTools::CsvModel one;
    QVERIFY(one.loadFile(write("\"H\"\n\"r\"\n")));
    QVERIFY(one.removeRows(0, 1));
    QCOMPARE(one.rowCount(), 0);
}

// A load that cannot open its file returns false and keeps the rows already loaded; a save into a
// folder that does not exist returns false.
void TestCsvModel::failedOpenKeepsRows()
{
    MTools::CsvModel model;
    QVERIFY(model.loadFile(write("\"A\"\n\"1\"\n")));
    QVERIFY(!model.loadFile(m_dir.filePath("missing.csv")));
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.saveFile(m_dir.filePath("no/such/folder/x.csv")));
}

// The tester is attached before the first load, so it checks the signals of every reset, edit,
// insert and remove that follows, including the reset to zero rows from the empty file.
void TestCsvModel::modelContract()
{
    MTools::CsvModel model;
    // In the QtTest mode a broken model rule fails this test function instead of only printing a
    // warning.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.loadFile(write("\"A\",\"B\",\"C\"\n\"1\",\"2\"\n\"x\",\"y\",\"z\",\"extra\"\n")));
    QVERIFY(model.setData(model.index(0, 2), "filled"));
    QVERIFY(model.insertRows(1, 3));
    QVERIFY(model.removeRows(0, 2));
    // Inserting at rowCount appends, which is allowed even though a row past rowCount is refused.
    QVERIFY(model.insertRows(model.rowCount(), 1));
    QVERIFY(model.loadFile(write("")));
    QCOMPARE(model.rowCount(), 0);
}

TV_TEST_MAIN_CORE(TestCsvModel)
#include "tst_csvmodel.moc"
