/*
 * Wraps one NativeAudioPlayer in a process-wide object that plays a sound once or loops it.
 * Looping is timer-driven: restart() arms a single-shot timer for the media's duration and replays
 * from the start, and each timeout calls restart() again until stop() sets m_stopped. Volume and
 * mute are read from the settings when the instance is made and written back on quit or
 * destruction.
 */
#include "QMMultiMedia/AudioPlayer.h"
#include "QMMultiMedia/AudioPlayer_p.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "widgets/App.h"

#include <climits>

namespace QMMultiMedia {

namespace {
// Built lazily by instance() and reset by the destructor or destroyAudioPlayerInstance().
AudioPlayer* g_audioPlayer = nullptr;
const QString kMuteKey = QStringLiteral("/SoundMute");
const QString kVolumeKey = QStringLiteral("/SoundVolume");
} // namespace

AudioPlayer* AudioPlayer::instance()
{
    if (!g_audioPlayer) {
        g_audioPlayer = new AudioPlayer;
        const bool muted = QMWidgets::App::settingsValue(kMuteKey, false).toBool();
        const double volume = QMWidgets::App::settingsReal(kVolumeKey, 50, 0, 100);
        // Mute first: a muted run saved volume 0, and the volume an unmute
        // returns to is then the player's own start volume.
        g_audioPlayer->m_native->setMuted(muted);
        g_audioPlayer->m_native->setVolume(volume);
        // The instance lives until the process ends and is never destroyed,
        // so the quit signal is what saves the user's mute and volume.
        if (QCoreApplication::instance())
            connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_audioPlayer,
                    &AudioPlayer::slotSetAboutToQuit);
    }
    return g_audioPlayer;
}

void destroyAudioPlayerInstance()
{
    delete g_audioPlayer;
    // Deleting runs the destructor, which saves the settings and stops playback; the next
    // instance() then builds a new player.
    g_audioPlayer = nullptr;
}

AudioPlayer::AudioPlayer()
    : m_native(new NativeAudioPlayer(this))
{
    connect(m_native, &NativeAudioPlayer::finished, this, &AudioPlayer::finished);
    connect(m_native, &NativeAudioPlayer::positionChanged, this, &AudioPlayer::positionChanged);
    m_loopTimer.setSingleShot(true);
    // The timer only calls loopedPlay, which checks m_stopped again before restarting.
    connect(&m_loopTimer, &QTimer::timeout, this, &AudioPlayer::loopedPlay);
}

AudioPlayer::~AudioPlayer()
{
    slotSetAboutToQuit();
    // Clears the global only when it still points here, so a pointer already reset is left alone.
    if (g_audioPlayer == this)
        g_audioPlayer = nullptr;
}

void AudioPlayer::play(const QString& path, bool looped)
{
    m_native->setMedia(path);
    if (looped) {
        // A new looped play clears an earlier stop; otherwise restart() would return at once.
        m_stopped = false;
        restart();
    } else {
        // Stopped first, so the new media starts from a stopped state.
        m_native->stop();
        m_native->play();
    }
}

void AudioPlayer::play()
{
    m_native->play();
}

void AudioPlayer::setMedia(const QString& path)
{
    m_native->setMedia(path);
}

void AudioPlayer::stop()
{
    // Set before the timer and native player stop, so a restart already under way sees it and
    // gives up.
    m_stopped = true;
    m_loopTimer.stop();
    m_native->stop();
}

void AudioPlayer::slotStop()
{
    stop();
}

void AudioPlayer::pause()
{
    m_native->pause();
}

void AudioPlayer::restart()
{
    const qint64 duration = m_native->duration();
    // The wait above handles events: a stop may have come meanwhile.
    if (m_stopped)
        return;
    if (duration >= 0) {
        // Clamped between kMinLoopPeriodMs and INT_MAX so QTimer's int interval cannot overflow: a
        // 40 ms clip restarts every 100 ms, a 3 s clip every 3000 ms.
        const qint64 period = qBound<qint64>(kMinLoopPeriodMs, duration, INT_MAX);
        m_loopTimer.start(int(period));
    }
    // A media without a length cannot be looped; it is tried once.
    m_native->stop();
    m_native->play();
}

void AudioPlayer::loopedPlay()
{
    if (!m_stopped)
        restart();
}

void AudioPlayer::slotSetAboutToQuit()
{
    // Runs both on application quit and from the destructor, so the settings hold the last volume
    // and mute state.
    QMWidgets::App::setSettingsValue(kVolumeKey, double(m_native->volume()));
    QMWidgets::App::setSettingsValue(kMuteKey, m_native->isMuted());
    stop();
}

double AudioPlayer::volume() const
{
    return m_native->volume();
}

void AudioPlayer::setVolume(double volume)
{
    m_native->setVolume(volume);
}

bool AudioPlayer::isMuted() const
{
    return m_native->isMuted();
}

void AudioPlayer::setMuted(bool on)
{
    m_native->setMuted(on);
}

qint64 AudioPlayer::duration()
{
    return m_native->duration();
}

qint64 AudioPlayer::position() const
{
    return m_native->position();
}

void AudioPlayer::setPosition(qint64 position)
{
    m_native->setPosition(position);
}

qint64 AudioPlayer::remainingTime()
{
    // A duration of 5000 ms at position 1200 gives 3800.
    return m_native->duration() - m_native->position();
}

bool AudioPlayer::isPlaying() const
{
    return m_native->isPlaying();
}

bool AudioPlayer::isStopped() const
{
    return m_native->isStopped();
}

bool AudioPlayer::isPaused() const
{
    return m_native->isPaused();
}

QString AudioPlayer::media() const
{
    return m_native->media();
}

} // namespace QMMultiMedia
