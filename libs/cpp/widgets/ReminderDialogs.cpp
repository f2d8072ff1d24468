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
    setWindowTitle(QCoreApplication::applicationName());
}

QString ReminderDialog::bigHeadingOpen() { return App::isSmallScreen() ? "<H3>" : "<H2>"; }
QString ReminderDialog::bigHeadingClose() { return App::isSmallScreen() ? "</H3>" : "</H2>"; }
QString ReminderDialog::bodyHeadingOpen() { return App::isSmallScreen() ? "<H4>" : "<H3>"; }
QString ReminderDialog::bodyHeadingClose() { return App::isSmallScreen() ? "</H4>" : "</H3>"; }

ReminderDialog::ReminderDialog(QWidget* parent)
    : ReminderStateDialog(parent)
{
    setObjectName("Dialog");
    const bool small = App::isSmallScreen();

    rateButton_ = new QPushButton(tr("&Rate"));
    mailButton_ = new QPushButton(tr("&Mail"));
    laterButton_ = new QPushButton(tr("&Later"));
    neverButton_ = new QPushButton(tr("&Don't ask me again"));
    for (QPushButton* b : {rateButton_, mailButton_, laterButton_, neverButton_})
        initPushButton(b);
    neverButton_->setVisible(App::settingsValue("AutoReminder", true).toBool());

    textLabel_ = new QLabel;
    textLabel_->setMinimumHeight(90);
    logoLabel_ = new QLabel;
    logoLabel_->setObjectName("LogoLabel");
    logoLabel_->setFixedSize(90, 90);
    centerLayout_ = new QHBoxLayout;
    centerLayout_->setContentsMargins(0, 0, 0, 0);
    centerLayout_->setSpacing(0);

    QBoxLayout* top;
    if (small) {
        top = new QVBoxLayout;
        auto* logoRow = new QHBoxLayout;
        logoRow->addStretch(0);
        logoRow->addWidget(logoLabel_);
        logoRow->addStretch(0);
        top->addLayout(logoRow);
    } else {
        top = new QHBoxLayout;
        top->addWidget(logoLabel_);
    }
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(5);
    top->addWidget(textLabel_);

    QBoxLayout* buttons = newButtonBox();
    if (small) {
        buttons->addWidget(mailButton_);
        buttons->addWidget(rateButton_);
        buttons->addWidget(laterButton_);
        buttons->addWidget(neverButton_);
    } else {
        buttons->addWidget(neverButton_);
        buttons->addWidget(laterButton_);
        buttons->addWidget(rateButton_);
        buttons->addWidget(mailButton_);
    }
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(5);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(6, 6, 6, 6);
    main->setSpacing(1);
    main->addLayout(top);
    main->addLayout(centerLayout_);
    main->addLayout(buttons);
}

void ReminderDialog::slotMail()
{
    state_ = Mail;
    accept();
}

void ReminderDialog::slotRate()
{
    state_ = Rate;
    accept();
}

void ReminderDialog::slotMaybeLater()
{
    state_ = Later;
    accept();
}

void ReminderDialog::slotNeverAskMeAgain()
{
    state_ = Never;
    accept();
}

void ReminderDialog::focusInEvent(QFocusEvent* event)
{
    ReminderStateDialog::focusInEvent(event);
    (mailButton_->isVisible() ? mailButton_ : laterButton_)->setFocus(Qt::OtherFocusReason);
}

RateAppStoreDialog::RateAppStoreDialog(QWidget* parent)
    : ReminderDialog(parent)
{
    const QString name = QCoreApplication::applicationName();
    setWindowTitle(tr("Rate \"%1\"").arg(name));
    mailButton_->hide();
    rateButton_->setText(tr("&Rate It Now"));
    textLabel_->setText("<CENTER>" + bigHeadingOpen() + tr("Enjoying \"%1\" ?").arg(name) + bigHeadingClose()
                        + bodyHeadingOpen()
                        + tr("Please rate the app on the App Store.<br>This will help us improve <br>the app's "
                             "features in the future.")
                        + "<br>" + bodyHeadingClose() + "</CENTER>");
    rateButton_->setFocus(Qt::OtherFocusReason);
    connect(rateButton_, &QPushButton::clicked, this, &ReminderDialog::slotRate);
    connect(laterButton_, &QPushButton::clicked, this, &ReminderDialog::slotMaybeLater);
    connect(neverButton_, &QPushButton::clicked, this, &ReminderDialog::slotNeverAskMeAgain);
}

RateMailDialog::RateMailDialog(QWidget* parent)
    : ReminderDialog(parent)
{
    setWindowTitle(tr("Feedback about \"%1\"").arg(QCoreApplication::applicationName()));
    rateButton_->setText(tr("&Rate"));
    mailButton_->setText(tr("&Write email"));
    textLabel_->setText("<CENTER>" + bodyHeadingOpen()
                        + tr("Please rate it on the app store or send us a quick e-mail<br>and tell us what you "
                             "didn't enjoy. <br>Your feedback will help us improve this app.")
                        + bodyHeadingClose() + "</CENTER>");
    rateButton_->setFocus(Qt::OtherFocusReason);
    connect(rateButton_, &QPushButton::clicked, this, &ReminderDialog::slotRate);
    connect(mailButton_, &QPushButton::clicked, this, &ReminderDialog::slotMail);
    connect(laterButton_, &QPushButton::clicked, this, &ReminderDialog::slotMaybeLater);
    connect(neverButton_, &QPushButton::clicked, this, &ReminderDialog::slotNeverAskMeAgain);
}

namespace {

// The share and follow reminders: their button column in the centre row,
// Close (result 4) and, while automatic reminders run, never-ask (result 3).
void setUpColumnReminder(ReminderDialog* dialog, QHBoxLayout* center, QWidget* column)
{
    center->addStretch(1);
    center->addWidget(column);
    center->addStretch(1);
    dialog->rateButton()->setFocus(Qt::OtherFocusReason);
    dialog->textLabel()->hide();
    dialog->laterButton()->hide();
    dialog->mailButton()->hide();
    QObject::connect(dialog->rateButton(), &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(dialog->neverButton(), &QPushButton::clicked, dialog, &ReminderDialog::slotNeverAskMeAgain);
}

} // namespace

TellReminderDialog::TellReminderDialog(QWidget* parent)
    : ReminderDialog(parent)
{
    setWindowTitle(tr("Share"));
    rateButton_->setText(tr("&Close"));
    setUpColumnReminder(this, centerLayout_, new TellWidget);
}

JoinReminderDialog::JoinReminderDialog(QWidget* parent)
    : ReminderDialog(parent)
{
    setWindowTitle(tr("Join Us"));
    rateButton_->setText(tr("&Close"));
    setUpColumnReminder(this, centerLayout_, new JoinWidget);
}

} // namespace QMWidgets
