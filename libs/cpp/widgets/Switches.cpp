/*
 * Implements a checkable button that splits its toggles into on and off signals, and an animated
 * slide switch built on it. Also here are a search line edit with a clear button and painted hint,
 * a filter that paints combo boxes itself, and a list item with an extra string. In the switch,
 * the icon button's checked state decides on or off. Handle clicks go through the state machine,
 * which sets that state. Side-area clicks and setOn set it directly, and the button's on and off
 * signals then drive the machine.
 */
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
    // Done before the connect below, so this emits nothing.
    setCheckable(true);
    setChecked(false);
    // toggled also fires on setChecked, so onClicked and offClicked report changes made in code as
    // well as clicks.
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
    delete m_machine;
}

void AniSwitch::init(bool withIcon, bool on)
{
    // Later calls do nothing, so every size comes from the first call; the widget must already
    // have its final size then.
    if (m_built)
        return;
    m_built = true;
    const int w = width();
    const int h = height();

    m_iconButton = new CheckButton;
    m_iconButton->setFixedSize(h, h);
    m_iconButton->setFlat(true);
    setObjectNameAndToolTip(m_iconButton, QStringLiteral("AniSwitchIcon"), QString());
    connect(m_iconButton, &CheckButton::toggled, this, &AniSwitch::toggled);

    m_track = new QWidget;
    auto* onArea = new QPushButton;
    auto* offArea = new QPushButton;
    onArea->setObjectName(QStringLiteral("AniSwitchOnArea"));
    offArea->setObjectName(QStringLiteral("AniSwitchOffArea"));
    auto* areas = new QHBoxLayout(m_track);
    areas->setContentsMargins(0, 0, 0, 0);
    areas->setSpacing(0);
    areas->addWidget(onArea);
    areas->addStretch();
    areas->addWidget(offArea);
    // The area named on calls slotSetOff and the off area calls slotSetOn. Either one only sets
    // the icon button's checked state, which the state machine then follows.
    connect(onArea, &QPushButton::clicked, this, &AniSwitch::slotSetOff);
    connect(offArea, &QPushButton::clicked, this, &AniSwitch::slotSetOn);

    m_handle = new QPushButton(m_track);
    m_handle->setAutoFillBackground(true);
    m_handle->setFlat(true);
    m_handle->setObjectName(QStringLiteral("AniSwitchHandler"));
    if (!withIcon)
        m_iconButton->hide();
    // The handle is half the track. At 100x20 with the icon, the square button takes 20, so the
    // track is 80, the handle 40 and the on position x = 40. Without the icon, the hidden button
    // takes no space, giving a 50-wide handle.
    m_handle->resize(withIcon ? w / 2 - h / 2 : w / 2, h);
    m_handle->show();
    m_handle->raise();

    // The machine has no parent, so the destructor deletes it, and with it the animations parented
    // to it.
    m_machine = new QStateMachine;
    auto* off = new QState(m_machine);
    auto* onState = new QState(m_machine);
    // Each state sets both the handle position and the checked state on entry, so the two agree
    // once a transition ends.
    off->assignProperty(m_handle, "pos", QPoint(0, 0));
    off->assignProperty(m_iconButton, "checked", false);
    onState->assignProperty(m_handle, "pos", QPoint(m_handle->width(), 0));
    onState->assignProperty(m_iconButton, "checked", true);
    // The initial state's properties are applied when the machine starts, placing the handle
    // without animation.
    m_machine->setInitialState(on ? onState : off);

    // One 400 ms animation per direction is shared by both transitions into that state.
    auto* toOn = new QPropertyAnimation(m_handle, "pos", m_machine);
    toOn->setDuration(400);
    auto* toOff = new QPropertyAnimation(m_handle, "pos", m_machine);
    toOff->setDuration(400);
    off->addTransition(m_handle, &QPushButton::clicked, onState)->addAnimation(toOn);
    off->addTransition(m_iconButton, &CheckButton::onClicked, onState)->addAnimation(toOn);
    onState->addTransition(m_handle, &QPushButton::clicked, off)->addAnimation(toOff);
    onState->addTransition(m_iconButton, &CheckButton::offClicked, off)->addAnimation(toOff);
    m_machine->start();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_iconButton);
    layout->addWidget(m_track);
}

bool AniSwitch::isOn() const
{
    // False before init, while there is no icon button.
    return m_iconButton && m_iconButton->isChecked();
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
    if (m_iconButton)
        m_iconButton->setChecked(on);
}

void AniSwitch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

SearchFilter::SearchFilter(QWidget* parent)
    : QLineEdit(parent)
    , m_clearButton(new QPushButton)
{
    setObjectNameAndToolTip(this, QStringLiteral("SearchFilter"), tr("Search Filter"));
    m_clearButton->hide();
    m_clearButton->setCursor(Qt::ArrowCursor);
    m_clearButton->setMouseTracking(true);
    m_clearButton->setFlat(true);
    m_clearButton->setFixedSize(16, 16);
    setObjectNameAndToolTip(m_clearButton, QStringLiteral("SearchFilterDel"), tr("Clear"));
    connect(m_clearButton, &QPushButton::clicked, this, &SearchFilter::slotClearClicked);
    connect(this, &QLineEdit::textChanged, this, &SearchFilter::slotTextChanged);
    // Escape runs the same clear as the button, through an action added to this widget.
    auto* close = new QAction(QStringLiteral("Close"), this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(close);
    connect(close, &QAction::triggered, this, &SearchFilter::slotClearClicked);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch pushes the clear button to the right end, inside the edit.
    layout->addStretch();
    layout->addWidget(m_clearButton);
}

void SearchFilter::slotTextChanged(const QString& text)
{
    if (!m_clearButton->isVisible())
        m_clearButton->show();
    else if (text.isEmpty())
        m_clearButton->hide();
}

void SearchFilter::slotClearClicked()
{
    // clear() emits textChanged with an empty text, which passes through slotTextChanged before
    // the hide here.
    clear();
    m_clearButton->hide();
}

void SearchFilter::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // The hint and picture appear only when the text is empty. The hint is drawn 5 px from the
    // left and only while the edit lacks focus. The picture is scaled into an h x h square at the
    // right end.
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
    // Only paint events of combo boxes are drawn here; everything else passes through untouched.
    m_combo = qobject_cast<QComboBox*>(object);
    // Anything else paints itself.
    if (!m_combo)
        return false;
    const int w = m_combo->width();
    const int h = m_combo->height();
    const QPalette& palette = m_combo->palette();
    QPainter p(m_combo);
    p.setRenderHint(QPainter::Antialiasing);
    // The box gets a 2 px border in the text colour and is filled with the base colour.
    p.setPen(QPen(palette.brush(QPalette::Text), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(palette.brush(QPalette::Base));
    p.drawRect(0, 0, w, h);
    p.setPen(palette.color(QPalette::Text));
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter | Qt::TextWordWrap, m_combo->currentText());
    p.setBrush(palette.brush(QPalette::Text));
    // For a 120x30 box, the triangle (120,30), (120,20), (110,30) is shifted by -7 to (113,23),
    // (113,13), (103,23), which puts the arrow in the lower right corner.
    p.translate(-7, -7);
    const QPolygonF arrow({QPointF(w, h), QPointF(w, h / 1.5), QPointF(w - h / 3, h)});
    p.drawPolygon(arrow);
    // Returning true suppresses the combo's own painting, so only this drawing shows.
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

// Takes any QListWidgetItem, so the copy's extra string starts empty.
ListWidgetItem::ListWidgetItem(const QListWidgetItem& other)
    : QListWidgetItem(other)
{
}

} // namespace QMWidgets
