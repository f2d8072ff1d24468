/*
 * Plays sounds through replaceable backends: NativeAudioPlayer forwards to a
 * NativeAudioPlayerInternal it owns, which builds a new backend on each load, from a factory when
 * one is set, otherwise from a cached clip or a media player backend. The internal player tracks
 * whether the media loaded and turns a load that misses the failure bound, an invalid status or a
 * backend error into one report through onFailed. A SoundRequestTime scope sets a per-thread due
 * time that play reads to delay playback on a precise timer. duration waits in short nested event
 * loops, and failures seen meanwhile are reported when it ends.
 */
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "QMMultiMedia/ClipMixer_p.h"
#include "QMMultiMedia/ClipWav.h"
#include "QMMultiMedia/NativeAudioPlayer_p.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cmath>

namespace QMMultiMedia {

namespace {

// Count of NativeAudioPlayer objects alive, raised in the constructor and lowered in the
// destructor; atomic so any thread can read it.
std::atomic<int> g_livePlayers{0};
// Due time in nanoseconds for sounds started on this thread; 0 means play at once. Only
// SoundRequestTime changes it.
thread_local qint64 t_requestTime = 0;
// Serves as both the load timeout and the longest duration wait, in milliseconds.
int g_failureBoundMs = 5000;

NativeAudioPlayerInternal::BackendFactory& backendFactory()
{
    // Empty until setBackendFactory installs one; while set, load and prepare skip the clip cache
    // and the media player.
    static NativeAudioPlayerInternal::BackendFactory factory;
    return factory;
}

bool isLoadedStatus(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::EndOfMedia:
        return true;
    default:
        return false;
    }
}

// Volume as the media player takes it: truncated toward zero, at most 100
// (the media player itself keeps it at 0 or more).
int playerVolume(double volume)
{
    if (std::isnan(volume))
        return 0;
    // Example: 150 gives 100, 57.9 gives 57 and -3 gives -1, which
    // NativeAudioPlayerInternal::setVolume then raises to 0; NaN becomes 0 before the bound.
    return int(qBound(-1.0, volume, 100.0));
}

} // namespace

// ---------------------------------------------------------------- internal

void NativeAudioPlayerInternal::setBackendFactory(BackendFactory factory)
{
    // Installing an empty factory brings back the default choice of backend.
    backendFactory() = std::move(factory);
}

void NativeAudioPlayerInternal::setFailureBoundMs(int ms)
{
    g_failureBoundMs = ms;
}

int NativeAudioPlayerInternal::failureBoundMs()
{
    return g_failureBoundMs;
}

int NativeAudioPlayerInternal::livePlayers()
{
    return g_livePlayers.load();
}

void NativeAudioPlayerInternal::countPlayer(int delta)
{
    g_livePlayers += delta;
}

bool NativeAudioPlayerInternal::isClipFile(const QString& path)
{
    QFile file(path);
    // Size is checked before opening so files over kMaxClipFileBytes are never read; true only
    // when decodeClipWav accepts the whole contents.
    if (file.size() > kMaxClipFileBytes || !file.open(QIODevice::ReadOnly))
        return false;
    return decodeClipWav(file.readAll(), nullptr, nullptr);
}

NativeAudioPlayerInternal::NativeAudioPlayerInternal(QObject* parent)
    : QObject(parent)
{
    m_loadTimer.setSingleShot(true);
    // Fails only when neither a duration nor a loaded status arrived within the bound.
    connect(&m_loadTimer, &QTimer::timeout, this, [this] {
        if (!m_loaded && !(m_backend && isLoadedStatus(m_backend->mediaStatus())))
            fail();
    });
    m_dueTimer.setSingleShot(true);
    m_dueTimer.setTimerType(Qt::PreciseTimer);
    // Starts the sound once the delay play computed from the due time has run out.
    connect(&m_dueTimer, &QTimer::timeout, this, [this] {
        if (m_backend)
            m_backend->play();
    });
}

void NativeAudioPlayerInternal::load(const QString& path)
{
    if (m_backend) {
        // Disconnected first so signals from the old backend, including any its stop raises, never
        // change state meant for the new media.
        m_backend->disconnect(this);
        m_backend->stop();
        // Not deleted at once: this may run inside one of its signals.
        m_backend->deleteLater();
        m_backend = nullptr;
    }
    m_duration = -1;
    m_failed = false;
    m_failurePending = false;
    m_loaded = false;
    m_playRequested = false;
    m_loadTimer.stop();
    m_dueTimer.stop();

    // Order of choice: an installed factory, then a clip the cache can load, then a media player
    // backend.
    if (backendFactory()) {
        m_backend = backendFactory()(path, this);
    } else if (ClipPtr clip = ClipCache::instance().load(path)) {
        m_backend = new ClipBackend(std::move(clip), this);
    } else {
        m_backend = new MediaPlayerBackend(this);
    }
    connect(m_backend, &AudioBackend::positionChanged, this, &NativeAudioPlayerInternal::positionChanged);
    connect(m_backend, &AudioBackend::durationChanged, this, &NativeAudioPlayerInternal::setDuration);
    connect(m_backend, &AudioBackend::mediaStatusChanged, this, &NativeAudioPlayerInternal::slotMediaStatusChanged);
    connect(m_backend, &AudioBackend::errorOccurred, this, [this] { fail(); });
    // Volume goes in before load so the new backend starts at the current level.
    m_backend->setVolume(m_volume);
    m_backend->load(path);
}

void NativeAudioPlayerInternal::play()
{
    if (!m_backend)
        return;
    // Recorded even after a failure, since onFailed decides from it whether the player may delete
    // itself.
    m_playRequested = true;
    if (m_failed) {
        // It failed before anybody asked it to play; now that play was
        // asked for, the owner may have to let go of it.
        if (m_waitDepth == 0 && onFailed)
            onFailed();
        return;
    }
    // The load timer starts at the first play of media not yet loaded; later plays do not restart
    // it.
    if (!m_loaded && !isLoadedStatus(m_backend->mediaStatus()) && !m_loadTimer.isActive())
        m_loadTimer.start(g_failureBoundMs);
    // Nanoseconds to milliseconds: a due time 250 ms ahead sets the due timer to 250 ms, capped at
    // one minute; no scope, a past due time or a backend that keeps the request time plays at
    // once.
    const qint64 aheadMs = (SoundRequestTime::current() - SoundRequestTime::now()) / 1000000;
    if (SoundRequestTime::current() > 0 && aheadMs > 0 && !m_backend->keepsRequestTime()) {
        m_dueTimer.start(int(qMin<qint64>(aheadMs, 60000)));
        return;
    }
    // A pending delayed play is cancelled so the sound does not start twice.
    m_dueTimer.stop();
    m_backend->play();
}

void NativeAudioPlayerInternal::pause()
{
    m_dueTimer.stop();
    if (m_backend)
        m_backend->pause();
}

void NativeAudioPlayerInternal::stop()
{
    m_dueTimer.stop();
    if (m_backend)
        m_backend->stop();
}

qint64 NativeAudioPlayerInternal::position() const
{
    return m_backend ? m_backend->position() : 0;
}

QMediaPlayer::State NativeAudioPlayerInternal::state() const
{
    return m_backend ? m_backend->state() : QMediaPlayer::StoppedState;
}

qint64 NativeAudioPlayerInternal::duration()
{
    if (m_duration >= 0)
        return m_duration;
    // Each pass runs a 100 ms nested event loop so backend signals can arrive; the QPointer
    // notices if the player was deleted meanwhile. While m_waitDepth is above 0, fail only marks
    // the failure pending.
    QPointer<NativeAudioPlayerInternal> self(this);
    QElapsedTimer waited;
    waited.start();
    ++m_waitDepth;
    while (m_duration < 0 && !m_failed && m_backend && waited.elapsed() < g_failureBoundMs) {
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
        if (!self)
            return -1; // its owner went away while we waited
    }
    --m_waitDepth;
    if (m_waitDepth == 0 && m_failurePending) {
        m_failurePending = false;
        if (onFailed)
            onFailed();
    }
    return m_duration >= 0 ? m_duration : -1;
}

void NativeAudioPlayerInternal::setDuration(qint64 duration)
{
    m_duration = duration;
    // Negative durations do not count as loaded.
    if (duration >= 0) {
        m_loaded = true;
        m_loadTimer.stop();
    }
}

void NativeAudioPlayerInternal::setPosition(qint64 position)
{
    if (m_backend)
        m_backend->setPosition(position);
}

void NativeAudioPlayerInternal::setVolume(int volume)
{
    m_volume = qBound(0, volume, 100);
    if (m_backend)
        m_backend->setVolume(m_volume);
}

void NativeAudioPlayerInternal::slotMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (isLoadedStatus(status)) {
        m_loaded = true;
        m_loadTimer.stop();
    }
    if (status == QMediaPlayer::InvalidMedia)
        fail();
    else if (status == QMediaPlayer::EndOfMedia)
        emit finished();
}

void NativeAudioPlayerInternal::fail()
{
    // Reported at most once per load, since only load clears m_failed.
    if (m_failed)
        return;
    m_failed = true;
    m_loadTimer.stop();
    if (m_waitDepth > 0)
        m_failurePending = true; // reported once the duration wait is over
    else if (onFailed)
        onFailed();
}

// ------------------------------------------------------------------ player

NativeAudioPlayer::NativeAudioPlayer(QObject* parent)
    : QObject(parent)
    , m_internal(new NativeAudioPlayerInternal(this))
{
    NativeAudioPlayerInternal::countPlayer(1);
    m_internal->setVolume(50);
    connect(m_internal, &NativeAudioPlayerInternal::finished, this, &NativeAudioPlayer::finished);
    connect(m_internal, &NativeAudioPlayerInternal::positionChanged, this, &NativeAudioPlayer::positionChanged);
    // Fire-and-forget players have nobody to clean up after a sound that
    // never plays, so they go by themselves.
    m_internal->onFailed = [this] {
        // A player that failed before play was asked for is deleted once play is called, through
        // play's onFailed call.
        if (!this->parent() && m_internal->playRequested())
            deleteLater();
    };
}

NativeAudioPlayer::~NativeAudioPlayer()
{
    NativeAudioPlayerInternal::countPlayer(-1);
}

// Loading into the clip cache now lets a later load find the clip ready.
void NativeAudioPlayer::prepare(const QString& path)
{
    // A test's fake backend needs nothing ready.
    if (!backendFactory())
        ClipCache::instance().load(path);
}

void NativeAudioPlayer::play(const QString& path)
{
    m_internal->load(path);
    m_internal->play();
}

void NativeAudioPlayer::play()
{
    m_internal->play();
}

void NativeAudioPlayer::setMedia(const QString& path)
{
    m_media = path;
    m_internal->load(path);
}

QString NativeAudioPlayer::media() const
{
    return m_media;
}

void NativeAudioPlayer::setVolume(double volume)
{
    m_internal->setVolume(playerVolume(volume));
}

double NativeAudioPlayer::volume() const
{
    return m_internal->volume();
}

bool NativeAudioPlayer::isMuted() const
{
    return m_internal->volume() <= 0;
}

void NativeAudioPlayer::setMuted(bool on)
{
    // Example: at 70, muting stores 70 and sets 0; muting again keeps 70; unmuting brings back 70.
    if (on) {
        // Muting again must not forget the volume to come back to.
        if (!isMuted())
            m_rememberedVolume = m_internal->volume();
        m_internal->setVolume(0);
    } else {
        m_internal->setVolume(playerVolume(m_rememberedVolume));
    }
}

void NativeAudioPlayer::setPosition(qint64 position)
{
    m_internal->setPosition(position);
}

qint64 NativeAudioPlayer::position() const
{
    return m_internal->position();
}

void NativeAudioPlayer::stop()
{
    m_internal->stop();
}

void NativeAudioPlayer::pause()
{
    m_internal->pause();
}

bool NativeAudioPlayer::isPlaying() const
{
    return m_internal->state() == QMediaPlayer::PlayingState;
}

bool NativeAudioPlayer::isStopped() const
{
    return m_internal->state() == QMediaPlayer::StoppedState;
}

bool NativeAudioPlayer::isPaused() const
{
    return m_internal->state() == QMediaPlayer::PausedState;
}

qint64 NativeAudioPlayer::duration()
{
    return m_internal->duration();
}

// ------------------------------------------------------------ request time

SoundRequestTime::SoundRequestTime(qint64 dueNs)
    : m_previous(t_requestTime)
{
    // Scopes nest: each saves the outer due time and puts it back on destruction. dueNs is
    // compared with now(), so it must come from the same monotonic clock.
    t_requestTime = dueNs;
}

SoundRequestTime::~SoundRequestTime()
{
    t_requestTime = m_previous;
}

qint64 SoundRequestTime::now()
{
    return monotonicNs();
}

qint64 SoundRequestTime::current()
{
    return t_requestTime;
}

} // namespace QMMultiMedia
