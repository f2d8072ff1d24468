/*
 * Tests the piano page, where a PianoBoard sits beside a decorated staff. It checks object names
 * and label size policies, and that a black-key click reaches the staff with its sharp and sample
 * path. It also checks that a flat chosen on the staff marks the matching key, and that the page
 * shows no buttons or trainer and keeps a default grand staff. Finally it covers the test note
 * played after a volume change and the shop entries added to the more menu. Each test reaches the
 * board and staff through the page's PianoTonespy child, and runs with a fake audio backend and
 * KeyVolume 71.
 */
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "NotesTestKit.h"

#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/NotesTrainerWidget.h"
#include "music/notes/NotesWidget.h"
#include "music/notes/PianoBoard.h"
#include "music/notes/PianoTonespy.h"
#include "music/notes/PianoTonespyMainPage.h"
#include "music/notes/TonespySettingsDialog.h"
#include "widgets/App.h"
#include "widgets/Label.h"
#include "widgets/PromoMenuBar.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

using namespace QMMusic;
using QMMultiMedia::FakeAudioBackend;
using NotesTestKit::playedSounds;

namespace {

// Returns the first PianoTonespy found among the page's descendants, or null. Only objectNames
// checks for null; the other tests use the result directly.
PianoTonespy* finderOf(PianoTonespyMainPage& page)
{
    return page.findChild<PianoTonespy*>();
}

void showPage(PianoTonespyMainPage& page)
{
    // Clicks on the board are scaled from its own width and height, so this size only has to give
    // the board a usable layout.
    page.resize(900, 700);
    page.show();
    // QVERIFY in a helper returns only from the helper, so a page that never shows still lets the
    // calling test run on.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
}

} // namespace

class TestPianoPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void objectNames();
    void keyClickShowsNoteOnStaff();
    void staffNoteMarksKey();
    void noButtonsNoTraining();
    void volumeChangePlaysTestNote();
    void shopEntries();
};

void TestPianoPage::init()
{
    FakeAudioBackend::install();
    // 71 is the volume expected in every played pair in this file.
    QMWidgets::App::setSettingsValue("KeyVolume", 71);
}

void TestPianoPage::cleanup()
{
    FakeAudioBackend::uninstall();
}

void TestPianoPage::objectNames()
{
    PianoTonespyMainPage page;
    QCOMPARE(page.objectName(), QString("PianoTonespyMainPage"));
    PianoTonespy* finder = finderOf(page);
    QVERIFY(finder);
    QCOMPARE(finder->notesWidget()->objectName(), QString("DecoratedNotesWidgetPiano"));
    auto* right = finder->findChild<QMWidgets::Label*>("PianoRightLabel");
    auto* left = finder->findChild<QMWidgets::Label*>("PianoLeftLabel");
    QVERIFY(right && left);
    // The right label grows across and the left label grows down.
    QCOMPARE(right->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(left->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

void TestPianoPage::keyClickShowsNoteOnStaff()
{
    PianoTonespyMainPage page;
    showPage(page);
    PianoTonespy* finder = finderOf(page);
    PianoBoard* board = finder->board();
    QSignalSpy notes(board, &PianoBoard::noteChanged);

    // The black key between C4 and D4, at frame X 374 in the upper band.
    const QPoint click(int(374.0 * board->width() / 800), int(90.0 * board->height() / 194));
    QTest::mouseClick(board, Qt::LeftButton, {}, click);

    QCOMPARE(notes.count(), 1);
    QCOMPARE(notes.at(0).at(0).toString(), QString("C4"));
    QCOMPARE(notes.at(0).at(1).toInt(), 1);
    const QString path = QMWidgets::App::instance()->resourcesPath() + "piano_440_Cd4.mp3";
    QCOMPARE(playedSounds(), (QList<QPair<QString, int>>{{path, 71}}));
    NotesWidget* staff = finder->notesWidget()->staff();
    // The label's HTML holds the sharp name between two tags.
    QVERIFY(staff->noteLabelText().contains(">#C4<"));
    QVERIFY(staff->isSharp());
    // The staff is handed the same sample path the board played.
    QCOMPARE(staff->currentNoteFile(), path);
}

void TestPianoPage::staffNoteMarksKey()
{
    PianoTonespyMainPage page;
    showPage(page);
    PianoTonespy* finder = finderOf(page);
    NotesWidget* staff = finder->notesWidget()->staff();

    // A flat chosen on the staff, then D4 found with the mouse.
    QTest::mouseClick(staff->findChild<QPushButton*>("FlatSignButton"), Qt::LeftButton);
    // A move with no button pressed, placed at half the staff's width and at D4's height.
    QMouseEvent move(QEvent::MouseMove, QPointF(staff->width() / 2, staff->notePoint("D4").y()), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(staff, &move);
    // The staff names the note while painting, so it must repaint before it is read.
    staff->repaint();
    QCOMPARE(staff->currentNote(), QString("D4"));
    QCOMPARE(finder->board()->currentKey(), QString("41"));
}

void TestPianoPage::noButtonsNoTraining()
{
    PianoTonespyMainPage page;
    showPage(page);
    PianoTonespy* finder = finderOf(page);
    QVERIFY(finder->board()->findChildren<QWidget*>().isEmpty());
    DecoratedNotesWidget* decorated = finder->notesWidget();
    QTest::mouseClick(finder->board(), Qt::LeftButton, {},
                      QPoint(365 * finder->board()->width() / 800, 120 * finder->board()->height() / 194));
    QCOMPARE(finder->board()->currentKey(), QString("40"));
    QVERIFY(decorated->staff()->isVisible());
    QVERIFY(!decorated->trainer()->isVisible());
    // The staff keeps its default grand staff, for the piano's samples.
    NotesWidget* staff = decorated->staff();
    // The defaults come from a freshly made NotesWidget.
    const Staff::Settings defaults = NotesWidget().staffSettings();
    QCOMPARE(staff->staffSettings().firstLine, defaults.firstLine);
    QCOMPARE(staff->staffSettings().lineCount, defaults.lineCount);
    QCOMPARE(staff->staffSettings().lineOffset, defaults.lineOffset);
    QCOMPARE(staff->staffSettings().scale, defaults.scale);
    QVERIFY(!staff->isBassStaffHidden() && !staff->isTrebleStaffHidden());
    QCOMPARE(staff->instrument(), QString("piano"));
    // Neither clef changes the grand staff.
    const QImage before = decorated->grab().toImage();
    // Both clef calls are made in turn. The grab must then match the one taken before either call.
    finder->applyOctaveClef();
    finder->applyNormalClef();
    QCOMPARE(decorated->grab().toImage(), before);
}

void TestPianoPage::volumeChangePlaysTestNote()
{
    PianoTonespyMainPage page;
    // The helper returns the instrument word the settings dialog opened with. The note played is
    // C4's sample at volume 71.
    const QString opened = NotesTestKit::volumeChangeFromSettings(page);
    const QString path = QMWidgets::App::instance()->resourcesPath() + "piano_440_C4.mp3";
    QCOMPARE(opened, QString("piano"));
    QCOMPARE(playedSounds(), (QList<QPair<QString, int>>{{path, 71}}));
}

void TestPianoPage::shopEntries()
{
    PianoTonespyMainPage page;
    QMenu* more = page.promoMenuBar()->moreMenu();
    // Only the actions appended after this count are compared.
    const int before = more->actions().size();
    page.installShop();
    QStringList texts;
    for (QAction* action : more->actions().mid(before))
        texts << action->text();
    // The expected texts in order; two of the actions have no text.
    QCOMPARE(texts, (QStringList{QString(), "Must Have", "Nice to Have", "Read", "Hear", "See", QString(), "Wikipedia"}));
}

TV_TEST_MAIN_APP(TestPianoPage)
#include "tst_piano_page.moc"
