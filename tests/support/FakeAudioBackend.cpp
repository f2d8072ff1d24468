/*
 * Backs the native audio player with an object that records each call and reports load status,
 * duration, errors and end of media on request. All instances and static accessors share one
 * process-wide script, so a test sets the duration, auto-finish flag and failing paths before a
 * load, then reads the call list and live backends. install() registers the factory that creates
 * these backends; uninstall() clears the factory and the script. Reports caused by load() are
 * queued with zero-delay timers, so they arrive only once the event loop runs after load()
 * returns.
 */
#include "FakeAudioBackend.h"

#include "QMMultiMedia/NativeAudioPlayer.h"

namespace QMMultiMedia {

namespace {

// One shared state for every backend and every static accessor; it lives until the process ends.
struct FakeScript
{
    // -1 means a load reports neither status nor duration.
    qint64 duration = -1;
    bool autoFinish = false;
    QList<FakeAudioCall> calls;
    QSet<QString> failing;
    // Backends in creation order; last() gives the newest one still alive.
    QList<FakeAudioBackend*> live;
    // uninstall() never resets this, so serials stay unique across all tests in one process.
    quint64 serial = 0;
    bool keepsRequestTime = true;
};

FakeScript& fakeScript()
{
    static FakeScript script;
    return script;
}

} // namespace

FakeAudioBackend::FakeAudioBackend(QObject* parent)
    : AudioBackend(parent)
    , m_serial(++fakeScript().serial)
{
    fakeScript().live.append(this);
    m_endTimer.setSingleShot(true);
    // This timer drives autoFinish: play() starts it and finish() runs when it fires.
    connect(&m_endTimer, &QTimer::timeout, this, [this] { finish(); });
}

FakeAudioBackend::~FakeAudioBackend()
{
    fakeScript().live.removeOne(this);
}

void FakeAudioBackend::install()
{
    NativeAudioPlayerInternal::setBackendFactory(
        [](const QString&, QObject* parent) -> AudioBackend* { return new FakeAudioBackend(parent); });
}

void FakeAudioBackend::uninstall()
{
    // The live list and the serial counter are kept, so backends still alive remain listed after
    // this.
    NativeAudioPlayerInternal::setBackendFactory({});
    FakeScript& script = fakeScript();
    script.duration = -1;
    script.autoFinish = false;
    script.calls.clear();
    script.failing.clear();
    script.keepsRequestTime = true;
}

bool FakeAudioBackend::keepsRequestTime() const
{
    return fakeScript().keepsRequestTime;
}

void FakeAudioBackend::setKeepsRequestTime(bool keeps)
{
    fakeScript().keepsRequestTime = keeps;
}

QList<FakeAudioCall>& FakeAudioBackend::calls()
{
    return fakeScript().calls;
}

QList<FakeAudioBackend*> FakeAudioBackend::live()
{
    return fakeScript().live;
}

FakeAudioBackend* FakeAudioBackend::last()
{
    return fakeScript().live.isEmpty() ? nullptr : fakeScript().live.last();
}

void FakeAudioBackend::setScript(qint64 durationMs, bool autoFinish)
{
    fakeScript().duration = durationMs;
    fakeScript().autoFinish = autoFinish;
}

QSet<QString>& FakeAudioBackend::failingPaths()
{
    return fakeScript().failing;
}

void FakeAudioBackend::record(const QString& operation)
{
    // Each record carries the path, the volume (50 until set) and the due time in force at the
    // call, plus the serial, so a test can tell which backend got which call.
    fakeScript().calls.append({operation, m_path, m_volume, SoundRequestTime::current(), m_serial});
}

void FakeAudioBackend::load(const QString& path)
{
    m_path = path;
    m_state = QMediaPlayer::StoppedState;
    m_position = 0;
    m_status = QMediaPlayer::LoadingMedia;
    // A new load cancels any pending end of the previous media.
    m_endTimer.stop();
    record(QStringLiteral("load"));
    const qint64 duration = fakeScript().duration;
    // A failing path wins over a scripted duration: only the error is queued.
    if (fakeScript().failing.contains(path)) {
        QTimer::singleShot(0, this, [this] { reportError(); });
    } else if (duration >= 0) {
        // The duration is captured now, so a later setScript() does not change what this load
        // reports.
        QTimer::singleShot(0, this, [this, duration] {
            reportStatus(QMediaPlayer::LoadedMedia);
            reportDuration(duration);
        });
    }
}

void FakeAudioBackend::play()
{
    // Recorded before the early return, so a repeated play() still appears in the call list.
    record(QStringLiteral("play"));
    if (m_state == QMediaPlayer::PlayingState)
        return;
    m_state = QMediaPlayer::PlayingState;
    // The end timer covers what remains: duration 3000 at position 1000 fires after 2000 ms; a
    // position past the duration gives 0 ms.
    if (fakeScript().autoFinish && fakeScript().duration >= 0 && !fakeScript().failing.contains(m_path))
        m_endTimer.start(int(qMax<qint64>(0, fakeScript().duration - m_position)));
}

void FakeAudioBackend::pause()
{
    record(QStringLiteral("pause"));
    // A pause while stopped leaves the state stopped, but any end timer is still cancelled.
    if (m_state == QMediaPlayer::PlayingState)
        m_state = QMediaPlayer::PausedState;
    m_endTimer.stop();
}

void FakeAudioBackend::stop()
{
    record(QStringLiteral("stop"));
    m_state = QMediaPlayer::StoppedState;
    m_position = 0;
    m_endTimer.stop();
}

void FakeAudioBackend::setVolume(int volume)
{
    m_volume = volume;
    record(QStringLiteral("volume"));
}

void FakeAudioBackend::setPosition(qint64 position)
{
    m_position = position;
    // Moving the position does not restart a running end timer; the new position counts only at
    // the next play().
    record(QStringLiteral("position"));
}

void FakeAudioBackend::reportDuration(qint64 duration)
{
    emit durationChanged(duration);
}

void FakeAudioBackend::reportStatus(QMediaPlayer::MediaStatus status)
{
    m_status = status;
    emit mediaStatusChanged(status);
}

void FakeAudioBackend::reportError()
{
    // State and timer are set before the signals, so listeners already see a stopped backend.
    m_state = QMediaPlayer::StoppedState;
    m_endTimer.stop();
    emit errorOccurred(QStringLiteral("fake error"));
    reportStatus(QMediaPlayer::InvalidMedia);
}

void FakeAudioBackend::finish()
{
    m_endTimer.stop();
    m_state = QMediaPlayer::StoppedState;
    // The position goes back to 0, so a play() after the end runs the whole duration again.
    m_position = 0;
    reportStatus(QMediaPlayer::EndOfMedia);
}

} // namespace QMMultiMedia
