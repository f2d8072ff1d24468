/*
 * Tests GuitarTonespyMainPage, whose GuitarTonespy holds a guitar board and a decorated staff.
 * init installs the fake audio backend and a volume of 66; cleanup removes the backend and the
 * stored KeyClef8, so each test starts with no stored clef. The staff tests compare the staff's
 * settings and its pixels against a separate staff built from an expected layout, for both the
 * octave clef and the normal clef. Other tests drive the board's mode buttons and the trainer's
 * round button, checking that Find Note is refused during a run, that board and staff pass notes
 * both ways, and that the shop adds its menu entries.
 */
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "NotesTestKit.h"

#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/GuitarBoard.h"
#include "music/notes/GuitarTonespy.h"
#include "music/notes/GuitarTonespyMainPage.h"
#include "music/notes/NotesTrainerWidget.h"
#include "music/notes/NotesWidget.h"
#include "music/notes/TonespySettingsDialog.h"
#include "widgets/App.h"
#include "widgets/Label.h"
#include "widgets/MessageBox.h"
#include "widgets/PromoMenuBar.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

using namespace QMMusic;
using QMMultiMedia::FakeAudioBackend;
using NotesTestKit::playedSounds;

namespace {

void clearClefSetting()
{
    // Removes the stored clef, so the next page reads it as unset and falls back to the octave
    // clef.
    QMWidgets::App::instance()->settings()->remove(QMWidgets::App::composedSettingsKey("KeyClef8"));
}

GuitarTonespy* finderOf(GuitarTonespyMainPage& page)
{
    // The page is expected to hold one GuitarTonespy; findChild returns the first one it finds, or
    // null.
    return page.findChild<GuitarTonespy*>();
}

void showPage(QWidget& page)
{
    page.resize(1000, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
}

// The fields mirror the NotesWidget setters that expectedStaff calls, in the same order.
struct StaffLayout
{
    int firstLine;
    int lineCount;
    int lineOffset;
    float scale;
    bool bassHidden;
    bool octaveClef;
};

QImage shownStaff(NotesWidget* staff)
{
    // Both images are converted to RGB32, so the comparison does not depend on the pixel format of
    // the grab.
    return staff->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What a staff of the given layout looks like at the size and with the
// style sheet of the page's staff.
QImage expectedStaff(NotesWidget* shown, const QString& sheet, const StaffLayout& layout)
{
    NotesWidget staff;
    staff.setStyleSheet(sheet);
    staff.setInstrument("guitar");
    staff.setFirstLine(layout.firstLine);
    staff.setLineCount(layout.lineCount);
    staff.setLineOffset(layout.lineOffset);
    staff.setStaffScale(layout.scale);
    staff.setBassStaffHidden(layout.bassHidden);
    if (layout.octaveClef)
        staff.setOctaveClef();
    else
        staff.setNormalClef();
    // The reference staff gets the same size and style sheet as the shown staff, so equal pixels
    // mean equal layout and clef drawing.
    staff.resize(shown->size());
    staff.show();
    if (!QTest::qWaitForWindowExposed(&staff))
        return QImage();
    return staff.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

const StaffLayout octaveLayout = {4, 22, 1, 1.3f, true, true};
const StaffLayout normalLayout = {8, 22, 5, 1.3f, false, false};

// Counts the paints a widget gets.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every event go on to the widget, so the filter only counts.
        return false;
    }
};

} // namespace

class TestGuitarPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void staffFollowsStoredClef_data();
    void staffFollowsStoredClef();
    void clefChangeRepaintsAtOnce();
    void findNoteRefusedDuringRun();
    void boardAndStaffWired();
    void volumeChangePlaysTestNote();
    void namesAndShop();
};

void TestGuitarPage::init()
{
    FakeAudioBackend::install();
    QMWidgets::App::setSettingsValue("KeyVolume", 66);
}

void TestGuitarPage::cleanup()
{
    FakeAudioBackend::uninstall();
    clearClefSetting();
}

void TestGuitarPage::staffFollowsStoredClef_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
    QTest::addColumn<bool>("octave");
    // With nothing stored, the page picks the octave clef.
    QTest::newRow("empty store") << QVariant() << true;
    QTest::newRow("octave clef") << QVariant(true) << true;
    QTest::newRow("normal clef") << QVariant(false) << false;
}

void TestGuitarPage::staffFollowsStoredClef()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, octave);
    if (stored.isValid())
        QMWidgets::App::setSettingsValue("KeyClef8", stored);
    GuitarTonespyMainPage page;
    showPage(page);
    NotesWidget* staff = finderOf(page)->notesWidget()->staff();
    const StaffLayout& layout = octave ? octaveLayout : normalLayout;
    const Staff::Settings settings = staff->staffSettings();
    QCOMPARE(settings.firstLine, layout.firstLine);
    QCOMPARE(settings.lineCount, layout.lineCount);
    QCOMPARE(settings.lineOffset, layout.lineOffset);
    QCOMPARE(settings.scale, layout.scale);
    QCOMPARE(staff->isBassStaffHidden(), layout.bassHidden);
    QVERIFY(!staff->isTrebleStaffHidden());
    QCOMPARE(staff->instrument(), QString("guitar"));
    QCOMPARE(staff->lineCount(), 22);
    // The octave clef reads an octave lower: a note sits 7 steps higher.
    QCOMPARE(staff->middleCPosition(), octave ? 23 : 30);
    // One line step is the staff height times the scale over 22 lines; a height of 440 gives 440 *
    // 1.3 / 22 = 26.
    QCOMPARE(staff->lineStep(), staff->height() * 1.3f / 22);
    // Drawn as a staff of that layout, the octave clef with its "8".
    const QImage expected = expectedStaff(staff, page.styleSheet(), layout);
    QCOMPARE(shownStaff(staff), expected);
}

void TestGuitarPage::clefChangeRepaintsAtOnce()
{
    GuitarTonespyMainPage page;
    showPage(page);
    GuitarTonespy* finder = finderOf(page);
    NotesWidget* staff = finder->notesWidget()->staff();
    PaintCounter counter;
    // The filter sees only paints of the finder widget itself, so a count above zero means the
    // finder was repainted.
    finder->installEventFilter(&counter);

    QMWidgets::App::setSettingsValue("KeyClef8", false);
    page.slotClefChanged();
    // The count is read straight after the slot with no event loop in between, so the clef change
    // must repaint at once.
    QVERIFY(counter.paints > 0);
    QCOMPARE(staff->middleCPosition(), 30);
    QCOMPARE(shownStaff(staff), expectedStaff(staff, page.styleSheet(), normalLayout));

    // Reset so that the second change is counted on its own.
    counter.paints = 0;
    QMWidgets::App::setSettingsValue("KeyClef8", true);
    page.slotClefChanged();
    QVERIFY(counter.paints > 0);
    QCOMPARE(shownStaff(staff), expectedStaff(staff, page.styleSheet(), octaveLayout));
}

void TestGuitarPage::findNoteRefusedDuringRun()
{
    GuitarTonespyMainPage page;
    showPage(page);
    GuitarTonespy* finder = finderOf(page);
    GuitarBoard* board = finder->board();
    DecoratedNotesWidget* decorated = finder->notesWidget();
    auto* findNote = board->findChild<QPushButton*>("DualButtonLeft");
    auto* training = board->findChild<QPushButton*>("DualButtonRight");

    QTest::mouseClick(training, Qt::LeftButton);
    QVERIFY(decorated->trainer()->isVisible());
    QSignalSpy notes(board, &GuitarBoard::noteChanged);
    // Starting the run puts the board in training and draws one note at once, hence exactly one
    // noteChanged.
    QTest::mouseClick(decorated->trainer()->findChild<QPushButton*>("RoundButton"), Qt::LeftButton);
    QVERIFY(decorated->isTrainingRunning());
    QVERIFY(board->isInTraining());
    QCOMPARE(notes.count(), 1);

    // "Training" again while the trainer runs changes nothing.
    QTest::mouseClick(training, Qt::LeftButton);
    QVERIFY(decorated->trainer()->isVisible());
    QVERIFY(decorated->isTrainingRunning());
    QVERIFY(training->isChecked());

    // messageOnClick clicks Find Note and returns the title and text of the message that follows;
    // the switch is refused, so the button states and the shown trainer stay as they were.
    const QPair<QString, QString> message = NotesTestKit::messageOnClick(findNote);
    QCOMPARE(message.first, QString("Info"));
    QCOMPARE(message.second, QString("please click Stop before initiatiing new actions."));
    QVERIFY(training->isChecked());
    QVERIFY(!findNote->isChecked());
    QVERIFY(decorated->trainer()->isVisible());
    QVERIFY(!decorated->staff()->isVisible());

    // After Stop, Find Note shows the staff again.
    QTest::mouseClick(decorated->trainer()->findChild<QPushButton*>("RoundButton"), Qt::LeftButton);
    QVERIFY(!board->isInTraining());
    QTest::mouseClick(findNote, Qt::LeftButton);
    QVERIFY(decorated->staff()->isVisible());
}

void TestGuitarPage::boardAndStaffWired()
{
    GuitarTonespyMainPage page;
    showPage(page);
    GuitarTonespy* finder = finderOf(page);
    GuitarBoard* board = finder->board();
    NotesWidget* staff = finder->notesWidget()->staff();
    QVERIFY(staff->isVisible());

    // F2# at fret 2 of the low E string.
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(182 * board->width() / 800, 136 * board->height() / 194));
    // The label puts the sharp before the letter and octave, and the file name uses the key's d
    // spelling.
    QVERIFY(staff->noteLabelText().contains(">#F2<"));
    QVERIFY(staff->currentNoteFile().endsWith("guitar_440_Fd2.mp3"));

    // A note named on the staff shows its marks on the board.
    finder->notesWidget()->slotShowNote("C5", 0);
    // Polled, because the board may take the note only after the event loop has run.
    QTRY_COMPARE(board->currentNoteKey(), QString("C5"));
}

void TestGuitarPage::volumeChangePlaysTestNote()
{
    GuitarTonespyMainPage page;
    // The helper's result must name the guitar, and the only sound played is guitar C4 at the
    // volume of 66 set in init.
    const QString opened = NotesTestKit::volumeChangeFromSettings(page);
    const QString path = QMWidgets::App::instance()->resourcesPath() + "guitar_440_C4.mp3";
    QCOMPARE(opened, QString("guitar"));
    QCOMPARE(playedSounds(), (QList<QPair<QString, int>>{{path, 66}}));
}

void TestGuitarPage::namesAndShop()
{
    GuitarTonespyMainPage page;
    QCOMPARE(page.objectName(), QString("GuitarTonespyMainPage"));
    GuitarTonespy* finder = finderOf(page);
    QCOMPARE(finder->notesWidget()->objectName(), QString("DecoratedNotesWidgetGuitar"));
    QVERIFY(finder->findChild<QMWidgets::Label*>("GuitarRightLabel"));
    QVERIFY(finder->findChild<QMWidgets::Label*>("GuitarLeftLabel"));

    QMenu* more = page.promoMenuBar()->moreMenu();
    const int before = more->actions().size();
    page.installShop();
    QStringList texts;
    // Only the actions the shop appended after the existing ones are compared, and entries with
    // empty text are part of the expected list.
    for (QAction* action : more->actions().mid(before))
        texts << action->text();
    QCOMPARE(texts, (QStringList{QString(), "Must Have", "Nice to Have", "Read", "Hear", "See", QString(), "Wikipedia"}));
}

TV_TEST_MAIN_APP(TestGuitarPage)
#include "tst_guitar_page.moc"
