/*
 * Two list models for views. PlayListModel keeps its own list of local file paths with a parallel
 * vector of durations found only when asked for. MediaTracksModel mirrors a QMediaPlaylist it does
 * not own by forwarding the play list's insert, remove and change signals as row signals. Both
 * take their header text from columnHeader. A file's duration comes from the test hook when one is
 * set, otherwise from the native duration functions, which here report none.
 */
#include "QMMultiMedia/MediaModels.h"
#include "QMMultiMedia/MediaModels_p.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMediaPlaylist>
#include <QNetworkRequest>

namespace QMMultiMedia {

namespace {

// A function-local static, so the hook exists before first use; an empty function means no hook is
// set.
std::function<QTime(const QString&)>& durationSource()
{
    static std::function<QTime(const QString&)> source;
    return source;
}

// Qt::UserRole is 256, so these are UserRole + 1, + 3 and + 4; views ask data() for them by
// number.
enum Roles { ModifiedRole = 257, PathRole = 259, DurationRole = 260 };

QVariant columnHeader(int section, Qt::Orientation orientation, int role)
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Horizontal headers read "Number"; vertical ones show the section index, e.g. "3" for section
    // 3.
    if (orientation == Qt::Horizontal)
        return PlayListModel::tr("Number");
    return QString::number(section);
}

} // namespace

void setDurationSourceForTest(std::function<QTime(const QString&)> source)
{
    durationSource() = std::move(source);
}

bool nativeDurationAvailable(const QUrl&)
{
    return false;
}

qint64 nativeDurationSeconds(const QUrl&)
{
    return -1;
}

// ------------------------------------------------------------- play list

PlayListModel::PlayListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void PlayListModel::appendFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // A whole-model reset rather than a row insertion; the resize appends null times for the new
    // rows, so their durations are found on demand.
    beginResetModel();
    m_paths += paths;
    m_durations.resize(m_paths.size());
    endResetModel();
}

void PlayListModel::setFiles(const QStringList& paths)
{
    beginResetModel();
    // Cleared first so no cached duration survives at an index now held by another file.
    m_durations.clear();
    m_paths = paths;
    m_durations.resize(m_paths.size());
    endResetModel();
}

void PlayListModel::setFolder(const QDir& folder, const QStringList& nameFilters)
{
    QStringList paths;
    // QDir::Time sorts by modification time, newest first; only plain files are listed.
    const QStringList names = folder.entryList(nameFilters, QDir::Files, QDir::Time);
    for (const QString& name : names)
        paths.append(folder.absoluteFilePath(name));
    setFiles(paths);
}

QTime PlayListModel::fileDuration(const QString& path)
{
    if (durationSource())
        return durationSource()(path);
    // Falls back to 00:00:00, a valid time, so data() caches it and does not ask again.
    const QTime zero(0, 0, 0, 0);
    const QUrl url = QUrl::fromLocalFile(path);
    if (nativeDurationAvailable(url))
        return zero.addSecs(int(nativeDurationSeconds(url)));
    return zero;
}

bool PlayListModel::isRow(const QModelIndex& index) const
{
    // Refuses indexes from another model, other columns and rows past the end after removals.
    return index.isValid() && index.model() == this && index.column() == 0 && index.row() < m_paths.size();
}

int PlayListModel::rowCount(const QModelIndex& parent) const
{
    // A list: rows hang only off the root.
    return parent.isValid() ? 0 : m_paths.size();
}

QVariant PlayListModel::data(const QModelIndex& index, int role) const
{
    if (!isRow(index))
        return QVariant();
    const QString& path = m_paths.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QFileInfo(path).fileName();
    case ModifiedRole:
        return QFileInfo(path).lastModified();
    case PathRole:
        return path;
    case DurationRole: {
        // m_durations is mutable so this const method can cache; a null QTime marks a row not
        // computed yet. A hook that returns a null time is asked again on every request.
        QTime& duration = m_durations[index.row()];
        if (duration.isNull())
            duration = fileDuration(path);
        return duration;
    }
    default:
        return QVariant();
    }
}

bool PlayListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isRow(index) || role != Qt::EditRole)
        return false;
    m_paths[index.row()] = value.toString();
    // Another file: its length has to be found again.
    m_durations[index.row()] = QTime();
    emit dataChanged(index, index);
    return true;
}

QVariant PlayListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return columnHeader(section, orientation, role);
}

QStringList PlayListModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

bool PlayListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // Example: with 5 paths, row 3 with count 2 passes (3 + 2 = 5), while count 3 is refused.
    if (parent.isValid() || row < 0 || count < 1 || row + count > m_paths.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    for (int i = 0; i < count; ++i) {
        // Removing at the same index count times takes rows row to row + count - 1 and keeps both
        // containers the same length.
        m_paths.removeAt(row);
        m_durations.remove(row);
    }
    endRemoveRows();
    return true;
}

Qt::ItemFlags PlayListModel::flags(const QModelIndex& index) const
{
    // Files may be dropped anywhere, also between rows; only rows edit.
    if (!index.isValid())
        return QAbstractListModel::flags(index) | Qt::ItemIsDropEnabled;
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable | Qt::ItemIsDropEnabled;
}

// ---------------------------------------------------------------- tracks

MediaTracksModel::MediaTracksModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void MediaTracksModel::setPlaylist(QMediaPlaylist* playlist)
{
    // The reset spans the switch, so attached views never see rows counted from one play list and
    // read from another.
    beginResetModel();
    // Disconnects every connection from the old play list to this model, so its signals no longer
    // touch these rows.
    if (m_playlist)
        m_playlist->disconnect(this);
    m_playlist = playlist;
    if (playlist) {
        // Each about-to signal opens a begin call that the matching done signal closes; the play
        // list has to emit them in pairs.
        connect(playlist, &QMediaPlaylist::mediaAboutToBeInserted, this,
                [this](int start, int end) { beginInsertRows(QModelIndex(), start, end); });
        connect(playlist, &QMediaPlaylist::mediaInserted, this, [this] { endInsertRows(); });
        connect(playlist, &QMediaPlaylist::mediaAboutToBeRemoved, this,
                [this](int start, int end) { beginRemoveRows(QModelIndex(), start, end); });
        connect(playlist, &QMediaPlaylist::mediaRemoved, this, [this] { endRemoveRows(); });
        connect(playlist, &QMediaPlaylist::mediaChanged, this,
                [this](int start, int end) { emit dataChanged(index(start), index(end)); });
        // QPointer nulls itself as well; the reset is what tells views that every row is gone.
        connect(playlist, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_playlist = nullptr;
            endResetModel();
        });
    }
    endResetModel();
}

bool MediaTracksModel::isRow(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.column() == 0 && index.row() < rowCount();
}

int MediaTracksModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_playlist)
        return 0;
    return m_playlist->mediaCount();
}

QVariant MediaTracksModel::data(const QModelIndex& index, int role) const
{
    if (!isRow(index) || role != Qt::DisplayRole)
        return QVariant();
    // The row shows only the last part of the media URL's path, percent-decoded.
    return m_playlist->media(index.row()).request().url().fileName(QUrl::FullyDecoded);
}

bool MediaTracksModel::setData(const QModelIndex& index, const QVariant&, int role)
{
    if (!isRow(index) || role != Qt::EditRole)
        return false;
    emit dataChanged(index, index);
    return true;
}

QVariant MediaTracksModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return columnHeader(section, orientation, role);
}

Qt::ItemFlags MediaTracksModel::flags(const QModelIndex& index) const
{
    return QAbstractListModel::flags(index);
}

} // namespace QMMultiMedia
