// A chord played on a chord page is heard: the samples a click on the play
// button starts reach the test sound server's null sink, recorded back from
// its monitor, and the pool lets every player go once they have ended.
#include "AppTestMain.h"
#include "ChordPagesTest.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "music/chords/views/ChordView.h"
#include "widgets/App.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>

#include <cmath>

using namespace QMMusic;

class TestChordPagesHeard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void playButtonIsHeard();

private:
    QProcess m_keepAlive;
    QProcess m_recorder;
    QByteArray m_recorded;
};

void TestChordPagesHeard::initTestCase()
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

void TestChordPagesHeard::cleanupTestCase()
{
    for (QProcess* p : {&m_recorder, &m_keepAlive}) {
        p->kill();
        p->waitForFinished(2000);
    }
}

void TestChordPagesHeard::playButtonIsHeard()
{
    QMWidgets::App::setSettingsValue("KeyVolume", 100);
    auto page = ChordPagesTest::makePage("guitar");
    QVERIFY(page);
    page->resize(600, 800);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    for (const QString& file : page->chordSampleFiles().at(0))
        QVERIFY2(QFile::exists(file), qPrintable(file));
    auto* play = page->chordView()->findChild<QPushButton*>("PlayButton");
    QVERIFY(play);
    QMMultiMedia::AudioPoolPlayer* pool = QMMultiMedia::AudioPoolPlayer::instance();
    const qint64 mark = m_recorded.size();

    QTest::mouseClick(play, Qt::LeftButton);

    QCOMPARE(pool->pool()->players().size(), 6);
    // Louder than -40 dBFS somewhere after the click.
    auto loudest = [&] {
        const auto* pcm = reinterpret_cast<const qint16*>(m_recorded.constData()) + mark / 2;
        const qint64 count = (m_recorded.size() - mark) / 2;
        int peak = 0;
        for (qint64 i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(int(pcm[i])));
        return peak / 32768.0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(loudest() > 0.01, 10000);
    // Every player goes once its sound has ended.
    QTRY_VERIFY_WITH_TIMEOUT(pool->pool()->players().isEmpty(), 20000);
}

TV_TEST_MAIN_APP(TestChordPagesHeard)
#include "tst_chordpages_heard.moc"
