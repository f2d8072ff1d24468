/*
 * Holds the staff and the trainer in one vertical layout and shows only one of them at a time. The
 * staff settings go straight to the staff. The staff's noteChanged and the trainer's needNextNote
 * and trainingStarted are passed on as this panel's own signals. A shown note goes to both
 * children, so either one is current when the mode switches.
 */
#include "music/notes/DecoratedNotesWidget.h"

#include "music/notes/NotesTrainerWidget.h"
#include "music/notes/NotesWidget.h"

#include <QBoxLayout>

namespace QMMusic {

DecoratedNotesWidget::DecoratedNotesWidget(QWidget* parent)
    : QFrame(parent)
{
    setMinimumSize(400, 300);

    // Both children are created without a parent; setLayout below reparents them to this frame.
    m_pTrainerWidget = new NotesTrainerWidget;
    connect(m_pTrainerWidget, &NotesTrainerWidget::needNextNote, this, &DecoratedNotesWidget::needNextNote);
    connect(m_pTrainerWidget, &NotesTrainerWidget::trainingStarted, this, &DecoratedNotesWidget::trainingStarted);

    m_pNotesWidget = new NotesWidget;
    connect(m_pNotesWidget, &NotesWidget::noteChanged, this, &DecoratedNotesWidget::noteChanged);

    // The trainer is hidden from the start, so the panel opens in Find Note mode with the staff
    // visible.
    m_pTrainerWidget->hide();

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(15, 15, 15, 15);
    layout->setSpacing(15);
    layout->addWidget(m_pNotesWidget);
    layout->addWidget(m_pTrainerWidget);
    setLayout(layout);
}

void DecoratedNotesWidget::setStaffScale(const float& scale)
{
    m_pNotesWidget->setStaffScale(scale);
}

void DecoratedNotesWidget::setFirstLine(const int& line)
{
    m_pNotesWidget->setFirstLine(line);
}

void DecoratedNotesWidget::setLineCount(const int& count)
{
    m_pNotesWidget->setLineCount(count);
}

void DecoratedNotesWidget::setLineOffset(const int& offset)
{
    m_pNotesWidget->setLineOffset(offset);
}

void DecoratedNotesWidget::setBassStaffHidden(bool hidden)
{
    m_pNotesWidget->setBassStaffHidden(hidden);
}

void DecoratedNotesWidget::setTrebleStaffHidden(bool hidden)
{
    m_pNotesWidget->setTrebleStaffHidden(hidden);
}

void DecoratedNotesWidget::setInstrument(const QString& instrument)
{
    m_pNotesWidget->setInstrument(instrument);
}

void DecoratedNotesWidget::setOctaveClef()
{
    m_pNotesWidget->setOctaveClef();
}

void DecoratedNotesWidget::setNormalClef()
{
    m_pNotesWidget->setNormalClef();
}

bool DecoratedNotesWidget::isTrainingRunning() const
{
    // A running training comes from the trainer's own state, not from which child is visible.
    return m_pTrainerWidget->isStarted();
}

void DecoratedNotesWidget::slotShowNote(QString name, int sign)
{
    m_pNotesWidget->slotShowNote(name, sign);
    m_pTrainerWidget->setNote(name, sign);
}

void DecoratedNotesWidget::slotSetTraningMode()
{
    // isVisibleTo(this) checks visibility relative to this panel, so it works before the panel
    // itself is shown. It also makes a repeated switch do nothing.
    if (m_pTrainerWidget->isVisibleTo(this))
        return;
    m_pNotesWidget->hide();
    m_pTrainerWidget->show();
}

void DecoratedNotesWidget::slotSetFindNoteMode()
{
    if (m_pNotesWidget->isVisibleTo(this))
        return;
    m_pTrainerWidget->hide();
    m_pNotesWidget->show();
}

void DecoratedNotesWidget::slotSetCurrentNoteFile(QString path)
{
    // Only the staff takes the note file; the trainer is not told.
    m_pNotesWidget->slotSetCurrentNoteFile(path);
}

} // namespace QMMusic
