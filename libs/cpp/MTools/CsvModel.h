#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace MTools {

// An editable table model over a CSV file whose first line names the
// columns. Files are UTF-8; every field is written in double quotes, a quote
// inside a field doubled. Reading keeps only quoted text: "" inside quotes is
// a quote, a line break inside quotes belongs to the field, anything outside
// quotes but a line break (which ends the row) is ignored, and a field still
// open at the end of the file is dropped.
class CsvModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CsvModel(QObject* parent = nullptr);
    ~CsvModel() override;

    bool loadFile(const QString& path);
    bool saveFile(const QString& path) const;

    // The rows of a CSV text, header first, and the text of such rows.
    static QList<QStringList> parse(const QString& text);
    static QString format(const QList<QStringList>& rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Empty rows of column-count fields; refused without a header row.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

private:
    QString toolTip(int row) const;

    // Entry 0 is the header; model row r is entry r + 1.
    QList<QStringList>* m_rows;
};

} // namespace MTools
