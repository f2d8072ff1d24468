// The kit's text and number entry dialog.
#include "widgets/InputDialog.h"

#include "widgets/App.h"
#include "widgets/DialogKit.h"
#include "widgets/KitHelpers.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

namespace QMWidgets {

// The flags and the fourth argument are not used. mode picks which entry page is shown.
InputDialog::InputDialog(const QString& caption, QWidget* parent, Qt::WindowFlags, int, int mode)
    : QDialog(parent)
{
    setObjectName("InputDialog");
    m_stack = new QStackedWidget;
    m_spinBox = new QSpinBox;
    m_lineEdit = new QLineEdit;
    m_lineEdit->setFixedHeight(32);
    // The stack order matches the mode numbers: page 0 is the spin box and page 1 is the line
    // edit.
    m_stack->addWidget(m_spinBox);
    m_stack->addWidget(m_lineEdit);
    setMode(mode);

    m_okButton = new QPushButton(tr("Ok"));
    m_cancelButton = new QPushButton(tr("Cancel"));
    initPushButton(m_okButton);
    initPushButton(m_cancelButton);
    connect(m_okButton, &QPushButton::clicked, this, &InputDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &InputDialog::reject);

    QBoxLayout* row = newButtonBox();
    row->addStretch(1);
    row->addWidget(m_okButton);
    row->addWidget(m_cancelButton);

    auto* content = new QVBoxLayout;
    content->addWidget(new QLabel(caption));
    content->addWidget(m_stack);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(10, 10, 10, 10);
    main->setSpacing(7);
    main->addLayout(content);
    main->addLayout(row);
}

void InputDialog::setMode(int mode)
{
    m_mode = mode;
    // Modes other than 0 and 1 are stored but leave the page and the focus as they were.
    QWidget* page = mode == 0 ? static_cast<QWidget*>(m_spinBox) : mode == 1 ? m_lineEdit : nullptr;
    if (!page)
        return;
    m_stack->setCurrentWidget(page);
    page->setFocus(Qt::OtherFocusReason);
}

void InputDialog::accept() { QDialog::accept(); }
void InputDialog::reject() { QDialog::reject(); }

QString InputDialog::getText(QWidget* parent, const QString& title, const QString& caption, QLineEdit::EchoMode echo,
                             const QString& text, bool* ok, Qt::WindowFlags flags)
{
    // The dialog is created with the parent and runs modally through exec. The QPointer becomes
    // null if the dialog is destroyed during the wait.
    QPointer<InputDialog> dialog = new InputDialog(caption, parent, flags, 1, 1);
    dialog->setWindowTitle(title);
    dialog->lineEdit()->setEchoMode(echo);
    dialog->lineEdit()->setText(text);
    dialog->lineEdit()->setFocus(Qt::OtherFocusReason);
    const int result = dialog->exec();
    if (ok)
        *ok = result == QDialog::Accepted;
    // A parent destroyed during the wait takes the dialog with it.
    const QString entered = dialog ? dialog->lineEdit()->text() : text;
    // Deleting a null pointer does nothing, so this holds even when the dialog is already gone.
    delete dialog.data();
    return entered;
}

int InputDialog::getInt(QWidget* parent, const QString& title, const QString& caption, int value, int minimum,
                        int maximum, int, bool* ok, Qt::WindowFlags flags)
{
    // The step argument is not used.
    QPointer<InputDialog> dialog = new InputDialog(caption, parent, flags, 1, 0);
    dialog->setWindowTitle(title);
    // The range is set before the value, so QSpinBox clamps the starting value into the range.
    dialog->spinBox()->setRange(minimum, maximum);
    dialog->spinBox()->setValue(value);
    const int result = dialog->exec();
    if (ok)
        *ok = result == QDialog::Accepted;
    const int entered = dialog ? dialog->spinBox()->value() : value;
    delete dialog.data();
    return entered;
}

} // namespace QMWidgets
