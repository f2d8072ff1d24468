#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace QMMultiMedia {

class NativeAudioPlayer;

// The process-wide player for one sound at a time, optionally looped. Its
// volume and mute state are kept in the settings between runs.
class AudioPlayer : public QObject
{
    Q_OBJECT
public:
    static AudioPlayer* instance();
    ~AudioPlayer() override;

    void play(const QString& path, bool looped);
    void play();
    void setMedia(const QString& path);
    void stop();
    void pause();
    double volume() const;
    bool isMuted() const;
    qint64 duration();
    qint64 position() const;
    void setPosition(qint64 position);
    qint64 remainingTime();
    bool isPlaying() const;
    bool isStopped() const;
    bool isPaused() const;
    QString media() const;

signals:
    void stopped();
    void finished();
    void positionChanged(qint64 position);

public slots:
    void setMuted(bool on);
    void setVolume(double volume);
    void slotStop();
    void loopedPlay();
    void slotSetAboutToQuit();

private:
    AudioPlayer();
    void restart();

    NativeAudioPlayer* m_native;
    bool m_stopped = false;
    // One timer drives the restarts, so a new looped play replaces the old
    // chain instead of starting a second one.
    QTimer m_loopTimer;

    friend void destroyAudioPlayerInstance();
};

} // namespace QMMultiMedia
