#pragma once

#include <QDir>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <QUrl>

namespace QMMultiMedia {

// Plays a list of local sound files one after the other through the looped
// player, with next, previous and play-this-entry steps. Queries about a
// position outside the list answer -1, an empty URL or an empty name.
class AudioListPlayer : public QObject
{
    Q_OBJECT
public:
    static AudioListPlayer* instance();

    void playList(const QList<QUrl>& entries);
    void setList(const QList<QUrl>& entries);
    void playFolder(const QDir& folder, const QStringList& nameFilters);
    const QList<QUrl>& list() const { return m_entries; }
    int orderAt(int position) const;
    int currentPosition() const { return m_position; }
    int currentIndex() const;
    QUrl currentUrl() const;
    QString currentFileName() const;
    QPixmap picture() const { return QPixmap(); }

    void play(const QString& path);
    void play();
    void stop();
    void pause();
    double volume() const;
    bool isMuted() const;
    bool isPlaying() const;
    bool isStopped() const;
    bool isPaused() const;

signals:
    void stopped();
    void finished();
    void nextTriggered();
    void previousTriggered();
    void listChanged();

public slots:
    void setMuted(bool on);
    void setVolume(double volume);
    void slotPlayNext();
    void slotPlayPrevious();
    void slotPlayFromList(const QUrl& url);
    void slotFinished();

private:
    AudioListPlayer();
    void replaceEntries(const QList<QUrl>& entries);
    void playEntry(int position);

    QList<QUrl> m_entries;
    QList<int> m_order;
    int m_position = 0;
};

} // namespace QMMultiMedia
