// The rate, feedback, share and follow reminders. They only record the
// user's answer; the caller opens links and changes settings.
#include "widgets/ReminderDialogs.h"

#include "widgets/App.h"
#include "widgets/DialogKit.h"
#include "widgets/KitHelpers.h"
#include "widgets/ShareWidgets.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

namespace QMWidgets {

ReminderStateDialog::ReminderStateDialog(QWidget* parent)
    : QDialog(parent)
{
    // Every reminder starts with the application name as its title, and the subclasses below
    // replace it.
    setWindowTitle(QCoreApplication::applicationName());
}

// Open and close tags come from separate calls that each check the screen again. A heading is
// built from one matching pair, for example <H2> and </H2> on a large screen.
QString ReminderDialog::bigHeadingOpen() { return App::isSmallScreen() ? "<H3>" : "<H2>"; }
QString ReminderDialog::bigHeadingClose() { return App::isSmallScreen() ? "</H3>" : "</H2>"; }
QString ReminderDialog::bodyHeadingOpen() { return App::isSmallScreen() ? "<H4>" : "<H3>"; }
QString ReminderDialog::bodyHeadingClose() { return App::isSmallScreen() ? "</H4>" : "</H3>"; }

ReminderDialog::ReminderDialog(QWidget* parent)
    : ReminderStateDialog(parent)
{
    setObjectName("Dialog");
    const bool small = App::isSmallScreen();

    m_rateButton = new QPushButton(tr("&Rate"));
    m_mailButton = new QPushButton(tr("&Mail"));
    m_laterButton = new QPushButton(tr("&Later"));
    m_neverButton = new QPushButton(tr("&Don't ask me again"));
    for (QPushButton* b : {m_rateButton, m_mailButton, m_laterButton, m_neverButton})
        initPushButton(b);
    // The never-ask button appears only while the AutoReminder setting is true, which is also its
    // value when unset. showReviewRequestDialog clears that setting after a rate or never answer.
    m_neverButton->setVisible(App::settingsValue("AutoReminder", true).toBool());

    m_textLabel = new QLabel;
    // The text is at least as tall as the 90-pixel logo beside or above it.
    m_textLabel->setMinimumHeight(90);
    m_logoLabel = new QLabel;
    m_logoLabel->setObjectName("LogoLabel");
    m_logoLabel->setFixedSize(90, 90);
    m_centerLayout = new QHBoxLayout;
    m_centerLayout->setContentsMargins(0, 0, 0, 0);
    m_centerLayout->setSpacing(0);

    QBoxLayout* top;
    // On a small screen the logo sits centred above the text, with a stretch on each side.
    // Otherwise it stands to the left of the text.
    if (small) {
        top = new QVBoxLayout;
        auto* logoRow = new QHBoxLayout;
        logoRow->addStretch(0);
        logoRow->addWidget(m_logoLabel);
        logoRow->addStretch(0);
        top->addLayout(logoRow);
    } else {
        top = new QHBoxLayout;
        top->addWidget(m_logoLabel);
    }
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(5);
    top->addWidget(m_textLabel);

    QBoxLayout* buttons = newButtonBox();
    // The button order on a small screen is the reverse of the large-screen order.
    if (small) {
        buttons->addWidget(m_mailButton);
        buttons->addWidget(m_rateButton);
        buttons->addWidget(m_laterButton);
        buttons->addWidget(m_neverButton);
    } else {
        buttons->addWidget(m_neverButton);
        buttons->addWidget(m_laterButton);
        buttons->addWidget(m_rateButton);
        buttons->addWidget(m_mailButton);
    }
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(5);

    // From top to bottom come the logo and text, then the centre row that only subclasses fill,
    // then the buttons.
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(6, 6, 6, 6);
    main->setSpacing(1);
    main->addLayout(top);
    main->addLayout(m_centerLayout);
    main->addLayout(buttons);
}

// Each slot records its answer and accepts, so exec() returns and the caller reads state(). A
// dialog closed any other way keeps Closed.
void ReminderDialog::slotMail()
{
    m_state = Mail;
    accept();
}

void ReminderDialog::slotRate()
{
    m_state = Rate;
    accept();
}

void ReminderDialog::slotMaybeLater()
{
    m_state = Later;
    accept();
}

void ReminderDialog::slotNeverAskMeAgain()
{
    m_state = Never;
    accept();
}

void ReminderDialog::focusInEvent(QFocusEvent* event)
{
    // After the base handling, focus moves to the mail button when it is visible and to the later
    // button otherwise. In RateAppStoreDialog, where mail is hidden, Later takes the focus.
    ReminderStateDialog::focusInEvent(event);
    (m_mailButton->isVisible() ? m_mailButton : m_laterButton)->setFocus(Qt::OtherFocusReason);
}

RateAppStoreDialog::RateAppStoreDialog(QWidget* parent)
    : ReminderDialog(parent)
{
    const QString name = QCoreApplication::applicationName();
    setWindowTitle(tr("Rate \"%1\"").arg(name));
    // Mail is hidden and not connected, so this dialog can end only as Rate, Later, Never or
    // Closed.
    m_mailButton->hide();
    m_rateButton->setText(tr("&Rate It Now"));
    m_textLabel->setText("<CENTER>" + bigHeadingOpen() + tr("Enjoying \"%1\" ?").arg(name) + bigHeadingClose()
                        + bodyHeadingOpen()
                        + tr("Please rate the app on the App Store.<br>This will help us improve <br>the app's "
                             "features in the future.")
                        + "<br>" + bodyHeadingClose() + "</CENTER>");
    m_rateButton->setFocus(Qt::OtherFocusReason);
    connect(m_rateButton, &QPushButton::clicked, this, &ReminderDialog::slotRate);
    connect(m_laterButton, &QPushButton::clicked, this, &ReminderDialog::slotMaybeLater);
    connect(m_neverButton, &QPushButton::clicked, this, &ReminderDialog::slotNeverAskMeAgain);
}

RateMailDialog::RateMailDialog(QWidget* parent)
    : ReminderDialog(parent)
{
    setWindowTitle(tr("Feedback about \"%1\"").arg(QCoreApplication::applicationName()));
    m_rateButton->setText(tr("&Rate"));
    m_mailButton->setText(tr("&Write email"));
    m_textLabel->setText("<CENTER>" + bodyHeadingOpen()
                        + tr("Please rate it on the app store or send us a quick e-mail<br>and tell us what you "
                             "didn't enjoy. <br>Your feedback will help us improve this app.")
                        + bodyHeadingClose() + "</CENTER>");
    m_rateButton->setFocus(Qt::OtherFocusReason);
    // All four answers are wired here, which makes this the only reminder that can end as Mail.
    connect(m_rateButton, &QPushButton::clicked, this, &ReminderDialog::slotRate);
    connect(m_mailButton, &QPushButton::clicked, this, &ReminderDialog::slotMail);
    connect(m_laterButton, &QPushButton::clicked, this, &ReminderDialog::slotMaybeLater);
    connect(m_neverButton, &QPushButton::clicked, this, &ReminderDialog::slotNeverAskMeAgain);
}

namespace {

// The share and follow reminders: their button column in the centre row,
// Close (result 4) and, while automatic reminders run, never-ask (result 3).
void setUpColumnReminder(ReminderDialog* dialog, QHBoxLayout* center, QWidget* column)
{
    // Stretches on both sides centre the column in the row.
    center->addStretch(1);
    center->addWidget(column);
    center->addStretch(1);
    dialog->rateButton()->setFocus(Qt::OtherFocusReason);
    // With the text, Later and Mail hidden, only the logo, the column, Close and never-ask remain.
    dialog->textLabel()->hide();
    dialog->laterButton()->hide();
    dialog->mailButton()->hide();
    // Close accepts directly rather than through a slot, so m_state keeps its starting value.
    QObject::connect(dialog->rateButton(), &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(dialog->neverButton(), &QPushButton::clicked, dialog, &ReminderDialog::slotNeverAskMeAgain);
}

} // namespace

TellReminderDialog::TellReminderDialog(QWidget* parent)
    : ReminderDialog(parent)
{
    setWindowTitle(tr("Share"));
    m_rateButton->setText(tr("&Close"));
    // The widget is created without a parent, and adding it to the dialog's layout makes the
    // dialog its parent.
    setUpColumnReminder(this, m_centerLayout, new TellWidget);
}

JoinReminderDialog::JoinReminderDialog(QWidget* parent)
    : ReminderDialog(parent)
{
    setWindowTitle(tr("Join Us"));
    m_rateButton->setText(tr("&Close"));
    setUpColumnReminder(this, m_centerLayout, new JoinWidget);
}

} // namespace QMWidgets
