// A sample played the way the pages play it, through the process-wide pool
// player and the media player, on the test sound server's null sink: what
// the sink's monitor records is heard at the note's pitch.
#include "NullSinkRecorder.h"
#include "PitchMeasure.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "TestSupport.h"

#include <QDir>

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
    TvTest::NullSinkRecorder m_sink;
};

void TestSamplesPlayback::initTestCase()
{
    m_sink.start();
}

void TestSamplesPlayback::cleanupTestCase()
{
    m_sink.stop();
}

void TestSamplesPlayback::guitarA2IsHeardAt110Hz()
{
    const QString path = QCoreApplication::applicationDirPath() + "/Resources/guitar_440_A2.mp3";
    QVERIFY(QFile::exists(path));
    AudioPoolPlayer* pool = AudioPoolPlayer::instance();
    const qint64 mark = m_sink.mark();
    pool->setVolume(100);
    pool->play(path);
    QCOMPARE(pool->pool()->players().size(), 1);
    // The player goes when its sound has ended.
    QTRY_VERIFY_WITH_TIMEOUT(pool->pool()->players().isEmpty(), 15000);
    // And the recording holds the whole sound.
    std::vector<float> heard;
    m_sink.heardSince(mark, &heard);
    if (QTest::currentTestFailed())
        return;
    const double frequency =
        measurePitch(heard.data() + size_t(0.3 * 44100), size_t(0.5 * 44100), 44100.0, 110.0);
    const double cents = centsFrom(frequency, 110.0);
    qInfo("heard %.3f Hz (%.2f cents)", frequency, cents);
    QVERIFY2(std::abs(cents) <= 3.0, qPrintable(QString("%1 cents").arg(cents)));
    QVERIFY(pool->pool()->players().isEmpty());
}

TV_TEST_MAIN_CORE(TestSamplesPlayback)
#include "tst_samples_playback.moc"
