#pragma once

// The process-wide mixer of the clip path: one always-open audio stream on
// its own thread (to the sound server, or else through the toolkit's audio
// output), fed by ClipMixerCore, and the cache of decoded clips.

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <list>
#include <memory>

#include "QMMultiMedia/ClipMixerCore.h"
#include "QMMultiMedia/EventSignal.h"

class QSocketNotifier;

namespace QMMultiMedia {

class ClipBackend;
class MixerStream;
class SoundServerStream;

class ClipMixer : public QObject
{
    Q_OBJECT
public:
    // Opens the stream on first use; it stays open until the application
    // object goes away.
    static ClipMixer* instance();
    static bool exists();
    // The output the stream uses: the system's default, through PulseAudio
    // when it runs.
    static QAudioDeviceInfo outputDevice();

    int sampleRate() const { return m_core->sampleRate(); }
    int channels() const { return m_core->channels(); }

    // GUI thread. Returns the voice id.
    quint64 start(ClipPtr clip, qint64 offsetFrames, float gain, ClipBackend* owner);
    void stop(quint64 voice);
    void setGain(quint64 voice, float gain);
    int lateVoices() const { return m_late; }
    int dryRuns() const { return m_core->dryRuns(); }
    qint64 latencyFrames() const { return m_core->latencyFrames(); }

private:
    // GUI thread: hands on what the stream thread reported.
    void drainEvents();

    ClipMixer();
    ~ClipMixer() override;
    static void shutdown();

    EventSignal m_signal;
    QSocketNotifier* m_wake = nullptr;
    std::unique_ptr<ClipMixerCore> m_core;
    std::unique_ptr<SoundServerStream> m_server;
    QThread m_thread;
    MixerStream* m_stream = nullptr;
    QHash<quint64, QPointer<ClipBackend>> m_owners;
    quint64 m_nextVoice = 1;
    int m_late = 0;
};

// Decoded clips by path, size and modification time; least recently used
// ones go first once the total passes 32 MB. GUI thread only.
class ClipCache
{
public:
    static ClipCache& instance();
    // The clip in the mixer's format, or null when the file does not take
    // the clip path.
    ClipPtr load(const QString& path);
    void clear();
    qint64 bytes() const { return m_bytes; }
    static constexpr qint64 kLimitBytes = 32LL * 1024 * 1024;

private:
    struct Entry
    {
        QString key;
        ClipPtr clip;
        qint64 bytes;
    };
    std::list<Entry> m_entries; // most recently used first
    qint64 m_bytes = 0;
};

} // namespace QMMultiMedia
