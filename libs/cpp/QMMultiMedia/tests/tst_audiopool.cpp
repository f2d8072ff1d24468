// The sound pool against the fake backend: each sound keeps the volume in
// force when it was asked for, players leave the pool when their sound ends
// or fails, and a bounded pool drops and reuses.
#include "FakeAudioBackend.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer_p.h"
#include "TestSupport.h"

#include <QPointer>

using namespace QMMultiMedia;

// Checks AudioPoolPlayer and AudioPlayersPool against FakeAudioBackend, which the tests drive by
// hand through finish, reportError and reportStatus.
class TestAudioPool : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstVolumeIsOne();
    void overlappingSoundsKeepTheirVolume();
    void endedAndFailedSoundsLeaveThePool();
    void boundedPoolDropsAndReuses();
    void destroyedPoolDeletesItsPlayers();

private:
    // Returns the first live fake backend whose path matches, or null when no player has opened
    // that path.
    static FakeAudioBackend* backendFor(const QString& path);
    // The live-player count when each test starts, so the tests compare against it instead of
    // against zero.
    int m_liveAtStart = 0;
};

FakeAudioBackend* TestAudioPool::backendFor(const QString& path)
{
    const auto live = FakeAudioBackend::live();
    for (FakeAudioBackend* backend : live) {
        if (backend->path() == path)
            return backend;
    }
    return nullptr;
}

void TestAudioPool::init()
{
    // The fake backend is installed before every test and removed after it, so every player a test
    // creates plays through it.
    FakeAudioBackend::install();
    m_liveAtStart = NativeAudioPlayerInternal::livePlayers();
}

void TestAudioPool::cleanup()
{
    FakeAudioBackend::uninstall();
}

void TestAudioPool::firstVolumeIsOne()
{
    AudioPoolPlayer::instance()->play("/s/first.mp3");
    // Nothing has set a volume yet, and the backend receives 1.
    QCOMPARE(backendFor("/s/first.mp3")->volume(), 1);
    backendFor("/s/first.mp3")->finish();
    QTRY_VERIFY(AudioPoolPlayer::instance()->pool()->players().isEmpty());
}

void TestAudioPool::overlappingSoundsKeepTheirVolume()
{
    AudioPoolPlayer* pool = AudioPoolPlayer::instance();
    pool->setVolume(30);
    // Each play fixes the volume in force at that moment. Changing the pool's volume afterwards
    // leaves the earlier sounds at 30 and 0.
    pool->play("/s/a.mp3");
    pool->setVolume(0);
    pool->play("/s/b.mp3");
    pool->setVolume(80);
    pool->play("/s/c.mp3");

    QCOMPARE(pool->pool()->players().size(), 3);
    for (const auto& [path, volume] : {std::pair<QString, int>{"/s/a.mp3", 30}, {"/s/b.mp3", 0}, {"/s/c.mp3", 80}}) {
        FakeAudioBackend* backend = backendFor(path);
        QVERIFY2(backend, qPrintable(path));
        QCOMPARE(backend->state(), QMediaPlayer::PlayingState);
        QCOMPARE(backend->volume(), volume);
    }
    for (FakeAudioBackend* backend : FakeAudioBackend::live())
        backend->finish();
    QTRY_VERIFY(pool->pool()->players().isEmpty());
    QTRY_COMPARE(NativeAudioPlayerInternal::livePlayers(), m_liveAtStart);
}

void TestAudioPool::endedAndFailedSoundsLeaveThePool()
{
    // With -1 the pool accepts all three sounds here, unlike the pool of 2 below.
    AudioPlayersPool pool(-1);
    pool.play("/s/good.mp3");
    pool.play("/s/broken.mp3");
    pool.play("/s/silent.mp3");
    QCOMPARE(pool.players().size(), 3);
    backendFor("/s/good.mp3")->finish();
    backendFor("/s/broken.mp3")->reportError();
    // An ended sound, an error and an invalid-media status each remove their player from the pool.
    backendFor("/s/silent.mp3")->reportStatus(QMediaPlayer::InvalidMedia);
    QTRY_VERIFY(pool.players().isEmpty());
    QTRY_COMPARE(NativeAudioPlayerInternal::livePlayers(), m_liveAtStart);
}

void TestAudioPool::boundedPoolDropsAndReuses()
{
    AudioPlayersPool pool(2);
    pool.setVolume(20);
    pool.play("/s/a.mp3");
    pool.setVolume(60);
    pool.play("/s/b.mp3");
    pool.setVolume(90);
    // Both players are busy, so this sound gets no player and no backend.
    pool.play("/s/c.mp3");
    QCOMPARE(pool.players().size(), 2);
    QVERIFY2(!backendFor("/s/c.mp3"), "a third sound while two play is dropped");

    // The first player's sound ends; the next sound reuses it, with the
    // volume it was made with.
    NativeAudioPlayer* first = pool.players().at(0);
    backendFor("/s/a.mp3")->finish();
    pool.play("/s/d.mp3");
    QCOMPARE(pool.players().size(), 2);
    QVERIFY(first->isPlaying());
    // The reused player keeps 20, the volume it was created with, even though the pool's volume is
    // now 90.
    QCOMPARE(backendFor("/s/d.mp3")->volume(), 20);

    // With both idle, the last one is taken.
    backendFor("/s/d.mp3")->finish();
    backendFor("/s/b.mp3")->finish();
    // With both players idle, the one at index 1 plays, and it carries its creation volume of 60.
    pool.play("/s/e.mp3");
    QVERIFY(pool.players().at(1)->isPlaying());
    QVERIFY(!pool.players().at(0)->isPlaying());
    QCOMPARE(backendFor("/s/e.mp3")->volume(), 60);
}

void TestAudioPool::destroyedPoolDeletesItsPlayers()
{
    auto* pool = new AudioPlayersPool(-1);
    pool->play("/s/a.mp3");
    pool->play("/s/b.mp3");
    QCOMPARE(NativeAudioPlayerInternal::livePlayers(), m_liveAtStart + 2);
    // The players are gone as soon as the pool is deleted, with no event loop run in between.
    delete pool;
    QCOMPARE(NativeAudioPlayerInternal::livePlayers(), m_liveAtStart);
}

TV_TEST_MAIN_CORE(TestAudioPool)
#include "tst_audiopool.moc"
