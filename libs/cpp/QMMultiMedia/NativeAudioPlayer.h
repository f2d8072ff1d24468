#pragma once

#include <QObject>
#include <QString>

namespace QMMultiMedia {

class NativeAudioPlayerInternal;

// Plays one sound file. Volumes run from 0 to 100, times are milliseconds.
// A player made without a parent belongs to its creator, except that one
// whose sound cannot be played after play() deletes itself.
class NativeAudioPlayer : public QObject
{
    Q_OBJECT
public:
    explicit NativeAudioPlayer(QObject* parent = nullptr);
    ~NativeAudioPlayer() override;

    void play(const QString& path);
    void play();
    void setMedia(const QString& path);
    QString media() const;

    void setVolume(double volume);
    double volume() const;
    bool isMuted() const;
    void setMuted(bool on);

    void setPosition(qint64 position);
    qint64 position() const;
    void stop();
    void pause();
    bool isPlaying() const;
    bool isStopped() const;
    bool isPaused() const;

    // The media's duration; waits, handling events, until the media reports
    // it. Gives -1 when the media cannot be played or stays silent too long.
    qint64 duration();

    // Makes a short sound that will be played often ready to start at
    // once: decoded ahead and the output opened, instead of on first play.
    static void prepare(const QString& path);

signals:
    void finished();
    void positionChanged(qint64 position);

private:
    NativeAudioPlayerInternal* m_internal;
    QString m_media;
    double m_rememberedVolume = 50;
};

// While one lives, the sounds this thread starts are placed as if they had
// been asked for at the given time, not at the moment the call comes. A
// caller that knows when its sound is due (a beat on a grid) hands that on,
// so a late wake-up or a slow call does not move the sound. Times are
// nanoseconds on the clock of now().
class SoundRequestTime
{
public:
    explicit SoundRequestTime(qint64 dueNs);
    ~SoundRequestTime();
    SoundRequestTime(const SoundRequestTime&) = delete;
    SoundRequestTime& operator=(const SoundRequestTime&) = delete;

    static qint64 now();
    // The time in force on this thread, or 0 when none.
    static qint64 current();

private:
    qint64 m_previous;
};

} // namespace QMMultiMedia
