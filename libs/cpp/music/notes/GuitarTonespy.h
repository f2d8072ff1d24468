#pragma once

#include "music/notes/TonespyBase.h"

namespace QMMusic {

class DecoratedNotesWidget;
class GuitarBoard;

// The guitar's finder frame: the fretboard under the staff, between two
// decoration pictures, wired both ways and for training. The staff follows
// the clef setting: a treble staff read an octave lower with the octave
// clef, or the treble and bass staves with normal clefs.
class GuitarTonespy : public TonespyBase
{
    Q_OBJECT
public:
    explicit GuitarTonespy(QWidget* parent = nullptr);

    void applyNormalClef() override;
    void applyOctaveClef() override;
    void playTestNote() override;

    DecoratedNotesWidget* notesWidget() const { return m_pNotesWidget; }
    GuitarBoard* board() const { return m_pBoard; }

public slots:
    // Refused with a message while a training run goes on.
    void slotSetFindNoteMode();
    void slotSetTraningMode();

private:
    DecoratedNotesWidget* m_pNotesWidget = nullptr;
    GuitarBoard* m_pBoard = nullptr;
};

} // namespace QMMusic
