/*
 * Gathers a few small widget helpers. One is an event filter that centres each widget it watches
 * when that widget is shown, and keeps that widget so a later resize slot can centre it again.
 * Another is an e-mail field whose two send buttons are enabled only while the whole text matches
 * the shared e-mail pattern, and which turns their clicks into signals carrying the text. There is
 * also a size taken from the screen's shorter side.
 */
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
    // Returning false lets the widget handle its own Show; the filter only remembers the widget
    // and moves it.
    if (event->type() == QEvent::Show) {
        m_widget = qobject_cast<QWidget*>(object);
        if (m_widget)
            centerWidget();
    }
    return false;
}

void CenterFilter::centerWidget()
{
    if (!m_widget)
        return;
    // A widget with a parent is centred in the parent's coordinates; a parentless window is
    // centred against the desktop. For example, a 200x100 widget in an 800x600 parent goes to
    // (300, 250).
    QWidget* reference = qobject_cast<QWidget*>(m_widget->parent());
    if (!reference)
        reference = QApplication::desktop();
    const QPoint target(reference->width() / 2 - m_widget->width() / 2,
                        reference->height() / 2 - m_widget->height() / 2);
    if (m_widget->pos() != target)
        m_widget->move(target);
}

void CenterFilter::slotResized(int)
{
    // Only the widget most recently shown through this filter is re-centred, and only while it is
    // visible; the int argument is ignored.
    if (m_widget && m_widget->isVisible())
        centerWidget();
}

EmailEdit::EmailEdit(QWidget* parent)
    : QWidget(parent)
    , m_edit(new QLineEdit)
    , m_cardButton(new QPushButton)
    , m_emailButton(new QPushButton)
{
    setObjectNameAndToolTip(m_cardButton, QStringLiteral("CardEditButton"), tr("Send an ecard"));
    setObjectNameAndToolTip(m_emailButton, QStringLiteral("EmailEditButton"), tr("Send an email"));
    for (QPushButton* button : {m_cardButton, m_emailButton}) {
        button->setFixedSize(24, 24);
        button->setFlat(true);
        button->setEnabled(false);
    }
    connect(m_edit, &QLineEdit::textChanged, this, &EmailEdit::slotTextChanged);
    connect(m_cardButton, &QPushButton::clicked, this, &EmailEdit::slotSendECard);
    connect(m_emailButton, &QPushButton::clicked, this, &EmailEdit::slotSendEmail);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_cardButton);
    layout->addWidget(m_emailButton);
}

namespace {
bool isEmailAddress(const QString& text)
{
    // exactMatch requires the whole text to match, not just a part of it.
    return MTools::emailRegExp().exactMatch(text);
}
} // namespace

void EmailEdit::enableButtons(bool enable)
{
    m_cardButton->setEnabled(enable);
    m_emailButton->setEnabled(enable);
}

void EmailEdit::setText(const QString& text)
{
    m_edit->setText(text);
    enableButtons(isEmailAddress(text));
}

QString EmailEdit::text() const
{
    return m_edit->text();
}

void EmailEdit::slotTextChanged()
{
    emit textChanged(m_edit->text());
    // Runs for every change, whether typed or set in code, so the buttons follow the text.
    enableButtons(isEmailAddress(m_edit->text()));
}

void EmailEdit::slotSendEmail()
{
    emit sendEmail(m_edit->text());
}

void EmailEdit::slotSendECard()
{
    emit sendECard(m_edit->text());
}

QString CommonStyle::styleSheet()
{
    return QString();
}

int sizeFromScreen(float divisor)
{
    // For example, a short side of 1080 with divisor 7 gives 154.28, which is truncated to 154.
    return int(App::screenShortSide() / divisor);
}

} // namespace QMWidgets
