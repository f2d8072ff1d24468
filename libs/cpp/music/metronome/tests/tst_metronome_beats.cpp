// What each beat lights, shows and plays: the bar with its silent first
// beat, the accent, no bar at all, the toggles and the volume read anew for
// every sound. Sounds go to the fake backend.
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "MetronomeTestKit.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer_p.h"
#include "widgets/App.h"

#include <QAction>
#include <QMenu>

using namespace QMMusic;
using namespace QMMultiMedia;
using namespace MetronomeTestKit;

namespace {

const QString baseEyes = ":/BaseEyesLeft@2x.jpg";
const QString eyesRight = ":/EyesRight@2x.png";
const QString accent = ":/Beat@2x.png";

struct Heard
{
    QStringList files;
    QList<int> volumes;
};

} // namespace

class TestMetronomeBeats : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fourPerBar();
    void noBar();
    void soundOff();
    void eyesClosed();
    void toggleAtTheBarsEnd();
    void volumeReadForEverySound();
    void soundsKeepTheBeatGrid_data();
    void soundsKeepTheBeatGrid();

private:
    Heard beatAndListen(Metronome& m);
    void setBeats(Metronome& m, const QString& count);
    std::unique_ptr<Metronome> m_metronome;
};

void TestMetronomeBeats::init()
{
    FakeAudioBackend::install();
    FakeAudioBackend::setScript(20, true);
    QMWidgets::App::setSettingsValue("KeyVolume", 55);
    m_metronome.reset(new Metronome);
    m_metronome->resize(540, 720);
    MetronomeTestAccess::timer(*m_metronome).stop();
}

void TestMetronomeBeats::cleanup()
{
    m_metronome.reset();
    QTRY_COMPARE(NativeAudioPlayerInternal::livePlayers(), 0);
    FakeAudioBackend::uninstall();
}

Heard TestMetronomeBeats::beatAndListen(Metronome& m)
{
    FakeAudioBackend::calls().clear();
    beat(m);
    QTest::qWait(5);
    Heard heard;
    for (const FakeAudioCall& call : FakeAudioBackend::calls()) {
        if (call.operation == "play") {
            heard.files << call.path.section('/', -1);
            heard.volumes << call.volume;
        }
    }
    return heard;
}

void TestMetronomeBeats::setBeats(Metronome& m, const QString& count)
{
    QPushButton* combo = button(&m, "BeatCombo");
    for (QAction* action : combo->menu()->actions())
        if (action->text() == count)
            action->trigger();
}

void TestMetronomeBeats::fourPerBar()
{
    Metronome& m = *m_metronome;
    Heard first = beatAndListen(m);
    QCOMPARE(litLamp(m), 0);
    QCOMPARE(MetronomeTestAccess::overlayName(m), QString());
    QVERIFY(first.files.isEmpty());

    const QStringList overlays{baseEyes, eyesRight, baseEyes};
    for (int i = 0; i < 3; ++i) {
        Heard heard = beatAndListen(m);
        QCOMPARE(litLamp(m), i + 1);
        QCOMPARE(MetronomeTestAccess::overlayName(m), overlays[i]);
        QCOMPARE(heard.files, QStringList{"tick.wav"});
        QCOMPARE(heard.volumes, QList<int>{55});
    }
    Heard bell = beatAndListen(m);
    QCOMPARE(litLamp(m), 0);
    QCOMPARE(MetronomeTestAccess::overlayName(m), accent);
    QCOMPARE(bell.files, QStringList{"bell.wav"});
    Heard sixth = beatAndListen(m);
    QCOMPARE(litLamp(m), 1);
    QCOMPARE(MetronomeTestAccess::overlayName(m), baseEyes);
    QCOMPARE(sixth.files, QStringList{"tick.wav"});
}

void TestMetronomeBeats::noBar()
{
    Metronome& m = *m_metronome;
    setBeats(m, "0");
    QCOMPARE(m.controls()->beats(), 0);
    QVERIFY(m.beats()->findChildren<QLabel*>("Beat").at(0)->isHidden());
    Heard a = beatAndListen(m);
    QCOMPARE(litLamp(m), -1);
    QCOMPARE(MetronomeTestAccess::overlayName(m), eyesRight);
    Heard b = beatAndListen(m);
    QCOMPARE(litLamp(m), -1);
    QCOMPARE(MetronomeTestAccess::overlayName(m), baseEyes);
    QCOMPARE(a.files + b.files, (QStringList{"tick.wav", "tick.wav"}));
}

void TestMetronomeBeats::soundOff()
{
    Metronome& m = *m_metronome;
    button(&m, "AudiableTickButton")->setChecked(true);
    QStringList heard;
    QStringList overlays;
    for (int i = 0; i < 6; ++i) {
        heard << beatAndListen(m).files;
        overlays << MetronomeTestAccess::overlayName(m);
    }
    QVERIFY(heard.isEmpty());
    QCOMPARE(overlays, (QStringList{"", ":/MuteEyesLeft@2x.png", ":/MuteEyesRight@2x.png", ":/MuteEyesLeft@2x.png",
                                    ":/MuteBeat@2x.png", ":/MuteEyesLeft@2x.png"}));
}

void TestMetronomeBeats::eyesClosed()
{
    Metronome& m = *m_metronome;
    button(&m, "VisibleTickButton")->setChecked(true);
    QVERIFY(m.beats()->isHidden());
    QStringList heard;
    for (int i = 0; i < 5; ++i) {
        heard << beatAndListen(m).files;
        if (i > 0)
            QCOMPARE(MetronomeTestAccess::overlayName(m), QString(":/EyesClosed@2x.png"));
    }
    QCOMPARE(heard, (QStringList{"tick.wav", "tick.wav", "tick.wav", "bell.wav"}));
    button(&m, "AudiableTickButton")->setChecked(true);
    QCOMPARE(MetronomeTestAccess::overlayName(m), QString(":/EyesClosedMute@2x.png"));
}

void TestMetronomeBeats::toggleAtTheBarsEnd()
{
    Metronome& m = *m_metronome;
    for (int i = 0; i < 4; ++i)
        beatAndListen(m);
    QCOMPARE(litLamp(m), 3);
    FakeAudioBackend::calls().clear();
    button(&m, "VisibleTickButton")->setChecked(true);
    QTest::qWait(5);
    QCOMPARE(litLamp(m), 0);
    QCOMPARE(MetronomeTestAccess::overlayName(m), QString(":/EyesClosed@2x.png"));
    QVERIFY(FakeAudioBackend::calls().isEmpty());
    Heard next = beatAndListen(m);
    QCOMPARE(litLamp(m), 0);
    QVERIFY(next.files.isEmpty());
    QCOMPARE(beatAndListen(m).files, QStringList{"tick.wav"});
}

void TestMetronomeBeats::volumeReadForEverySound()
{
    Metronome& m = *m_metronome;
    beatAndListen(m);
    QCOMPARE(beatAndListen(m).volumes, QList<int>{55});
    QMWidgets::App::setSettingsValue("KeyVolume", 70);
    QCOMPARE(beatAndListen(m).volumes, QList<int>{70});
}

namespace {

qint64 playedDueTime()
{
    for (const FakeAudioCall& call : FakeAudioBackend::calls()) {
        if (call.operation == "play")
            return call.requestTime;
    }
    return -1;
}

} // namespace

void TestMetronomeBeats::soundsKeepTheBeatGrid_data()
{
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<bool>("regridded");
    // At 208 bpm a beat is 288 ms; a call more than a quarter of that off
    // the grid means the timer itself has moved on.
    QTest::newRow("on time") << 0 << false;
    QTest::newRow("30 ms late") << 30 << false;
    QTest::newRow("100 ms late") << 100 << true;
}

void TestMetronomeBeats::soundsKeepTheBeatGrid()
{
    QFETCH(int, lateMs);
    QFETCH(bool, regridded);
    Metronome& m = *m_metronome;
    // The grid follows a clock of the test's own, so a slow machine cannot
    // move a beat.
    qint64 now = 5000000000LL;
    MetronomeTestAccess::setClock(m, [&now] { return now; });
    const qint64 interval = 288 * 1000000LL;
    QVERIFY(QMetaObject::invokeMethod(&m, "slotTickIntervalChanged", Q_ARG(int, 208)));
    MetronomeTestAccess::timer(m).stop();
    const qint64 grid = MetronomeTestAccess::gridStartNs(m);
    QCOMPARE(grid, now);

    // The bar's silent first beat, late by lateMs.
    now = grid + interval + lateMs * 1000000LL;
    beat(m);
    const qint64 newGrid = MetronomeTestAccess::gridStartNs(m);
    QCOMPARE(newGrid != grid, regridded);
    if (regridded)
        QCOMPARE(newGrid, now);

    // The next beat, itself a little late, sounds at its place on the grid.
    const qint64 due = regridded ? newGrid + interval : grid + 2 * interval;
    now = due + 10 * 1000000LL;
    FakeAudioBackend::calls().clear();
    beat(m);
    QCOMPARE(playedDueTime(), due);
    QCOMPARE(SoundRequestTime::current(), qint64(0));
}

TV_TEST_MAIN_APP(TestMetronomeBeats)
#include "tst_metronome_beats.moc"
