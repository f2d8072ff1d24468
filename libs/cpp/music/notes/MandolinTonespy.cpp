/*
 * Builds the mandolin finder: the staff panel over the mandolin board, wired by the StringTonespy
 * helpers, with a decoration picture on each side. Unlike the guitar finder, it offers no clef
 * choice; the constructor sets up one treble-only staff layout for good. The finder then enters
 * Find Note mode through the same checked slot a user triggers later. Find Note mode is refused
 * while a training run goes on.
 */
#include "music/notes/MandolinTonespy.h"

#include "music/notes/MandolinBoard.h"
#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/StringTonespyParts.h"
#include "widgets/Label.h"

namespace QMMusic {

MandolinTonespy::MandolinTonespy(QWidget* parent)
    : TonespyBase(parent)
{
    m_pStaff = new DecoratedNotesWidget;
    m_pBoard = new MandolinBoard;
    StringTonespy::connectModes(this, m_pBoard, m_pStaff);

    // A fixed treble layout is set once here; no clef call or repaint follows, unlike the guitar
    // finder.
    m_pStaff->setStaffScale(1.42f);
    m_pStaff->setFirstLine(6);
    m_pStaff->setLineCount(17);
    m_pStaff->setLineOffset(5);
    m_pStaff->setBassStaffHidden(true);
    m_pStaff->setObjectName(QStringLiteral("DecoratedNotesWidgetMandolin"));
    m_pStaff->setInstrument(QStringLiteral("Mandolin"));

    m_pRightLabel = StringTonespy::makeDecoration(QStringLiteral(":/mandolinright.jpg"), QStringLiteral("MandolinRightLabel"));
    m_pLeftLabel = StringTonespy::makeDecoration(QStringLiteral(":/mandolinleft.jpg"), QStringLiteral("MandolinLeftLabel"));
    StringTonespy::connectNotes(m_pBoard, m_pStaff);
    StringTonespy::layOut(this, m_pLeftLabel, m_pStaff, m_pRightLabel, m_pBoard);
    // Opens in Find Note mode, going through the same check as a later switch.
    slotSetFindNoteMode();
}

void MandolinTonespy::playTestNote()
{
    StringTonespy::playTestSample(QStringLiteral("mandolin_440_C4.mp3"));
}

void MandolinTonespy::slotSetFindNoteMode()
{
    // While a run is going on, the message is shown and the staff panel keeps its mode.
    if (StringTonespy::refuseWhileTraining(this, m_pBoard, m_pStaff, tr("Info"),
                                           tr("please click Stop before initiatiing new actions.")))
        return;
    m_pStaff->slotSetFindNoteMode();
}

void MandolinTonespy::slotSetTraningMode()
{
    // Training mode needs no check and goes straight to the staff panel.
    m_pStaff->slotSetTraningMode();
}

} // namespace QMMusic
