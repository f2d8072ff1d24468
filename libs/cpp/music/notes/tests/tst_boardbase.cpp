/*
 * Tests BoardBase through the two-string FixtureBoard. Presses name, mark and play a note, some
 * clicks are ignored, and the mode buttons emit or stay silent. Other tests cover the volume set
 * at construction, the height taken from the width, the mark mask and the training draws, with and
 * without a stored range. Before each test, init installs the fake audio backend that playedSounds
 * reads and stores KeyVolume 55. Range settings that a test changes are reset at its end.
 */
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "NotesTestKit.h"
#include "FixtureBoard.h"

#include "music/notes/tables/BoardFrame_p.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "widgets/App.h"

#include <QPushButton>
#include <QSet>
#include <QSignalSpy>

using namespace QMMusic;
using QMMultiMedia::FakeAudioBackend;
using NotesTestKit::playedSounds;

namespace {

void showAt(QWidget& widget, int width)
{
    // Every board is asked for 400 pixels of height. The tests then check that the board sets its
    // own height from its width instead.
    NotesTestKit::showAt(widget, width, 400);
}

} // namespace

class TestBoardBase : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clickNamesMarksAndPlays();
    void ignoredClicks_data();
    void ignoredClicks();
    void modeButtons();
    void constructionSetsVolume();
    void heightFollowsWidth_data();
    void heightFollowsWidth();
    void maskKeepsTheMarkedBand();
    void unrangedBoardDrawsOpenSecondString();
    void rangedBoardDrawsWithinRange();
    void shortNameClearsMark();
};

void TestBoardBase::init()
{
    FakeAudioBackend::install();
    // 55 is the volume the click test expects on the sound a press plays.
    QMWidgets::App::setSettingsValue("KeyVolume", 55);
}

void TestBoardBase::cleanup()
{
    FakeAudioBackend::uninstall();
}

void TestBoardBase::clickNamesMarksAndPlays()
{
    FixtureBoard board;
    showAt(board, 800);
    // At 800 wide the widget is 1:1 with the 800 x 194 reference frame, so click positions equal
    // the fixture's table points.
    QCOMPARE(board.height(), 194);
    QSignalSpy notes(&board, &BoardBase::noteChanged);
    QSignalSpy files(&board, &BoardBase::noteFileChanged);

    // The centre of C4# on string 0 (the frame is 1:1 at 800 x 194).
    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(300, 60));

    QCOMPARE(notes.count(), 1);
    QCOMPARE(notes.at(0).at(0).toString(), QString("C4"));
    // A press on C4# is announced as the name "C4" with sign 1, while the picture key spells the
    // same note "Cd4".
    QCOMPARE(notes.at(0).at(1).toInt(), 1);
    QCOMPARE(board.currentNoteKey(), QString("Cd4"));
    // The sound file is named from the lowercased instrument and the note key, and it plays at the
    // KeyVolume stored in init.
    const QString path = QMWidgets::App::instance()->resourcesPath() + "fixture_440_Cd4.mp3";
    QCOMPARE(playedSounds(), (QList<QPair<QString, int>>{{path, 55}}));
    QCOMPARE(files.count(), 1);
    QCOMPARE(files.at(0).at(0).toString(), path);

    // A box reaches 16 units left of its centre: (284, 55) still names C4#.
    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(284, 55));
    QCOMPARE(notes.count(), 2);
}

void TestBoardBase::ignoredClicks_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("inTraining");
    QTest::newRow("between boxes") << QPoint(200, 60) << false;
    // (283, 60) is 17 units left of the C4# centre, one past the 16 units a box reaches.
    QTest::newRow("just left of a box") << QPoint(283, 60) << false;
    QTest::newRow("on a centre in training") << QPoint(300, 60) << true;
}

void TestBoardBase::ignoredClicks()
{
    QFETCH(QPoint, at);
    QFETCH(bool, inTraining);
    FixtureBoard board;
    showAt(board, 800);
    board.slotSetNote("D4", 0);
    board.slotSetInTraining(inTraining);
    QCOMPARE(board.isInTraining(), inTraining);
    QSignalSpy notes(&board, &BoardBase::noteChanged);
    QSignalSpy files(&board, &BoardBase::noteFileChanged);

    QTest::mouseClick(&board, Qt::LeftButton, {}, at);

    QCOMPARE(notes.count(), 0);
    QCOMPARE(files.count(), 0);
    QVERIFY(playedSounds().isEmpty());
    // The D4 set before the click is still the current key, so an ignored click neither clears nor
    // replaces the mark.
    QCOMPARE(board.currentNoteKey(), QString("D4"));
}

void TestBoardBase::modeButtons()
{
    FixtureBoard board;
    showAt(board, 800);
    auto* findNote = board.findChild<QPushButton*>("DualButtonLeft");
    auto* training = board.findChild<QPushButton*>("DualButtonRight");
    QVERIFY(findNote && training);
    QCOMPARE(findNote->text(), QString("Find Note"));
    QCOMPARE(training->text(), QString("Training"));
    QVERIFY(findNote->isChecked());
    QSignalSpy findSpy(&board, &BoardBase::findNoteSelected);
    QSignalSpy trainingSpy(&board, &BoardBase::traningSelected);

    // The checked button emits again on every click.
    QTest::mouseClick(findNote, Qt::LeftButton);
    QTest::mouseClick(findNote, Qt::LeftButton);
    QCOMPARE(findSpy.count(), 2);
    QVERIFY(findNote->isChecked());

    QTest::mouseClick(training, Qt::LeftButton);
    QCOMPARE(trainingSpy.count(), 1);
    QVERIFY(training->isChecked());
    QVERIFY(!findNote->isChecked());

    // Selecting in code checks the button but emits nothing.
    QTest::mouseClick(findNote, Qt::LeftButton);
    // selectTrainingButton checks Training without emitting, so the training count stays at 1
    // while the find count holds all three clicks.
    board.selectTrainingButton();
    QVERIFY(training->isChecked());
    QCOMPARE(trainingSpy.count(), 1);
    QCOMPARE(findSpy.count(), 3);
}

void TestBoardBase::constructionSetsVolume()
{
    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(3);
    FixtureBoard board;
    QMMultiMedia::AudioPoolPlayer::instance()->play("/s/after-construction.mp3");
    // The sound comes out at 50, which is neither the 3 set here nor the 55 from init, so
    // constructing the board itself set the player volume.
    QCOMPARE(playedSounds(), (QList<QPair<QString, int>>{{"/s/after-construction.mp3", 50}}));
}

void TestBoardBase::heightFollowsWidth_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("picture, 800") << "Fixture" << 800 << 194;
    // 1000 x 194 / 800 is 242.5, and the board takes 242. The rows named "no picture" expect the
    // same heights as those with the picture.
    QTest::newRow("picture, 1000") << "Fixture" << 1000 << 242;
    QTest::newRow("no picture, 800") << "Nowhere" << 800 << 194;
    QTest::newRow("no picture, 1000") << "Nowhere" << 1000 << 242;
}

void TestBoardBase::heightFollowsWidth()
{
    QFETCH(QString, instrument);
    QFETCH(int, width);
    QFETCH(int, height);
    FixtureBoard board(instrument);
    showAt(board, width);
    QCOMPARE(board.height(), height);
}

void TestBoardBase::maskKeepsTheMarkedBand()
{
    FixtureBoard board;
    showAt(board, 800);
    // The fixture has no stored range: the draw marks the open string 1,
    // B3 at (100, 140).
    board.slotNextNote();
    QCOMPARE(board.markedPoint(), QPoint(100, 140));

    // C4 is marked twice on its picture: at x 100 and at x 300 (200 and
    // 600 in picture pixels).
    const QPixmap mark(":/Fixture_C4@2x.png");
    QVERIFY(!mark.isNull());
    const QImage masked = board.maskedPixmap(mark).toImage().convertToFormat(QImage::Format_ARGB32);
    // The mark picture is twice the reference size, so the C4 at reference x 100 sits at picture
    // column 200.
    QCOMPARE(masked.size(), QSize(1600, 388));

    const qreal r = QMWidgets::App::devicePixelRatio();
    // Under a scale factor of 2 the ratio must really be 2, so that setting tests the wider band.
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2"))
        QCOMPARE(r, 2.0);
    const int cx = 200;
    const int first = int(cx - 40 * r);
    // Only columns within 40 units times the ratio of column 200 may stay opaque. At ratio 1 that
    // is 160 to 239, and at ratio 2 it is 120 to 279. The second C4 at column 600 must be cut
    // away.
    const int last = int(cx + 40 * r) - 1;
    int kept = 0;
    for (int y = 0; y < masked.height(); ++y) {
        for (int x = 0; x < masked.width(); ++x) {
            if (qAlpha(masked.pixel(x, y)) == 0)
                continue;
            QVERIFY2(x >= first && x <= last, qPrintable(QString("mark pixel at column %1, ratio %2").arg(x).arg(r)));
            ++kept;
        }
    }
    QVERIFY(kept > 0);
    // (200, 120) is the C4 centre on string 0 in picture pixels. It stays even though the marked
    // point is on string 1, so only the column decides what the mask keeps.
    QVERIFY(qAlpha(masked.pixel(200, 120)) > 0);
}

void TestBoardBase::unrangedBoardDrawsOpenSecondString()
{
    FixtureBoard board;
    showAt(board, 1000);
    QSignalSpy notes(&board, &BoardBase::noteChanged);
    QSignalSpy files(&board, &BoardBase::noteFileChanged);
    board.slotNextNote();
    // The marked point is in widget pixels, scaled on each axis by the real size: 100 x 1000 / 800
    // gives 125, and 140 x 242 / 194 gives 174.6, taken as 174.
    QCOMPARE(board.markedPoint(), QPoint(125, 174));
    QCOMPARE(notes.count(), 1);
    QCOMPARE(notes.at(0).at(0).toString(), QString("B3"));
    QCOMPARE(notes.at(0).at(1).toInt(), 0);
    QCOMPARE(board.currentNoteKey(), QString("B3"));
    // A drawn note is announced with sign 0 but, unlike a press, plays nothing and emits no file
    // change.
    QCOMPARE(files.count(), 0);
    QVERIFY(playedSounds().isEmpty());
}

void TestBoardBase::rangedBoardDrawsWithinRange()
{
    // A board named like the ukulele draws from the ukulele's stored range:
    // frets 1 to 1 shows the labels 1 and 2, so frets 1 and 2 come up.
    QMWidgets::App::setSettingsValue("keyMinUkuleleRange", 1);
    QMWidgets::App::setSettingsValue("keyMaxUkuleleRange", 1);
    FixtureBoard board("Ukulele");
    showAt(board, 800);
    QCOMPARE(board.height(), 194);
    BoardFrame::setTrainingSeed(99);
    QSignalSpy notes(&board, &BoardBase::noteChanged);
    QSet<QString> seen;
    QSet<int> columns;
    for (int i = 0; i < 200; ++i) {
        board.slotNextNote();
        columns.insert(board.markedPoint().x());
        seen.insert(notes.last().at(0).toString() + QString::number(notes.last().at(1).toInt()));
    }
    // Columns 300 and 500 hold C4# and D4 on string 0 and C4 and C4# on string 1, so three
    // letter-and-sign pairs appear. The open column 100 never does.
    QCOMPARE(columns, (QSet<int>{300, 500}));
    QCOMPARE(seen, (QSet<QString>{"C41", "D40", "C40"}));
    // Puts the ukulele range back to 0 to 11 for the tests that follow.
    QMWidgets::App::setSettingsValue("keyMinUkuleleRange", 0);
    QMWidgets::App::setSettingsValue("keyMaxUkuleleRange", 11);
}

void TestBoardBase::shortNameClearsMark()
{
    FixtureBoard board;
    board.slotSetNote("A4", -1);
    // A flat is keyed under the sharp one semitone below: A4 flat becomes Gd4.
    QCOMPARE(board.currentNoteKey(), QString("Gd4"));
    board.slotSetNote("C", 1);
    // A name without an octave clears the key, and so does an empty name below, rather than
    // keeping the previous mark.
    QCOMPARE(board.currentNoteKey(), QString());
    board.slotSetNote("D4", 0);
    board.slotSetNote("", 0);
    QCOMPARE(board.currentNoteKey(), QString());
}

TV_TEST_MAIN_APP(TestBoardBase)
#include "tst_boardbase.moc"
