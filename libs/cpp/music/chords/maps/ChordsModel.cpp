/*
 * Serves fingerings to Qt views, one row each, all showing the same chord name. Diagrams are never
 * stored: each DecorationRole request paints one with ChordsImageCreator, the painter chosen by
 * the fingering's length and, for five values, by isBanjo. The instrument word, once set,
 * overrides the application's name in isBanjo and isPiano.
 */
#include "music/chords/maps/ChordsModel.h"

#include "music/chords/maps/ChordsImageCreator.h"

#include <QCoreApplication>
#include <QImage>
#include <QSize>


namespace QMMusic {

ChordsModel::ChordsModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_imageCreator(new ChordsImageCreator(this))
{
    qRegisterMetaType<QVector<int>>();
}

void ChordsModel::setInstrument(const QString& word)
{
    m_instrument = word;
    // From now on the application's name is ignored, even for an empty word, which is then neither
    // banjo nor piano.
    m_hasInstrument = true;
}

bool ChordsModel::isBanjo() const
{
    // The word must match exactly in lower case, while the application's name only has to contain
    // "Banjo" with a capital B.
    return m_hasInstrument ? m_instrument == QLatin1String("banjo")
                           : QCoreApplication::applicationName().contains(QLatin1String("Banjo"));
}

bool ChordsModel::isPiano() const
{
    return m_hasInstrument ? m_instrument == QLatin1String("piano")
                           : QCoreApplication::applicationName().contains(QLatin1String("Piano"));
}

void ChordsModel::setFingerings(const QList<QVector<int>>& fingerings)
{
    beginResetModel();
    m_fingerings = fingerings;
    endResetModel();
}

void ChordsModel::setChordName(const QString& name)
{
    m_chordName = name;
}

int ChordsModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children.
    return parent.isValid() ? 0 : m_fingerings.size();
}

bool ChordsModel::isOwnRow(const QModelIndex& index) const
{
    // data and setData index m_fingerings directly, so indexes of other models, other columns or
    // rows past the end of the list are turned away.
    return index.isValid() && index.model() == this && index.column() == 0 && index.row() >= 0
           && index.row() < m_fingerings.size();
}

QVariant ChordsModel::data(const QModelIndex& index, int role) const
{
    if (!isOwnRow(index))
        return QVariant();
    const QVector<int>& fingering = m_fingerings.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return m_chordName;
    case Qt::DecorationRole: {
        QImage image;
        // Other lengths, such as two or seven values, leave a null image, which is returned as a
        // null image rather than as an empty variant.
        switch (fingering.size()) {
        case 6:
            image = m_imageCreator->createSixStringsImage(fingering, QString());
            break;
        case 5:
            image = isBanjo() ? m_imageCreator->createBanjoImage(fingering, QString())
                              : m_imageCreator->createFiveStringsImage(fingering, QString());
            break;
        case 4:
            image = m_imageCreator->createFourStringsImage(fingering, QString());
            break;
        case 3:
            image = m_imageCreator->createThreeStringsImage(fingering, QString());
            break;
        default:
            break;
        }
        return image;
    }
    case Qt::SizeHintRole:
        return isPiano() ? QSize(512, 256) : QSize(256, 256);
    case FingeringRole:
        return QVariant::fromValue(fingering);
    default:
        return QVariant();
    }
}

bool ChordsModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    if (!isOwnRow(index))
        return false;
    QVector<int> fingering;
    if (value.canConvert<QVector<int>>())
        fingering = value.value<QVector<int>>();
    // Any role writes, and a value that is not a fingering stores an empty one, which then paints
    // no diagram.
    m_fingerings[index.row()] = fingering;
    emit dataChanged(index, index, {});
    return true;
}

QVariant ChordsModel::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}

Qt::ItemFlags ChordsModel::flags(const QModelIndex& index) const
{
    return QAbstractListModel::flags(index);
}

} // namespace QMMusic
