// What each beat lights, shows and plays: the bar with its silent first
// beat, the accent, no bar at all, the toggles and the volume read anew for
// every sound; sounds handed over a beat ahead, placed on the beat grid and
// withdrawn when a change comes first. Sounds go to the fake backend; the
// beat grid follows a clock of the test's own.
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "MetronomeTestKit.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer_p.h"
#include "widgets/App.h"

#include <QAction>
#include <QMenu>

#include <map>

using namespace QMMusic;
using namespace QMMultiMedia;
using namespace MetronomeTestKit;

namespace {

const QString baseEyes = ":/BaseEyesLeft@2x.jpg";
const QString eyesRight = ":/EyesRight@2x.png";
const QString accent = ":/Beat@2x.png";
constexpr qint64 kMs = 1000000;

struct Heard
{
    QStringList files;
    QList<int> volumes;
};

// Every sound handed over and not withdrawn, by its due time.
std::multimap<qint64, std::pair<QString, int>> soundsToCome()
{
    struct Sound
    {
        QString path;
        qint64 due = -1;
        int volume = 0;
        bool withdrawn = false;
    };
    std::map<quint64, Sound> byBackend;
    for (const FakeAudioCall& call : FakeAudioBackend::calls()) {
        Sound& sound = byBackend[call.backend];
        sound.volume = call.volume;
        if (call.operation == "play") {
            sound.path = call.path;
            sound.due = call.requestTime;
        } else if (call.operation == "stop" && sound.due >= 0) {
            sound.withdrawn = true;
        }
    }
    std::multimap<qint64, std::pair<QString, int>> sounds;
    for (const auto& entry : byBackend) {
        if (entry.second.due >= 0 && !entry.second.withdrawn)
            sounds.insert({entry.second.due, {entry.second.path.section('/', -1), entry.second.volume}});
    }
    return sounds;
}

int playCalls()
{
    int n = 0;
    for (const FakeAudioCall& call : FakeAudioBackend::calls())
        n += call.operation == "play";
    return n;
}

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
    void soundsGoAheadOfTheirBeat();
    void changesTakeEffectFromTheNextBeat_data();
    void changesTakeEffectFromTheNextBeat();
    void soundsKeepTheBeatGrid_data();
    void soundsKeepTheBeatGrid();

private:
    // Moves the clock to the next beat's place on the grid, beats, and
    // gives what sounds there.
    Heard beatAndListen(Metronome& m);
    Heard heardAt(qint64 due) const;
    void restartOnTheTestClock(Metronome& m, int tempo);
    void setBeats(Metronome& m, const QString& count);
    std::unique_ptr<Metronome> m_metronome;
    qint64 m_now = 0;
    qint64 m_grid = 0;
    qint64 m_interval = 0;
    qint64 m_beat = 1;
};

void TestMetronomeBeats::init()
{
    FakeAudioBackend::install();
    FakeAudioBackend::setScript(20, false);
    QMWidgets::App::setSettingsValue("KeyVolume", 55);
    m_metronome.reset(new Metronome);
    m_metronome->resize(540, 720);
    restartOnTheTestClock(*m_metronome, 38);
}

void TestMetronomeBeats::cleanup()
{
    m_metronome.reset();
    // The sounds of past beats end by themselves.
    for (FakeAudioBackend* backend : FakeAudioBackend::live())
        backend->finish();
    QTRY_COMPARE(NativeAudioPlayerInternal::livePlayers(), 0);
    FakeAudioBackend::uninstall();
}

void TestMetronomeBeats::restartOnTheTestClock(Metronome& m, int tempo)
{
    m_now = 5000 * kMs;
    MetronomeTestAccess::setClock(m, [this] { return m_now; });
    QVERIFY(QMetaObject::invokeMethod(&m, "slotTickIntervalChanged", Q_ARG(int, tempo)));
    MetronomeTestAccess::timer(m).stop();
    m_grid = m_now;
    m_interval = qint64(60000 / tempo) * kMs;
    m_beat = 1;
}

Heard TestMetronomeBeats::heardAt(qint64 due) const
{
    Heard heard;
    const auto sounds = soundsToCome();
    const auto range = sounds.equal_range(due);
    for (auto it = range.first; it != range.second; ++it) {
        heard.files << it->second.first;
        heard.volumes << it->second.second;
    }
    return heard;
}

Heard TestMetronomeBeats::beatAndListen(Metronome& m)
{
    const qint64 due = m_grid + m_beat * m_interval;
    m_now = due;
    beat(m);
    ++m_beat;
    return heardAt(due);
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
    // The bell of the next beat is already handed over.
    QCOMPARE(heardAt(m_grid + m_beat * m_interval).files, QStringList{"bell.wav"});
    const int played = playCalls();
    button(&m, "VisibleTickButton")->setChecked(true);
    QCOMPARE(litLamp(m), 0);
    QCOMPARE(MetronomeTestAccess::overlayName(m), QString(":/EyesClosed@2x.png"));
    // Nothing sounds for the toggle, and the bell is withdrawn.
    QCOMPARE(playCalls(), played);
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
    // A stored volume that is not a number from 0 to 100 sounds at the
    // default volume rather than not at all.
    QMWidgets::App::setSettingsValue("KeyVolume", "loud");
    QCOMPARE(beatAndListen(m).volumes, QList<int>{40});
    QMWidgets::App::setSettingsValue("KeyVolume", 250);
    QCOMPARE(beatAndListen(m).volumes, QList<int>{40});
}

void TestMetronomeBeats::soundsGoAheadOfTheirBeat()
{
    Metronome& m = *m_metronome;
    restartOnTheTestClock(m, 208);
    beatAndListen(m);
    beatAndListen(m);
    // The third beat's tick went to the mixer with the second beat, one
    // beat ahead: a picture that comes late changes nothing that is heard.
    const qint64 third = m_grid + 3 * m_interval;
    QCOMPARE(heardAt(third).files, QStringList{"tick.wav"});
    const int played = playCalls();
    m_now = third + 200 * kMs;
    beat(m);
    QCOMPARE(litLamp(m), 2);
    QCOMPARE(heardAt(third).files, QStringList{"tick.wav"});
    // The fourth beat's tick follows, still at its place on the grid.
    QCOMPARE(playCalls(), played + 1);
    QCOMPARE(heardAt(third + m_interval).files, QStringList{"tick.wav"});
}

void TestMetronomeBeats::changesTakeEffectFromTheNextBeat_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("third");  // heard at the third beat's time
    QTest::addColumn<QStringList>("fourth"); // and at the fourth's
    // Two beats in, the third beat's tick is handed over; then the change.
    QTest::newRow("sound off") << "mute" << QStringList() << QStringList();
    QTest::newRow("two beats per bar") << "2" << QStringList{"bell.wav"} << QStringList{"tick.wav"};
    QTest::newRow("no bar") << "0" << QStringList{"tick.wav"} << QStringList{"tick.wav"};
    // A new tempo starts a new grid: the old third beat is silent, and the
    // next beat comes one new interval later.
    QTest::newRow("new tempo") << "tempo" << QStringList() << QStringList();
    QTest::newRow("the metronome goes") << "end" << QStringList() << QStringList();
}

void TestMetronomeBeats::changesTakeEffectFromTheNextBeat()
{
    QFETCH(QString, change);
    QFETCH(QStringList, third);
    QFETCH(QStringList, fourth);
    Metronome& m = *m_metronome;
    beatAndListen(m);
    beatAndListen(m);
    const qint64 thirdDue = m_grid + 3 * m_interval;
    QCOMPARE(heardAt(thirdDue).files, QStringList{"tick.wav"});
    if (change == "mute") {
        button(&m, "AudiableTickButton")->setChecked(true);
    } else if (change == "tempo") {
        m.controls()->setTempo(120);
        MetronomeTestAccess::timer(m).stop();
    } else if (change == "end") {
        m_metronome.reset();
    } else {
        setBeats(m, change);
    }
    QCOMPARE(heardAt(thirdDue).files, third);
    if (change == "end" || change == "tempo") {
        QCOMPARE(heardAt(thirdDue + m_interval).files, fourth);
        if (change == "tempo") {
            // The bar goes on where it was, on the new grid.
            m_now += 500 * kMs;
            beat(m);
            QCOMPARE(heardAt(m_now).files, QStringList{"tick.wav"});
        }
        return;
    }
    QCOMPARE(beatAndListen(m).files, third);
    QCOMPARE(beatAndListen(m).files, fourth);
}

void TestMetronomeBeats::soundsKeepTheBeatGrid_data()
{
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<bool>("regridded");
    // At 208 bpm a beat is 288 ms. A timer call late by less than that
    // keeps the timer's grid, and so ours; a whole beat late, the timer has
    // started a new grid from that call.
    QTest::newRow("on time") << 0 << false;
    QTest::newRow("30 ms late") << 30 << false;
    QTest::newRow("200 ms late") << 200 << false;
    QTest::newRow("a beat late") << 300 << true;
}

void TestMetronomeBeats::soundsKeepTheBeatGrid()
{
    QFETCH(int, lateMs);
    QFETCH(bool, regridded);
    Metronome& m = *m_metronome;
    restartOnTheTestClock(m, 208);

    // The bar's silent first beat, late by lateMs.
    m_now = m_grid + m_interval + lateMs * kMs;
    const qint64 called = m_now;
    beat(m);
    QCOMPARE(litLamp(m), 0);

    // The next beat's tick sounds at its place on the grid the timer keeps.
    const qint64 due = regridded ? called + m_interval : m_grid + 2 * m_interval;
    m_now = due + 10 * kMs;
    beat(m);
    QCOMPARE(litLamp(m), 1);
    QCOMPARE(heardAt(due).files, QStringList{"tick.wav"});
    QCOMPARE(SoundRequestTime::current(), qint64(0));
}

TV_TEST_MAIN_APP(TestMetronomeBeats)
#include "tst_metronome_beats.moc"
