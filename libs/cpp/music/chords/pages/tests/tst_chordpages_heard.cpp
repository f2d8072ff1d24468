// A chord played on a chord page is heard: the samples a click on the play
// button starts reach the test sound server's null sink, recorded back from
// its monitor, and the pool lets every player go once they have ended.
#include "AppTestMain.h"
#include "ChordPagesTest.h"
#include "NullSinkRecorder.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "music/chords/views/ChordView.h"
#include "widgets/App.h"

#include <QFile>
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
    TvTest::NullSinkRecorder m_recorder;
};

void TestChordPagesHeard::initTestCase()
{
    m_recorder.start();
}

void TestChordPagesHeard::cleanupTestCase()
{
    m_recorder.stop();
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
    const qint64 mark = m_recorder.mark();

    QTest::mouseClick(play, Qt::LeftButton);

    QCOMPARE(pool->pool()->players().size(), 6);
    // Louder than -40 dBFS somewhere after the click.
    auto loudest = [&] {
        const QByteArray& recorded = m_recorder.recorded();
        const auto* pcm = reinterpret_cast<const qint16*>(recorded.constData()) + mark / 2;
        const qint64 count = (recorded.size() - mark) / 2;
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
