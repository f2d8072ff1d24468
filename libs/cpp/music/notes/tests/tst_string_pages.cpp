// The note-finder pages of the string boards: what each is made of, how it
// answers the settings dialog, and the ukulele page driven as a user would.
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "NotesTestKit.h"
#include "StringPagesTest.h"

#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/NotesLernStatistic.h"
#include "music/notes/NotesTrainerWidget.h"
#include "music/notes/NotesWidget.h"
#include "music/notes/TonespyBase.h"
#include "music/notes/TonespyMainPage_p.h"
#include "music/notes/TonespySettingsDialog.h"
#include "music/notes/tables/BoardFrame_p.h"
#include "music/notes/tables/StringBoards.h"
#include "music/pages/MusicShopBase.h"
#include "widgets/App.h"
#include "widgets/Label.h"
#include "widgets/MessageBox.h"
#include "widgets/PromoMenuBar.h"

#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

using namespace QMMusic;
using QMMultiMedia::FakeAudioBackend;
using NotesTestKit::playedPaths;

namespace {

// Stores whether the octave clef is in use; pages read it when they are built and on
// slotClefChanged.
void setClef8(bool octave)
{
    QMWidgets::App::setSettingsValue("KeyClef8", octave);
}

// A copy of the staff's settings plus its two hidden flags, so a whole layout can be compared in
// one QCOMPARE.
struct Layout
{
    float scale;
    int firstLine, lineCount, lineOffset, octaveShift;
    bool bassHidden, trebleHidden;
};

Layout layoutOf(const NotesWidget* staff)
{
    const Staff::Settings s = staff->staffSettings();
    return {s.scale, s.firstLine, s.lineCount, s.lineOffset, s.octaveShift, staff->isBassStaffHidden(),
            staff->isTrebleStaffHidden()};
}

// QCOMPARE on Layout needs this; the scale is compared exactly.
bool operator==(const Layout& a, const Layout& b)
{
    return a.scale == b.scale && a.firstLine == b.firstLine && a.lineCount == b.lineCount
           && a.lineOffset == b.lineOffset && a.octaveShift == b.octaveShift && a.bassHidden == b.bassHidden
           && a.trebleHidden == b.trebleHidden;
}

// QTest prints Layouts through this overload when a comparison fails, and frees the returned
// string with delete[], which is why it is made with qstrdup.
char* toString(const Layout& l)
{
    return qstrdup(qPrintable(QString("scale %1 first %2 lines %3 offset %4 shift %5 bass %6 treble %7")
                                  .arg(double(l.scale))
                                  .arg(l.firstLine)
                                  .arg(l.lineCount)
                                  .arg(l.lineOffset)
                                  .arg(l.octaveShift)
                                  .arg(l.bassHidden ? "hidden" : "shown")
                                  .arg(l.trebleHidden ? "hidden" : "shown")));
}

// Its mark's bright yellow, not the wood, the strings or the nut.
bool isMarkColour(QRgb c)
{
    // Red at least 240, green at least 170, blue at most 200, and red at least 60 above blue:
    // (255, 220, 60) passes, while white fails on blue.
    return qRed(c) >= 240 && qGreen(c) >= 170 && qBlue(c) <= 200 && qRed(c) - qBlue(c) >= 60;
}

} // namespace

// Layout needs to be a metatype to be used as a QTest data column; initTestCase also registers it
// at run time.
Q_DECLARE_METATYPE(Layout)

class TestStringPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pageParts_data();
    void pageParts();
    void settingsDialogRelays_data();
    void settingsDialogRelays();
    void bassClefLayouts();
    void ukuleleClickShowsOnStaff();
    void ukuleleStaffNoteMarksBoard();
    void trainingRun_data();
    void trainingRun();

private:
    void addPageRows();
};

void TestStringPages::initTestCase()
{
    qRegisterMetaType<Layout>();
}

void TestStringPages::init()
{
    FakeAudioBackend::install();
    // The played samples are later checked for this volume.
    QMWidgets::App::setSettingsValue("KeyVolume", 47);
    // The octave clef is stored before every test, and the bass layouts expect it.
    setClef8(true);
}

void TestStringPages::cleanup()
{
    FakeAudioBackend::uninstall();
}

// The three data functions share these rows: the board, the word for its settings dialog, its test
// sample, its shop class, and its staff layout.
void TestStringPages::addPageRows()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("shop");
    QTest::addColumn<Layout>("layout");
    QTest::newRow("ukulele") << "Ukulele" << "ukulele" << "ukulele_440_C4.mp3" << "QMMusic::UkuleleShop"
                             << Layout{1.6f, 8, 16, 6, 0, true, false};
    QTest::newRow("violin") << "Violin" << "violin" << "violin_440_C4.mp3" << "QMMusic::ViolinShop"
                            << Layout{1.55f, 8, 17, 6, 0, true, false};
    QTest::newRow("viola") << "Viola" << "viola" << "viola_440_C5.mp3" << "QMMusic::ViolinShop"
                           << Layout{1.47f, 10, 19, 6, 0, true, false};
    // Built with the stored octave clef, which reads an octave lower.
    QTest::newRow("bass") << "Bass" << "bass" << "bass_440_C4.mp3" << "QMMusic::BassShop"
                          << Layout{1.94f, 11, 25, 9, 7, false, true};
    QTest::newRow("balalaika") << "Balalaika" << "balalaika" << "balalaika_440_B4.mp3" << "QMMusic::BalalaikaShop"
                               << Layout{1.53f, 7, 15, 6, 0, true, false};
    QTest::newRow("banjo") << "Banjo" << "banjo" << "banjo_440_C4.mp3" << "QMMusic::BanjoShop"
                           << Layout{1.42f, 8, 19, 5, 0, true, false};
    QTest::newRow("mandolin") << "Mandolin" << "mandolin" << "mandolin_440_C4.mp3" << "QMMusic::MandolinShop"
                              << Layout{1.42f, 6, 17, 5, 0, true, false};
}

void TestStringPages::pageParts_data()
{
    addPageRows();
}

void TestStringPages::pageParts()
{
    QFETCH(QString, board);
    QFETCH(QString, word);
    QFETCH(Layout, layout);
    auto page = StringPagesTest::makePage(board);
    QVERIFY(page);
    QCOMPARE(page->objectName(), board + "TonespyMainPage");
    QCOMPARE(Detail::settingsInstrumentFor(page.get()), word);

    // The decorated widget is found by a name built from the board.
    auto* decorated = page->findChild<DecoratedNotesWidget*>("DecoratedNotesWidget" + board);
    QVERIFY(decorated);
    QCOMPARE(decorated->staff()->instrument(), board);
    QCOMPARE(layoutOf(decorated->staff()), layout);
    for (const char* side : {"Right", "Left"})
        QVERIFY2(page->findChild<QMWidgets::Label*>(board + side + "Label"), side);

    // The frame opens in Find Note mode: the staff shown, the trainer not.
    auto* frame = page->findChild<TonespyBase*>();
    QVERIFY(frame);
    page->resize(800, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QVERIFY(decorated->staff()->isVisible());
    QVERIFY(!decorated->trainer()->isVisible());
    auto* boardWidget = page->findChild<BoardBase*>();
    QVERIFY(boardWidget);
    QVERIFY(boardWidget->isVisible());
    // The board must sit below the staff area on the page.
    QVERIFY(boardWidget->y() > decorated->y());
}

void TestStringPages::settingsDialogRelays_data()
{
    addPageRows();
}

void TestStringPages::settingsDialogRelays()
{
    QFETCH(QString, board);
    QFETCH(QString, word);
    QFETCH(QString, sample);
    QFETCH(QString, shop);
    QFETCH(Layout, layout);
    auto page = StringPagesTest::makePage(board);
    auto* staff = page->findChild<DecoratedNotesWidget*>()->staff();

    // The settings button opens the dialog for the page's word; its volume
    // change plays the test sample once, its clef change relays out the
    // staff through the frame (only the bass's changes).
    QString opened;
    // Every modal window is closed; only the settings dialog is also driven.
    TvTest::whenModal([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<TonespySettingsDialog*>(modal)) {
            opened = dialog->property("instrument").toString();
            emit dialog->volumeChanged();
            // The octave clef is turned off before clefChanged is emitted, so the relayout reads
            // the new value. Only the bass's layout changes, which is why the bass skips the check
            // below.
            setClef8(false);
            emit dialog->clefChanged();
        }
        modal->close();
    });
    page->promoMenuBar()->findChild<QPushButton*>("SettingsButton")->click();
    QCOMPARE(opened, word);
    // Exactly one sample must play, the one from the volume change, at the stored volume of 47.
    QCOMPARE(playedPaths(), QStringList{QMWidgets::App::instance()->resourcesPath() + sample});
    QCOMPARE(FakeAudioBackend::calls().last().volume, 47);
    if (board != QLatin1String("Bass"))
        QCOMPARE(layoutOf(staff), layout);

    // The shop's links end the More menu.
    const int before = page->promoMenuBar()->moreMenuActions().size();
    page->installShop();
    const QList<MusicShopBase*> shops = page->findChildren<MusicShopBase*>();
    QCOMPARE(shops.size(), 1);
    QCOMPARE(QString(shops.first()->metaObject()->className()), shop);
    const QList<QAction*> actions = page->promoMenuBar()->moreMenuActions();
    // The shop must add eight actions, the second named "Must Have" and the last "Wikipedia".
    QCOMPARE(actions.size(), before + 8);
    QCOMPARE(actions.at(before + 1)->text(), QString("Must Have"));
    QCOMPARE(actions.last()->text(), QString("Wikipedia"));
}

void TestStringPages::bassClefLayouts()
{
    auto page = StringPagesTest::makePage("Bass");
    auto* staff = page->findChild<DecoratedNotesWidget*>("DecoratedNotesWidgetBass")->staff();
    // Built with the stored octave clef, which reads an octave lower.
    QCOMPARE(layoutOf(staff), (Layout{1.94f, 11, 25, 9, 7, false, true}));
    setClef8(false);
    page->slotClefChanged();
    QCOMPARE(layoutOf(staff), (Layout{1.94f, 15, 25, 12, 0, false, true}));
    setClef8(true);
    page->slotClefChanged();
    QCOMPARE(layoutOf(staff), (Layout{1.94f, 11, 25, 9, 7, false, true}));
}

void TestStringPages::ukuleleClickShowsOnStaff()
{
    auto page = StringPagesTest::makePage("Ukulele");
    page->resize(800, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto* board = page->findChild<BoardBase*>();
    // Inside an 800 x 700 page the board must be 800 x 194, the frame size, so the click point
    // below is a frame point.
    QCOMPARE(board->size(), QSize(800, 194));
    auto* staff = page->findChild<DecoratedNotesWidget*>()->staff();

    // On the ukulele, (92, 119) names C4.
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(92, 119));
    // The staff names what its head shows when it paints.
    staff->repaint();

    QCOMPARE(board->currentNoteKey(), QString("C4"));
    QCOMPARE(staff->currentNote(), QString("C4"));
    QVERIFY2(staff->noteLabelText().contains(">C4<"), qPrintable(staff->noteLabelText()));
    QVERIFY(staff->isNatural());
    QVERIFY(staff->currentNoteFile().endsWith("ukulele_440_C4.mp3"));
    // The click must play exactly one sample.
    QCOMPARE(playedPaths().size(), 1);
}

void TestStringPages::ukuleleStaffNoteMarksBoard()
{
    auto page = StringPagesTest::makePage("Ukulele");
    page->resize(800, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto* board = page->findChild<BoardBase*>();
    auto* staff = page->findChild<DecoratedNotesWidget*>()->staff();

    // The mouse over C5's height on the staff names C5.
    const QPoint at(staff->width() / 2, staff->notePoint("C5").y());
    // A move with no buttons held is a hover, not a click.
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(staff, &move);
    staff->repaint();
    QCOMPARE(staff->currentNote(), QString("C5"));
    // Hovering a note on the staff must also set the board's current key.
    QCOMPARE(board->currentNoteKey(), QString("C5"));
}

void TestStringPages::trainingRun_data()
{
    addPageRows();
}

void TestStringPages::trainingRun()
{
    QFETCH(QString, board);
    auto page = StringPagesTest::makePage(board);
    page->resize(800, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto* boardWidget = page->findChild<BoardBase*>();
    auto* decorated = page->findChild<DecoratedNotesWidget*>();
    NotesTrainerWidget* trainer = decorated->trainer();
    // The table is matched by instrument name, and the last match wins.
    const StringBoards::Table* table = nullptr;
    for (const StringBoards::Table* candidate : StringBoards::all()) {
        if (candidate->instrument == board)
            table = candidate;
    }
    QVERIFY(table);
    // Setting the seed before the start fixes the first note, which the ukulele expectation below
    // relies on.
    BoardFrame::setTrainingSeed(7);

    // The right dual button opens the trainer, and its round button starts the run.
    QTest::mouseClick(boardWidget->findChild<QPushButton*>("DualButtonRight"), Qt::LeftButton);
    QVERIFY(trainer->isVisible());
    QTest::mouseClick(trainer->findChild<QPushButton*>("RoundButton"), Qt::LeftButton);
    QVERIFY(decorated->isTrainingRunning());
    QVERIFY(boardWidget->isInTraining());

    // The first mark is already masked: of all the centres of its note,
    // only the marked one shows.
    const QPoint marked = boardWidget->markedPoint();
    const QImage shown = boardWidget->grab().toImage();
    // The marked point must show the mark colour.
    QVERIFY(isMarkColour(shown.pixel(marked)));
    const QString key = boardWidget->currentNoteKey();
    int hidden = 0;
    for (const auto& hit : table->centres) {
        // Centres of the same key within 45 pixels horizontally of the mark are skipped; every
        // other centre of that key must not show the mark colour.
        if (StringBoards::keyOf(hit.note) != key || qAbs(hit.centre.x() - marked.x()) <= 45)
            continue;
        QVERIFY2(!isMarkColour(shown.pixel(hit.centre)), qPrintable(key));
        ++hidden;
    }
    // The ukulele's first note of this seed has marks elsewhere too.
    if (board == QLatin1String("Ukulele"))
        QVERIFY(hidden > 0);

    // Ten presses are ten answers, each followed by the next note.
    QSignalSpy notes(boardWidget, &BoardBase::noteChanged);
    const QList<QPushButton*> keys = trainer->findChildren<QPushButton*>("Key");
    // The key buttons are pressed in turn, wrapping around if there are fewer than ten.
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(keys.at(i % keys.size()), Qt::LeftButton);
    auto* statistic = trainer->findChild<NotesLernStatistic*>();
    // Every press must count as either a right or a wrong answer.
    QCOMPARE(statistic->right() + statistic->wrong(), 10);
    QCOMPARE(notes.count(), 10);
    // Training answers must play no sample.
    QVERIFY(playedPaths().isEmpty());

    // Find Note is refused while the run goes on.
    const QPair<QString, QString> message = NotesTestKit::messageOnClick(boardWidget->findChild<QPushButton*>("DualButtonLeft"));
    QCOMPARE(message.first, QString("Info"));
    QCOMPARE(message.second, QString("please click Stop before initiatiing new actions."));
    // The refused click must leave the trainer mode selected and running.
    QVERIFY(boardWidget->findChild<QPushButton*>("DualButtonRight")->isChecked());
    QVERIFY(trainer->isVisible());
    QVERIFY(decorated->isTrainingRunning());

    // Stop clears the board's flag; Find Note then shows the staff again.
    QTest::mouseClick(trainer->findChild<QPushButton*>("RoundButton"), Qt::LeftButton);
    // Stop clears the board's training flag before Find Note is pressed.
    QVERIFY(!boardWidget->isInTraining());
    QTest::mouseClick(boardWidget->findChild<QPushButton*>("DualButtonLeft"), Qt::LeftButton);
    QVERIFY(decorated->staff()->isVisible());
    QVERIFY(!trainer->isVisible());
}

TV_TEST_MAIN_APP(TestStringPages)
#include "tst_string_pages.moc"
