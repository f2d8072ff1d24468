/*
 * Builds the violin finder. It creates a staff and a board, joins them through the shared string
 * helpers, frames the staff with two picture decorations and lays everything out. It switches to
 * Find Note mode last, after every link is made.
 */
#include "music/notes/ViolinTonespy.h"

#include "music/notes/ViolinBoard.h"
#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/StringTonespyParts.h"
#include "widgets/Label.h"

namespace QMMusic {

ViolinTonespy::ViolinTonespy(QWidget* parent)
    : TonespyBase(parent)
{
    m_pStaff = new DecoratedNotesWidget;
    m_pBoard = new ViolinBoard;
    // Mode links are made before the staff is configured, so they already exist when the
    // constructor ends by switching modes.
    StringTonespy::connectModes(this, m_pBoard, m_pStaff);

    // Staff geometry for the violin; the bass staff is hidden, so only the treble staff shows.
    m_pStaff->setStaffScale(1.55f);
    m_pStaff->setFirstLine(8);
    m_pStaff->setLineCount(17);
    m_pStaff->setLineOffset(6);
    m_pStaff->setBassStaffHidden(true);
    m_pStaff->setObjectName(QStringLiteral("DecoratedNotesWidgetViolin"));
    m_pStaff->setInstrument(QStringLiteral("Violin"));

    m_pRightLabel = StringTonespy::makeDecoration(QStringLiteral(":/violinright.jpg"), QStringLiteral("ViolinRightLabel"));
    m_pLeftLabel = StringTonespy::makeDecoration(QStringLiteral(":/violinleft.jpg"), QStringLiteral("ViolinLeftLabel"));
    StringTonespy::connectNotes(m_pBoard, m_pStaff);
    StringTonespy::layOut(this, m_pLeftLabel, m_pStaff, m_pRightLabel, m_pBoard);
    slotSetFindNoteMode();
}

void ViolinTonespy::playTestNote()
{
    StringTonespy::playTestSample(QStringLiteral("violin_440_C4.mp3"));
}

void ViolinTonespy::slotSetFindNoteMode()
{
    // Only this switch is guarded; slotSetTraningMode goes straight to the staff without the
    // check.
    if (StringTonespy::refuseWhileTraining(this, m_pBoard, m_pStaff, tr("Info"),
                                           tr("please click Stop before initiatiing new actions.")))
        return;
    m_pStaff->slotSetFindNoteMode();
}

void ViolinTonespy::slotSetTraningMode()
{
    m_pStaff->slotSetTraningMode();
}

} // namespace QMMusic
