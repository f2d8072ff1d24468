#include "widgets/Switches.h"

#include "widgets/KitHelpers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalTransition>
#include <QState>
#include <QStateMachine>

namespace QMWidgets {

CheckButton::CheckButton(QWidget* parent)
    : QPushButton(parent)
{
    setCheckable(true);
    setChecked(false);
    connect(this, &QPushButton::toggled, this, &CheckButton::slotClicked);
}

void CheckButton::slotClicked(bool checked)
{
    if (checked)
        emit onClicked();
    else
        emit offClicked();
}

AniSwitch::AniSwitch(QWidget* parent)
    : QWidget(parent)
{
}

AniSwitch::~AniSwitch()
{
    delete machine_;
}

void AniSwitch::init(bool withIcon, bool on)
{
    if (built_)
        return;
    built_ = true;
    const int w = width();
    const int h = height();

    iconButton_ = new CheckButton;
    iconButton_->setFixedSize(h, h);
    iconButton_->setFlat(true);
    setObjectNameAndToolTip(iconButton_, QStringLiteral("AniSwitchIcon"), QString());
    connect(iconButton_, &CheckButton::toggled, this, &AniSwitch::toggled);

    track_ = new QWidget;
    auto* onArea = new QPushButton;
    auto* offArea = new QPushButton;
    onArea->setObjectName(QStringLiteral("AniSwitchOnArea"));
    offArea->setObjectName(QStringLiteral("AniSwitchOffArea"));
    auto* areas = new QHBoxLayout(track_);
    areas->setContentsMargins(0, 0, 0, 0);
    areas->setSpacing(0);
    areas->addWidget(onArea);
    areas->addStretch();
    areas->addWidget(offArea);
    connect(onArea, &QPushButton::clicked, this, &AniSwitch::slotSetOff);
    connect(offArea, &QPushButton::clicked, this, &AniSwitch::slotSetOn);

    handle_ = new QPushButton(track_);
    handle_->setAutoFillBackground(true);
    handle_->setFlat(true);
    handle_->setObjectName(QStringLiteral("AniSwitchHandler"));
    if (!withIcon)
        iconButton_->hide();
    handle_->resize(withIcon ? w / 2 - h / 2 : w / 2, h);
    handle_->show();
    handle_->raise();

    machine_ = new QStateMachine;
    auto* off = new QState(machine_);
    auto* onState = new QState(machine_);
    off->assignProperty(handle_, "pos", QPoint(0, 0));
    off->assignProperty(iconButton_, "checked", false);
    onState->assignProperty(handle_, "pos", QPoint(handle_->width(), 0));
    onState->assignProperty(iconButton_, "checked", true);
    machine_->setInitialState(on ? onState : off);

    auto* toOn = new QPropertyAnimation(handle_, "pos", machine_);
    toOn->setDuration(400);
    auto* toOff = new QPropertyAnimation(handle_, "pos", machine_);
    toOff->setDuration(400);
    off->addTransition(handle_, &QPushButton::clicked, onState)->addAnimation(toOn);
    off->addTransition(iconButton_, &CheckButton::onClicked, onState)->addAnimation(toOn);
    onState->addTransition(handle_, &QPushButton::clicked, off)->addAnimation(toOff);
    onState->addTransition(iconButton_, &CheckButton::offClicked, off)->addAnimation(toOff);
    machine_->start();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(iconButton_);
    layout->addWidget(track_);
}

bool AniSwitch::isOn() const
{
    return iconButton_ && iconButton_->isChecked();
}

void AniSwitch::slotSetOn()
{
    setOn(true);
}

void AniSwitch::slotSetOff()
{
    setOn(false);
}

void AniSwitch::setOn(bool on)
{
    if (iconButton_)
        iconButton_->setChecked(on);
}

void AniSwitch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

SearchFilter::SearchFilter(QWidget* parent)
    : QLineEdit(parent)
    , clearButton_(new QPushButton)
{
    setObjectNameAndToolTip(this, QStringLiteral("SearchFilter"), tr("Search Filter"));
    clearButton_->hide();
    clearButton_->setCursor(Qt::ArrowCursor);
    clearButton_->setMouseTracking(true);
    clearButton_->setFlat(true);
    clearButton_->setFixedSize(16, 16);
    setObjectNameAndToolTip(clearButton_, QStringLiteral("SearchFilterDel"), tr("Clear"));
    connect(clearButton_, &QPushButton::clicked, this, &SearchFilter::slotClearClicked);
    connect(this, &QLineEdit::textChanged, this, &SearchFilter::slotTextChanged);
    auto* close = new QAction(QStringLiteral("Close"), this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(close);
    connect(close, &QAction::triggered, this, &SearchFilter::slotClearClicked);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(clearButton_);
}

void SearchFilter::slotTextChanged(const QString& text)
{
    if (!clearButton_->isVisible())
        clearButton_->show();
    else if (text.isEmpty())
        clearButton_->hide();
}

void SearchFilter::slotClearClicked()
{
    clear();
    clearButton_->hide();
}

void SearchFilter::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!text().isEmpty())
        return;
    const int w = width();
    const int h = height();
    QPainter p(this);
    if (QApplication::focusWidget() != this) {
        p.setPen(Qt::white);
        p.drawText(QRect(5, 0, w, h), Qt::AlignVCenter, tr("Search:"));
    }
    const QPixmap picture(QStringLiteral(":/pix/search.png"));
    if (!picture.isNull())
        p.drawPixmap(QRect(w - h, 0, h, h),
                     picture.scaled(h, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

ComboBoxFilter::ComboBoxFilter(QObject* parent)
    : QObject(parent)
{
}

bool ComboBoxFilter::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    combo_ = qobject_cast<QComboBox*>(object);
    // Anything else paints itself.
    if (!combo_)
        return false;
    const int w = combo_->width();
    const int h = combo_->height();
    const QPalette& palette = combo_->palette();
    QPainter p(combo_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette.brush(QPalette::Text), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(palette.brush(QPalette::Base));
    p.drawRect(0, 0, w, h);
    p.setPen(palette.color(QPalette::Text));
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter | Qt::TextWordWrap, combo_->currentText());
    p.setBrush(palette.brush(QPalette::Text));
    p.translate(-7, -7);
    const QPolygonF arrow({QPointF(w, h), QPointF(w, h / 1.5), QPointF(w - h / 3, h)});
    p.drawPolygon(arrow);
    return true;
}

ListWidgetItem::ListWidgetItem(QListWidget* view, int type)
    : QListWidgetItem(view, type)
{
}

ListWidgetItem::ListWidgetItem(const QString& text, QListWidget* view, int type)
    : QListWidgetItem(text, view, type)
{
}

ListWidgetItem::ListWidgetItem(const QIcon& icon, const QString& text, QListWidget* view, int type)
    : QListWidgetItem(icon, text, view, type)
{
}

ListWidgetItem::ListWidgetItem(const QListWidgetItem& other)
    : QListWidgetItem(other)
{
}

} // namespace QMWidgets
