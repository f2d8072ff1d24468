/*
 * Builds the ukulele finder. It creates a staff and a board, joins them through the shared string
 * helpers, frames the staff with two picture decorations and lays everything out. It switches to
 * Find Note mode last, after every link is made.
 */
#include "music/notes/UkuleleTonespy.h"

#include "music/notes/UkuleleBoard.h"
#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/StringTonespyParts.h"
#include "widgets/Label.h"

namespace QMMusic {

UkuleleTonespy::UkuleleTonespy(QWidget* parent)
    : TonespyBase(parent)
{
    m_pStaff = new DecoratedNotesWidget;
    m_pBoard = new UkuleleBoard;
    // Mode links are made before the staff is configured, so they already exist when the
    // constructor ends by switching modes.
    StringTonespy::connectModes(this, m_pBoard, m_pStaff);

    // Staff geometry for the ukulele; the bass staff is hidden, so only the treble staff shows.
    m_pStaff->setStaffScale(1.6f);
    m_pStaff->setFirstLine(8);
    m_pStaff->setLineCount(16);
    m_pStaff->setLineOffset(6);
    m_pStaff->setBassStaffHidden(true);
    m_pStaff->setObjectName(QStringLiteral("DecoratedNotesWidgetUkulele"));
    m_pStaff->setInstrument(QStringLiteral("Ukulele"));

    m_pRightLabel = StringTonespy::makeDecoration(QStringLiteral(":/ukuright.jpg"), QStringLiteral("UkuleleRightLabel"));
    m_pLeftLabel = StringTonespy::makeDecoration(QStringLiteral(":/ukuleft.jpg"), QStringLiteral("UkuleleLeftLabel"));
    StringTonespy::connectNotes(m_pBoard, m_pStaff);
    StringTonespy::layOut(this, m_pLeftLabel, m_pStaff, m_pRightLabel, m_pBoard);
    slotSetFindNoteMode();
}

void UkuleleTonespy::playTestNote()
{
    StringTonespy::playTestSample(QStringLiteral("ukulele_440_C4.mp3"));
}

void UkuleleTonespy::slotSetFindNoteMode()
{
    // Only this switch is guarded; slotSetTraningMode goes straight to the staff without the
    // check.
    if (StringTonespy::refuseWhileTraining(this, m_pBoard, m_pStaff, tr("Info"),
                                           tr("please click Stop before initiatiing new actions.")))
        return;
    m_pStaff->slotSetFindNoteMode();
}

void UkuleleTonespy::slotSetTraningMode()
{
    m_pStaff->slotSetTraningMode();
}

} // namespace QMMusic
