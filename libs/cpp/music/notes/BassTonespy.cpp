/*
 * Bass finder frame: the constructor creates a staff and a bass board, joins their modes and notes
 * through the shared string helpers, applies the normal or octave clef as the settings say, adds
 * two decorations and lays everything out, ending in Find Note mode. Each clef method sets the
 * staff's first line, line count, offset and scale, hides the treble staff and repaints. Switching
 * to Find Note is refused during training; switching to training goes straight to the staff.
 */
#include "music/notes/BassTonespy.h"

#include "music/notes/BassBoard.h"
#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/StringTonespyParts.h"
#include "music/notes/TonespySettingsDialog.h"
#include "widgets/Label.h"

namespace QMMusic {

BassTonespy::BassTonespy(QWidget* parent)
    : TonespyBase(parent)
{
    m_pStaff = new DecoratedNotesWidget;
    m_pBoard = new BassBoard;
    StringTonespy::connectModes(this, m_pBoard, m_pStaff);

    // The stored clef choice is read once here; the public apply methods can be called again later
    // to switch.
    if (TonespySettingsDialog::isClef8())
        applyOctaveClef();
    else
        applyNormalClef();
    m_pStaff->setObjectName(QStringLiteral("DecoratedNotesWidgetBass"));
    m_pStaff->setInstrument(QStringLiteral("Bass"));

    m_pRightLabel = StringTonespy::makeDecoration(QStringLiteral(":/bassright.jpg"), QStringLiteral("BassRightLabel"));
    m_pLeftLabel = StringTonespy::makeDecoration(QStringLiteral(":/bassleft.jpg"), QStringLiteral("BassLeftLabel"));
    StringTonespy::connectNotes(m_pBoard, m_pStaff);
    StringTonespy::layOut(this, m_pLeftLabel, m_pStaff, m_pRightLabel, m_pBoard);
    slotSetFindNoteMode();
}

// The two bass clefs: the octave clef reads every note an octave lower, so
// the staff shows other lines.
void BassTonespy::applyNormalClef()
{
    m_pStaff->setFirstLine(15);
    m_pStaff->setLineCount(25);
    m_pStaff->setLineOffset(12);
    m_pStaff->setStaffScale(1.94f);
    m_pStaff->setTrebleStaffHidden(true);
    m_pStaff->setNormalClef();
    update();
}

void BassTonespy::applyOctaveClef()
{
    // Same line count and scale as the normal clef; only the first line and offset differ, 11 and
    // 9 instead of 15 and 12, and the staff is told to draw the octave clef.
    m_pStaff->setFirstLine(11);
    m_pStaff->setLineCount(25);
    m_pStaff->setLineOffset(9);
    m_pStaff->setStaffScale(1.94f);
    m_pStaff->setTrebleStaffHidden(true);
    m_pStaff->setOctaveClef();
    update();
}

void BassTonespy::playTestNote()
{
    StringTonespy::playTestSample(QStringLiteral("bass_440_C4.mp3"));
}

void BassTonespy::slotSetFindNoteMode()
{
    if (StringTonespy::refuseWhileTraining(this, m_pBoard, m_pStaff, tr("Info"),
                                           tr("please click Stop before initiatiing new actions.")))
        return;
    m_pStaff->slotSetFindNoteMode();
}

void BassTonespy::slotSetTraningMode()
{
    m_pStaff->slotSetTraningMode();
}

} // namespace QMMusic
