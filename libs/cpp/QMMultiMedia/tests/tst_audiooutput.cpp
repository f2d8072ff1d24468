// Real sound on the test sound server's null sink: what the players play is
// recorded back from the sink's monitor.
#include "QMMultiMedia/ClipMixer_p.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer_p.h"
#include "TestSupport.h"
#include "WavSynth.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

using namespace QMMultiMedia;

// Plays through NativeAudioPlayer and the clip mixer on the sound server's sink named "null", and
// measures what parec records from that sink's monitor.
class TestAudioOutput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void streamOpensTheSoundServersSink();
    void clipIsHeardAtItsVolume();
    void clipPausesResumesAndRestarts();
    void otherMediaPlaysThroughTheMediaPlayer();
    void missingFileLeavesNothingBehind();
    void clipCacheDropsTheLeastRecentlyUsed();
    void manyClipsLeaveNoPlayers();
    void quittingWhileSoundsPlay();

private:
    // Starts parec and appends everything it outputs to m_recorded. It returns only once about 100
    // ms of audio has arrived.
    void startRecording();
    static QString pactl(const QStringList& arguments);
    // Gives the largest absolute sample recorded from byteOffset to the end of the recording.
    int peakSince(qint64 byteOffset) const;
    // Plays path and waits for finished. It returns the peak recorded since the call, or -1 when
    // finished does not come within 5 s. In that case finished is left as it was.
    int peakOfPlay(NativeAudioPlayer& player, const QString& path, int* finished);

    QTemporaryDir m_dir;
    QProcess m_keepAlive;
    QProcess m_recorder;
    // Mono signed 16-bit samples at 44100 Hz, so every 2 bytes is one frame. It only grows while
    // the recorder runs.
    QByteArray m_recorded;
};

void TestAudioOutput::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Something always plays on the sink, so its monitor never pauses.
    m_keepAlive.setStandardInputFile("/dev/zero");
    // pacat plays bytes from /dev/zero, which are silent samples. The sink keeps receiving a
    // stream even between the tests' own sounds.
    m_keepAlive.start("pacat", {"-d", "null", "--latency-msec=10"});
    QVERIFY2(m_keepAlive.waitForStarted(), "pacat is needed");
    startRecording();
}

void TestAudioOutput::cleanupTestCase()
{
    // The recorder is stopped before the keep-alive stream, and each process gets up to 2 s to
    // exit.
    for (QProcess* p : {&m_recorder, &m_keepAlive}) {
        p->kill();
        p->waitForFinished(2000);
    }
}

void TestAudioOutput::startRecording()
{
    connect(&m_recorder, &QProcess::readyReadStandardOutput, this,
            [this] { m_recorded += m_recorder.readAllStandardOutput(); });
    // The recording is mono so that peakSince can read the bytes as one channel of qint16 values.
    m_recorder.start("parec", {"-d", "null.monitor", "--format=s16le", "--rate=44100", "--channels=1",
                               "--latency-msec=10"});
    QVERIFY2(m_recorder.waitForStarted(), "parec is needed");
    // Listen only once data flows.
    QTRY_VERIFY_WITH_TIMEOUT(m_recorded.size() > 44100 / 5, 5000);
}

int TestAudioOutput::peakSince(qint64 byteOffset) const
{
    int peak = 0;
    const auto* s = reinterpret_cast<const qint16*>(m_recorded.constData());
    // Halving the byte offset gives the sample index. An odd trailing byte is left out by the
    // integer division.
    for (qint64 i = byteOffset / 2; i < m_recorded.size() / 2; ++i)
        peak = std::max(peak, std::abs(int(s[i])));
    return peak;
}

int TestAudioOutput::peakOfPlay(NativeAudioPlayer& player, const QString& path, int* finished)
{
    QSignalSpy spy(&player, &NativeAudioPlayer::finished);
    // The mark is taken before play, so sound from earlier tests does not count toward this peak.
    const qint64 mark = m_recorded.size();
    player.play(path);
    if (!spy.wait(5000))
        return -1;
    // The count is read only after the wait, so a second finished emitted meanwhile would show up
    // as 2.
    QTest::qWait(300); // what the device still holds
    *finished = spy.count();
    return peakSince(mark);
}

void TestAudioOutput::streamOpensTheSoundServersSink()
{
    // The mixer's stream, as the sound server lists it: on the null sink.
    QVERIFY(ClipMixer::instance());
    const QString sinks = pactl({"list", "short", "sinks"});
    QString nullSink;
    // Each line of "pactl list short sinks" is tab-separated. Field 0 is the sink's index and
    // field 1 is its name.
    for (const QString& line : sinks.split('\n')) {
        const QStringList fields = line.split('\t');
        if (fields.value(1) == "null")
            nullSink = fields.value(0);
    }
    QVERIFY2(!nullSink.isEmpty(), qPrintable(sinks));
    const QString ours = QString("application.name = \"%1\"").arg(QCoreApplication::applicationName());
    bool found = false;
    // Each block after the "Sink Input #" split describes one stream. A block matches when it
    // carries this program's application.name and names the null sink by index.
    for (const QString& input : pactl({"list", "sink-inputs"}).split("Sink Input #")) {
        if (input.contains(ours) && input.contains(QString("Sink: %1\n").arg(nullSink)))
            found = true;
    }
    QVERIFY(found);

    // Where there is no stream of its own, the toolkit's output for the
    // sound server's sink serves, not the sound card behind the server's
    // back. Asked in a process of its own: the toolkit's sound server
    // connection can abort the process that made it as it exits.
    QProcess helper;
    helper.start(TvTest::helperPath("audiodevice_helper"), QStringList());
    QVERIFY(helper.waitForFinished(10000));
    // The helper prints the device's realm on its first line and the device name on its second.
    const QList<QByteArray> device = helper.readAllStandardOutput().split('\n');
    QVERIFY2(device.value(0) != "alsa", "the sound server's own plugin must serve the stream");
    QCOMPARE(device.value(1), QByteArray("null"));
}

// Returns an empty string if pactl does not finish within 5 s.
QString TestAudioOutput::pactl(const QStringList& arguments)
{
    QProcess process;
    process.start("pactl", arguments);
    if (!process.waitForFinished(5000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestAudioOutput::clipIsHeardAtItsVolume()
{
    const QString click = m_dir.filePath("click.wav");
    // 1323 frames is 30 ms at 44100 Hz. An amplitude of 0.5 puts the file's peak near 16384, so
    // half of that is the full-volume threshold.
    QVERIFY(WavSynth::write(click, WavSynth::make(44100, 1, 16, 1323, WavSynth::sine(1000, 44100, 0.5))));
    QVERIFY(NativeAudioPlayerInternal::isClipFile(click));

    NativeAudioPlayer player;
    int finished = 0;
    player.setVolume(100);
    const int full = peakOfPlay(player, click, &finished);
    QCOMPARE(finished, 1);
    QVERIFY2(full > 8000, qPrintable(QString("full-volume peak %1").arg(full)));

    player.setVolume(40);
    const int quiet = peakOfPlay(player, click, &finished);
    QCOMPARE(finished, 1);
    // Volume 40 should scale amplitude linearly to 0.4, which is 20·log10(0.4) ≈ -7.96 dB. A 1 dB
    // margin is allowed for the recorded peaks.
    const double db = 20 * std::log10(double(quiet) / full);
    QVERIFY2(std::abs(db - 20 * std::log10(0.4)) <= 1.0,
             qPrintable(QString("peaks %1 and %2: %3 dB").arg(full).arg(quiet).arg(db)));
}

void TestAudioOutput::clipPausesResumesAndRestarts()
{
    const QString tone = m_dir.filePath("second.wav");
    // 22050 stereo frames at 22050 Hz make a 1000 ms clip, which is the duration checked next.
    QVERIFY(WavSynth::write(tone, WavSynth::make(22050, 2, 16, 22050, WavSynth::sine(500, 22050, 0.2))));
    NativeAudioPlayer player;
    QSignalSpy finished(&player, &NativeAudioPlayer::finished);
    player.setMedia(tone);
    QCOMPARE(player.duration(), qint64(1000));
    player.play();
    QVERIFY(player.isPlaying());
    QTest::qWait(300);
    player.pause();
    QVERIFY(player.isPaused());
    const qint64 pausedAt = player.position();
    // After a 300 ms wait, the position may sit 100 ms early or 300 ms late to allow for stream
    // latency.
    QVERIFY2(pausedAt >= 200 && pausedAt <= 600, qPrintable(QString::number(pausedAt)));
    QTest::qWait(300);
    QCOMPARE(player.position(), pausedAt);
    QCOMPARE(finished.count(), 0);

    // Resumed, it ends after the rest of the clip, not the whole of it.
    QElapsedTimer rest;
    rest.start();
    player.play();
    QVERIFY(finished.wait(3000));
    // The remaining time plus 400 ms slack. For example, a pause at 300 ms must finish within 1100
    // ms, which a full replay of 1000 ms plus latency would not always manage.
    QVERIFY2(rest.elapsed() < 1000 - pausedAt + 400, qPrintable(QString::number(rest.elapsed())));
    QVERIFY(player.isStopped());
    QCOMPARE(player.position(), qint64(0));

    // After the end, and after a stop, it starts from the beginning.
    player.play();
    QTest::qWait(100);
    player.stop();
    QVERIFY(player.isStopped());
    QCOMPARE(player.position(), qint64(0));
    // Waiting longer than the clip shows that stop emits no finished: the count stays at the one
    // from the earlier ending.
    QTest::qWait(1100);
    QCOMPARE(finished.count(), 1);
}

void TestAudioOutput::otherMediaPlaysThroughTheMediaPlayer()
{
    const QString song = m_dir.filePath("float.wav");
    // 32-bit float samples are not a clip file, so this half-second tone takes the media player
    // path, as the next line checks.
    QVERIFY(WavSynth::write(song, WavSynth::make(44100, 1, 32, 44100 / 2, WavSynth::sine(440, 44100, 0.5),
                                                 WavSynth::Float)));
    QVERIFY(!NativeAudioPlayerInternal::isClipFile(song));
    NativeAudioPlayer player;
    player.setVolume(100);
    int finished = 0;
    const int peak = peakOfPlay(player, song, &finished);
    QCOMPARE(finished, 1);
    QVERIFY2(peak > 4000, qPrintable(QString("peak %1").arg(peak)));
    QTest::qWait(200);
    QCOMPARE(finished, 1);
}

void TestAudioOutput::missingFileLeavesNothingBehind()
{
    // A player whose file is missing must delete itself: the QPointer turns null, the live count
    // returns to its start value, and no finished is emitted.
    const int before = NativeAudioPlayerInternal::livePlayers();
    QPointer<NativeAudioPlayer> player = new NativeAudioPlayer;
    int finished = 0;
    connect(player, &NativeAudioPlayer::finished, this, [&] { ++finished; });
    player->play(m_dir.filePath("missing.wav"));
    QTRY_VERIFY_WITH_TIMEOUT(player.isNull(), 6000);
    QCOMPARE(NativeAudioPlayerInternal::livePlayers(), before);
    QCOMPARE(finished, 0);
}

void TestAudioOutput::clipCacheDropsTheLeastRecentlyUsed()
{
    ClipCache& cache = ClipCache::instance();
    cache.clear();
    // Ten seconds at the stream's rate: about 1.7 MB decoded in stereo, so
    // nineteen of them fit in the cache and the twentieth does not.
    const QByteArray bytes = WavSynth::make(44100, 2, 16, 441000, WavSynth::constant(0.1));
    QStringList paths;
    for (int i = 0; i < 20; ++i) {
        paths.append(m_dir.filePath(QString("long%1.wav").arg(i)));
        QVERIFY(WavSynth::write(paths.last(), bytes));
    }
    QVector<ClipPtr> clips;
    for (const QString& path : paths.mid(0, 19))
        clips.append(cache.load(path));
    QVERIFY(clips.first());
    QCOMPARE(clips.first()->durationMs(), qint64(10000));
    // Loading the first path again returns the same pointer and makes it the most recent. The
    // second path therefore becomes the least recently used before the twentieth load.
    QCOMPARE(cache.load(paths.at(0)), clips.at(0)); // decoded once, and now the most recent
    cache.load(paths.at(19));
    QVERIFY(cache.bytes() <= ClipCache::kLimitBytes);
    QCOMPARE(cache.load(paths.at(0)), clips.at(0));
    QVERIFY2(cache.load(paths.at(1)) != clips.at(1), "the least recently used clip goes first");

    // A file that changed is read again.
    QVERIFY(WavSynth::write(paths.at(0), WavSynth::make(44100, 1, 16, 441, WavSynth::constant(0.2))));
    const ClipPtr changed = cache.load(paths.at(0));
    QVERIFY(changed && changed != clips.at(0));
    QCOMPARE(changed->frames(), qint64(441));
    cache.clear();
}

void TestAudioOutput::manyClipsLeaveNoPlayers()
{
    const QString tick = m_dir.filePath("tick.wav");
    // 4410 frames is a 100 ms tick, as long as the beat interval, so consecutive ticks meet end to
    // end.
    QVERIFY(WavSynth::write(tick, WavSynth::make(44100, 1, 16, 4410, WavSynth::sine(880, 44100, 0.3))));
    const int before = NativeAudioPlayerInternal::livePlayers();
    int finished = 0;
    QTimer beat;
    int started = 0;
    connect(&beat, &QTimer::timeout, this, [&] {
        // As the metronome does: a new player per beat, gone at its end.
        auto* player = new NativeAudioPlayer;
        // Each player deletes itself on finished. The live-player count can only return to its
        // start value if every one of the 50 ends.
        connect(player, &NativeAudioPlayer::finished, player, [&finished, player] {
            ++finished;
            player->deleteLater();
        });
        player->setVolume(40);
        player->play(tick);
        if (++started == 50)
            beat.stop();
    });
    beat.start(100);
    QTRY_COMPARE_WITH_TIMEOUT(started, 50, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(NativeAudioPlayerInternal::livePlayers(), before, 5000);
    QCOMPARE(finished, 50);
    // Logged for information only; nothing is checked on these values.
    qInfo("stream latency %lld frames, %d late clips", ClipMixer::instance()->latencyFrames(),
          ClipMixer::instance()->lateVoices());
}

void TestAudioOutput::quittingWhileSoundsPlay()
{
    QProcess helper;
    helper.start(TvTest::helperPath("audioquit_helper"), QStringList());
    QVERIFY(helper.waitForStarted());
    // It waits either for the helper's "quit" line or for the helper to exit, so a crash before
    // the line fails on the comparison below instead of timing out here.
    QTRY_VERIFY_WITH_TIMEOUT(helper.canReadLine() || helper.state() == QProcess::NotRunning, 10000);
    QCOMPARE(helper.readLine().trimmed(), QByteArray("quit"));
    QElapsedTimer timer;
    timer.start();
    // It may be gone already: waitForFinished() is false then.
    QVERIFY(helper.state() == QProcess::NotRunning || helper.waitForFinished(5000));
    // The exit is timed from the moment "quit" was read. Sounds still playing must not hold the
    // process for 2 s or more.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString("exit took %1 ms").arg(timer.elapsed())));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), 0);
}

TV_SOUND_TEST_MAIN_CORE(TestAudioOutput)
#include "tst_audiooutput.moc"
