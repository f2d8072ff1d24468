// The kit's message box: kit-styled buttons, stacked on small screens.
#include "widgets/MessageBox.h"

#include "widgets/App.h"
#include "widgets/DialogKit.h"
#include "widgets/KitHelpers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace QMWidgets {

MMessageBox::MMessageBox(int kind, const QString& title, const QString& text, int buttons, QWidget* parent,
                         const QString& userButtonText)
    : QDialog(parent)
{
    setMinimumSize(300, 200);
    setObjectName("MessageBox");
    setWindowTitle(title);

    m_textLabel = new QLabel;
    m_iconLabel = new QLabel;
    m_textLabel->setWordWrap(true);
    m_textLabel->setText(text);
    const QPixmap pixmap = kindPixmap(kind);
    // A kind without a pixmap gives a null pixmap, so the icon label shrinks to 5x5.
    m_iconLabel->setFixedSize(pixmap.width() + 5, pixmap.height() + 5);
    m_iconLabel->setPixmap(pixmap);

    QBoxLayout* row = newButtonBox();
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(3);
    // Stretches on both sides centre the button row.
    row->addStretch(1);

    // Each entry ties a StandardButton bit to its caption and to the slot that ends the dialog
    // with that bit's code; table order is button order.
    struct Entry
    {
        int bit;
        const char* caption;
        void (MMessageBox::*slot)();
    };
    // "No" stands before "Yes".
    static const Entry entries[] = {
        {QMessageBox::Ok, QT_TR_NOOP("Ok"), &MMessageBox::slotOk},
        {QMessageBox::Cancel, QT_TR_NOOP("Cancel"), &MMessageBox::slotCancel},
        {QMessageBox::No, QT_TR_NOOP("No"), &MMessageBox::slotNo},
        {QMessageBox::Yes, QT_TR_NOOP("Yes"), &MMessageBox::slotYes},
        {QMessageBox::Abort, QT_TR_NOOP("Abort"), &MMessageBox::slotAbort},
        {QMessageBox::Retry, QT_TR_NOOP("Retry"), &MMessageBox::slotRetry},
        {QMessageBox::Ignore, QT_TR_NOOP("Ignore"), &MMessageBox::slotIgnore},
        {QMessageBox::YesToAll, QT_TR_NOOP("YesAll"), &MMessageBox::slotYesAll},
        {QMessageBox::NoToAll, QT_TR_NOOP("NoAll"), &MMessageBox::slotNoAll},
    };
    // Each button is connected to its slot before initPushButton styles it.
    auto add = [this, row](const QString& caption, void (MMessageBox::*slot)()) {
        auto* button = new QPushButton(caption);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
        initPushButton(button);
    };
    // Only bits present in buttons add a button, e.g. Yes|No gives No then Yes; an empty mask with
    // no caller button leaves no button at all. Captions are marked for translation by QT_TR_NOOP
    // and translated here in this class's context.
    for (const Entry& e : entries) {
        if (buttons & e.bit)
            add(tr(e.caption), e.slot);
    }
    // The caller's own button always comes last and ends the dialog with UserDefinedButton.
    if (!userButtonText.isEmpty())
        add(userButtonText, &MMessageBox::slotUserDefined);
    row->addStretch(1);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(1, 1, 1, 1);
    top->setSpacing(1);
    top->addWidget(m_iconLabel);
    top->addWidget(m_textLabel);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(5, 5, 5, 5);
    main->setSpacing(5);
    main->addLayout(top);
    main->addLayout(row);
}

// Kinds 1 to 4 map to the style's standard message icons; any other value gives a null pixmap and
// so no visible icon.
QPixmap MMessageBox::kindPixmap(int kind)
{
    QStyle::StandardPixmap which;
    switch (kind) {
    case 1: which = QStyle::SP_MessageBoxInformation; break;
    case 2: which = QStyle::SP_MessageBoxWarning; break;
    case 3: which = QStyle::SP_MessageBoxCritical; break;
    case 4: which = QStyle::SP_MessageBoxQuestion; break;
    default: return QPixmap();
    }
    return QApplication::style()->standardPixmap(which);
}

int MMessageBox::run(int kind, QWidget* parent, const QString& title, const QString& text, int buttons)
{
    // The parent may go away while the box waits; the box then goes with it.
    QPointer<MMessageBox> box = new MMessageBox(kind, title, text, buttons, parent);
    const int result = box->exec();
    // If the parent took the box with it, the pointer is null and the delete does nothing.
    delete box.data();
    return result;
}

int MMessageBox::information(QWidget* parent, const QString& title, const QString& text, int buttons)
{
    // Each of the four wrappers only fixes the kind.
    return run(1, parent, title, text, buttons);
}

int MMessageBox::warning(QWidget* parent, const QString& title, const QString& text, int buttons)
{
    return run(2, parent, title, text, buttons);
}

int MMessageBox::critical(QWidget* parent, const QString& title, const QString& text, int buttons)
{
    return run(3, parent, title, text, buttons);
}

int MMessageBox::question(QWidget* parent, const QString& title, const QString& text, int buttons)
{
    return run(4, parent, title, text, buttons);
}

// Each slot ends exec() with the code of its button; closing with Escape instead yields
// QDialog::Rejected, 0, which matches none of them.
void MMessageBox::slotOk() { done(QMessageBox::Ok); }
void MMessageBox::slotCancel() { done(QMessageBox::Cancel); }
void MMessageBox::slotYes() { done(QMessageBox::Yes); }
void MMessageBox::slotNo() { done(QMessageBox::No); }
void MMessageBox::slotAbort() { done(QMessageBox::Abort); }
void MMessageBox::slotRetry() { done(QMessageBox::Retry); }
void MMessageBox::slotIgnore() { done(QMessageBox::Ignore); }
void MMessageBox::slotYesAll() { done(QMessageBox::YesToAll); }
void MMessageBox::slotNoAll() { done(QMessageBox::NoToAll); }
void MMessageBox::slotUserDefined() { done(UserDefinedButton); }

} // namespace QMWidgets
