// The style-sheet editor window: its menus and tool bar, Apply and Reset on
// the application's sheet, the tool-tip headers of SetInfo, loading and
// saving through the file pickers, and a new window per request.
#include "AppTestMain.h"
#include "DialogTestTools.h"
#include "widgets/CssEditor.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QToolBar>

#include <memory>

using QMWidgets::App;
using QMWidgets::CssDoc;
using QMWidgets::CssEditor;

namespace {

// The tests expect the editor's own text area to carry exactly this sheet. Apply and Reset change
// only the application's sheet, and the checks compare the doc's sheet with this string to show it
// was left alone.
const char* const ownSheet = "QTextEdit{background: #000060; color: yellow;}";

// Looks one level deep in every menu-bar menu for an action whose text matches exactly, "&"
// mnemonic included, and returns the first match or null. Items on the tool bar alone are not
// searched.
QAction* actionNamed(CssEditor& editor, const QString& text)
{
    for (QAction* menuAction : editor.menuBar()->actions()) {
        for (QAction* action : menuAction->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

void trigger(CssEditor& editor, const QString& text)
{
    QAction* action = actionNamed(editor, text);
    // On failure QVERIFY2 returns from this helper, not from the calling test, so the caller's
    // later lines still run after the failure is recorded.
    QVERIFY2(action, qPrintable("no action " + text));
    action->trigger();
}

// Runs work while the file picker it opens is answered with path (an empty
// path cancels it); returns how many pickers showed.
int withPicker(const QString& path, const std::function<void()>& work)
{
    // The driver answers each modal window that shows while it is alive. The window must be a file
    // picker: an empty path rejects it, and any other path is typed in and accepted.
    DialogTest::ModalDriver driver([path](QWidget* modal) {
        QFileDialog* picker = qobject_cast<QFileDialog*>(modal);
        QVERIFY(picker);
        if (path.isEmpty()) {
            picker->reject();
            return;
        }
        DialogTest::typeAndAccept(picker, path);
    });
    // The work runs while the driver is still alive, so every picker it opens is answered. The
    // count read afterwards is the number the tests compare with 1.
    work();
    return driver.count;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // The "<unreadable>" marker makes a missing or unopenable file fail every content comparison.
    // Returning an empty array could instead match an expected empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Reports success only when the file opens and every byte is written. Opening WriteOnly
    // empties a file that already exists.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestCssEditor : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void actions_data();
    void actions();
    void windowLayout();
    void applySetsSheetAndKeepsOwnLook();
    void resetRestoresSheetAtOpen_data();
    void resetRestoresSheetAtOpen();
    void eachWindowResetsToItsOwn();
    void setInfoStampsNamedWidgets();
    void loadSetsTextAndTitle();
    void unsavedSaveAsksAndCancelSavesNothing();
    void failedSaveKeepsFileAndTitle_data();
    void failedSaveKeepsFileAndTitle();
    void utf8SurvivesLoadAndSave();
    void showCssEditorMakesNewWindows();
};

// Runs after every test function. It clears the application-wide sheet so that a sheet applied in
// one test cannot affect the sheet the next editor finds when it opens.
void TestCssEditor::cleanup()
{
    qApp->setStyleSheet(QString());
}

// Menu 0 is File and menu 1 is Help, and index is the position within that menu. A toolBarIndex of
// -1 means the action is not on the tool bar. The tool bar order differs from the menu order: Open
// 0, Save 1, Apply 2, Reset 3, SetInfo 4.
void TestCssEditor::actions_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<int>("toolBarIndex");

    QTest::newRow("open") << 0 << 0 << "&Open..." << QKeySequence(Qt::CTRL + Qt::Key_O) << 0;
    QTest::newRow("save") << 0 << 1 << "&Save" << QKeySequence(Qt::CTRL + Qt::Key_S) << 1;
    QTest::newRow("set info") << 0 << 2 << "&SetInfo" << QKeySequence(Qt::CTRL + Qt::Key_I) << 4;
    QTest::newRow("apply") << 0 << 3 << "&Apply" << QKeySequence(Qt::CTRL + Qt::Key_A) << 2;
    QTest::newRow("save as") << 0 << 4 << "S&ave As..." << QKeySequence() << -1;
    QTest::newRow("about") << 1 << 0 << "&About" << QKeySequence(Qt::Key_F1) << -1;
    // Reset sits in the Help menu rather than File, and its shortcut is the bare R key with no
    // modifier.
    QTest::newRow("reset") << 1 << 1 << "&Reset" << QKeySequence(Qt::Key_R) << 3;
}

void TestCssEditor::actions()
{
    QFETCH(int, menu);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QFETCH(int, toolBarIndex);

    CssEditor editor;
    const QList<QAction*> menus = editor.menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    // value() yields null for an index out of range, so a missing entry fails the QVERIFY instead
    // of aborting on at().
    QAction* action = menus.at(menu)->menu()->actions().value(index);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), shortcut);

    QToolBar* toolBar = editor.findChild<QToolBar*>();
    QVERIFY(toolBar);
    // indexOf gives -1 when the action is not on the tool bar, which is what the rows without a
    // tool-bar entry expect.
    QCOMPARE(toolBar->actions().indexOf(action), toolBarIndex);
}

void TestCssEditor::windowLayout()
{
    CssEditor editor;
    const QList<QAction*> menus = editor.menuBar()->actions();
    QCOMPARE(menus.at(0)->text(), QString("&File"));
    QCOMPARE(menus.at(1)->text(), QString("&Help"));
    const QList<QAction*> file = menus.at(0)->menu()->actions();
    // The six File entries are the five actions from actions_data plus a trailing separator.
    QCOMPARE(file.size(), 6);
    QVERIFY(file.last()->isSeparator());
    QCOMPARE(menus.at(1)->menu()->actions().size(), 2);

    const QList<QToolBar*> toolBars = editor.findChildren<QToolBar*>();
    QCOMPARE(toolBars.size(), 1);
    QCOMPARE(toolBars.first()->windowTitle(), QString("Operations"));
    QCOMPARE(toolBars.first()->actions().size(), 5);
    QCOMPARE(editor.toolBarArea(toolBars.first()), Qt::TopToolBarArea);

    QCOMPARE(editor.centralWidget(), editor.doc());
    QCOMPARE(editor.statusBar()->currentMessage(), QString("Ready"));
    // The title stays empty until a file is loaded or saved; the load and save tests check that it
    // then becomes the path.
    QVERIFY(editor.windowTitle().isEmpty());

    CssDoc* doc = editor.doc();
    QCOMPARE(doc->styleSheet(), QString(ownSheet));
    QCOMPARE(doc->document()->defaultFont().family(), QString("Lucida Console"));
    QCOMPARE(doc->document()->defaultFont().pointSize(), 12);
    QVERIFY(doc->fileName().isEmpty());

    // The message goes after its two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(editor.statusBar()->currentMessage().isEmpty(), 5000);
}

void TestCssEditor::applySetsSheetAndKeepsOwnLook()
{
    CssEditor editor;
    editor.resize(400, 300);
    // The window is shown and the test waits for it to be exposed so that grab() paints real
    // pixels for the colour check below.
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    const QString sheet = "QTextEdit{background: white; color: black; font: 30px;}\nQLabel{color: red;}";
    editor.doc()->setPlainText(sheet);
    trigger(editor, "&Apply");
    QCOMPARE(qApp->styleSheet(), sheet);

    CssDoc* doc = editor.doc();
    QCOMPARE(doc->styleSheet(), QString(ownSheet));
    QCOMPARE(doc->document()->defaultFont().pointSize(), 12);
    const QImage picture = doc->viewport()->grab().toImage();
    // The pixel two pixels in from the bottom-right corner of the viewport must still be the doc's
    // own background, #000060. The applied sheet asks every QTextEdit for white, and the doc must
    // not follow it.
    QCOMPARE(QColor(picture.pixel(picture.width() - 2, picture.height() - 2)), QColor("#000060"));
}

void TestCssEditor::resetRestoresSheetAtOpen_data()
{
    QTest::addColumn<QString>("atOpen");
    // An empty QString stands for no application sheet at all. Reset must restore it, not leave
    // the last applied text in place.
    QTest::newRow("no sheet") << QString();
    QTest::newRow("program sheet") << "QLabel{color: white;}";
}

void TestCssEditor::resetRestoresSheetAtOpen()
{
    QFETCH(QString, atOpen);
    // The sheet is set before the editor is built, because Reset is expected to return to the
    // sheet present when that editor was opened.
    qApp->setStyleSheet(atOpen);
    CssEditor editor;
    editor.doc()->setPlainText("QWidget{background: red;}");
    trigger(editor, "&Apply");
    QCOMPARE(qApp->styleSheet(), QString("QWidget{background: red;}"));
    trigger(editor, "&Reset");
    QCOMPARE(qApp->styleSheet(), atOpen);
    QCOMPARE(editor.doc()->styleSheet(), QString(ownSheet));
}

// Trace: white is present when first opens; first applies red; second opens while red is present
// and applies blue. Second's Reset gives red and first's Reset gives white, so each window keeps
// its own sheet from opening rather than a shared one. The slots are called directly here, not
// through the menu actions.
void TestCssEditor::eachWindowResetsToItsOwn()
{
    qApp->setStyleSheet("QLabel{color: white;}");
    CssEditor first;
    first.doc()->setPlainText("QLabel{color: red;}");
    first.slotApply();
    CssEditor second;
    second.doc()->setPlainText("QLabel{color: blue;}");
    second.slotApply();

    second.slotReset();
    QCOMPARE(qApp->styleSheet(), QString("QLabel{color: red;}"));
    first.slotReset();
    QCOMPARE(qApp->styleSheet(), QString("QLabel{color: white;}"));
}

// Each SetInfo prepends "class\nobjectName\n" to the tool tip of every named widget, so two
// triggers give two headers, e.g. "QPushButton\nButton\nQPushButton\nButton\nPress". Widgets
// without a name keep their tips, yet a named widget below them is still stamped. The editor's doc
// and every part of it keep theirs.
void TestCssEditor::setInfoStampsNamedWidgets()
{
    QWidget host;
    host.setObjectName("Host");
    QPushButton* button = new QPushButton(&host);
    button->setObjectName("Button");
    button->setToolTip("Press");
    QLabel* unnamed = new QLabel(&host);
    unnamed->setToolTip("keep");
    // The line edit's parent and grandparent have no object name, which shows that stamping still
    // reaches named widgets beneath unnamed ones.
    QLineEdit* field = new QLineEdit(new QWidget(unnamed));
    field->setObjectName("Field");
    // A window inside another is one of the top-level widgets as well.
    QDialog* dialog = new QDialog(&host);
    dialog->setObjectName("Inner");

    CssEditor editor;
    CssDoc* doc = editor.doc();
    doc->setObjectName("Doc");
    doc->setToolTip("mine");
    // The tips of every child of the doc are recorded before SetInfo so the loop at the end can
    // show that none of them changed.
    QMap<QWidget*, QString> docParts;
    for (QWidget* part : doc->findChildren<QWidget*>())
        docParts.insert(part, part->toolTip());
    // The viewport has a name, so its unchanged tip below cannot come from it simply lacking a
    // name.
    QVERIFY(!doc->viewport()->objectName().isEmpty());

    trigger(editor, "&SetInfo");
    trigger(editor, "&SetInfo");

    QCOMPARE(host.toolTip(), QString("QWidget\nHost\nQWidget\nHost\n"));
    QCOMPARE(button->toolTip(), QString("QPushButton\nButton\nQPushButton\nButton\nPress"));
    QCOMPARE(field->toolTip(), QString("QLineEdit\nField\nQLineEdit\nField\n"));
    QCOMPARE(dialog->toolTip(), QString("QDialog\nInner\nQDialog\nInner\n"));
    QCOMPARE(unnamed->toolTip(), QString("keep"));
    QCOMPARE(doc->toolTip(), QString("mine"));
    for (auto it = docParts.cbegin(); it != docParts.cend(); ++it)
        QCOMPARE(it.key()->toolTip(), it.value());
}

void TestCssEditor::loadSetsTextAndTitle()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("look.css");
    // The first line ends in "\r\n". The expected plain text below has only "\n" there, so loading
    // must drop the carriage return.
    QVERIFY(write(path, "QLabel{color: red;}\r\nQLineEdit{}\n"));
    CssEditor editor;
    QCOMPARE(withPicker(path, [&] { trigger(editor, "&Open..."); }), 1);
    QCOMPARE(editor.doc()->toPlainText(), QString("QLabel{color: red;}\nQLineEdit{}\n"));
    QCOMPARE(editor.doc()->fileName(), path);
    QCOMPARE(editor.windowTitle(), path);

    // A cancelled picker changes nothing.
    QCOMPARE(withPicker(QString(), [&] { editor.doc()->slotLoad(); }), 1);
    QCOMPARE(editor.windowTitle(), path);
    QCOMPARE(editor.doc()->toPlainText(), QString("QLabel{color: red;}\nQLineEdit{}\n"));
}

void TestCssEditor::unsavedSaveAsksAndCancelSavesNothing()
{
    QTemporaryDir dir;
    CssEditor editor;
    editor.doc()->setPlainText("QLabel{}");
    QCOMPARE(withPicker(QString(), [&] { trigger(editor, "&Save"); }), 1);
    QVERIFY(editor.doc()->fileName().isEmpty());
    QVERIFY(editor.windowTitle().isEmpty());

    const QString path = dir.filePath("first.css");
    // With no file name yet, Save asks for one. The file must then hold exactly the text, with no
    // newline added, and the title becomes the path.
    QCOMPARE(withPicker(path, [&] { trigger(editor, "&Save"); }), 1);
    QCOMPARE(contents(path), QByteArray("QLabel{}"));
    QCOMPARE(editor.windowTitle(), path);
}

void TestCssEditor::failedSaveKeepsFileAndTitle_data()
{
    QTest::addColumn<QString>("target");
    // Neither target can be created: one lies below an ordinary file and the other in a folder
    // that does not exist. The check below also shows that saving does not create the folder.
    QTest::newRow("below a plain file") << "plain.txt/new.css";
    QTest::newRow("missing folder") << "missing/new.css";
}

void TestCssEditor::failedSaveKeepsFileAndTitle()
{
    QFETCH(QString, target);
    QTemporaryDir dir;
    const QString old = dir.filePath("old.css");
    QVERIFY(write(old, "QLabel{}"));
    QVERIFY(write(dir.filePath("plain.txt"), "x"));
    CssEditor editor;
    QCOMPARE(withPicker(old, [&] { editor.doc()->slotLoad(); }), 1);
    editor.doc()->setPlainText("QLabel{color: red;}");

    const QString bad = dir.filePath(target);
    // Save As to a path that cannot be written must leave the new path absent, the loaded file
    // untouched, and both the title and the stored file name on the old file.
    QCOMPARE(withPicker(bad, [&] { trigger(editor, "S&ave As..."); }), 1);
    QVERIFY(!QFile::exists(bad));
    QCOMPARE(contents(old), QByteArray("QLabel{}"));
    QCOMPARE(editor.windowTitle(), old);
    // The next save still goes to the file the title names.
    QCOMPARE(editor.doc()->fileName(), old);
    trigger(editor, "&Save");
    QCOMPARE(contents(old), QByteArray("QLabel{color: red;}"));
}

void TestCssEditor::utf8SurvivesLoadAndSave()
{
    // Under a one-byte locale codec a stream left at its default would
    // turn the two bytes of "ü" into two letters.
    QTextCodec* previous = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    // The scope guard puts the previous locale codec back even when a check fails and returns
    // early, so later tests are unaffected.
    const auto restore = qScopeGuard([previous] { QTextCodec::setCodecForLocale(previous); });

    QTemporaryDir dir;
    const QString path = dir.filePath("umlaut.css");
    const QByteArray bytes = "QLabel{qproperty-text: \"\xc3\xbc\";}";
    QVERIFY(write(path, bytes));
    CssEditor editor;
    QCOMPARE(withPicker(path, [&] { editor.doc()->slotLoad(); }), 1);
    QCOMPARE(editor.doc()->toPlainText(), QString::fromUtf8(bytes));
    // Checks for the single character U+00FC rather than two Latin-1 letters, which is what
    // decoding with the locale codec would give.
    QVERIFY(editor.doc()->toPlainText().contains(QChar(0x00FC)));

    editor.doc()->setPlainText(editor.doc()->toPlainText() + QChar(0x00FC));
    editor.doc()->slotSave();
    // The saved file must be the original bytes plus the same two-byte sequence again, so saving
    // also writes UTF-8 regardless of the locale codec.
    QCOMPARE(contents(path), bytes + "\xc3\xbc");
}

void TestCssEditor::showCssEditorMakesNewWindows()
{
    const auto editors = [] {
        QList<CssEditor*> found;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (CssEditor* editor = qobject_cast<CssEditor*>(top))
                found << editor;
        }
        return found;
    };
    // Requires that no editor from an earlier test is still open; the other tests build their
    // editors on the stack, so they are gone by now.
    QVERIFY(editors().isEmpty());
    App::instance()->slotShowCssEditor();
    App::instance()->slotShowCssEditor();
    const QList<CssEditor*> opened = editors();
    QCOMPARE(opened.size(), 2);
    for (CssEditor* editor : opened) {
        QVERIFY(editor->isVisible());
        // Each window has no parent, which makes it a top-level window that topLevelWidgets lists.
        QVERIFY(!editor->parent());
    }

    // Closing only hides the window.
    QPointer<CssEditor> first = opened.first();
    first->close();
    // Delivers pending deferred deletions. If closing had called deleteLater, the QPointer would
    // now be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    // Closing does not delete the windows, so the test deletes both itself.
    qDeleteAll(opened);
}

TV_TEST_MAIN_APP(TestCssEditor)
#include "tst_css_editor.moc"
