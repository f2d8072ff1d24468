// Seeded mutation loop over the CSV reader: mutated text (bit flips,
// truncation, inserted quotes and line breaks) must parse without touching
// memory it does not own (the sanitizer build checks that), what it parses
// must survive writing and reading back, and the model must serve every
// cell of what a mutated file holds.
#include "MTools/CsvModel.h"
#include "Mutation.h"
#include "TestSupport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

class TestCsvMutation : public QObject
{
    Q_OBJECT
private slots:
    void mutatedText();
};

namespace {
// Quotes, line breaks and commas most often: what the reader steers by.
const Mutation::Mutator<QByteArray> mutate = Mutation::Mutator<QByteArray>(4)
                                                 .pool("\"\"\"\n\n,, a\r\xC3\xA9<&")
                                                 .flipBit()
                                                 .truncate()
                                                 .insert()
                                                 .insert();

bool hasEmptyRow(const QList<QStringList>& rows)
{
    for (const QStringList& row : rows) {
        if (row.isEmpty())
            return true;
    }
    return false;
}
} // namespace

void TestCsvMutation::mutatedText()
{
    QRandomGenerator rng(0xC5F00001u);
    const QList<QByteArray> seeds = {
        "\"Name\",\"Age\"\n\"Ann\",\"7\"\n",
        "\"a\",, \"b\" x \"c\"\n\"say \"\"hi\"\"\",\"x\ny\"\n",
        "\"H1\",\"H2\",\"H3\"\r\n\"1\"\r\n\"1\",\"2\",\"3\",\"4\"\r\n",
        "\"only\"",
        "",
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("m.csv");
    for (int round = 0; round < 10000; ++round) {
        const QByteArray bytes = mutate(seeds.at(round % seeds.size()), rng);
        const QString text = QString::fromUtf8(bytes);
        const QList<QStringList> rows = MTools::CsvModel::parse(text);
        QVERIFY(rows.size() <= text.count('\n') + 1);
        // An empty row is written as one empty field, so it cannot come back
        // as it was; everything else must.
        if (!hasEmptyRow(rows))
            QCOMPARE(MTools::CsvModel::parse(MTools::CsvModel::format(rows)), rows);

        if (round % 50 == 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
            file.close();
            MTools::CsvModel model;
            QVERIFY(model.loadFile(path));
            for (int r = 0; r < model.rowCount(); ++r) {
                for (int c = 0; c <= model.columnCount(); ++c) {
                    const QModelIndex index = model.index(r, c);
                    model.data(index);
                    model.data(index, Qt::ToolTipRole);
                    model.setData(index, "edited");
                }
            }
            model.insertRows(int(rng.bounded(model.rowCount() + 2)) - 1, 1);
            model.removeRows(int(rng.bounded(model.rowCount() + 2)) - 1, 1);
            QVERIFY(model.saveFile(path));
        }
    }
}

TV_TEST_MAIN_CORE(TestCsvMutation)
#include "tst_csv_mutation.moc"
