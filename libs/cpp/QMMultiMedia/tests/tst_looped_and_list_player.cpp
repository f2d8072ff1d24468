// The looped player and the play-list player against the fake backend with
// a 150 ms media: stored volume and mute, restarts, and list steps.
#include <QTimer>
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "QMMultiMedia/AudioListPlayer.h"
#include "QMMultiMedia/AudioPlayer.h"
#include "QMMultiMedia/AudioPlayer_p.h"
#include "QMMultiMedia/NativeAudioPlayer_p.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using namespace QMMultiMedia;
using QMWidgets::App;

class TestLoopedAndListPlayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    // The looped player; each case starts from a new instance.
    void firstRunIsUnmutedAtFifty();
    void muteSurvivesARestart();
    void quitSavesMuteAndVolume();
    void restartsOncePerPeriod();
    void stopEndsTheLoop();
    void newLoopReplacesTheOldChain();
    void shortMediaRestartsAtMostEvery100ms();
    void mediaWithoutLengthIsNotLooped();
    void remainingTime();
    // The list player, on the looped player of the last case.
    void listPlaysToItsEnd();
    void stepsAtTheEndsDoNothing();
    void playFromListPicksTheNearerCopy();
    void queriesPastAShortenedList();
    void emptyListsAreIgnored();

private:
    static int plays(const QString& path = QString());
    static QList<QUrl> urls(const QStringList& names);
    // Waits for the play count to reach count; the milliseconds waited, or
    // -1 when it did not within a generous time.
    static qint64 waitForPlays(int count);
};

// Counts the fake backend's play calls, either all of them or only those for one path when a path
// is given.
int TestLoopedAndListPlayer::plays(const QString& path)
{
    int n = 0;
    for (const FakeAudioCall& call : FakeAudioBackend::calls()) {
        if (call.operation == "play" && (path.isEmpty() || call.path == path))
            ++n;
    }
    return n;
}

qint64 TestLoopedAndListPlayer::waitForPlays(int count)
{
    QElapsedTimer clock;
    clock.start();
    // Ten seconds is far beyond any of the cases' periods, so -1 means that the plays never came,
    // not that the machine was slow.
    if (!QTest::qWaitFor([count] { return plays() >= count; }, 10000))
        return -1;
    return clock.elapsed();
}

QList<QUrl> TestLoopedAndListPlayer::urls(const QStringList& names)
{
    QList<QUrl> list;
    for (const QString& name : names)
        list.append(QUrl::fromLocalFile("/music/" + name));
    return list;
}

void TestLoopedAndListPlayer::initTestCase()
{
    // Cleared so that volume and mute stored by earlier runs cannot decide the first case's
    // defaults.
    App::instance()->settings()->clear();
}

void TestLoopedAndListPlayer::init()
{
    FakeAudioBackend::install();
    // The first argument is the media length in milliseconds, 150 here; later cases override it,
    // remainingTime with 5000 and mediaWithoutLengthIsNotLooped with -1.
    FakeAudioBackend::setScript(150, false);
}

void TestLoopedAndListPlayer::cleanup()
{
    // The player instance outlives each case, so it is stopped before the fake backend goes away.
    AudioPlayer::instance()->stop();
    FakeAudioBackend::uninstall();
    // Restored here because mediaWithoutLengthIsNotLooped lowers the bound to 200, and that value
    // would otherwise carry over into later cases.
    NativeAudioPlayerInternal::setFailureBoundMs(5000);
}

void TestLoopedAndListPlayer::firstRunIsUnmutedAtFifty()
{
    // The singleton is destroyed and the settings are cleared, so the new instance starts exactly
    // as on a first run.
    destroyAudioPlayerInstance();
    App::instance()->settings()->clear();
    AudioPlayer* player = AudioPlayer::instance();
    QVERIFY(!player->isMuted());
    QCOMPARE(player->volume(), 50.0);
}

void TestLoopedAndListPlayer::muteSurvivesARestart()
{
    AudioPlayer* player = AudioPlayer::instance();
    player->setVolume(70);
    player->setMuted(true);
    destroyAudioPlayerInstance(); // as at exit

    QSettings* store = App::instance()->settings();
    QCOMPARE(store->value("Tempovisor/SoundMute").toBool(), true);
    // While muted, the stored volume is 0 and not the 70 set before.
    QCOMPARE(store->value("Tempovisor/SoundVolume").toDouble(), 0.0);

    player = AudioPlayer::instance();
    QVERIFY(player->isMuted());
    QCOMPARE(player->volume(), 0.0);
    player->setMuted(false);
    // Unmuting gives 50, the first-run default, not the 70 set before the mute.
    QCOMPARE(player->volume(), 50.0);
}

void TestLoopedAndListPlayer::quitSavesMuteAndVolume()
{
    AudioPlayer* player = AudioPlayer::instance();
    player->setMuted(false);
    player->setVolume(65);
    // Cleared after setting, so only the quit path can have written the values checked below.
    App::instance()->settings()->clear();
    // Leaving the event loop is the quit the program goes through.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    // exec returns once the queued quit runs.
    QCoreApplication::exec();
    QSettings* store = App::instance()->settings();
    QCOMPARE(store->value("Tempovisor/SoundMute").toBool(), false);
    QCOMPARE(store->value("Tempovisor/SoundVolume").toDouble(), 65.0);
}

// The loop restarts the media each time its period has passed. The test
// waits for the restarts themselves; a second chain of restarts, or one
// restart too many per period, brings them in before the periods could
// have passed. (A timer may fire up to 5 % early, hence 0.9 periods.)
void TestLoopedAndListPlayer::restartsOncePerPeriod()
{
    AudioPlayer* player = AudioPlayer::instance();
    QSignalSpy stopped(player, &AudioPlayer::stopped);
    QElapsedTimer clock;
    clock.start();
    player->play("/music/loop.wav", true);
    QCOMPARE(plays(), 1);
    // Six plays are the first play and five restarts, so at least 5 × 150 × 0.9 = 675 ms must have
    // passed.
    const qint64 waited = waitForPlays(6);
    QVERIFY2(waited >= 0, qPrintable(QString::number(plays())));
    QVERIFY2(clock.elapsed() >= 5 * 150 * 9 / 10, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(player->isPlaying());
    // Restarts within the loop never emit stopped.
    QCOMPARE(stopped.count(), 0);
}

void TestLoopedAndListPlayer::stopEndsTheLoop()
{
    AudioPlayer* player = AudioPlayer::instance();
    QSignalSpy stopped(player, &AudioPlayer::stopped);
    player->play("/music/loop.wav", true);
    QVERIFY(waitForPlays(2) >= 0);
    player->stop();
    const int before = plays();
    // No restart comes within several periods.
    QVERIFY(!QTest::qWaitFor([before] { return plays() > before; }, 500));
    QVERIFY(player->isStopped());
    // An explicit stop does not emit stopped either.
    QCOMPARE(stopped.count(), 0);
}

void TestLoopedAndListPlayer::newLoopReplacesTheOldChain()
{
    AudioPlayer* player = AudioPlayer::instance();
    player->play("/music/loop.wav", true);
    QVERIFY(waitForPlays(2) >= 0);
    player->stop();
    QElapsedTimer clock;
    clock.start();
    player->play("/music/loop.wav", true);
    // Clearing after play leaves the first play of the new loop uncounted, so the five plays below
    // must all be restarts.
    FakeAudioBackend::calls().clear();
    // Five restarts of the new chain alone take five periods; the old
    // chain, were it still running, would add its own in between.
    QVERIFY(waitForPlays(5) >= 0);
    QVERIFY2(clock.elapsed() >= 5 * 150 * 9 / 10, qPrintable(QString::number(clock.elapsed())));
}

void TestLoopedAndListPlayer::shortMediaRestartsAtMostEvery100ms()
{
    FakeAudioBackend::setScript(0, false);
    AudioPlayer* player = AudioPlayer::instance();
    QElapsedTimer clock;
    clock.start();
    player->play("/music/empty.wav", true);
    QVERIFY(waitForPlays(4) >= 0);
    // With a length of 0 the period is raised to kMinLoopPeriodMs; four plays are three restarts,
    // so 3 × kMinLoopPeriodMs × 0.9 must pass.
    QVERIFY2(clock.elapsed() >= 3 * kMinLoopPeriodMs * 9 / 10, qPrintable(QString::number(clock.elapsed())));
}

void TestLoopedAndListPlayer::mediaWithoutLengthIsNotLooped()
{
    FakeAudioBackend::setScript(-1, false);
    // The failure bound is lowered to 200 ms for this case; cleanup restores 5000.
    NativeAudioPlayerInternal::setFailureBoundMs(200);
    AudioPlayer* player = AudioPlayer::instance();
    player->play("/music/silent.wav", true);
    // Within 500 ms a media of unknown length is played once and never restarted.
    QVERIFY(!QTest::qWaitFor([] { return plays() > 1; }, 500));
    QCOMPARE(plays(), 1);
}

void TestLoopedAndListPlayer::remainingTime()
{
    FakeAudioBackend::setScript(5000, false);
    AudioPlayer* player = AudioPlayer::instance();
    player->setMedia("/music/long.mp3");
    player->setPosition(1200);
    // Remaining time is the length minus the position: 5000 − 1200 = 3800; setMedia alone does not
    // play anything.
    QCOMPARE(player->remainingTime(), qint64(3800));
    QCOMPARE(player->media(), QString("/music/long.mp3"));
}

void TestLoopedAndListPlayer::listPlaysToItsEnd()
{
    FakeAudioBackend::setScript(150, true);
    AudioListPlayer* list = AudioListPlayer::instance();
    QSignalSpy next(list, &AudioListPlayer::nextTriggered);
    QSignalSpy finished(list, &AudioListPlayer::finished);
    QSignalSpy changed(list, &AudioListPlayer::listChanged);
    list->playList(urls({"a.wav", "b.wav", "c.wav"}));
    // playList emits nextTriggered once for the first entry; each later entry adds one, three in
    // all.
    QCOMPARE(next.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 3000);
    QCOMPARE(next.count(), 3);
    // Playing a list does not count as changing it, so listChanged stays silent.
    QCOMPARE(changed.count(), 0);
    // After the last entry finishes, the position goes back to the start.
    QCOMPARE(list->currentPosition(), 0);
    QStringList played;
    for (const FakeAudioCall& call : FakeAudioBackend::calls()) {
        if (call.operation == "play")
            played.append(call.path);
    }
    QCOMPARE(played, QStringList({"/music/a.wav", "/music/b.wav", "/music/c.wav"}));
}

void TestLoopedAndListPlayer::stepsAtTheEndsDoNothing()
{
    AudioListPlayer* list = AudioListPlayer::instance();
    list->playList(urls({"a.wav", "b.wav", "c.wav"}));
    QSignalSpy next(list, &AudioListPlayer::nextTriggered);
    QSignalSpy previous(list, &AudioListPlayer::previousTriggered);
    // At the first entry, previous neither plays nor emits anything; the one play is the list's
    // start.
    list->slotPlayPrevious();
    QCOMPARE(previous.count(), 0);
    QCOMPARE(plays(), 1);

    list->slotPlayNext();
    list->slotPlayNext();
    QCOMPARE(list->currentPosition(), 2);
    QCOMPARE(next.count(), 2);
    // At the last entry, next changes neither the position, nor the signal count, nor the number
    // of plays.
    list->slotPlayNext();
    QCOMPARE(list->currentPosition(), 2);
    QCOMPARE(next.count(), 2);
    QCOMPARE(plays(), 3);
    QCOMPARE(list->currentFileName(), QString("c.wav"));

    list->slotPlayPrevious();
    QCOMPARE(list->currentPosition(), 1);
    QCOMPARE(previous.count(), 1);
}

void TestLoopedAndListPlayer::playFromListPicksTheNearerCopy()
{
    AudioListPlayer* list = AudioListPlayer::instance();
    const QList<QUrl> entries = urls({"a.wav", "x.wav", "b.wav", "x.wav", "c.wav"});
    list->playList(entries);
    QSignalSpy next(list, &AudioListPlayer::nextTriggered);
    QSignalSpy previous(list, &AudioListPlayer::previousTriggered);

    // From position 0 the nearest x is at 1, found forwards, which counts as a next step.
    list->slotPlayFromList(entries.at(1));
    QCOMPARE(list->currentPosition(), 1);
    QCOMPARE(next.count(), 1);
    // From the first copy, the forward search finds the second one.
    list->slotPlayFromList(entries.at(1));
    QCOMPARE(list->currentPosition(), 3);
    // Backward, the nearer copy of a.
    list->slotPlayFromList(entries.at(0));
    QCOMPARE(list->currentPosition(), 0);
    QCOMPARE(previous.count(), 1);
    // Only the current entry itself: nothing.
    const int before = plays();
    // Asking for the current entry or for a URL that is not in the list leaves the position
    // unchanged and plays nothing.
    list->slotPlayFromList(entries.at(0));
    list->slotPlayFromList(QUrl::fromLocalFile("/music/none.wav"));
    QCOMPARE(list->currentPosition(), 0);
    QCOMPARE(plays(), before);
}

void TestLoopedAndListPlayer::queriesPastAShortenedList()
{
    AudioListPlayer* list = AudioListPlayer::instance();
    list->playList(urls({"a.wav", "b.wav", "c.wav", "d.wav", "e.wav"}));
    for (int i = 0; i < 4; ++i)
        list->slotPlayNext();
    QCOMPARE(list->currentPosition(), 4);

    QSignalSpy changed(list, &AudioListPlayer::listChanged);
    // Shortening the list below the current position keeps the position at 4, but every lookup
    // past the end gives -1 or an empty value.
    list->setList(urls({"a.wav", "b.wav"}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(list->currentPosition(), 4);
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->orderAt(4), -1);
    QCOMPARE(list->orderAt(-1), -1);
    QCOMPARE(list->currentUrl(), QUrl());
    QCOMPARE(list->currentFileName(), QString());

    const int before = plays();
    // From a position past the end, previous and next do nothing; only the jump to b plays, and it
    // sets the position to 1.
    list->slotPlayPrevious();
    list->slotPlayNext();
    list->slotPlayFromList(urls({"b.wav"}).first());
    QCOMPARE(list->currentPosition(), 1);
    QCOMPARE(plays(), before + 1);
}

void TestLoopedAndListPlayer::emptyListsAreIgnored()
{
    AudioListPlayer* list = AudioListPlayer::instance();
    list->playList(urls({"a.wav", "b.wav"}));
    list->slotPlayNext();
    QSignalSpy next(list, &AudioListPlayer::nextTriggered);
    QSignalSpy changed(list, &AudioListPlayer::listChanged);
    // Both an empty play list and an empty list are ignored: the old list, the position and
    // playback stay, and no signal fires.
    list->playList({});
    list->setList({});
    QCOMPARE(list->list().size(), 2);
    QCOMPARE(list->currentPosition(), 1);
    QVERIFY(list->isPlaying());
    QCOMPARE(next.count(), 0);
    QCOMPARE(changed.count(), 0);
}

TV_TEST_MAIN_APP(TestLoopedAndListPlayer)
#include "tst_looped_and_list_player.moc"
