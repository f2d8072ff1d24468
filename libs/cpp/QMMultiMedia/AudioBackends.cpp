/*
 * Provides two audio backends behind the AudioBackend signals. MediaPlayerBackend hands each call
 * to its QMediaPlayer and relays its signals. ClipBackend plays a preloaded clip as a ClipMixer
 * voice and keeps its own state. Its position is a base millisecond offset plus the time elapsed
 * since the voice started, announced each second by a timer. Pausing, seeking and stopping end the
 * current voice and record the base. The mixer reports a finished voice through voiceEnded, which
 * is ignored unless the id matches the current one.
 */
#include "QMMultiMedia/ClipMixer_p.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer_p.h"

#include <QMediaContent>
#include <QUrl>

#include <algorithm>

namespace QMMultiMedia {

// ------------------------------------------------------------ media player

MediaPlayerBackend::MediaPlayerBackend(QObject* parent)
    : AudioBackend(parent)
    , m_player(new QMediaPlayer(this))
{
    // Position and status pass straight through to the AudioBackend signals.
    connect(m_player, &QMediaPlayer::positionChanged, this, &AudioBackend::positionChanged);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &AudioBackend::mediaStatusChanged);
    // The player announces 0 while it opens a new media; only a real length
    // counts as the media's duration.
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        if (duration > 0)
            emit durationChanged(duration);
    });
    // QOverload picks the error signal out of the overloaded name.
    connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            [this](QMediaPlayer::Error error) {
                if (error != QMediaPlayer::NoError)
                    emit errorOccurred(m_player->errorString());
            });
}

void MediaPlayerBackend::load(const QString& path)
{
    m_player->setMedia(QMediaContent(QUrl::fromLocalFile(path)));
    if (!m_player->isAvailable()) {
        // The error is emitted on the next event-loop turn, so a caller that connects after load
        // still receives it.
        QTimer::singleShot(0, this, [this] { emit errorOccurred(QStringLiteral("no media service")); });
    }
}

void MediaPlayerBackend::play()
{
    m_player->play();
}

void MediaPlayerBackend::pause()
{
    m_player->pause();
}

void MediaPlayerBackend::stop()
{
    m_player->stop();
}

void MediaPlayerBackend::setVolume(int volume)
{
    m_player->setVolume(volume);
}

void MediaPlayerBackend::setPosition(qint64 position)
{
    m_player->setPosition(position);
}

qint64 MediaPlayerBackend::position() const
{
    return m_player->position();
}

QMediaPlayer::State MediaPlayerBackend::state() const
{
    return m_player->state();
}

QMediaPlayer::MediaStatus MediaPlayerBackend::mediaStatus() const
{
    return m_player->mediaStatus();
}

// -------------------------------------------------------------------- clip

ClipBackend::ClipBackend(ClipPtr clip, QObject* parent)
    : AudioBackend(parent)
    , m_clip(std::move(clip))
{
    // While playing, the position is announced as often as a media player
    // does by default.
    m_positionTimer.setInterval(1000);
    // Each timeout announces the position computed from elapsed time.
    connect(&m_positionTimer, &QTimer::timeout, this, [this] { emit positionChanged(position()); });
}

ClipBackend::~ClipBackend()
{
    // Ends any running voice so the mixer does not keep playing for a destroyed backend.
    stopVoice();
}

// The path is not used, because the clip was fixed at construction; load only resets state.
void ClipBackend::load(const QString&)
{
    stopVoice();
    m_state = QMediaPlayer::StoppedState;
    m_basePosition = 0;
    m_status = QMediaPlayer::LoadedMedia;
    // Reported later, as a media player would, so that the duration reads
    // as unknown right after the media was set.
    QTimer::singleShot(0, this, [this] {
        emit mediaStatusChanged(m_status);
        emit durationChanged(m_clip->durationMs());
    });
}

void ClipBackend::setStatus(QMediaPlayer::MediaStatus status)
{
    // Emits only real changes, so repeated play or stop calls send no duplicate status.
    if (m_status == status)
        return;
    m_status = status;
    emit mediaStatusChanged(status);
}

void ClipBackend::startVoice()
{
    // Milliseconds times samples per second over 1000 give the start sample: 1500 ms at 48000 Hz
    // starts at sample 72000.
    const qint64 offset = m_basePosition * m_clip->sampleRate / 1000;
    // Volume 0 to 100 maps to gain 0.0 to 1.0, so 50 gives 0.5.
    m_voice = ClipMixer::instance()->start(m_clip, offset, m_volume / 100.0f, this);
    m_since.start();
    const qint64 due = SoundRequestTime::current();
    // A positive due time is turned into m_startsInMs by dividing its lead over now by 1000000,
    // clamped at zero. position() subtracts this delay before counting play time. Without a due
    // time the delay is 0.
    m_startsInMs = due > 0 ? std::max<qint64>(0, (due - SoundRequestTime::now()) / 1000000) : 0;
    m_positionTimer.start();
}

void ClipBackend::stopVoice()
{
    // The mixer may no longer exist, so it is checked before stopping.
    if (m_voice && ClipMixer::exists())
        ClipMixer::instance()->stop(m_voice);
    // Clearing the id makes a late voiceEnded for the old voice no-op and keeps setVolume away
    // from the mixer.
    m_voice = 0;
    m_positionTimer.stop();
}

void ClipBackend::play()
{
    if (m_state == QMediaPlayer::PlayingState)
        return;
    // Play at or past the end restarts from the beginning.
    if (m_basePosition >= m_clip->durationMs())
        m_basePosition = 0;
    startVoice();
    m_state = QMediaPlayer::PlayingState;
    setStatus(QMediaPlayer::BufferedMedia);
}

void ClipBackend::pause()
{
    if (m_state != QMediaPlayer::PlayingState)
        return;
    // The position must be read while the state is still Playing, because position() returns the
    // stored base otherwise.
    m_basePosition = position();
    stopVoice();
    m_state = QMediaPlayer::PausedState;
}

void ClipBackend::stop()
{
    stopVoice();
    m_basePosition = 0;
    // The base is reset even when already stopped, but the status changes only when leaving play
    // or pause.
    if (m_state == QMediaPlayer::StoppedState)
        return;
    m_state = QMediaPlayer::StoppedState;
    setStatus(QMediaPlayer::LoadedMedia);
}

void ClipBackend::setVolume(int volume)
{
    m_volume = volume;
    if (m_voice)
        ClipMixer::instance()->setGain(m_voice, m_volume / 100.0f);
}

void ClipBackend::setPosition(qint64 position)
{
    // Clamped to the clip, so -5 becomes 0 and anything past the end becomes the duration.
    m_basePosition = std::clamp<qint64>(position, 0, m_clip->durationMs());
    if (m_state == QMediaPlayer::PlayingState) {
        // A running voice is replaced by one starting at the new offset.
        stopVoice();
        startVoice();
    }
    emit positionChanged(m_basePosition);
}

qint64 ClipBackend::position() const
{
    if (m_state != QMediaPlayer::PlayingState)
        return m_basePosition;
    // Elapsed time minus the start delay, never negative, is added to the base and capped at the
    // duration. Base 2000 with 700 ms elapsed and a 200 ms delay gives 2500.
    const qint64 played = std::max<qint64>(0, m_since.elapsed() - m_startsInMs);
    return std::min(m_basePosition + played, m_clip->durationMs());
}

void ClipBackend::voiceEnded(quint64 voice)
{
    // Ignores ends of voices that were already stopped or replaced.
    if (voice != m_voice)
        return;
    m_voice = 0;
    m_positionTimer.stop();
    // A finished clip rewinds to 0 and reports EndOfMedia.
    m_basePosition = 0;
    m_state = QMediaPlayer::StoppedState;
    setStatus(QMediaPlayer::EndOfMedia);
}

} // namespace QMMultiMedia
