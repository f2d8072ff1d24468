#include "widgets/SmallKit.h"

#include "MTools/EmailPattern.h"
#include "widgets/App.h"
#include "widgets/KitHelpers.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace QMWidgets {

CenterFilter::CenterFilter(QObject* parent)
    : QObject(parent)
{
}

bool CenterFilter::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        widget_ = qobject_cast<QWidget*>(object);
        if (widget_)
            centerWidget();
    }
    return false;
}

void CenterFilter::centerWidget()
{
    if (!widget_)
        return;
    QWidget* reference = qobject_cast<QWidget*>(widget_->parent());
    if (!reference)
        reference = QApplication::desktop();
    const QPoint target(reference->width() / 2 - widget_->width() / 2,
                        reference->height() / 2 - widget_->height() / 2);
    if (widget_->pos() != target)
        widget_->move(target);
}

void CenterFilter::slotResized(int)
{
    if (widget_ && widget_->isVisible())
        centerWidget();
}

EmailEdit::EmailEdit(QWidget* parent)
    : QWidget(parent)
    , edit_(new QLineEdit)
    , cardButton_(new QPushButton)
    , emailButton_(new QPushButton)
{
    setObjectNameAndToolTip(cardButton_, QStringLiteral("CardEditButton"), tr("Send an ecard"));
    setObjectNameAndToolTip(emailButton_, QStringLiteral("EmailEditButton"), tr("Send an email"));
    for (QPushButton* button : {cardButton_, emailButton_}) {
        button->setFixedSize(24, 24);
        button->setFlat(true);
        button->setEnabled(false);
    }
    connect(edit_, &QLineEdit::textChanged, this, &EmailEdit::slotTextChanged);
    connect(cardButton_, &QPushButton::clicked, this, &EmailEdit::slotSendECard);
    connect(emailButton_, &QPushButton::clicked, this, &EmailEdit::slotSendEmail);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(cardButton_);
    layout->addWidget(emailButton_);
}

namespace {
bool isEmailAddress(const QString& text)
{
    return MTools::emailRegExp().exactMatch(text);
}
} // namespace

void EmailEdit::enableButtons(bool enable)
{
    cardButton_->setEnabled(enable);
    emailButton_->setEnabled(enable);
}

void EmailEdit::setText(const QString& text)
{
    edit_->setText(text);
    enableButtons(isEmailAddress(text));
}

QString EmailEdit::text() const
{
    return edit_->text();
}

void EmailEdit::slotTextChanged()
{
    emit textChanged(edit_->text());
    enableButtons(isEmailAddress(edit_->text()));
}

void EmailEdit::slotSendEmail()
{
    emit sendEmail(edit_->text());
}

void EmailEdit::slotSendECard()
{
    emit sendECard(edit_->text());
}

QString CommonStyle::styleSheet()
{
    return QString();
}

int sizeFromScreen(float divisor)
{
    return int(App::screenShortSide() / divisor);
}

} // namespace QMWidgets
