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

signals:
    void finished();
    void positionChanged(qint64 position);

private:
    NativeAudioPlayerInternal* m_internal;
    QString m_media;
    double m_rememberedVolume = 50;
};

} // namespace QMMultiMedia
