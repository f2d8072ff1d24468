// The native player against the fake backend: volumes, mute, media path,
// end of media, the duration wait and the fate of players whose sound fails.
#include "FakeAudioBackend.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer_p.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>

using namespace QMMultiMedia;

// Each slot runs against the fake backend that init installs, and cleanup fails the slot if any
// player it made is still alive.
class TestNativeAudioPlayer : public QObject
{
    Q_OBJECT
private slots:
    // Installs the fake backend so every player created from here on talks to it, and resets the
    // failure bound because several slots lower it.
    void init();
    // Deferred deletions are flushed before counting, so a player that scheduled its own deletion
    // counts as gone.
    void cleanup();
    // Rows show the range rule: values are clamped to 0..100 and truncated, so 99.9 plays at 99
    // and 150 at 100, while zero, negatives and NaN all play at 0 and count as muted.
    void volume_data();
    void volume();
    void newPlayerPlaysAtFifty();
    void mute_data();
    void mute();
    void mediaPath();
    void endOfMedia_data();
    void endOfMedia();
    void knownDurationDoesNotWait();
    void durationAfterError();
    void durationOfSilentMedia();
    void failedPlayerLifetime_data();
    void failedPlayerLifetime();
    void failureDuringDurationWait();
    void switchesMediaCleanly();
    void soundAskedForAhead_data();
    void soundAskedForAhead();

private:
    // Live player count taken in init and compared again in cleanup.
    int m_liveAtStart = 0;
};

void TestNativeAudioPlayer::init()
{
    FakeAudioBackend::install();
    NativeAudioPlayerInternal::setFailureBoundMs(5000);
    m_liveAtStart = NativeAudioPlayerInternal::livePlayers();
}

void TestNativeAudioPlayer::cleanup()
{
    FakeAudioBackend::uninstall();
    NativeAudioPlayerInternal::setFailureBoundMs(5000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(NativeAudioPlayerInternal::livePlayers(), m_liveAtStart);
}

void TestNativeAudioPlayer::volume_data()
{
    QTest::addColumn<double>("given");
    QTest::addColumn<int>("played");
    QTest::addColumn<bool>("muted");
    QTest::newRow("above 100") << 150.0 << 100 << false;
    QTest::newRow("fraction truncated") << 99.9 << 99 << false;
    QTest::newRow("plain") << 40.0 << 40 << false;
    QTest::newRow("zero is muted") << 0.0 << 0 << true;
    QTest::newRow("below zero") << -5.0 << 0 << true;
    QTest::newRow("not a number") << std::nan("") << 0 << true;
}

// The volume is set before play, so the backend created by play must already receive the clamped
// value.
void TestNativeAudioPlayer::volume()
{
    QFETCH(double, given);
    QFETCH(int, played);
    QFETCH(bool, muted);
    NativeAudioPlayer player;
    player.setVolume(given);
    player.play("/sounds/a.wav");
    QCOMPARE(player.volume(), double(played));
    QCOMPARE(player.isMuted(), muted);
    QCOMPARE(FakeAudioBackend::last()->volume(), played);
}

// The log is searched for a play call, so other calls the player makes first do not matter; that
// call carries the path and the default volume of 50.
void TestNativeAudioPlayer::newPlayerPlaysAtFifty()
{
    NativeAudioPlayer player;
    QCOMPARE(player.volume(), 50.0);
    player.play("/sounds/a.wav");
    const auto& calls = FakeAudioBackend::calls();
    auto play = std::find_if(calls.begin(), calls.end(), [](const FakeAudioCall& c) { return c.operation == "play"; });
    QVERIFY(play != calls.end());
    QCOMPARE(play->path, QString("/sounds/a.wav"));
    QCOMPARE(play->volume, 50);
}

// Each row gives the volume expected once the steps have run on a player set to 70, and the player
// counts as muted exactly when that volume is 0.
void TestNativeAudioPlayer::mute_data()
{
    QTest::addColumn<QString>("steps"); // m = mute, u = unmute
    QTest::addColumn<int>("volume");
    QTest::newRow("mute, unmute") << "mu" << 70;
    QTest::newRow("mute twice, unmute") << "mmu" << 70;
    QTest::newRow("unmute without a mute") << "u" << 50;
    QTest::newRow("mute") << "m" << 0;
}

void TestNativeAudioPlayer::mute()
{
    QFETCH(QString, steps);
    QFETCH(int, volume);
    NativeAudioPlayer player;
    player.setVolume(70);
    // 'm' mutes and any other letter unmutes, so "mmu" checks that a second mute keeps the volume
    // that the unmute restores.
    for (QChar step : steps)
        player.setMuted(step == 'm');
    QCOMPARE(player.volume(), double(volume));
    QCOMPARE(player.isMuted(), volume == 0);
}

// play with a path leaves media() empty, while setMedia records the path and loads it into the
// latest backend without starting it.
void TestNativeAudioPlayer::mediaPath()
{
    NativeAudioPlayer player;
    player.play("/sounds/a.wav");
    QCOMPARE(player.media(), QString());

    // Emptying the log leaves only the calls made by setMedia to inspect.
    FakeAudioBackend::calls().clear();
    player.setMedia("/sounds/b.wav");
    QCOMPARE(player.media(), QString("/sounds/b.wav"));
    QVERIFY(!player.isPlaying());
    for (const FakeAudioCall& call : FakeAudioBackend::calls())
        QVERIFY2(call.operation != "play" || call.path != "/sounds/b.wav", "setMedia must not play");
    QCOMPARE(FakeAudioBackend::last()->path(), QString("/sounds/b.wav"));
}

// finished comes once on end of media, but not after a stop followed by invalid media, and not for
// a status that is not an ending.
void TestNativeAudioPlayer::endOfMedia_data()
{
    QTest::addColumn<bool>("stopFirst");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("finished");
    QTest::newRow("end of media") << false << int(QMediaPlayer::EndOfMedia) << 1;
    QTest::newRow("stop, then invalid media") << true << int(QMediaPlayer::InvalidMedia) << 0;
    QTest::newRow("buffered") << false << int(QMediaPlayer::BufferedMedia) << 0;
}

void TestNativeAudioPlayer::endOfMedia()
{
    QFETCH(bool, stopFirst);
    QFETCH(int, status);
    QFETCH(int, finished);
    // The player gets a parent because parented players outlive a failure (see
    // failedPlayerLifetime), which the invalid-media row needs for this stack object.
    NativeAudioPlayer player(this);
    QSignalSpy spy(&player, &NativeAudioPlayer::finished);
    player.play("/sounds/a.wav");
    if (stopFirst)
        player.stop();
    FakeAudioBackend::last()->reportStatus(QMediaPlayer::MediaStatus(status));
    // Lets a finished signal that travels through the event loop arrive before it is counted.
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), finished);
}

namespace {
// Tells whether a posted User event has been delivered, which shows whether anything ran the event
// loop in the meantime.
class PendingMark : public QObject
{
    Q_OBJECT
public:
    bool seen = false;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            seen = true;
            return true;
        }
        return QObject::event(e);
    }
};
} // namespace

void TestNativeAudioPlayer::knownDurationDoesNotWait()
{
    NativeAudioPlayer player;
    player.play("/sounds/a.wav");
    FakeAudioBackend::last()->reportDuration(150);
    PendingMark mark;
    QCoreApplication::postEvent(&mark, new QEvent(QEvent::User));
    // The posted event is still pending afterwards, so a known duration of 150 is returned without
    // spinning the loop.
    QCOMPARE(player.duration(), qint64(150));
    QVERIFY2(!mark.seen, "a known duration must not run the event loop");
    // Delivering the event by hand proves it really was queued, so the check above had something
    // to catch.
    QCoreApplication::sendPostedEvents(&mark, QEvent::User);
    QVERIFY(mark.seen);

    // A new media forgets the old length.
    player.setMedia("/sounds/b.wav");
    // A lowered bound makes the wait for a length that never comes end after 200 ms with -1.
    NativeAudioPlayerInternal::setFailureBoundMs(200);
    QCOMPARE(player.duration(), qint64(-1));
}

void TestNativeAudioPlayer::durationAfterError()
{
    NativeAudioPlayer player(this);
    player.play("/sounds/broken.wav");
    FakeAudioBackend::last()->reportError();
    QElapsedTimer timer;
    timer.start();
    // The error ends the wait at once: the answer comes within 100 ms, far below the 5000 ms bound
    // set in init.
    QCOMPARE(player.duration(), qint64(-1));
    QVERIFY(timer.elapsed() < 100);
}

void TestNativeAudioPlayer::durationOfSilentMedia()
{
    // Silent media never reports anything, so duration waits out the whole 300 ms bound; 250 ms
    // allows for timer slack, and 3000 ms catches a wait that fails to end.
    NativeAudioPlayerInternal::setFailureBoundMs(300);
    NativeAudioPlayer player(this);
    player.setMedia("/sounds/silent.wav");
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(player.duration(), qint64(-1));
    QVERIFY(timer.elapsed() >= 250);
    QVERIFY(timer.elapsed() < 3000);
}

// Parentless players that fail through an error, invalid media or media that never loads delete
// themselves, and a parentless player that only had setMedia survives. Parented players survive
// every failure, and no row emits finished.
void TestNativeAudioPlayer::failedPlayerLifetime_data()
{
    QTest::addColumn<bool>("parented");
    QTest::addColumn<QString>("how"); // error, invalid, silent, media-only
    QTest::addColumn<bool>("survives");
    QTest::newRow("parentless, error") << false << "error" << false;
    QTest::newRow("parentless, invalid media") << false << "invalid" << false;
    QTest::newRow("parentless, never loads") << false << "silent" << false;
    QTest::newRow("parentless, only setMedia") << false << "media-only" << true;
    QTest::newRow("parented, error") << true << "error" << true;
    QTest::newRow("parented, never loads") << true << "silent" << true;
}

void TestNativeAudioPlayer::failedPlayerLifetime()
{
    QFETCH(bool, parented);
    QFETCH(QString, how);
    QFETCH(bool, survives);
    NativeAudioPlayerInternal::setFailureBoundMs(200);
    // QPointer turns null when the player deletes itself, which is what the rows that do not
    // survive wait for.
    QPointer<NativeAudioPlayer> player = new NativeAudioPlayer(parented ? this : nullptr);
    int finished = 0;
    connect(player, &NativeAudioPlayer::finished, this, [&] { ++finished; });
    if (how == "media-only")
        player->setMedia("/sounds/broken.wav");
    else
        player->play("/sounds/broken.wav");
    if (how == "error" || how == "media-only")
        FakeAudioBackend::last()->reportError();
    else if (how == "invalid")
        FakeAudioBackend::last()->reportStatus(QMediaPlayer::InvalidMedia);

    // Survivors are watched for 400 ms, twice the 200 ms bound, and then deleted by hand so that
    // cleanup's count matches.
    if (survives) {
        QTest::qWait(400);
        QVERIFY(!player.isNull());
        delete player;
    } else {
        // Self-deletion is given up to 2000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(player.isNull(), 2000);
    }
    QCOMPARE(finished, 0);
}

// The error comes 150 ms into duration's own wait. The call still returns -1 with the player
// alive, and only after that does the player delete itself.
void TestNativeAudioPlayer::failureDuringDurationWait()
{
    QPointer<NativeAudioPlayer> player = new NativeAudioPlayer;
    player->play("/sounds/broken.wav");
    FakeAudioBackend* backend = FakeAudioBackend::last();
    // The backend is the timer's context, so the lambda does not run if the backend is destroyed
    // first.
    QTimer::singleShot(150, backend, [backend] { backend->reportError(); });
    QCOMPARE(player->duration(), qint64(-1));
    QVERIFY2(!player.isNull(), "the player must outlive its own duration wait");
    QTRY_VERIFY(player.isNull());
}

void TestNativeAudioPlayer::switchesMediaCleanly()
{
    // A new media replaces the old one: the old sound stops and its late
    // reports no longer reach the player.
    NativeAudioPlayer player;
    QSignalSpy spy(&player, &NativeAudioPlayer::finished);
    player.play("/sounds/a.wav");
    // A guarded pointer, so the next check also notices if the first backend has been destroyed.
    QPointer<FakeAudioBackend> first = FakeAudioBackend::last();
    player.play("/sounds/b.wav");
    QVERIFY(first && first->state() == QMediaPlayer::StoppedState);
    // A late end report from the replaced backend must not emit finished.
    first->reportStatus(QMediaPlayer::EndOfMedia);
    QCOMPARE(spy.count(), 0);
    FakeAudioBackend::last()->finish();
    QCOMPARE(spy.count(), 1);
    // The same media plays again after its end.
    player.play();
    QVERIFY(player.isPlaying());
}

void TestNativeAudioPlayer::soundAskedForAhead_data()
{
    // keeps: the backend honours the request time itself and is told to play at once; otherwise
    // the player holds back the play call until the time arrives.
    QTest::addColumn<bool>("keeps");
    QTest::addColumn<bool>("stopFirst");
    QTest::newRow("backend that waits by itself") << true << false;
    QTest::newRow("backend started at the time") << false << false;
    QTest::newRow("stopped before its time") << false << true;
}

void TestNativeAudioPlayer::soundAskedForAhead()
{
    // A sound asked for 100 ms ahead: a backend that cannot place it is
    // started only when its time comes, and not at all when stopped first.
    QFETCH(bool, keeps);
    QFETCH(bool, stopFirst);
    FakeAudioBackend::setKeepsRequestTime(keeps);
    NativeAudioPlayer player;
    QElapsedTimer clock;
    clock.start();
    {
        // play is called while a request time 100 ms ahead is in force, and the scope ends it
        // right after.
        SoundRequestTime at(SoundRequestTime::now() + 100 * 1000000LL);
        player.play("/sounds/a.wav");
    }
    // Counts the logged play calls for one path.
    auto plays = [](const QString& path) {
        return std::count_if(FakeAudioBackend::calls().begin(), FakeAudioBackend::calls().end(),
                             [&](const FakeAudioCall& c) { return c.operation == "play" && c.path == path; });
    };
    if (keeps) {
        QCOMPARE(plays("/sounds/a.wav"), 1L);
        QVERIFY(player.isPlaying());
        return;
    }
    // Without a backend that keeps the time, no play call is made yet.
    QCOMPARE(plays("/sounds/a.wav"), 0L);
    if (stopFirst) {
        player.stop();
        QVERIFY(player.isStopped());
        // Another sound, due later, starts; the stopped one never does.
        NativeAudioPlayer later;
        {
            // The later sound is due 150 ms ahead, so by the time it plays, the stopped sound's
            // 100 ms has passed and it would have started too had stop not cancelled it.
            SoundRequestTime at(SoundRequestTime::now() + 150 * 1000000LL);
            later.play("/sounds/b.wav");
        }
        QTRY_COMPARE(plays("/sounds/b.wav"), 1L);
        QCOMPARE(plays("/sounds/a.wav"), 0L);
        return;
    }
    QTRY_COMPARE(plays("/sounds/a.wav"), 1L);
    // 95 rather than 100 leaves room for timer precision.
    QVERIFY(clock.elapsed() >= 95);
    QVERIFY(player.isPlaying());
}

TV_TEST_MAIN_CORE(TestNativeAudioPlayer)
#include "tst_nativeaudioplayer.moc"
