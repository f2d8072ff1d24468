#pragma once

#include <QAbstractListModel>
#include <QDir>
#include <QPointer>
#include <QStringList>
#include <QTime>
#include <QUrl>
#include <QVector>

class QMediaPlaylist;

namespace QMMultiMedia {

// Whether the platform can tell a media file's duration, and that duration
// in whole seconds. This platform has no such service: false and -1.
bool nativeDurationAvailable(const QUrl& url);
qint64 nativeDurationSeconds(const QUrl& url);

// Local media files, one per row: name (display and edit roles), last
// modification (257), path (259) and duration (260, computed once per row).
class PlayListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit PlayListModel(QObject* parent = nullptr);

    void appendFiles(const QStringList& paths);
    void setFiles(const QStringList& paths);
    QStringList paths() const { return m_paths; }
    // The folder's files matching the filters, newest first.
    void setFolder(const QDir& folder, const QStringList& nameFilters);

    static QTime fileDuration(const QString& path);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool isRow(const QModelIndex& index) const;

    QStringList m_paths;
    mutable QVector<QTime> m_durations; // a null time: not computed yet
};

// The entries of a media play list, by file name. Follows the play list's
// changes as row changes.
class MediaTracksModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit MediaTracksModel(QObject* parent = nullptr);

    void setPlaylist(QMediaPlaylist* playlist);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool isRow(const QModelIndex& index) const;

    QPointer<QMediaPlaylist> m_playlist;
};

} // namespace QMMultiMedia
