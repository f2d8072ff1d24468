/*
 * Qt Test suite for the annotation editor. It covers the widget tree and its buttons, the
 * thickness menu, tool selection, the window sizing and the preview refresh. It also covers the
 * prompts on a new shot, quit and close, answered through whenModal handlers, and the drag file.
 * Quitting is run in a helper process through runHelper, because the application's quit ends the
 * event loop. Fixture gives a shown editor with a 200×100 picture, and dragFile repeats the naming
 * scheme of writeDragFile. Drag-file tests remove those files before and after, since the work
 * folder outlives each run.
 */
#include "AppTestMain.h"

#include "graphics/notes/ImageNoteEditor.h"
#include "graphics/notes/ImageNoteWorkArea.h"
#include "graphics/notes/NoteEditDragPreview.h"
#include "MTools/Os.h"

#include <QDesktopWidget>
#include "widgets/MessageBox.h"
#include "widgets/PromoMenuBar.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using QMWidgets::ImageNoteEditor;
using QMWidgets::ImageNoteWorkArea;
using QMWidgets::NoteEditDragPreview;

namespace {

// Each pixel is (x%256, y%256, 128); (10,10) is (10,10,128), so any stroke there shows as a
// changed pixel.
QPixmap picture(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 128));
    return QPixmap::fromImage(image);
}

// Draws one pen stroke, so the work is unsaved.
void scribble(ImageNoteEditor* editor)
{
    ImageNoteWorkArea* area = editor->workArea();
    // Inside a void helper, a failing QVERIFY returns only from scribble; the calling test records
    // the failure and goes on.
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    // A press at (10,10) and a release at (30,30) with no moves in between. The repaint then
    // paints the stroke at once.
    QMouseEvent pressEvent(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &pressEvent);
    QMouseEvent releaseEvent(QEvent::MouseButtonRelease, QPointF(30, 30), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(area, &releaseEvent);
    area->repaint();
}

// Answers the next prompt: "yes", "no", "cancel" or "escape".
void answerPrompt(const QString& answer, std::function<void()> before = {})
{
    // before runs ahead of the answer, so a handler for a follow-up dialog, such as the file
    // dialog after yes, is registered in time.
    TvTest::whenModal([answer, before](QWidget* modal) {
        auto* box = qobject_cast<QMWidgets::MMessageBox*>(modal);
        QVERIFY(box);
        if (before)
            before();
        if (answer == "yes")
            box->slotYes();
        else if (answer == "no")
            box->slotNo();
        else if (answer == "cancel")
            box->slotCancel();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
}

struct Fixture
{
    Fixture()
    {
        editor.slotSetPixmap(picture(200, 100));
        editor.show();
    }
    ImageNoteEditor editor;
};

void sendMouse(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

QString dragFile(int n = 0)
{
    // n=0 adds no number, the same as writeDragFile's first name.
    return QMWidgets::App::workDirectory(true) + "PictovaneDrag" + (n ? QString::number(n) : QString()) + ".png";
}

} // namespace

class TestImageNoteEditor : public QObject
{
    Q_OBJECT
private slots:
    void tree();
    void thicknessMenu();
    void hiddenFilledOvalStillAvailable();
    void newScreenShot_data();
    void newScreenShot();
    void quit_data();
    void quit();
    void close_data();
    void close();
    void closeYesSavesAndStaysOpen();
    void sizing_data();
    void sizing();
    void previewFollowsChanges();
    void dragFileWritten();
    void dragFileNumberedWhenTaken();
    void nullPictureWritesNothing();
    void dragThreshold();
};

void TestImageNoteEditor::tree()
{
    ImageNoteEditor editor;
    // The thickness button has an empty tool tip; every top button is flat and has no text.
    const QList<QPair<QString, QString>> top = {
        {"ImageNoteEditorThikness", ""}, {"ImageNoteEditorUndo", "Undo"}, {"ImageNoteEditorRedo", "Redo"},
        {"ImageNoteEditorSave", "Save"}, {"ImageNoteEditorMoreApps", "MoreApps"}, {"ImageNoteEditorApp", "App"},
        {"ImageNoteEditorQuit", "Quit"}};
    for (const auto& entry : top) {
        auto* button = editor.findChild<QPushButton*>(entry.first);
        QVERIFY2(button, qPrintable(entry.first));
        QCOMPARE(button->toolTip(), entry.second);
        QVERIFY(button->isFlat());
        QVERIFY(button->text().isEmpty());
    }
    QVERIFY(editor.findChild<QWidget*>("ImageNoteEditorColorDecor"));
    QVERIFY(editor.findChild<QPushButton*>("ImageNoteEditorUndo")->isEnabled());
    QVERIFY(editor.findChild<QPushButton*>("ImageNoteEditorRedo")->isEnabled());
    QVERIFY(editor.findChild<QPushButton*>("ImageNoteEditorMoreApps")->isHidden());
    auto* app = editor.findChild<QMWidgets::AppButton*>("ImageNoteEditorApp");
    // Only actions with these two texts are checked, and they must be hidden.
    for (QAction* action : app->appMenu()->actions())
        if (action->text() == "Support Page" || action->text() == "Intro")
            QVERIFY2(!action->isVisible(), qPrintable(action->text()));

    auto* newShot = editor.findChild<QPushButton*>("NewScreenShowButton");
    QVERIFY(newShot);
    QCOMPARE(newShot->text(), QString("New\nScreen\nShot"));
    QCOMPARE(newShot->size(), QSize(64, 64));
    QVERIFY(!newShot->isFlat());
    QCOMPARE(editor.dragPreview()->toolTip(), QString("Drag&Drop this into Skype, Mail, GoogleDrive-Folder etc."));

    // The button order differs from the enum: Blur sits between Oval and FilledOval. So modes
    // pairs with buttons, not with enum values.
    const QList<QPair<QString, QString>> tools = {
        {"Pen", "Pen"}, {"Eraser", "Eraser"}, {"Highlighter", "Highlighter"}, {"Rectangle", "Rectangle"},
        {"FilledRectangle", "Filled Rectangle"}, {"Oval", "Oval"}, {"Blur", "Blur"}, {"FilledOval", "Filled Oval"},
        {"Line", "Line"}, {"Arrow", "Arrow"}, {"Text", "Text"}};
    const QList<ImageNoteWorkArea::Mode> modes = {
        ImageNoteWorkArea::Pen,  ImageNoteWorkArea::Eraser,     ImageNoteWorkArea::Highlighter,
        ImageNoteWorkArea::Rectangle, ImageNoteWorkArea::FilledRectangle, ImageNoteWorkArea::Oval,
        ImageNoteWorkArea::Blur, ImageNoteWorkArea::FilledOval, ImageNoteWorkArea::Line,
        ImageNoteWorkArea::Arrow, ImageNoteWorkArea::Text};
    QButtonGroup* group = nullptr;
    QList<QAbstractButton*> order;
    for (int i = 0; i < tools.size(); ++i) {
        auto* button = editor.findChild<QPushButton*>("ImageNoteEditor" + tools[i].first);
        QVERIFY2(button, qPrintable(tools[i].first));
        QCOMPARE(button->toolTip(), tools[i].second);
        QVERIFY(button->isCheckable());
        QCOMPARE(button->size(), QSize(32, 32));
        // Only Pen starts checked and only FilledOval is hidden. Each click must switch the work
        // area to that button's mode.
        QCOMPARE(button->isChecked(), i == 0);
        QCOMPARE(button->isHidden(), tools[i].first == "FilledOval");
        group = button->group();
        order << button;
        button->click();
        QCOMPARE(editor.workArea()->mode(), modes[i]);
    }
    QVERIFY(group && group->exclusive());
    // The exclusive group holds the buttons in the order they were visited, and the last click
    // leaves only Text checked.
    QCOMPARE(group->buttons(), order);
    QVERIFY(order.last()->isChecked());
    QVERIFY(!order.first()->isChecked());
}

void TestImageNoteEditor::thicknessMenu()
{
    ImageNoteEditor editor;
    QMenu* menu = editor.findChild<QPushButton*>("ImageNoteEditorThikness")->menu();
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    // Nine actions: the seven sizes, a separator and Dash.
    QCOMPARE(actions.size(), 9);
    const QStringList names = {"1px", "2px", "3px", "4px", "5px", "10px", "15px"};
    const QList<int> data = {1, 2, 3, 4, 5, 10, 15};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(actions[i]->text(), names[i]);
        QCOMPARE(actions[i]->data().toInt(), data[i]);
        QVERIFY(actions[i]->isCheckable());
        QCOMPARE(actions[i]->isChecked(), i == 0);
    }
    QVERIFY(actions[7]->isSeparator());
    QAction* dash = actions[8];
    QCOMPARE(dash->text(), QString("Dash"));
    QVERIFY(dash->isCheckable() && !dash->isChecked());

    // Picking 10px unchecks 1px. Dash toggles on its own and never changes the thickness or the
    // size choice.
    actions[5]->trigger();
    QVERIFY(actions[5]->isChecked());
    QVERIFY(!actions[0]->isChecked());
    QCOMPARE(editor.workArea()->thickness(), 10);
    dash->trigger();
    QVERIFY(dash->isChecked());
    QVERIFY(actions[5]->isChecked());
    QCOMPARE(editor.workArea()->thickness(), 10);
    dash->trigger();
    QVERIFY(!dash->isChecked());
    QVERIFY(actions[5]->isChecked());
    // A null action is ignored, so the thickness stays 10.
    editor.slotSetThikness(nullptr);
    QCOMPARE(editor.workArea()->thickness(), 10);
}

void TestImageNoteEditor::hiddenFilledOvalStillAvailable()
{
    ImageNoteEditor editor;
    // The hidden FilledOval tool is still reachable through its slot. slotSetDrawTool takes the
    // mode from the action data and ignores null.
    editor.slotSetFilledOvalTool();
    QCOMPARE(editor.workArea()->mode(), ImageNoteWorkArea::FilledOval);
    QAction action;
    action.setData(int(ImageNoteWorkArea::Arrow));
    editor.slotSetDrawTool(&action);
    QCOMPARE(editor.workArea()->mode(), ImageNoteWorkArea::Arrow);
    editor.slotSetDrawTool(nullptr);
    QCOMPARE(editor.workArea()->mode(), ImageNoteWorkArea::Arrow);
}

void TestImageNoteEditor::newScreenShot_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("goesOn");
    // Unsaved work prompts, and only yes lets the shot go on. Saved work gives no prompt, so that
    // row registers no answer.
    QTest::newRow("unsaved, yes") << true << "yes" << true;
    QTest::newRow("unsaved, no") << true << "no" << false;
    QTest::newRow("unsaved, escape") << true << "escape" << false;
    QTest::newRow("saved") << false << "" << true;
}

void TestImageNoteEditor::newScreenShot()
{
    QFETCH(bool, unsaved);
    QFETCH(QString, answer);
    QFETCH(bool, goesOn);
    Fixture f;
    if (!unsaved) {
        // The folder lives only for this block, which is long enough for the save.
        QTemporaryDir dir;
        QMWidgets::App::instance()->setLastSaveDirectory(dir.path() + "/");
        // Accepts the save dialog that slotSave opens.
        TvTest::whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
        f.editor.workArea()->slotSave();
        QVERIFY(!f.editor.workArea()->isChanged());
    }
    QSignalSpy spy(&f.editor, &ImageNoteEditor::doNewScreenShot);
    if (!answer.isEmpty())
        answerPrompt(answer);
    f.editor.slotNewScreenShot();
    QCOMPARE(spy.count(), goesOn ? 1 : 0);
    // Going on means one doNewScreenShot signal and a hidden editor; stopping leaves it shown.
    QCOMPARE(f.editor.isVisible(), !goesOn);
}

void TestImageNoteEditor::quit_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("quits");
    QTest::newRow("unsaved, yes") << true << "yes" << true;
    QTest::newRow("unsaved, no") << true << "no" << false;
    QTest::newRow("unsaved, escape") << true << "escape" << false;
    QTest::newRow("saved") << false << "" << true;
}

void TestImageNoteEditor::quit()
{
    QFETCH(bool, unsaved);
    QFETCH(QString, answer);
    QFETCH(bool, quits);
    int exitCode = -1;
    // The helper always exits with 0 after printing, so the result line alone tells quit from
    // running.
    const QMap<QString, QString> out = TvTest::runHelper(
        "notequithelper", {{"NOTE_UNSAVED", unsaved ? "1" : "0"}, {"NOTE_ANSWER", answer}}, &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(out.value("result"), QString(quits ? "quit" : "running"));
}

void TestImageNoteEditor::close_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");
    // A fresh area already counts as unsaved, so close prompts. No closes; cancel and escape keep
    // the editor open.
    QTest::newRow("no") << "no" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("escape") << "escape" << false;
}

void TestImageNoteEditor::close()
{
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    Fixture f;
    answerPrompt(answer);
    QCOMPARE(f.editor.close(), closes);
    QCOMPARE(f.editor.isVisible(), !closes);
}

void TestImageNoteEditor::closeYesSavesAndStaysOpen()
{
    // dir is declared before the fixture, so it is destroyed after the editor.
    QTemporaryDir dir;
    Fixture f;
    QMWidgets::App::instance()->setLastSaveDirectory(dir.path() + "/");
    scribble(&f.editor);
    // Yes leads to the file dialog, which is accepted. Exactly one PNG must appear, and the editor
    // stays open.
    answerPrompt("yes", [] {
        TvTest::whenModal([](QWidget* modal) {
            QVERIFY(qobject_cast<QFileDialog*>(modal));
            static_cast<QDialog*>(modal)->accept();
        });
    });
    QVERIFY(!f.editor.close());
    QVERIFY(f.editor.isVisible());
    QCOMPARE(QDir(dir.path()).entryList({"*.png"}).size(), 1);
    QVERIFY(!f.editor.workArea()->isChanged());
    // No prompt now: a box would stay open and the close would not return.
    QVERIFY(f.editor.close());
}

void TestImageNoteEditor::sizing_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("window");
    // A 200×100 picture gets a window 100 wider and 90 taller. A 450×100 picture gets 533×400, so
    // the window is not the picture plus a fixed margin.
    QTest::newRow("fits") << QSize(200, 100) << QSize(300, 190);
    QTest::newRow("only the width exceeds") << QSize(450, 100) << QSize(533, 400);
}

void TestImageNoteEditor::sizing()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, window);
    const QSize desktop = QApplication::desktop()->size();
    // The expected sizes hold only on an 800×600 offscreen desktop at scale 1.
    if (desktop != QSize(800, 600))
        QSKIP("needs the offscreen desktop of 800 x 600");
    QCOMPARE(Os::screenScaleFactor(), 1.0);
    ImageNoteEditor editor;
    editor.slotSetPixmap(::picture(picture.width(), picture.height()));
    QCOMPARE(editor.size(), window);
    // The work area and the preview pixmap both keep the picture's exact size; the preview scales
    // only when it paints.
    QCOMPARE(editor.workArea()->size(), picture);
    QCOMPARE(editor.dragPreview()->pixmap().size(), picture);
}

void TestImageNoteEditor::previewFollowsChanges()
{
    Fixture f;
    QStringList order;
    // Records one entry per changed signal, so a single "fresh" proves one signal per stroke with
    // the preview already updated.
    connect(&f.editor, &ImageNoteEditor::changed, [&] {
        // The preview is already up to date when the editor tells of a change.
        order << (f.editor.dragPreview()->pixmap().toImage().pixel(10, 10)
                          == f.editor.workArea()->editedPixmap().toImage().pixel(10, 10)
                      ? "fresh"
                      : "stale");
    });
    scribble(&f.editor);
    QCOMPARE(order, QStringList({"fresh"}));
    // Yellow is the work area's default colour.
    QCOMPARE(f.editor.dragPreview()->pixmap().toImage().pixel(10, 10), qRgb(255, 255, 0));
}

void TestImageNoteEditor::dragFileWritten()
{
    QFile::remove(dragFile());
    NoteEditDragPreview preview;
    const QPixmap p = picture(40, 30);
    preview.slotSetPixmap(p);
    QCOMPARE(preview.writeDragFile(), dragFile());
    QImage written(dragFile());
    // Both sides are converted to RGB32, so a different stored format or alpha channel does not
    // fail the compare.
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), p.toImage().convertToFormat(QImage::Format_RGB32));
    QFile::remove(dragFile());
}

void TestImageNoteEditor::dragFileNumberedWhenTaken()
{
    QFile::remove(dragFile());
    QFile::remove(dragFile(1));
    // A folder at the unnumbered path makes opening that name fail, so writeDragFile falls through
    // to n=1.
    QVERIFY(QDir().mkpath(dragFile()));
    NoteEditDragPreview preview;
    preview.slotSetPixmap(picture(40, 30));
    QCOMPARE(preview.writeDragFile(), dragFile(1));
    QVERIFY(!QImage(dragFile(1)).isNull());
    QDir().rmdir(dragFile());
    QFile::remove(dragFile(1));
}

void TestImageNoteEditor::nullPictureWritesNothing()
{
    QFile::remove(dragFile());
    NoteEditDragPreview preview;
    preview.resize(100, 80);
    // With no picture there is no file to write, and even a 100-pixel drag creates nothing.
    QVERIFY(preview.writeDragFile().isEmpty());
    sendMouse(&preview, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&preview, QEvent::MouseMove, QPoint(60, 60), Qt::NoButton, Qt::LeftButton);
    QVERIFY(!QFile::exists(dragFile()));
}

void TestImageNoteEditor::dragThreshold()
{
    QFile::remove(dragFile());
    NoteEditDragPreview preview;
    preview.resize(100, 80);
    preview.slotSetPixmap(picture(40, 30));
    const int d = QApplication::startDragDistance();
    sendMouse(&preview, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(preview.dragStartPoint(), QPoint(10, 10));
    // A move of exactly d is not past the threshold, so no file is written.
    sendMouse(&preview, QEvent::MouseMove, QPoint(10 + d, 10), Qt::NoButton, Qt::LeftButton);
    QVERIFY(!QFile::exists(dragFile()));
    // A right press leaves the recorded start point unchanged.
    sendMouse(&preview, QEvent::MouseButtonPress, QPoint(40, 40), Qt::RightButton, Qt::RightButton);
    QCOMPARE(preview.dragStartPoint(), QPoint(10, 10));
}

TV_TEST_MAIN_APP(TestImageNoteEditor)
#include "tst_imagenoteeditor.moc"
