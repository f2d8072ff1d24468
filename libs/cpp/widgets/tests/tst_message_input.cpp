// The kit's message box and input dialog: buttons, codes, icons and the
// values returned after accept and cancel.
#include "AppTestMain.h"
#include "DialogTestTools.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

using namespace QMWidgets;

namespace {

// Sorts the dialog's push buttons by position, top to bottom on a small screen and left to right
// otherwise, and returns their texts. Expected lists therefore follow the on-screen order, not the
// creation order.
QStringList captions(QWidget* dialog)
{
    QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    // The button row's direction follows App::isSmallScreen, as buttonRowsBySize checks.
    const bool vertical = App::isSmallScreen();
    std::sort(buttons.begin(), buttons.end(), [vertical](QPushButton* a, QPushButton* b) {
        return vertical ? a->y() < b->y() : a->x() < b->x();
    });
    QStringList texts;
    for (QPushButton* b : buttons)
        texts << b->text();
    return texts;
}

} // namespace

class TestMessageInput : public QObject
{
    Q_OBJECT
private slots:
    void questionButtonsAndCodes_data();
    void questionButtonsAndCodes();
    void buttonOrderAndUserButton();
    void kindIcons_data();
    void kindIcons();
    void noButtonsEndsOnlyByEscape();
    void getInt_data();
    void getInt();
    void getText_data();
    void getText();
    void nullFlagIsUntouched();
    void setModeOutsideRangeChangesNothing();
    void buttonRowsBySize();
};

void TestMessageInput::questionButtonsAndCodes_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("expected");
    // The expected codes are the values of QMessageBox::Yes (16384) and QMessageBox::No (65536).
    // Escape ends the dialog with 0.
    QTest::newRow("yes") << "Yes" << 16384;
    QTest::newRow("no") << "No" << 65536;
    QTest::newRow("escape") << "<Escape>" << 0;
}

void TestMessageInput::questionButtonsAndCodes()
{
    QFETCH(QString, press);
    QFETCH(int, expected);
    QStringList seen;
    QString name;
    // The callback gets the dialog while question() below is blocked in it. It records the
    // captions and objectName, then presses the row's button or Escape.
    DialogTest::ModalDriver driver([&](QWidget* w) {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        seen = captions(w);
        name = w->objectName();
        if (press == "<Escape>")
            QTest::keyClick(w, Qt::Key_Escape);
        else
            DialogTest::click(w, press);
    });
    const int result = MMessageBox::question(nullptr, "Title", "Sure?", QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(result, expected);
    // No is shown before Yes even though the flags are passed as Yes | No.
    QCOMPARE(seen, (QStringList{"No", "Yes"}));
    QCOMPARE(name, QString("MessageBox"));
}

void TestMessageInput::buttonOrderAndUserButton()
{
    // Eleven standard buttons are requested, but only nine captions are expected for them, so Save
    // and Help get no button. The user button from the last constructor argument comes last.
    const int all = QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::No | QMessageBox::Yes | QMessageBox::Abort
        | QMessageBox::Retry | QMessageBox::Ignore | QMessageBox::YesToAll | QMessageBox::NoToAll
        | QMessageBox::Save | QMessageBox::Help;
    MMessageBox box(2, "T", "text", all, nullptr, "Mine & yours");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(captions(&box), (QStringList{"Ok", "Cancel", "No", "Yes", "Abort", "Retry", "Ignore", "YesAll", "NoAll",
                                          "Mine & yours"}));
    // With ten buttons the box must still be at least 300 by 200.
    QVERIFY(box.width() >= 300 && box.height() >= 200);
    box.hide();
    DialogTest::ModalDriver driver([](QWidget* w) { DialogTest::click(w, "Mine & yours"); });
    // The user-defined button ends exec with the code compared here.
    QCOMPARE(box.exec(), 268435456);
}

void TestMessageInput::kindIcons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("icon");
    // The rows probe both sides: kinds 0 and 5 show no icon, while 1 and 4 show one.
    QTest::newRow("0") << 0 << false;
    QTest::newRow("information") << 1 << true;
    QTest::newRow("question") << 4 << true;
    QTest::newRow("5") << 5 << false;
}

void TestMessageInput::kindIcons()
{
    QFETCH(int, kind);
    QFETCH(bool, icon);
    MMessageBox box(kind, "T", "text", QMessageBox::Ok);
    QCOMPARE(!box.iconLabel()->pixmap(Qt::ReturnByValue).isNull(), icon);
    if (!icon)
        QCOMPARE(box.iconLabel()->size(), QSize(5, 5));
    QVERIFY(box.textLabel()->wordWrap());
}

void TestMessageInput::noButtonsEndsOnlyByEscape()
{
    // Save alone produces no buttons, so Escape is the only way out and exec returns 0.
    MMessageBox box(1, "T", "text", QMessageBox::Save);
    QVERIFY(box.findChildren<QPushButton*>().isEmpty());
    DialogTest::ModalDriver driver([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QCOMPARE(box.exec(), 0);
}

void TestMessageInput::getInt_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("expected");
    QTest::newRow("in range") << 150 << true << 150;
    // The range passed below is 0 to 200, so 300 is clamped to 200. The cancelled row returns its
    // starting value 120.
    QTest::newRow("clamped") << 300 << true << 200;
    QTest::newRow("cancelled") << 120 << false << 120;
}

void TestMessageInput::getInt()
{
    QFETCH(int, value);
    QFETCH(bool, accept);
    QFETCH(int, expected);
    int shown = -1;
    DialogTest::ModalDriver driver([&](QWidget* w) {
        auto* dialog = qobject_cast<InputDialog*>(w);
        QVERIFY(dialog);
        shown = dialog->spinBox()->value();
        // Integer mode must show the spin-box page of the stack.
        QCOMPARE(dialog->stack()->currentWidget(), static_cast<QWidget*>(dialog->spinBox()));
        DialogTest::click(w, accept ? "Ok" : "Cancel");
    });
    // ok is preset to the opposite of the expected value, so the final comparison proves getInt
    // wrote it.
    bool ok = !accept;
    QCOMPARE(InputDialog::getInt(nullptr, "T", "Number", value, 0, 200, 1, &ok), expected);
    // shown equals expected, so clamping happens before the dialog appears: a request for 300
    // shows 200.
    QCOMPARE(shown, expected);
    QCOMPARE(ok, accept);
}

void TestMessageInput::getText_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ok") << "Ok" << true;
    QTest::newRow("cancel") << "Cancel" << false;
    QTest::newRow("escape") << "<Escape>" << false;
}

void TestMessageInput::getText()
{
    QFETCH(QString, how);
    QFETCH(bool, accepted);
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    DialogTest::ModalDriver driver([&](QWidget* w) {
        auto* dialog = qobject_cast<InputDialog*>(w);
        QVERIFY(dialog);
        echo = dialog->lineEdit()->echoMode();
        QCOMPARE(dialog->lineEdit()->text(), QString("secret"));
        dialog->lineEdit()->setText("typed text");
        if (how == "<Escape>")
            QTest::keyClick(w, Qt::Key_Escape);
        else
            DialogTest::click(w, how);
    });
    bool ok = !accepted;
    const QString text = InputDialog::getText(nullptr, "T", "Name", QLineEdit::Password, "secret", &ok);
    // The typed text is returned in every row, even after Cancel or Escape; only the ok flag tells
    // the outcomes apart.
    QCOMPARE(text, QString("typed text"));
    QCOMPARE(ok, accepted);
    QCOMPARE(echo, QLineEdit::Password);
}

void TestMessageInput::nullFlagIsUntouched()
{
    DialogTest::ModalDriver driver([](QWidget* w) { DialogTest::click(w, "Cancel"); });
    // A null ok pointer is accepted, and after Cancel both calls return their starting value,
    // "abc" and 7.
    QCOMPARE(InputDialog::getText(nullptr, "T", "Name", QLineEdit::Normal, "abc", nullptr), QString("abc"));
    QCOMPARE(InputDialog::getInt(nullptr, "T", "N", 7, 0, 10, 1, nullptr), 7);
}

void TestMessageInput::setModeOutsideRangeChangesNothing()
{
    // This dialog starts in the mode that shows the line edit, as the check on the current page
    // confirms.
    InputDialog dialog("Caption", nullptr, Qt::WindowFlags(), 1, 1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget* page = dialog.stack()->currentWidget();
    QWidget* focus = dialog.focusWidget();
    QCOMPARE(page, static_cast<QWidget*>(dialog.lineEdit()));
    // Mode 2 is stored but shows no page, leaving the current page and focus as they were. Mode 0
    // then switches to the spin box.
    dialog.setMode(2);
    QCOMPARE(dialog.mode(), 2);
    QCOMPARE(dialog.stack()->currentWidget(), page);
    QCOMPARE(dialog.focusWidget(), focus);
    dialog.setMode(0);
    QCOMPARE(dialog.stack()->currentWidget(), static_cast<QWidget*>(dialog.spinBox()));
}

void TestMessageInput::buttonRowsBySize()
{
    // The app's small-screen flag must agree with the test helper's smallRun, or the expected
    // direction would be wrong.
    QCOMPARE(App::isSmallScreen(), DialogTest::smallRun());
    const QBoxLayout::Direction expected = App::isSmallScreen() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    MMessageBox box(1, "T", "text", QMessageBox::Ok | QMessageBox::Cancel);
    // This reads the direction of the layout that holds the button.
    QCOMPARE(DialogTest::directionOf(DialogTest::button(&box, "Ok")), expected);
    InputDialog input("Caption");
    QCOMPARE(DialogTest::directionOf(DialogTest::button(&input, "Cancel")), expected);
}

TV_TEST_MAIN_APP(TestMessageInput)
#include "tst_message_input.moc"
