/*
 * Steps through a list of local sound files by driving the process-wide AudioPlayer in non-looped
 * mode. A play call loads the list, and each finished signal from that player moves the position
 * on and starts the next entry. An order list maps each play position to an entry index and is
 * rebuilt as the identity whenever the list is replaced. Each step emits nextTriggered or
 * previousTriggered, and finished marks the end of the list; the plain controls and queries pass
 * straight through to AudioPlayer.
 */
#include "QMMultiMedia/AudioListPlayer.h"
#include "QMMultiMedia/AudioPlayer.h"

#include <QFileInfo>

namespace QMMultiMedia {

AudioListPlayer* AudioListPlayer::instance()
{
    // Created on first use and never deleted, so its connections to AudioPlayer last for the whole
    // run.
    static AudioListPlayer* player = new AudioListPlayer;
    return player;
}

AudioListPlayer::AudioListPlayer()
{
    AudioPlayer* looped = AudioPlayer::instance();
    connect(looped, &AudioPlayer::stopped, this, &AudioListPlayer::stopped);
    // Every finished sound of the shared player advances the list, whichever caller started that
    // sound.
    connect(looped, &AudioPlayer::finished, this, &AudioListPlayer::slotFinished);
}

void AudioListPlayer::replaceEntries(const QList<QUrl>& entries)
{
    m_entries = entries;
    // The order is the identity, so position p plays entry p; three entries give the order 0, 1,
    // 2.
    m_order.clear();
    for (int i = 0; i < m_entries.size(); ++i)
        m_order.append(i);
}

void AudioListPlayer::playEntry(int position)
{
    const int index = orderAt(position);
    // A position outside the list plays nothing, and the caller still emits its signal.
    if (index < 0 || index >= m_entries.size())
        return;
    AudioPlayer::instance()->play(m_entries.at(index).toLocalFile(), false);
}

void AudioListPlayer::playList(const QList<QUrl>& entries)
{
    if (entries.isEmpty())
        return;
    // Stops the shared player, including a looped sound's restart timer, before the first entry
    // starts.
    AudioPlayer::instance()->stop();
    replaceEntries(entries);
    m_position = 0;
    playEntry(0);
    emit nextTriggered();
}

void AudioListPlayer::setList(const QList<QUrl>& entries)
{
    // An empty list keeps the old one; unlike playList, the position is kept and nothing starts.
    if (entries.isEmpty())
        return;
    replaceEntries(entries);
    emit listChanged();
}

void AudioListPlayer::playFolder(const QDir& folder, const QStringList& nameFilters)
{
    QList<QUrl> entries;
    // NoSort keeps the directory's own listing order, which becomes the play order.
    const QStringList names = folder.entryList(nameFilters, QDir::Files, QDir::NoSort);
    for (const QString& name : names)
        entries.append(QUrl::fromLocalFile(folder.absoluteFilePath(name)));
    playList(entries);
}

int AudioListPlayer::orderAt(int position) const
{
    return position >= 0 && position < m_order.size() ? m_order.at(position) : -1;
}

int AudioListPlayer::currentIndex() const
{
    return orderAt(m_position);
}

QUrl AudioListPlayer::currentUrl() const
{
    const int index = currentIndex();
    return index >= 0 && index < m_entries.size() ? m_entries.at(index) : QUrl();
}

QString AudioListPlayer::currentFileName() const
{
    const QUrl url = currentUrl();
    return url.isEmpty() ? QString() : QFileInfo(url.toString()).fileName();
}

void AudioListPlayer::slotFinished()
{
    ++m_position;
    // After the last entry the position wraps to 0 without playing: with three entries, finishing
    // entry 2 makes the position 3, which resets to 0 and emits finished.
    if (m_position >= m_entries.size()) {
        m_position = 0;
        emit finished();
        return;
    }
    playEntry(m_position);
    emit nextTriggered();
}

void AudioListPlayer::slotPlayNext()
{
    // At the last entry this does nothing; it never wraps as the finished step does.
    if (m_position + 1 >= m_entries.size())
        return;
    AudioPlayer::instance()->stop();
    ++m_position;
    playEntry(m_position);
    emit nextTriggered();
}

void AudioListPlayer::slotPlayPrevious()
{
    // The entry before must exist, also after the list got shorter.
    if (m_position - 1 < 0 || m_position - 1 >= m_entries.size())
        return;
    AudioPlayer::instance()->stop();
    --m_position;
    playEntry(m_position);
    emit previousTriggered();
}

void AudioListPlayer::slotPlayFromList(const QUrl& url)
{
    // Searches forward from the entry after the current one first, so a URL listed twice plays its
    // next later copy.
    for (int p = m_position + 1; p < m_entries.size(); ++p) {
        if (m_entries.value(orderAt(p)) == url) {
            m_position = p;
            playEntry(p);
            emit nextTriggered();
            return;
        }
    }
    // qMin keeps the backward search inside the list when the list has shrunk since the position
    // was set.
    for (int p = qMin(m_position - 1, m_entries.size() - 1); p >= 0; --p) {
        if (m_entries.value(orderAt(p)) == url) {
            m_position = p;
            playEntry(p);
            emit previousTriggered();
            return;
        }
    }
}

// Plays one file through the shared player without touching the list or the position.
void AudioListPlayer::play(const QString& path)
{
    AudioPlayer::instance()->play(path, false);
}

void AudioListPlayer::play()
{
    AudioPlayer::instance()->play();
}

void AudioListPlayer::stop()
{
    AudioPlayer::instance()->stop();
}

void AudioListPlayer::pause()
{
    AudioPlayer::instance()->pause();
}

double AudioListPlayer::volume() const
{
    return AudioPlayer::instance()->volume();
}

bool AudioListPlayer::isMuted() const
{
    return AudioPlayer::instance()->isMuted();
}

bool AudioListPlayer::isPlaying() const
{
    return AudioPlayer::instance()->isPlaying();
}

bool AudioListPlayer::isStopped() const
{
    return AudioPlayer::instance()->isStopped();
}

bool AudioListPlayer::isPaused() const
{
    return AudioPlayer::instance()->isPaused();
}

void AudioListPlayer::setMuted(bool on)
{
    AudioPlayer::instance()->setMuted(on);
}

void AudioListPlayer::setVolume(double volume)
{
    AudioPlayer::instance()->setVolume(volume);
}

} // namespace QMMultiMedia
