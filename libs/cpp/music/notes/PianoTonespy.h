#pragma once

#include "music/notes/TonespyBase.h"

namespace QMMusic {

class DecoratedNotesWidget;
class PianoBoard;

// The piano's finder frame: the keyboard under a grand staff, between two
// decoration pictures. A click on a key shows its note on the staff, and a
// note found on the staff marks its key. The staff keeps its layout for
// either clef, and there is no training.
class PianoTonespy : public TonespyBase
{
    Q_OBJECT
public:
    explicit PianoTonespy(QWidget* parent = nullptr);

    void playTestNote() override;

    DecoratedNotesWidget* notesWidget() const { return m_pNotesWidget; }
    PianoBoard* board() const { return m_pBoard; }

private:
    DecoratedNotesWidget* m_pNotesWidget = nullptr;
    PianoBoard* m_pBoard = nullptr;
};

} // namespace QMMusic
