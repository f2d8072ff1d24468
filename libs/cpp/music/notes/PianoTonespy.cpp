/*
 * Builds the piano finder frame from a decorated staff, the keyboard and two decoration labels,
 * and joins keyboard and staff. Notes flow both ways through connectNotes, and the keyboard's
 * sample path goes to the staff; the mode and training links that string boards get are not made.
 * The test note is a fixed file from the resources folder.
 */
#include "music/notes/PianoTonespy.h"

#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/PianoBoard.h"
#include "music/notes/StringTonespyParts.h"
#include "widgets/Label.h"

namespace QMMusic {

PianoTonespy::PianoTonespy(QWidget* parent)
    : TonespyBase(parent)
{
    // Created without a parent; layOut's setLayout on this frame reparents them.
    m_pNotesWidget = new DecoratedNotesWidget;
    m_pBoard = new PianoBoard;
    m_pNotesWidget->setObjectName(QStringLiteral("DecoratedNotesWidgetPiano"));
    m_pNotesWidget->setInstrument(QStringLiteral("piano"));

    m_pRightLabel = StringTonespy::makeDecoration(QStringLiteral(":/pianoright.jpg"), QStringLiteral("PianoRightLabel"));
    m_pLeftLabel = StringTonespy::makeDecoration(QStringLiteral(":/pianoleft.jpg"), QStringLiteral("PianoLeftLabel"));

    StringTonespy::connectNotes(m_pBoard, m_pNotesWidget);
    // Made here by hand because connectModes, which also makes this link, is not used for the
    // piano.
    connect(m_pBoard, &PianoBoard::noteFileChanged, m_pNotesWidget, &DecoratedNotesWidget::slotSetCurrentNoteFile);
    StringTonespy::layOut(this, m_pLeftLabel, m_pNotesWidget, m_pRightLabel, m_pBoard);
}

void PianoTonespy::playTestNote()
{
    StringTonespy::playTestSample(QStringLiteral("piano_440_C4.mp3"));
}

} // namespace QMMusic
