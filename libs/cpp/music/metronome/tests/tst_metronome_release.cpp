// On the real sound server: players of a missing sound file release
// themselves without a hang, and played ones are gone after their sound.
#include "AppTestMain.h"
#include "MetronomeTestKit.h"
#include "QMMultiMedia/NativeAudioPlayer_p.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

using namespace QMMusic;
using namespace MetronomeTestKit;
using QMMultiMedia::NativeAudioPlayerInternal;

class TestMetronomeRelease : public QObject
{
    Q_OBJECT
private slots:
    void missingFilesRelease();
    void playedSoundsRelease();

private:
    void run(Metronome& m, int beats);
};

void TestMetronomeRelease::run(Metronome& m, int beats)
{
    // 208 beats per minute on the metronome's own timer.
    m.controls()->setTempo(208);
    QElapsedTimer clock;
    clock.start();
    int seen = 0;
    int last = 0;
    connect(&MetronomeTestAccess::timer(m), &QTimer::timeout, [&] { ++seen; });
    QTRY_VERIFY_WITH_TIMEOUT(seen >= beats, 20000);
    MetronomeTestAccess::timer(m).stop();
    last = int(clock.elapsed());
    QVERIFY2(last < 15000, "the beats must not stall");
}

void TestMetronomeRelease::missingFilesRelease()
{
    QTemporaryDir empty;
    Metronome m;
    MetronomeTestAccess::setResourcesPath(m, empty.path() + "/");
    run(m, 20);
    QTRY_COMPARE_WITH_TIMEOUT(NativeAudioPlayerInternal::livePlayers(), 0, 6000);
}

void TestMetronomeRelease::playedSoundsRelease()
{
    Metronome m;
    run(m, 20);
    QTRY_COMPARE_WITH_TIMEOUT(NativeAudioPlayerInternal::livePlayers(), 0, 6000);
}

TV_TEST_MAIN_APP(TestMetronomeRelease)
#include "tst_metronome_release.moc"
