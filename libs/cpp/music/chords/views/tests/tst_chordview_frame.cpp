// The chord view frame: its three views, what it hands them, the play
// button and the options column.
#include "AppTestMain.h"

#include "music/chords/views/ChordPhotoView.h"
#include "music/chords/views/ChordStandardView.h"
#include "music/chords/views/ChordTabView.h"
#include "music/chords/views/ChordView.h"

#include <QBoxLayout>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>

using namespace QMMusic;

namespace {

// Only whether TV_SMALL_SCREEN is set counts, not its value; when it is set, the tests also check
// the small-screen sizes and margins.
bool smallRun()
{
    return qEnvironmentVariableIsSet("TV_SMALL_SCREEN");
}

// The message handler is a plain function and cannot capture state, so the collected lines live in
// a function-local static that the test clears before each use.
QStringList& received()
{
    static QStringList lines;
    return lines;
}

void collect(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    if (QByteArray(context.category) == "tempovisor.chordviews")
        received() << text;
}

// The order standard, tab, photo matches the layout order and the log order checked below; a view
// that is not found leaves a null entry rather than shortening the list.
QList<ChordBaseView*> views(ChordView& frame)
{
    return {frame.findChild<ChordStandardView*>(), frame.findChild<ChordTabView*>(),
            frame.findChild<ChordPhotoView*>()};
}

} // namespace

class TestChordViewFrame : public QObject
{
    Q_OBJECT
private slots:
    void threeViews();
    void setInstrument();
    void chordAndSamplesReachTheViewsInOrder();
    void playButton();
    void optionsColumn();
};

void TestChordViewFrame::threeViews()
{
    ChordView frame;
    QCOMPARE(frame.objectName(), QString("ChordView"));
    QCOMPARE(frame.minimumSize(), QSize(150, 150));
    const QList<ChordBaseView*> all = views(frame);
    for (ChordBaseView* view : all)
        QVERIFY(view);
    // findChildren searches recursively, so the count of 3 also rules out any further
    // ChordBaseView nested deeper in the frame.
    QCOMPARE(frame.findChildren<ChordBaseView*>().size(), 3);
    // Options, then the chart above the tablature, then the photo.
    auto* layout = qobject_cast<QHBoxLayout*>(frame.layout());
    QVERIFY(layout);
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->itemAt(0)->widget()->objectName(), QString("ViewOptionsFrame"));
    QLayout* charts = layout->itemAt(1)->layout();
    QVERIFY(qobject_cast<QVBoxLayout*>(charts));
    QCOMPARE(charts->itemAt(0)->widget(), all.at(0));
    QCOMPARE(charts->itemAt(1)->widget(), all.at(1));
    QCOMPARE(layout->itemAt(2)->widget(), all.at(2));
    // The tight margins and spacing are expected only in the small-screen run; the normal run
    // leaves them unchecked.
    if (smallRun()) {
        QCOMPARE(layout->contentsMargins(), QMargins(1, 1, 1, 1));
        QCOMPARE(layout->spacing(), 1);
    }
}

void TestChordViewFrame::setInstrument()
{
    ChordView frame;
    frame.setInstrument("bass2");
    // The label's object name carries the instrument name, so "bass2" gives InstrumentLabel_bass2,
    // and its size is pinned to exactly 40 by 105.
    auto* label = frame.findChild<QFrame*>("InstrumentLabel_bass2");
    QVERIFY(label);
    QCOMPARE(label->minimumSize(), QSize(40, 105));
    QCOMPARE(label->maximumSize(), QSize(40, 105));
    const QList<ChordBaseView*> all = views(frame);
    for (ChordBaseView* view : all)
        QCOMPARE(view->instrument(), QString("bass2"));
}

void TestChordViewFrame::chordAndSamplesReachTheViewsInOrder()
{
    ChordView frame;
    // Debug output of the category is off unless enabled, and the views' per-call messages are
    // debug messages, so the rule is turned on only for the two calls and reset afterwards.
    QLoggingCategory::setFilterRules("tempovisor.chordviews.debug=true");
    received().clear();
    // The previous handler is put back before the first QCOMPARE, because a failing comparison
    // returns from the function and would otherwise leave collect installed.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    frame.setChord(74, {-1, 4, 6, 4, 5, 4}, "C #m7");
    frame.setSampleFiles({"", "guitar_440_Cd3.mp3"});
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    const QStringList classes = {"ChordStandardView", "ChordTabView", "ChordPhotoView"};
    QCOMPARE(received().size(), 6);
    // Six lines are expected, one per view per call; i % 3 picks the view and i < 3 picks the
    // call, so i = 4 must name ChordTabView and mention samples.
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(received().at(i).contains(classes.at(i % 3)), qPrintable(received().at(i)));
        QVERIFY(received().at(i).contains(i < 3 ? "chord" : "samples"));
    }
    const QList<ChordBaseView*> all = views(frame);
    for (ChordBaseView* view : all) {
        QCOMPARE(view->chordIndex(), 74);
        QCOMPARE(view->chordName(), QString("C #m7"));
        QCOMPARE(view->fingering(), (QVector<int>{-1, 4, 6, 4, 5, 4}));
        // The empty sample file gives an empty note name, and guitar_440_Cd3.mp3 gives C#3.
        QCOMPARE(view->noteNames(), (QStringList{"", "C#3"}));
    }
}

void TestChordViewFrame::playButton()
{
    ChordView frame;
    QSignalSpy spy(&frame, &ChordView::play);
    auto* button = frame.findChild<QPushButton*>("PlayButton");
    QVERIFY(button);
    // The button is expected to show no text.
    QVERIFY(button->text().isEmpty());
    // The frame is shown before the click so that the button is visible when the simulated mouse
    // click reaches it.
    frame.show();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

void TestChordViewFrame::optionsColumn()
{
    ChordView frame;
    frame.setInstrument("guitar");
    auto* options = frame.findChild<QFrame*>("ViewOptionsFrame");
    QVERIFY(options);
    auto* layout = qobject_cast<QVBoxLayout*>(options->layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 2);
    QCOMPARE(layout->alignment(), Qt::AlignCenter);
    // The play button is item 0 in the small-screen layout; in the normal layout a 5-pixel spacer
    // comes first, so every following index shifts by one.
    int first = 0;
    if (smallRun()) {
        QCOMPARE(options->maximumWidth(), 56);
        QCOMPARE(layout->contentsMargins(), QMargins(2, 2, 2, 2));
    } else {
        QCOMPARE(options->maximumWidth(), 64);
        QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
        QVERIFY(layout->itemAt(0)->spacerItem());
        QCOMPARE(layout->itemAt(0)->sizeHint().height(), 5);
        first = 1;
    }
    QCOMPARE(layout->itemAt(first)->widget()->objectName(), QString("PlayButton"));
    QCOMPARE(layout->itemAt(first + 1)->widget()->objectName(), QString("InstrumentLabel_guitar"));
    QVERIFY(layout->itemAt(first + 2)->spacerItem());
    // The spacer after the instrument label is the only item given a stretch factor, so it takes
    // up the column's spare height.
    QCOMPARE(layout->stretch(first + 2), 1);
    frame.resize(800, 400);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // Even at 800 by 400 the options column must stay within its maximum width once the window is
    // exposed.
    QVERIFY(options->width() <= (smallRun() ? 56 : 64));
}

TV_TEST_MAIN_APP(TestChordViewFrame)
#include "tst_chordview_frame.moc"
