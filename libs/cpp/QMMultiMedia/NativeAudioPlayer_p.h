#pragma once

// Internals of NativeAudioPlayer: the backend seam, the backends, the
// backend factory hook and the live-player count. Not part of the public
// interface.

#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

#include "QMMultiMedia/ClipMixerCore.h"

namespace QMMultiMedia {

// What a player drives: one media at a time. Duration, state and status are
// reported in QMediaPlayer's terms.
class AudioBackend : public QObject
{
    Q_OBJECT
public:
    explicit AudioBackend(QObject* parent)
        : QObject(parent)
    {
    }
    virtual void load(const QString& path) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setVolume(int volume) = 0;
    virtual void setPosition(qint64 position) = 0;
    virtual qint64 position() const = 0;
    virtual QMediaPlayer::State state() const = 0;
    virtual QMediaPlayer::MediaStatus mediaStatus() const = 0;
    // True when a sound asked for ahead of its time (SoundRequestTime)
    // starts at that time by itself; other backends are started then.
    virtual bool keepsRequestTime() const { return false; }

signals:
    void durationChanged(qint64 duration);
    void positionChanged(qint64 position);
    void mediaStatusChanged(QMediaPlayer::MediaStatus status);
    void errorOccurred(const QString& message);
};

// Long files and everything that is not a short PCM clip.
class MediaPlayerBackend : public AudioBackend
{
    Q_OBJECT
public:
    explicit MediaPlayerBackend(QObject* parent);
    void load(const QString& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    void setVolume(int volume) override;
    void setPosition(qint64 position) override;
    qint64 position() const override;
    QMediaPlayer::State state() const override;
    QMediaPlayer::MediaStatus mediaStatus() const override;

private:
    QMediaPlayer* m_player;
};

// A short clip played as one voice of the process-wide mixer.
class ClipBackend : public AudioBackend
{
    Q_OBJECT
public:
    ClipBackend(ClipPtr clip, QObject* parent);
    ~ClipBackend() override;
    void load(const QString& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    void setVolume(int volume) override;
    void setPosition(qint64 position) override;
    qint64 position() const override;
    QMediaPlayer::State state() const override { return m_state; }
    QMediaPlayer::MediaStatus mediaStatus() const override { return m_status; }
    bool keepsRequestTime() const override { return true; }

    // From the mixer, on the GUI thread.
    void voiceEnded(quint64 voice);

private:
    void setStatus(QMediaPlayer::MediaStatus status);
    void startVoice();
    void stopVoice();

    ClipPtr m_clip;
    QMediaPlayer::State m_state = QMediaPlayer::StoppedState;
    QMediaPlayer::MediaStatus m_status = QMediaPlayer::LoadingMedia;
    quint64 m_voice = 0;
    qint64 m_basePosition = 0;
    QElapsedTimer m_since;
    qint64 m_startsInMs = 0; // the voice's wait for its request time
    QTimer m_positionTimer;
    int m_volume = 50;
};

class NativeAudioPlayerInternal : public QObject
{
    Q_OBJECT
public:
    using BackendFactory = std::function<AudioBackend*(const QString& path, QObject* parent)>;
    // Test hook: every load asks this factory; an empty one restores the
    // choice between the clip mixer and the media player.
    static void setBackendFactory(BackendFactory factory);
    // How long a media may stay unloaded after play, and how long the
    // duration wait lasts, before the player gives up (5 s).
    static void setFailureBoundMs(int ms);
    static int failureBoundMs();
    // Players alive in this process.
    static int livePlayers();
    static void countPlayer(int delta);
    // True when the file would take the low-latency clip path.
    static bool isClipFile(const QString& path);

    explicit NativeAudioPlayerInternal(QObject* parent);

    void load(const QString& path);
    void play();
    void pause();
    void stop();
    int volume() const { return m_volume; }
    qint64 position() const;
    QMediaPlayer::State state() const;
    qint64 duration();
    bool hasFailed() const { return m_failed; }
    bool playRequested() const { return m_playRequested; }

    // Called once per failure of the current media, outside any duration wait.
    std::function<void()> onFailed;

signals:
    void finished();
    void positionChanged(qint64 position);

public slots:
    void setDuration(qint64 duration);
    void setPosition(qint64 position);
    void setVolume(int volume);
    void slotMediaStatusChanged(QMediaPlayer::MediaStatus status);

private:
    void fail();

    AudioBackend* m_backend = nullptr;
    qint64 m_duration = -1;
    int m_volume = 50;
    bool m_failed = false;
    bool m_failurePending = false;
    bool m_loaded = false;
    bool m_playRequested = false;
    int m_waitDepth = 0;
    QTimer m_loadTimer;
    // Starts a backend that cannot wait for a sound's request time itself.
    QTimer m_dueTimer;
};

} // namespace QMMultiMedia
