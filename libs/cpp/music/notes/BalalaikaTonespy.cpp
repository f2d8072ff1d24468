/*
 * Balalaika finder frame: the constructor creates a staff and a balalaika board, joins their modes
 * and notes through the shared string helpers, sizes the staff for this instrument with the bass
 * staff hidden, adds two decoration pictures and lays the five out. It ends in Find Note mode.
 * Switching to Find Note is refused while a training run goes on, while switching to training goes
 * straight to the staff.
 */
#include "music/notes/BalalaikaTonespy.h"

#include "music/notes/BalalaikaBoard.h"
#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/StringTonespyParts.h"
#include "widgets/Label.h"

namespace QMMusic {

BalalaikaTonespy::BalalaikaTonespy(QWidget* parent)
    : TonespyBase(parent)
{
    m_pStaff = new DecoratedNotesWidget;
    m_pBoard = new BalalaikaBoard;
    StringTonespy::connectModes(this, m_pBoard, m_pStaff);

    m_pStaff->setStaffScale(1.53f);
    m_pStaff->setFirstLine(7);
    m_pStaff->setLineCount(15);
    m_pStaff->setLineOffset(6);
    m_pStaff->setBassStaffHidden(true);
    m_pStaff->setObjectName(QStringLiteral("DecoratedNotesWidgetBalalaika"));
    m_pStaff->setInstrument(QStringLiteral("Balalaika"));

    m_pRightLabel = StringTonespy::makeDecoration(QStringLiteral(":/balalaikaright.jpg"), QStringLiteral("BalalaikaRightLabel"));
    m_pLeftLabel = StringTonespy::makeDecoration(QStringLiteral(":/balalaikaleft.jpg"), QStringLiteral("BalalaikaLeftLabel"));
    StringTonespy::connectNotes(m_pBoard, m_pStaff);
    StringTonespy::layOut(this, m_pLeftLabel, m_pStaff, m_pRightLabel, m_pBoard);
    // Ends in Find Note mode through the same guarded slot.
    slotSetFindNoteMode();
}

void BalalaikaTonespy::playTestNote()
{
    StringTonespy::playTestSample(QStringLiteral("balalaika_440_B4.mp3"));
}

void BalalaikaTonespy::slotSetFindNoteMode()
{
    if (StringTonespy::refuseWhileTraining(this, m_pBoard, m_pStaff, tr("Info"),
                                           tr("please click Stop before initiatiing new actions.")))
        return;
    m_pStaff->slotSetFindNoteMode();
}

void BalalaikaTonespy::slotSetTraningMode()
{
    m_pStaff->slotSetTraningMode();
}

} // namespace QMMusic
