// A note found on a board is heard: the sample a click plays reaches the
// test sound server's null sink, recorded back from its monitor, at the
// note's pitch.
#include "AppTestMain.h"
#include "PitchMeasure.h"
#include "StringPagesTest.h"

#include "music/notes/GuitarBoard.h"
#include "music/notes/PianoBoard.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "widgets/App.h"

#include <QProcess>
#include <QSignalSpy>

#include <cmath>
#include <vector>

using namespace QMMusic;

class TestNotesHeard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void clickIsHeard_data();
    void clickIsHeard();
    void pianoKeyIsHeard();
    void guitarStringIsHeard();

private:
    QProcess m_keepAlive;
    QProcess m_recorder;
    QByteArray m_recorded;
};

void TestNotesHeard::initTestCase()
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

void TestNotesHeard::cleanupTestCase()
{
    for (QProcess* p : {&m_recorder, &m_keepAlive}) {
        p->kill();
        p->waitForFinished(2000);
    }
}

void TestNotesHeard::clickIsHeard_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<double>("frequency");
    QTest::newRow("ukulele C4") << "Ukulele" << QPoint(92, 119) << 261.626;
}

void TestNotesHeard::clickIsHeard()
{
    QFETCH(QString, board);
    QFETCH(QPoint, at);
    QFETCH(double, frequency);
    QMWidgets::App::setSettingsValue("KeyVolume", 100);
    auto widget = StringPagesTest::makeBoard(board);
    QVERIFY(widget);
    widget->resize(800, 194);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    QSignalSpy files(widget.get(), &BoardBase::noteFileChanged);
    QMMultiMedia::AudioPoolPlayer* pool = QMMultiMedia::AudioPoolPlayer::instance();
    const qint64 mark = m_recorded.size();

    QTest::mouseClick(widget.get(), Qt::LeftButton, {}, at);

    QCOMPARE(files.count(), 1);
    QVERIFY(QFile::exists(files.at(0).at(0).toString()));
    QCOMPARE(pool->pool()->players().size(), 1);
    // The player goes when its sound has ended, and the recording then
    // holds the whole sound.
    QTRY_VERIFY_WITH_TIMEOUT(pool->pool()->players().isEmpty(), 15000);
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
    const double measured =
        measurePitch(heard.data() + onset + size_t(0.2 * 44100), size_t(0.4 * 44100), 44100.0, frequency);
    qInfo("heard %.3f Hz", measured);
    QVERIFY2(std::abs(measured - frequency) <= 0.01 * frequency, qPrintable(QString::number(measured)));
}

namespace {

// Waits until the pool's sound has ended and the recording since mark holds
// it, then measures the pitch heard near nominal.
void measureHeard(const QByteArray& recorded, qint64 mark, double nominal, double* measured)
{
    QMMultiMedia::AudioPoolPlayer* pool = QMMultiMedia::AudioPoolPlayer::instance();
    QTRY_VERIFY_WITH_TIMEOUT(pool->pool()->players().isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(recorded.size() - mark >= 2 * 44100 * 2, 5000);
    QTest::qWait(300);

    const auto* pcm = reinterpret_cast<const qint16*>(recorded.constData()) + mark / 2;
    const size_t count = size_t(recorded.size() - mark) / 2;
    std::vector<float> heard(count);
    for (size_t i = 0; i < count; ++i)
        heard[i] = pcm[i] / 32768.0f;
    size_t onset = 0;
    while (onset < count && std::abs(heard[onset]) < 0.01f)
        ++onset;
    QVERIFY2(onset + size_t(0.8 * 44100) <= count, "nothing was heard");
    *measured = measurePitch(heard.data() + onset + size_t(0.2 * 44100), size_t(0.4 * 44100), 44100.0, nominal);
    qInfo("heard %.3f Hz", *measured);
}

} // namespace

void TestNotesHeard::pianoKeyIsHeard()
{
    QMWidgets::App::setSettingsValue("KeyVolume", 100);
    PianoBoard board;
    board.resize(800, 194);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QSignalSpy files(&board, &PianoBoard::noteFileChanged);
    const qint64 mark = m_recorded.size();

    // The A4 key, in its lower band.
    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(440, 120));

    QCOMPARE(files.count(), 1);
    QVERIFY(files.at(0).at(0).toString().endsWith("/piano_440_A4.mp3"));
    QVERIFY(QFile::exists(files.at(0).at(0).toString()));
    double measured = 0;
    measureHeard(m_recorded, mark, 440.0, &measured);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(std::abs(measured - 440.0) <= 4.4, qPrintable(QString::number(measured)));
}

void TestNotesHeard::guitarStringIsHeard()
{
    QMWidgets::App::setSettingsValue("KeyVolume", 100);
    GuitarBoard board;
    board.resize(800, 194);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QSignalSpy files(&board, &GuitarBoard::noteFileChanged);
    const qint64 mark = m_recorded.size();

    // The open A string.
    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(104, 122));

    QCOMPARE(files.count(), 1);
    QVERIFY(files.at(0).at(0).toString().endsWith("/guitar_440_A2.mp3"));
    QVERIFY(QFile::exists(files.at(0).at(0).toString()));
    double measured = 0;
    measureHeard(m_recorded, mark, 110.0, &measured);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(std::abs(measured - 110.0) <= 1.1, qPrintable(QString::number(measured)));
}

TV_TEST_MAIN_APP(TestNotesHeard)
#include "tst_notes_heard.moc"
