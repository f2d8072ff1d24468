/*
 * Keeps a CSV table in a heap list of string lists, header first, and serves it to Qt views as an
 * editable table model. loadFile replaces the list, inside a model reset, with what parse makes of
 * the file; saveFile writes the text that format produces. Every model row r maps to list entry r
 * + 1. Edits, insertions and removals are wrapped in the matching notifications so attached views
 * stay in step.
 */
#include "MTools/CsvModel.h"

#include <QFile>
#include <QSize>
#include <QTextStream>

#include <climits>

namespace MTools {

CsvModel::CsvModel(QObject* parent) : QAbstractTableModel(parent), m_rows(new QList<QStringList>) {}

CsvModel::~CsvModel()
{
    delete m_rows;
}

QList<QStringList> CsvModel::parse(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // inside is true between an opening quote and its closing quote. rowStarted records that the
    // current line has any character, so a final line break adds no empty row.
    bool inside = false;
    bool rowStarted = false;
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (inside) {
            if (c != QLatin1Char('"')) {
                field += c;
            } else if (i + 1 < length && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else {
                row << field;
                field.clear();
                inside = false;
            }
            continue;
        }
        // An empty line still adds a row, one with no fields.
        if (c == QLatin1Char('\n')) {
            rows << row;
            row.clear();
            rowStarted = false;
            continue;
        }
        rowStarted = true;
        if (c == QLatin1Char('"'))
            inside = true;
        // Anything else between fields is dropped.
    }
    // An unterminated field is dropped; the fields before it stay a row.
    if (rowStarted)
        rows << row;
    return rows;
}

QString CsvModel::format(const QList<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        QStringList quoted;
        quoted.reserve(row.size());
        for (const QString& field : row)
            quoted << QString(field).replace(QLatin1Char('"'), QLatin1String("\"\""));
        // An empty row is written as "" and so reads back as one empty field.
        text += QLatin1Char('"') + quoted.join(QLatin1String("\",\"")) + QLatin1String("\"\n");
    }
    return text;
}

bool CsvModel::loadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    beginResetModel();
    *m_rows = parse(stream.readAll());
    file.close();
    endResetModel();
    // The model has already been replaced even when the read status is not Ok.
    return stream.status() == QTextStream::Ok;
}

bool CsvModel::saveFile(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << format(*m_rows);
    stream.flush();
    file.close();
    return stream.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
}

int CsvModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || m_rows->isEmpty())
        return 0;
    // The header is not a model row, so a file holding only a header has 0 rows.
    return m_rows->size() - 1;
}

int CsvModel::columnCount(const QModelIndex&) const
{
    // Gives the header's width; data rows may be shorter or longer, and fields beyond the header
    // are not shown.
    return m_rows->isEmpty() ? 0 : m_rows->first().size();
}

bool CsvModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid();
}

QVariant CsvModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || m_rows->isEmpty() || index.row() + 1 >= m_rows->size())
        return QVariant();
    switch (role) {
    case Qt::SizeHintRole:
        return QSize(30, 12);
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A column the row lacks reads as empty text.
        return m_rows->at(index.row() + 1).value(index.column());
    case Qt::ToolTipRole:
        return toolTip(index.row());
    default:
        return QVariant();
    }
}

QString CsvModel::toolTip(int row) const
{
    QString tip = QStringLiteral("<table>");
    // row is a model row already checked by data(). Empty fields are left out of the tip, and both
    // header and value are HTML-escaped.
    const QStringList& fields = m_rows->at(row + 1);
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).isEmpty())
            continue;
        const QString header = headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        tip += QStringLiteral("<tr><td><b>%1</b>: %2</td></tr>")
                   .arg(header.toHtmlEscaped(), fields.at(i).toHtmlEscaped());
    }
    return tip + QStringLiteral("</table>");
}

bool CsvModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    if (index.row() + 1 >= m_rows->size())
        return false;
    QStringList& fields = (*m_rows)[index.row() + 1];
    // A short row is padded with empty fields up to the edited column.
    while (fields.size() <= index.column())
        fields << QString();
    fields[index.column()] = value.toString();
    emit dataChanged(index, index);
    return true;
}

QVariant CsvModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (m_rows->isEmpty())
        return QVariant();
    if (role == Qt::DisplayRole) {
        if (orientation == Qt::Horizontal)
            return m_rows->first().value(section);
        return section + 1;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags CsvModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || m_rows->isEmpty())
        return Qt::NoItemFlags;
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool CsvModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // row may equal rowCount(), which appends; the INT_MAX test keeps row + count - 1 from
    // overflowing.
    if (parent.isValid() || m_rows->isEmpty() || count < 1 || row < 0 || row > rowCount()
        || count > INT_MAX - row)
        return false;
    const QStringList empty = QVector<QString>(columnCount()).toList();
    beginInsertRows(QModelIndex(), row, row + count - 1);
    // Inserting each copy at the same entry pushes the earlier ones down. Since all copies are
    // identical, they end up at model rows row..row+count-1.
    for (int i = 0; i < count; ++i)
        m_rows->insert(row + 1, empty);
    endInsertRows();
    return true;
}

bool CsvModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // The 64-bit sum avoids overflow. Entries row+1..row+count must all exist: with a header and 3
    // rows (size 4), row 1 with count 2 passes, but count 3 does not.
    if (parent.isValid() || row < 0 || count < 1 || qint64(row) + count >= m_rows->size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    for (int i = 0; i < count; ++i)
        m_rows->removeAt(row + 1);
    endRemoveRows();
    return true;
}

} // namespace MTools
