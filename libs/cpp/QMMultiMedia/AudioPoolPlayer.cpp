/*
 * Hands out NativeAudioPlayer objects for short sounds. A pool creates players up to its maximum,
 * then reuses an idle one. AudioPoolPlayer wraps one unbounded pool, so each sound gets its own
 * player, deleted when it finishes. A destroyed player always drops out of the pool's list, by
 * whatever route.
 */
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer.h"

namespace QMMultiMedia {

AudioPlayersPool::AudioPlayersPool(int maxPlayers, QObject* parent)
    : QObject(parent)
    , m_maxPlayers(maxPlayers)
{
}

AudioPlayersPool::~AudioPlayersPool()
{
    // Works on a copy and disconnects first, so the destroyed handler does not edit the list while
    // it is walked.
    const QList<NativeAudioPlayer*> players = m_players;
    m_players.clear();
    for (NativeAudioPlayer* player : players) {
        player->disconnect(this);
        delete player;
    }
}

void AudioPlayersPool::setVolume(int volume)
{
    m_volume = volume;
}

NativeAudioPlayer* AudioPlayersPool::createPlayer()
{
    auto* player = new NativeAudioPlayer;
    player->setVolume(m_volume);
    m_players.append(player);
    // A player also goes away by itself when its sound cannot be played;
    // it must not stay in the list then.
    connect(player, &QObject::destroyed, this, [this, player] { m_players.removeAll(player); });
    return player;
}

NativeAudioPlayer* AudioPlayersPool::acquire()
{
    if (m_players.size() < m_maxPlayers)
        return createPlayer();
    NativeAudioPlayer* idle = nullptr;
    // The last idle player in creation order wins; if all are playing the result is null and the
    // sound is dropped.
    for (NativeAudioPlayer* player : qAsConst(m_players)) {
        if (!player->isPlaying())
            idle = player;
    }
    return idle;
}

void AudioPlayersPool::play(const QString& path)
{
    if (m_maxPlayers <= 0) {
        NativeAudioPlayer* player = createPlayer();
        player->play(path);
        // Only unbounded-mode players are deleted when their sound ends; bounded ones stay for
        // reuse.
        connect(player, &NativeAudioPlayer::finished, this, &AudioPlayersPool::slotPlayerFinished);
        return;
    }
    if (NativeAudioPlayer* player = acquire())
        player->play(path);
}

void AudioPlayersPool::slotPlayerFinished()
{
    auto* player = qobject_cast<NativeAudioPlayer*>(sender());
    if (!player)
        return;
    const int at = m_players.indexOf(player);
    if (at < 0)
        return;
    m_players.removeAt(at);
    // deleteLater, because this runs inside the player's own finished signal.
    player->deleteLater();
}

AudioPoolPlayer* AudioPoolPlayer::instance()
{
    static AudioPoolPlayer* player = new AudioPoolPlayer;
    return player;
}

AudioPoolPlayer::AudioPoolPlayer()
    : m_pool(new AudioPlayersPool(-1))
{
}

void AudioPoolPlayer::setVolume(int volume)
{
    m_pool->setVolume(volume);
}

void AudioPoolPlayer::play(const QString& path)
{
    m_pool->play(path);
}

} // namespace QMMultiMedia
