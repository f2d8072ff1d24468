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
    painter.save();
    painter.setBrush(Qt::white);
    painter.translate(width - 10, height - 8);
    painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(8, 0), QPoint(4, 4)}), Qt::OddEvenFill);
    painter.restore();
}

RadioBox::RadioBox(QBoxLayout::Direction direction, QWidget* parent)
    : QWidget(parent)
    , layout_(new QBoxLayout(direction))
{
    QPalette green = palette();
    green.setBrush(backgroundRole(), QBrush(Qt::green));
    setPalette(green);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    setLayout(layout_);
}

void RadioBox::addButton(QAbstractButton* button)
{
    button->setCheckable(true);
    layout_->addWidget(button);
    connect(button, &QAbstractButton::clicked, this, &RadioBox::slotButtonClicked);
}

void RadioBox::slotButtonClicked()
{
    auto* clicked = qobject_cast<QAbstractButton*>(sender());
    if (!clicked)
        return;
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
    underMouse_ = true;
    QWidget::enterEvent(event);
}

void UltraRadioBoxPopup::leaveEvent(QEvent* event)
{
    underMouse_ = false;
    QWidget::leaveEvent(event);
}

UltraRadioBox::UltraRadioBox(QWidget* parent)
    : QWidget(parent)
    , popupLayout_(new QVBoxLayout)
    , popup_(new UltraRadioBoxPopup(this, Qt::Window | Qt::FramelessWindowHint))
{
    setAttribute(Qt::WA_MouseTracking);
    popup_->hide();
    popup_->setWindowOpacity(0.6);
    popupLayout_->setContentsMargins(0, 0, 0, 0);
    popupLayout_->setSpacing(0);
    popup_->setLayout(popupLayout_);
}

void UltraRadioBox::addButton(QAbstractButton* button, const QString& text)
{
    auto* label = new QPushButton;
    labels_.insert(button, label);
    label->setText(text);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    row->addWidget(button);
    row->addWidget(label);
    button->setCheckable(true);
    button->setChecked(false);
    initPushButton(label);
    connect(label, &QPushButton::clicked, button, &QAbstractButton::click);
    popupLayout_->addLayout(row);
    setFixedSize(button->size());
    connect(button, &QAbstractButton::clicked, this, &UltraRadioBox::slotButtonClicked);
    shown_ = button->grab();
    repaint();
}

void UltraRadioBox::selectButton(QAbstractButton* button)
{
    // Only added choices can be chosen.
    QPushButton* label = labels_.value(button);
    if (!label)
        return;
    current_ = button;
    for (QAbstractButton* any : findChildren<QAbstractButton*>()) {
        any->setChecked(false);
        any->show();
        if (QPushButton* itsLabel = labels_.value(any))
            itsLabel->show();
    }
    hover_ = button->grab();
    button->setChecked(true);
    button->hide();
    label->hide();
    popup_->hide();
    shown_ = button->grab();
    normal_ = shown_;
    setToolTip(label->text());
    repaint();
}

void UltraRadioBox::setButtonVisible(QAbstractButton* button, bool visible)
{
    QPushButton* label = labels_.value(button);
    if (!label)
        return;
    button->setVisible(visible);
    label->setVisible(visible);
}

void UltraRadioBox::hidePopup()
{
    popup_->setVisible(false);
}

void UltraRadioBox::setPopupOpacity(const float& opacity)
{
    popup_->setWindowOpacity(opacity);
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
    popup_->move(mapToGlobal(QPoint(0, height())));
    popup_->raise();
    popup_->setVisible(!popup_->isVisible());
    // A stored value outside 0 to 100 counts as none, so the popup can be
    // faint, never invisible.
    const int transparency = App::settingsInt(QStringLiteral("TransparencyParameters/UltraRadioPopups"), 35, 0, 100);
    popup_->setWindowOpacity(opacityForTransparency(transparency));
    QWidget::mousePressEvent(event);
    emit actionPerformed();
}

void UltraRadioBox::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
}

void UltraRadioBox::enterEvent(QEvent* event)
{
    if (current_) {
        shown_ = hover_;
        repaint();
    }
    QWidget::enterEvent(event);
}

void UltraRadioBox::leaveEvent(QEvent* event)
{
    if (current_) {
        shown_ = normal_;
        repaint();
    }
    QWidget::leaveEvent(event);
}

void UltraRadioBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), shown_, shown_.rect());
    drawPickerMark(p, width(), height());
}

} // namespace QMWidgets
