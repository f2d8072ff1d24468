// A note found on a board is heard: the sample a click plays reaches the
// test sound server's null sink, recorded back from its monitor, at the
// note's pitch.
#include "AppTestMain.h"
#include "NullSinkRecorder.h"
#include "PitchMeasure.h"
#include "StringPagesTest.h"

#include "music/notes/GuitarBoard.h"
#include "music/notes/PianoBoard.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "widgets/App.h"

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
    // A single recorder serves the whole run: it is started before the first slot and stopped
    // after the last. Each slot takes a mark before its click so that only what was recorded after
    // the mark is measured.
    TvTest::NullSinkRecorder m_sink;
};

namespace {

// Waits until the pool's sound has ended and the recording since mark holds
// it, then measures the pitch heard near nominal.
void measureHeard(TvTest::NullSinkRecorder& sink, qint64 mark, double nominal, double* measured)
{
    QMMultiMedia::AudioPoolPlayer* pool = QMMultiMedia::AudioPoolPlayer::instance();
    // An empty player list means the pool's sound has ended. The wait gives up after 15 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(pool->pool()->players().isEmpty(), 15000);
    std::vector<float> heard;
    sink.heardSince(mark, &heard);
    // heardSince reports its failures through QTest. Returning here leaves *measured untouched,
    // which is why each caller checks currentTestFailed again.
    if (QTest::currentTestFailed())
        return;
    *measured = measurePitch(heard.data() + size_t(0.2 * 44100), size_t(0.4 * 44100), 44100.0, nominal);
    qInfo("heard %.3f Hz", *measured);
}

} // namespace

void TestNotesHeard::initTestCase()
{
    m_sink.start();
}

void TestNotesHeard::cleanupTestCase()
{
    m_sink.stop();
}

void TestNotesHeard::clickIsHeard_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<double>("frequency");
    // The click point is given in the 800 by 194 frame; 261.626 Hz is the pitch expected for C4.
    QTest::newRow("ukulele C4") << "Ukulele" << QPoint(92, 119) << 261.626;
}

void TestNotesHeard::clickIsHeard()
{
    QFETCH(QString, board);
    QFETCH(QPoint, at);
    QFETCH(double, frequency);
    // Key volume is set to full before the board is made, in every slot.
    QMWidgets::App::setSettingsValue("KeyVolume", 100);
    auto widget = StringPagesTest::makeBoard(board);
    QVERIFY(widget);
    // At 800 by 194 the widget matches the frame one pixel to one unit, so click points are used
    // unscaled.
    widget->resize(800, 194);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    QSignalSpy files(widget.get(), &BoardBase::noteFileChanged);
    QMMultiMedia::AudioPoolPlayer* pool = QMMultiMedia::AudioPoolPlayer::instance();
    const qint64 mark = m_sink.mark();

    QTest::mouseClick(widget.get(), Qt::LeftButton, {}, at);

    // One click must give exactly one note file, whose path exists, and exactly one active player.
    QCOMPARE(files.count(), 1);
    QVERIFY(QFile::exists(files.at(0).at(0).toString()));
    QCOMPARE(pool->pool()->players().size(), 1);
    double measured = 0;
    measureHeard(m_sink, mark, frequency, &measured);
    if (QTest::currentTestFailed())
        return;
    // The tolerance is 1% of the expected pitch: for C4 that is about 2.6 Hz either side. The
    // piano's 4.4 Hz and the guitar's 1.1 Hz below are also 1% of 440 Hz and 110 Hz.
    QVERIFY2(std::abs(measured - frequency) <= 0.01 * frequency, qPrintable(QString::number(measured)));
}

void TestNotesHeard::pianoKeyIsHeard()
{
    QMWidgets::App::setSettingsValue("KeyVolume", 100);
    PianoBoard board;
    board.resize(800, 194);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QSignalSpy files(&board, &PianoBoard::noteFileChanged);
    const qint64 mark = m_sink.mark();

    // The A4 key, in its lower band.
    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(440, 120));

    QCOMPARE(files.count(), 1);
    QVERIFY(files.at(0).at(0).toString().endsWith("/piano_440_A4.mp3"));
    QVERIFY(QFile::exists(files.at(0).at(0).toString()));
    double measured = 0;
    measureHeard(m_sink, mark, 440.0, &measured);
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
    const qint64 mark = m_sink.mark();

    // The open A string.
    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(104, 122));

    QCOMPARE(files.count(), 1);
    // The open A string is A2, so the pitch measured is 110 Hz even though the file name holds
    // 440.
    QVERIFY(files.at(0).at(0).toString().endsWith("/guitar_440_A2.mp3"));
    QVERIFY(QFile::exists(files.at(0).at(0).toString()));
    double measured = 0;
    measureHeard(m_sink, mark, 110.0, &measured);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(std::abs(measured - 110.0) <= 1.1, qPrintable(QString::number(measured)));
}

TV_TEST_MAIN_APP(TestNotesHeard)
#include "tst_notes_heard.moc"
