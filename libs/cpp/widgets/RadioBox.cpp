/*
 * Two button groups that keep a single choice checked. RadioBox lays its buttons out in a row or a
 * column. On a click it unchecks every button under it and checks the clicked one again.
 * UltraRadioBox shows only a picture of the current choice, and a press toggles a frameless popup
 * window. That popup pairs each button with a text button that clicks it. Choosing a button hides
 * its row, grabs fresh pictures of it, closes the popup and repaints, and enter and leave events
 * then swap between those pictures.
 */
#include "widgets/RadioBox.h"

#include "widgets/App.h"
#include "widgets/KitHelpers.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace QMWidgets {

void drawPickerMark(QPainter& painter, int width, int height)
{
    // save and restore keep the white brush and the shift out of the caller's later drawing. For a
    // 32 by 32 widget the triangle runs from (22,24) to (30,24), with its tip at (26,28).
    painter.save();
    painter.setBrush(Qt::white);
    painter.translate(width - 10, height - 8);
    painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(8, 0), QPoint(4, 4)}), Qt::OddEvenFill);
    painter.restore();
}

RadioBox::RadioBox(QBoxLayout::Direction direction, QWidget* parent)
    : QWidget(parent)
    , m_layout(new QBoxLayout(direction))
{
    QPalette green = palette();
    green.setBrush(backgroundRole(), QBrush(Qt::green));
    setPalette(green);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setLayout(m_layout);
}

void RadioBox::addButton(QAbstractButton* button)
{
    button->setCheckable(true);
    m_layout->addWidget(button);
    connect(button, &QAbstractButton::clicked, this, &RadioBox::slotButtonClicked);
}

void RadioBox::slotButtonClicked()
{
    auto* clicked = qobject_cast<QAbstractButton*>(sender());
    if (!clicked)
        return;
    // findChildren searches all descendants, not only this layout's buttons. The clicked button is
    // checked last because a checkable button clicked while checked has already toggled itself
    // off.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->setChecked(false);
    clicked->setChecked(true);
}

UltraRadioBoxPopup::UltraRadioBoxPopup(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

bool UltraRadioBoxPopup::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        hide();
    return QWidget::event(event);
}

void UltraRadioBoxPopup::enterEvent(QEvent* event)
{
    m_underMouse = true;
    QWidget::enterEvent(event);
}

void UltraRadioBoxPopup::leaveEvent(QEvent* event)
{
    m_underMouse = false;
    QWidget::leaveEvent(event);
}

UltraRadioBox::UltraRadioBox(QWidget* parent)
    : QWidget(parent)
    , m_popupLayout(new QVBoxLayout)
    , m_popup(new UltraRadioBoxPopup(this, Qt::Window | Qt::FramelessWindowHint))
{
    setAttribute(Qt::WA_MouseTracking);
    // The popup is a separate frameless top-level window but still a child of the box. It is
    // deleted with the box, and findChildren reaches the buttons placed in it.
    m_popup->hide();
    m_popup->setWindowOpacity(0.6);
    m_popupLayout->setContentsMargins(0, 0, 0, 0);
    m_popupLayout->setSpacing(0);
    m_popup->setLayout(m_popupLayout);
}

void UltraRadioBox::addButton(QAbstractButton* button, const QString& text)
{
    auto* label = new QPushButton;
    m_labels.insert(button, label);
    label->setText(text);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    row->addWidget(button);
    row->addWidget(label);
    button->setCheckable(true);
    button->setChecked(false);
    initPushButton(label);
    // Clicking the text clicks the button, and that click reaches slotButtonClicked.
    connect(label, &QPushButton::clicked, button, &QAbstractButton::click);
    m_popupLayout->addLayout(row);
    // Each added button resizes the box to that button's current size. Until a choice is made, the
    // picture shown is the last added button.
    setFixedSize(button->size());
    connect(button, &QAbstractButton::clicked, this, &UltraRadioBox::slotButtonClicked);
    m_shown = button->grab();
    repaint();
}

void UltraRadioBox::selectButton(QAbstractButton* button)
{
    // Only added choices can be chosen.
    QPushButton* label = m_labels.value(button);
    if (!label)
        return;
    m_current = button;
    for (QAbstractButton* any : findChildren<QAbstractButton*>()) {
        any->setChecked(false);
        any->show();
        if (QPushButton* itsLabel = m_labels.value(any))
            itsLabel->show();
    }
    // This grab is taken after every button was unchecked, so m_hover shows the button unchecked
    // while m_normal shows it checked. enterEvent and leaveEvent switch between the two.
    m_hover = button->grab();
    button->setChecked(true);
    // The chosen row is hidden so the popup lists only the other choices.
    button->hide();
    label->hide();
    m_popup->hide();
    m_shown = button->grab();
    m_normal = m_shown;
    setToolTip(label->text());
    repaint();
}

void UltraRadioBox::setButtonVisible(QAbstractButton* button, bool visible)
{
    QPushButton* label = m_labels.value(button);
    if (!label)
        return;
    // A later selectButton shows every button and label again.
    button->setVisible(visible);
    label->setVisible(visible);
}

void UltraRadioBox::hidePopup()
{
    m_popup->setVisible(false);
}

void UltraRadioBox::setPopupOpacity(const float& opacity)
{
    m_popup->setWindowOpacity(opacity);
}

void UltraRadioBox::slotButtonClicked()
{
    if (auto* button = qobject_cast<QAbstractButton*>(sender())) {
        selectButton(button);
        emit buttonClicked();
    }
}

void UltraRadioBox::slotFocusChanged(QWidget*, QWidget*)
{
}

void UltraRadioBox::mousePressEvent(QMouseEvent* event)
{
    // The popup is placed in global coordinates just below the box's bottom-left corner, and each
    // press toggles it.
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->raise();
    m_popup->setVisible(!m_popup->isVisible());
    // A stored value outside 0 to 100 counts as none, so the popup can be
    // faint, never invisible.
    const int transparency = App::settingsInt(QStringLiteral("TransparencyParameters/UltraRadioPopups"), 35, 0, 100);
    m_popup->setWindowOpacity(opacityForTransparency(transparency));
    QWidget::mousePressEvent(event);
    emit actionPerformed();
}

void UltraRadioBox::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
}

void UltraRadioBox::enterEvent(QEvent* event)
{
    // While nothing has been selected, m_current is null and the picture from addButton stays.
    if (m_current) {
        m_shown = m_hover;
        repaint();
    }
    QWidget::enterEvent(event);
}

void UltraRadioBox::leaveEvent(QEvent* event)
{
    if (m_current) {
        m_shown = m_normal;
        repaint();
    }
    QWidget::leaveEvent(event);
}

void UltraRadioBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), m_shown, m_shown.rect());
    drawPickerMark(p, width(), height());
}

} // namespace QMWidgets
