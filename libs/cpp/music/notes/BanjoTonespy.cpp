/*
 * Banjo finder frame: the constructor creates a staff and a banjo board, joins their modes and
 * notes through the shared string helpers, sizes the staff for the banjo with the bass staff
 * hidden, adds two decoration pictures and lays the five out. It ends in Find Note mode. Switching
 * to Find Note is refused during training, while switching to training goes straight to the staff.
 */
#include "music/notes/BanjoTonespy.h"

#include "music/notes/BanjoBoard.h"
#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/StringTonespyParts.h"
#include "widgets/Label.h"

namespace QMMusic {

BanjoTonespy::BanjoTonespy(QWidget* parent)
    : TonespyBase(parent)
{
    m_pStaff = new DecoratedNotesWidget;
    m_pBoard = new BanjoBoard;
    StringTonespy::connectModes(this, m_pBoard, m_pStaff);

    m_pStaff->setFirstLine(8);
    m_pStaff->setLineCount(19);
    m_pStaff->setLineOffset(5);
    m_pStaff->setStaffScale(1.42f);
    m_pStaff->setBassStaffHidden(true);
    m_pStaff->setInstrument(QStringLiteral("Banjo"));
    m_pStaff->setObjectName(QStringLiteral("DecoratedNotesWidgetBanjo"));

    m_pRightLabel = StringTonespy::makeDecoration(QStringLiteral(":/banjoright.jpg"), QStringLiteral("BanjoRightLabel"));
    m_pLeftLabel = StringTonespy::makeDecoration(QStringLiteral(":/banjoleft.jpg"), QStringLiteral("BanjoLeftLabel"));
    StringTonespy::connectNotes(m_pBoard, m_pStaff);
    StringTonespy::layOut(this, m_pLeftLabel, m_pStaff, m_pRightLabel, m_pBoard);
    // Ends in Find Note mode through the same guarded slot.
    slotSetFindNoteMode();
}

void BanjoTonespy::playTestNote()
{
    StringTonespy::playTestSample(QStringLiteral("banjo_440_C4.mp3"));
}

void BanjoTonespy::slotSetFindNoteMode()
{
    if (StringTonespy::refuseWhileTraining(this, m_pBoard, m_pStaff, tr("Info"),
                                           tr("please click Stop before initiatiing new actions.")))
        return;
    m_pStaff->slotSetFindNoteMode();
}

void BanjoTonespy::slotSetTraningMode()
{
    m_pStaff->slotSetTraningMode();
}

} // namespace QMMusic
