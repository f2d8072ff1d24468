// A sample played the way the pages play it, through the process-wide pool
// player and the media player, on the test sound server's null sink: what
// the sink's monitor records is heard at the note's pitch.
#include "PitchMeasure.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "TestSupport.h"

#include <QDir>
#include <QProcess>

#include <cmath>
#include <vector>

using namespace QMMultiMedia;

class TestSamplesPlayback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void guitarA2IsHeardAt110Hz();

private:
    QProcess m_keepAlive;
    QProcess m_recorder;
    QByteArray m_recorded;
};

void TestSamplesPlayback::initTestCase()
{
    // Something always plays on the sink, so its monitor never pauses.
    m_keepAlive.setStandardInputFile("/dev/zero");
    m_keepAlive.start("pacat", {"-d", "null", "--latency-msec=10"});
    QVERIFY2(m_keepAlive.waitForStarted(), "pacat is needed");
    connect(&m_recorder, &QProcess::readyReadStandardOutput, this,
            [this] { m_recorded += m_recorder.readAllStandardOutput(); });
    m_recorder.start("parec", {"-d", "null.monitor", "--format=s16le", "--rate=44100", "--channels=1",
                               "--latency-msec=10"});
    QVERIFY2(m_recorder.waitForStarted(), "parec is needed");
    // Listen only once data flows.
    QTRY_VERIFY_WITH_TIMEOUT(m_recorded.size() > 44100 / 5, 5000);
}

void TestSamplesPlayback::cleanupTestCase()
{
    for (QProcess* p : {&m_recorder, &m_keepAlive}) {
        p->kill();
        p->waitForFinished(2000);
    }
}

void TestSamplesPlayback::guitarA2IsHeardAt110Hz()
{
    const QString path = QCoreApplication::applicationDirPath() + "/Resources/guitar_440_A2.mp3";
    QVERIFY(QFile::exists(path));
    AudioPoolPlayer* pool = AudioPoolPlayer::instance();
    const qint64 mark = m_recorded.size();
    pool->setVolume(100);
    pool->play(path);
    QCOMPARE(pool->pool()->players().size(), 1);
    // The player goes when its sound has ended.
    QTRY_VERIFY_WITH_TIMEOUT(pool->pool()->players().isEmpty(), 15000);
    // And the recording holds the whole sound.
    QTRY_VERIFY_WITH_TIMEOUT(m_recorded.size() - mark >= 2 * 44100 * 2, 5000);
    QTest::qWait(300);

    const auto* pcm = reinterpret_cast<const qint16*>(m_recorded.constData()) + mark / 2;
    const size_t count = size_t(m_recorded.size() - mark) / 2;
    std::vector<float> heard(count);
    for (size_t i = 0; i < count; ++i)
        heard[i] = pcm[i] / 32768.0f;
    // The sound starts where the recording first rises above -40 dBFS.
    size_t onset = 0;
    while (onset < count && std::abs(heard[onset]) < 0.01f)
        ++onset;
    QVERIFY2(onset + size_t(0.8 * 44100) <= count, "nothing was heard");
    const double frequency =
        measurePitch(heard.data() + onset + size_t(0.3 * 44100), size_t(0.5 * 44100), 44100.0, 110.0);
    const double cents = centsFrom(frequency, 110.0);
    qInfo("heard %.3f Hz (%.2f cents)", frequency, cents);
    QVERIFY2(std::abs(cents) <= 3.0, qPrintable(QString("%1 cents").arg(cents)));
    QVERIFY(pool->pool()->players().isEmpty());
}

TV_TEST_MAIN_CORE(TestSamplesPlayback)
#include "tst_samples_playback.moc"
