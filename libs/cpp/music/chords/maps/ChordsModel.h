#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVector>

namespace QMMusic {

class ChordsImageCreator;

// The fingerings of one chord as list rows. Role 0 gives the chord name,
// 1 the row's diagram (painted anew on every request), 13 the size hint
// and FingeringRole the fingering.
class ChordsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum { FingeringRole = Qt::UserRole + 1 };

    explicit ChordsModel(QObject* parent = nullptr);

    // The page's lower-case instrument word: "banjo" draws five values with
    // the banjo painter, "piano" asks for wide items. Without a word the
    // application's name decides.
    void setInstrument(const QString& word);

    void setFingerings(const QList<QVector<int>>& fingerings);
    // Stores the name every row shows; no signal, the views read it on
    // their next request.
    void setChordName(const QString& name);
    QList<QVector<int>> fingerings() const { return m_fingerings; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool isOwnRow(const QModelIndex& index) const;
    bool isBanjo() const;
    bool isPiano() const;

    QList<QVector<int>> m_fingerings;
    ChordsImageCreator* m_imageCreator;
    QString m_chordName;
    QString m_instrument;
    bool m_hasInstrument = false;
};

} // namespace QMMusic
