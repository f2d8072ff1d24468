/*
 * Builds the note entry: a translucent text box above a row of four flat buttons. Accept and
 * Cancel are forwarded as okClicked and cancelClicked, and the size buttons resize the whole text
 * by 5 points. showEditor and hideEditor switch the widget, the text box and the first two buttons
 * together, and showEditor also moves focus into the text. Building one also points the
 * application's next save folder at the work folder.
 */
#include "graphics/notes/NoteEditWidget.h"

#include "widgets/App.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace QMWidgets {

namespace {

// Notes never shrink below this size, so the text stays legible and the
// font keeps a defined point size.
constexpr qreal kSmallestPointSize = 1.0;

// The button gets no parent here; the layouts set on the widget reparent it. Other code finds the
// buttons by their object names, for example NoteEditWidgetAccept.
QPushButton* flatButton(const char* objectName, const QString& toolTip)
{
    auto* button = new QPushButton;
    button->setFlat(true);
    button->setObjectName(QLatin1String(objectName));
    button->setToolTip(toolTip);
    return button;
}

} // namespace

NoteEditWidget::NoteEditWidget(QWidget* parent)
    : QWidget(parent)
{
    // The next save dialog proposes the work folder.
    if (App* app = App::instance())
        app->setLastSaveDirectory(App::workDirectory(true));

    setObjectName(QStringLiteral("NoteEditWidget"));
    m_textEdit = new QTextEdit;
    m_textEdit->setAttribute(Qt::WA_TranslucentBackground);
    m_acceptButton = flatButton("NoteEditWidgetAccept", tr("Accept"));
    m_cancelButton = flatButton("NoteEditWidgetReject", tr("Cancel"));
    m_increaseButton = flatButton("NoteEditWidgetInc", tr("Increase"));
    m_decreaseButton = flatButton("NoteEditWidgetDec", tr("Decrease"));

    connect(m_acceptButton, &QPushButton::clicked, this, &NoteEditWidget::okClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &NoteEditWidget::cancelClicked);
    connect(m_increaseButton, &QPushButton::clicked, this, &NoteEditWidget::slotIncrease);
    connect(m_decreaseButton, &QPushButton::clicked, this, &NoteEditWidget::slotDecrease);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(m_acceptButton);
    buttons->addWidget(m_cancelButton);
    // The stretch keeps Accept and Cancel on the left and pushes the size buttons to the right
    // edge.
    buttons->addStretch(1);
    buttons->addWidget(m_increaseButton);
    buttons->addWidget(m_decreaseButton);

    // Installing the column on this widget makes the text box and every button its children.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_textEdit);
    column->addLayout(buttons);
}

void NoteEditWidget::showEditor()
{
    show();
    m_textEdit->show();
    m_acceptButton->show();
    m_cancelButton->show();
    // Focus goes to the text box so typing reaches the note at once.
    m_textEdit->setFocus(Qt::OtherFocusReason);
}

void NoteEditWidget::hideEditor()
{
    hide();
    m_textEdit->hide();
    m_acceptButton->hide();
    m_cancelButton->hide();
}

qreal NoteEditWidget::fontPointSize() const
{
    return m_textEdit->fontPointSize();
}

void NoteEditWidget::setButtonsHidden(bool hidden)
{
    // Covers all four buttons, unlike showEditor and hideEditor, which touch only Accept and
    // Cancel.
    for (QPushButton* button : {m_acceptButton, m_cancelButton, m_increaseButton, m_decreaseButton})
        button->setHidden(hidden);
}

void NoteEditWidget::slotIncrease()
{
    changePointSize(5);
}

void NoteEditWidget::slotDecrease()
{
    changePointSize(-5);
}

void NoteEditWidget::changePointSize(qreal delta)
{
    // Reads the point size at the cursor, adds the step and clamps at the smallest size. For
    // example, 4 - 5 = -1 gives 1, and 12 + 5 gives 17.
    const qreal size = std::max(kSmallestPointSize, m_textEdit->currentFont().pointSizeF() + delta);
    // Selecting everything makes setFontPointSize apply to the whole text, not just the cursor's
    // format. The text stays selected afterwards.
    m_textEdit->selectAll();
    m_textEdit->setFontPointSize(size);
}

} // namespace QMWidgets
