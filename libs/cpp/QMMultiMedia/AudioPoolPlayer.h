#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace QMMultiMedia {

class NativeAudioPlayer;

// Creates, reuses and disposes of sound players. Unbounded (maximum 0 or
// less): one new player per sound, deleted when its sound ends. Bounded: at
// most the maximum number of players, reused; a sound for which no player is
// free is dropped.
class AudioPlayersPool : public QObject
{
    Q_OBJECT
public:
    explicit AudioPlayersPool(int maxPlayers, QObject* parent = nullptr);
    // Deletes the players it still holds.
    ~AudioPlayersPool() override;

    // The volume of every player created from now on.
    void setVolume(int volume);
    void play(const QString& path);

    // The players the pool holds, in creation order.
    QList<NativeAudioPlayer*> players() const { return m_players; }

public slots:
    void slotPlayerFinished();

private:
    NativeAudioPlayer* createPlayer();
    NativeAudioPlayer* acquire();

    QList<NativeAudioPlayer*> m_players;
    int m_maxPlayers;
    int m_volume = 1;
};

// The process-wide fire-and-forget player: set the volume, then play a file;
// sounds overlap and nothing is reported back.
class AudioPoolPlayer : public QObject
{
    Q_OBJECT
public:
    static AudioPoolPlayer* instance();

    void setVolume(int volume);
    void play(const QString& path);

    AudioPlayersPool* pool() const { return m_pool; }

private:
    AudioPoolPlayer();

    AudioPlayersPool* m_pool;
};

} // namespace QMMultiMedia
