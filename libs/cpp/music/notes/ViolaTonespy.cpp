/*
 * Builds the viola finder. It creates a staff and a board, joins them through the shared string
 * helpers, frames the staff with two picture decorations and lays everything out. It switches to
 * Find Note mode last, after every link is made.
 */
#include "music/notes/ViolaTonespy.h"

#include "music/notes/ViolaBoard.h"
#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/StringTonespyParts.h"
#include "widgets/Label.h"

namespace QMMusic {

ViolaTonespy::ViolaTonespy(QWidget* parent)
    : TonespyBase(parent)
{
    m_pStaff = new DecoratedNotesWidget;
    m_pBoard = new ViolaBoard;
    // Mode links are made before the staff is configured, so they already exist when the
    // constructor ends by switching modes.
    StringTonespy::connectModes(this, m_pBoard, m_pStaff);

    // Staff geometry for the viola; the bass staff is hidden, so only the treble staff shows.
    m_pStaff->setStaffScale(1.47f);
    m_pStaff->setFirstLine(10);
    m_pStaff->setLineCount(19);
    m_pStaff->setLineOffset(6);
    m_pStaff->setBassStaffHidden(true);
    m_pStaff->setObjectName(QStringLiteral("DecoratedNotesWidgetViola"));
    m_pStaff->setInstrument(QStringLiteral("Viola"));

    m_pRightLabel = StringTonespy::makeDecoration(QStringLiteral(":/Violaright.jpg"), QStringLiteral("ViolaRightLabel"));
    m_pLeftLabel = StringTonespy::makeDecoration(QStringLiteral(":/Violaleft.jpg"), QStringLiteral("ViolaLeftLabel"));
    StringTonespy::connectNotes(m_pBoard, m_pStaff);
    StringTonespy::layOut(this, m_pLeftLabel, m_pStaff, m_pRightLabel, m_pBoard);
    slotSetFindNoteMode();
}

void ViolaTonespy::playTestNote()
{
    StringTonespy::playTestSample(QStringLiteral("viola_440_C5.mp3"));
}

void ViolaTonespy::slotSetFindNoteMode()
{
    // Only this switch is guarded; slotSetTraningMode goes straight to the staff without the
    // check.
    if (StringTonespy::refuseWhileTraining(this, m_pBoard, m_pStaff, tr("Info"),
                                           tr("please click Stop before initiatiing new actions.")))
        return;
    m_pStaff->slotSetFindNoteMode();
}

void ViolaTonespy::slotSetTraningMode()
{
    m_pStaff->slotSetTraningMode();
}

} // namespace QMMusic
