/*
 * Builds the guitar finder: the staff panel over the fretboard, wired by the StringTonespy
 * helpers, with a decoration picture on each side. The clef setting decides which staff layout is
 * applied at the start, and either layout can be applied again later. Find Note mode is refused
 * while a training run goes on; training mode always passes straight to the staff panel.
 */
#include "music/notes/GuitarTonespy.h"

#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/GuitarBoard.h"
#include "music/notes/StringTonespyParts.h"
#include "music/notes/TonespySettingsDialog.h"
#include "widgets/Label.h"

namespace QMMusic {

GuitarTonespy::GuitarTonespy(QWidget* parent)
    : TonespyBase(parent)
{
    m_pNotesWidget = new DecoratedNotesWidget;
    m_pBoard = new GuitarBoard;

    // The modes are connected before the clef is set and before the finder enters Find Note mode
    // at the end.
    StringTonespy::connectModes(this, m_pBoard, m_pNotesWidget);

    // The qualified calls name this class's own clef setup while the object is still being built.
    if (TonespySettingsDialog::isClef8())
        GuitarTonespy::applyOctaveClef();
    else
        GuitarTonespy::applyNormalClef();
    m_pNotesWidget->setObjectName(QStringLiteral("DecoratedNotesWidgetGuitar"));
    m_pNotesWidget->setInstrument(QStringLiteral("guitar"));

    m_pRightLabel = StringTonespy::makeDecoration(QStringLiteral(":/guitarright.jpg"), QStringLiteral("GuitarRightLabel"));
    m_pLeftLabel = StringTonespy::makeDecoration(QStringLiteral(":/guitarleft.jpg"), QStringLiteral("GuitarLeftLabel"));
    StringTonespy::connectNotes(m_pBoard, m_pNotesWidget);
    StringTonespy::layOut(this, m_pLeftLabel, m_pNotesWidget, m_pRightLabel, m_pBoard);

    slotSetFindNoteMode();
}

void GuitarTonespy::applyOctaveClef()
{
    m_pNotesWidget->setFirstLine(4);
    m_pNotesWidget->setLineCount(22);
    m_pNotesWidget->setLineOffset(1);
    m_pNotesWidget->setStaffScale(1.3f);
    m_pNotesWidget->setBassStaffHidden(true);
    m_pNotesWidget->setOctaveClef();
    // The staff setters only store their values, so the repaint here shows the new layout.
    repaint();
}

void GuitarTonespy::applyNormalClef()
{
    m_pNotesWidget->setFirstLine(8);
    m_pNotesWidget->setLineCount(22);
    m_pNotesWidget->setLineOffset(5);
    m_pNotesWidget->setStaffScale(1.3f);
    m_pNotesWidget->setBassStaffHidden(false);
    m_pNotesWidget->setNormalClef();
    repaint();
}

void GuitarTonespy::slotSetFindNoteMode()
{
    // The helper returns true while a run is going on, after showing the message, and the mode
    // then stays as it is.
    if (StringTonespy::refuseWhileTraining(this, m_pBoard, m_pNotesWidget, tr("Info"),
                                           tr("please click Stop before initiatiing new actions.")))
        return;
    m_pNotesWidget->slotSetFindNoteMode();
}

void GuitarTonespy::slotSetTraningMode()
{
    // Training mode needs no check and goes straight to the staff panel.
    m_pNotesWidget->slotSetTraningMode();
}

void GuitarTonespy::playTestNote()
{
    // The test note is always the same sample file, whatever the clef.
    StringTonespy::playTestSample(QStringLiteral("guitar_440_C4.mp3"));
}

} // namespace QMMusic
