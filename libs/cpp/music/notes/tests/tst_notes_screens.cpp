// The note finder's widgets shown in windows of their own and driven as a
// user would; each scene is saved as a picture for a look by eye, in the
// folder TV_SCREENS_DIR names.
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "StringPagesTest.h"
#include "music/notes/tables/BoardFrame_p.h"
#include "music/notes/tables/StringBoards.h"

#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/GuitarBoard.h"
#include "music/notes/GuitarBoard_p.h"
#include "music/notes/GuitarTonespy.h"
#include "music/notes/NotesTrainerWidget.h"
#include "music/notes/NotesWidget.h"
#include "music/notes/PianoBoard.h"
#include "music/notes/PianoTonespy.h"
#include "widgets/App.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using namespace QMMusic;
using QMMultiMedia::FakeAudioBackend;

namespace {

// A window like a page's: the dark page frame with the note finder's sheet.
class Host : public QFrame
{
public:
    // The object name matches the selector of the first rule, so the dark background applies. The
    // resource sheet is appended after that rule when it opens; if it does not open, only the
    // background rule is used. With zero margins the content fills the host, which is what lets
    // staffSharpC4 expect the staff's height to equal the window's.
    explicit Host(QWidget* content)
    {
        setObjectName("MainPage");
        QFile sheet(":/NoteFinder.qss");
        QByteArray rules = "QFrame#MainPage{background: rgb(71,71,71);}\n";
        if (sheet.open(QIODevice::ReadOnly))
            rules += sheet.readAll();
        setStyleSheet(QString::fromUtf8(rules));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
    }
};

void showHost(Host& host, int width, int height)
{
    host.resize(width, height);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
}

// Lets the layouts take in what changed (a label's new text) before a grab.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

// Settles first so the grab shows finished layouts. With TV_SCREENS_DIR unset nothing is written
// and nothing is checked; otherwise the folder is created, nested parts included.
void save(QWidget& widget, const QString& name)
{
    settle();
    const QString dir = qEnvironmentVariable("TV_SCREENS_DIR");
    if (dir.isEmpty())
        return;
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(widget.grab().save(dir + "/" + name));
}

// Every shown button carries a picture or text: its face is not one flat
// colour.
void verifyNoBlankButton(QWidget& window)
{
    // Hidden buttons are skipped. Every second pixel is sampled in each direction, and a face
    // showing two colours or fewer counts as blank.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        const QImage face = button->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < face.height(); y += 2)
            for (int x = 0; x < face.width(); x += 2)
                colours.insert(face.pixel(x, y));
        QVERIFY2(colours.size() > 2, qPrintable(button->objectName()));
    }
}

// Sends a move with no button held straight to the staff, so the hover is updated without a click,
// then repaints so the result is drawn before any grab.
void moveTo(NotesWidget& staff, int x, int y)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&staff, &move);
    staff.repaint();
}

} // namespace

class TestNotesScreens : public QObject
{
    Q_OBJECT
private slots:
    // The fake backend is installed before the first slot and removed after the last, so every
    // slot runs with it.
    void initTestCase() { FakeAudioBackend::install(); }
    void cleanupTestCase() { FakeAudioBackend::uninstall(); }
    void stringPage_data();
    void stringPage();
    void bassNormalClef();
    void staffSharpC4();
    void staffOctave();
    void decoratedTraining();
    void pianoFind();
    void guitarClefs_data();
    void guitarClefs();
    void guitarTraining();
};

void TestNotesScreens::stringPage_data()
{
    QTest::addColumn<QString>("board");
    // One row per string board table, named after its instrument.
    for (const StringBoards::Table* table : StringBoards::all())
        QTest::newRow(qPrintable(table->instrument)) << table->instrument;
}

// A string board's page: a note found by a click, then a training run.
void TestNotesScreens::stringPage()
{
    QFETCH(QString, board);
    auto page = StringPagesTest::makePage(board);
    // A board whose page cannot be made yet is skipped, not failed.
    if (!page)
        QSKIP("no page yet");
    page->resize(800, 640);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto* boardWidget = page->findChild<BoardBase*>();
    auto* decorated = page->findChild<DecoratedNotesWidget*>();
    QCOMPARE(boardWidget->width(), 800);

    // The third fret of the second row, on a board at one pixel per unit.
    const StringBoards::Table* table = nullptr;
    // The rows come from this same list, so a table is always found; if two tables shared an
    // instrument name, the last would win.
    for (const StringBoards::Table* candidate : StringBoards::all()) {
        if (candidate->instrument == board)
            table = candidate;
    }
    // Row key 1, index 3. The board is 800 wide here, so the frame point is used directly. Only
    // the first two characters, the letter and the octave, are compared, because the staff's
    // current note carries no sharp mark.
    const QPoint at = table->points.value(1).at(3);
    QTest::mouseClick(boardWidget, Qt::LeftButton, {}, at);
    decorated->staff()->repaint();
    QVERIFY(!boardWidget->currentNoteKey().isEmpty());
    QCOMPARE(decorated->staff()->currentNote(), StringBoards::noteAt(*table, at).left(2));
    const QString word = board.toLower();
    save(*page, word + "-find.png");

    // A fixed training seed makes the training picture the same on every run.
    BoardFrame::setTrainingSeed(5);
    QTest::mouseClick(boardWidget->findChild<QPushButton*>("DualButtonRight"), Qt::LeftButton);
    QTest::mouseClick(decorated->trainer()->findChild<QPushButton*>("RoundButton"), Qt::LeftButton);
    QVERIFY(boardWidget->isInTraining());
    save(*page, word + "-training.png");
    QTest::mouseClick(decorated->trainer()->findChild<QPushButton*>("RoundButton"), Qt::LeftButton);
}

void TestNotesScreens::bassNormalClef()
{
    auto page = StringPagesTest::makePage("Bass");
    if (!page)
        QSKIP("no bass page yet");
    // The normal clef is taken by the page through slotClefChanged, then the setting is restored
    // to the octave clef so later slots start from it.
    QMWidgets::App::setSettingsValue("KeyClef8", false);
    page->slotClefChanged();
    QMWidgets::App::setSettingsValue("KeyClef8", true);
    page->resize(800, 640);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto* boardWidget = page->findChild<BoardBase*>();
    QTest::mouseClick(boardWidget, Qt::LeftButton, {}, QPoint(170, 91));
    page->findChild<DecoratedNotesWidget*>()->staff()->repaint();
    save(*page, "bass-normal-clef.png");
}

void TestNotesScreens::staffSharpC4()
{
    auto* staff = new NotesWidget;
    staff->setInstrument("piano");
    Host host(staff);
    showHost(host, 600, 540);
    // Equal to the host's height because the host's layout has no margins.
    QCOMPARE(staff->height(), 540);

    QTest::mouseClick(staff->findChild<QPushButton*>("SharpSignButton"), Qt::LeftButton);
    QTest::mouseClick(staff, Qt::LeftButton, {}, QPoint(300, 305));
    QVERIFY(staff->isSharp());
    QCOMPARE(staff->currentNote(), QString("C4"));
    QVERIFY(staff->noteLabelText().contains(">#C4<"));
    settle();
    auto* label = staff->findChild<QLabel*>("NoteLabel");
    QVERIFY(label && label->isVisible());
    // After settle, the label must be at least as wide as its text needs, so "#C4" is not cut off.
    QVERIFY(label->width() >= label->sizeHint().width());

    // The head sits on middle C's ledger line, y 300, in the middle.
    const QImage image = staff->grab().toImage();
    // The note head must sit on middle C's ledger line: both y 300 and y 296 at x 300 must be near
    // black.
    QVERIFY(qGray(image.pixel(300, 300)) < 40);
    QVERIFY(qGray(image.pixel(300, 296)) < 40);
    verifyNoBlankButton(host);
    save(host, "staff-sharp-c4.png");
}

void TestNotesScreens::staffOctave()
{
    // The guitar's octave-clef staff: treble staff only.
    auto* staff = new NotesWidget;
    staff->setInstrument("guitar");
    staff->setFirstLine(4);
    staff->setLineCount(22);
    staff->setLineOffset(1);
    staff->setStaffScale(1.3f);
    staff->setBassStaffHidden(true);
    Host host(staff);
    showHost(host, 600, 324);
    staff->setOctaveClef();
    // The hover is placed at the y the staff itself reports for C4, so the staff's point for a
    // note and its naming of that point must agree.
    moveTo(*staff, 300, staff->notePoint("C4").y());
    QCOMPARE(staff->currentNote(), QString("C4"));
    verifyNoBlankButton(host);
    save(host, "staff-octave.png");
}

void TestNotesScreens::decoratedTraining()
{
    auto* decorated = new DecoratedNotesWidget;
    decorated->setInstrument("piano");
    Host host(decorated);
    showHost(host, 700, 420);
    // A note is shown first, then training mode is switched on; the trainer must then be visible.
    decorated->slotShowNote("G4", 1);
    decorated->slotSetTraningMode();
    QVERIFY(decorated->trainer()->isVisible());
    verifyNoBlankButton(host);
    save(host, "decorated-training.png");
}

void TestNotesScreens::pianoFind()
{
    auto* finder = new PianoTonespy;
    Host host(finder);
    showHost(host, 1100, 720);
    PianoBoard* board = finder->board();
    // Maps frame units to widget pixels, dropping any fraction: on a board 1000 pixels wide, frame
    // x 374 becomes 467.
    const auto framePoint = [board](double x, double y) {
        return QPoint(int(x * board->width() / 800), int(y * board->height() / 194));
    };
    const QColor before = board->grab().toImage().pixelColor(framePoint(374, 90));

    // The black key C4#, clicked in the upper band.
    QTest::mouseClick(board, Qt::LeftButton, {}, framePoint(374, 90));
    // In the 1 to 88 key numbering, C4 is key 40 and the black key above it is key 41.
    QCOMPARE(board->currentKey(), QString("41"));
    NotesWidget* staff = finder->notesWidget()->staff();
    QVERIFY(staff->noteLabelText().contains(">#C4<"));
    // The clicked key is lit blue; its white neighbours are not.
    const QImage keys = board->grab().toImage();
    const QColor lit = keys.pixelColor(framePoint(374, 90));
    // The lit key must be clearly blue (blue above red by more than 60) and differ from its colour
    // before the click. The white neighbours, sampled in the lower band, must stay grey, with blue
    // and red within 30.
    QVERIFY(lit.blue() > lit.red() + 60 && lit != before);
    for (const QPoint& other : {framePoint(365, 120), framePoint(380, 120)}) {
        const QColor white = keys.pixelColor(other);
        QVERIFY(qAbs(white.blue() - white.red()) < 30);
    }
    verifyNoBlankButton(host);
    save(host, "piano-find.png");
}

void TestNotesScreens::guitarClefs_data()
{
    QTest::addColumn<bool>("octave");
    QTest::addColumn<QString>("file");
    QTest::newRow("octave clef") << true << "guitar-octave.png";
    QTest::newRow("normal clef") << false << "guitar-normal.png";
}

void TestNotesScreens::guitarClefs()
{
    QFETCH(bool, octave);
    QFETCH(QString, file);
    // The clef setting is written before the finder is created. Middle C must then sit at position
    // 23 with the octave clef and 30 with the normal one.
    QMWidgets::App::setSettingsValue("KeyClef8", octave);
    auto* finder = new GuitarTonespy;
    Host host(finder);
    showHost(host, 1100, 760);
    GuitarBoard* board = finder->board();
    // G3 at fret 5 of the D string: marked on three strings, named on the
    // staff.
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(300 * board->width() / 800, 113 * board->height() / 194));
    QCOMPARE(board->currentNoteKey(), QString("G3"));
    NotesWidget* staff = finder->notesWidget()->staff();
    QVERIFY(staff->noteLabelText().contains(">G3<"));
    QCOMPARE(staff->middleCPosition(), octave ? 23 : 30);
    verifyNoBlankButton(host);
    save(host, file);
}

void TestNotesScreens::guitarTraining()
{
    auto* finder = new GuitarTonespy;
    Host host(finder);
    showHost(host, 1100, 760);
    GuitarBoard* board = finder->board();
    DecoratedNotesWidget* decorated = finder->notesWidget();
    QTest::mouseClick(board->findChild<QPushButton*>("DualButtonRight"), Qt::LeftButton);
    // The run's first draw: the A string at fret 7, E3, which the picture
    // marks on four strings; only the drawn spot shows.
    Detail::setNextGuitarDraw(1, 7);
    QTest::mouseClick(decorated->trainer()->findChild<QPushButton*>("RoundButton"), Qt::LeftButton);
    QVERIFY(board->isInTraining());
    QCOMPARE(board->currentNoteKey(), QString("E3"));
    settle();
    const QImage image = board->grab().toImage();
    const auto at = [&](int x, int y) {
        return image.pixelColor(x * board->width() / 800, y * board->height() / 194);
    };
    const QColor drawn = at(369, 127);
    QVERIFY(drawn.blue() > drawn.red() + 60);
    // E3 also sits at fret 2 of the D string, far outside the kept band.
    const QColor hidden = at(184, 114);
    // The same note at another place on the board must not be lit: blue stays within 30 of red
    // there.
    QVERIFY(hidden.blue() < hidden.red() + 30);
    verifyNoBlankButton(host);
    save(host, "guitar-training.png");
    // The round button is clicked once more after the picture is saved.
    QTest::mouseClick(decorated->trainer()->findChild<QPushButton*>("RoundButton"), Qt::LeftButton);
}

TV_TEST_MAIN_APP(TestNotesScreens)
#include "tst_notes_screens.moc"
