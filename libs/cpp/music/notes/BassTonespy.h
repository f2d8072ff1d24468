#pragma once

#include "music/notes/TonespyBase.h"

namespace QMMusic {

class DecoratedNotesWidget;
class BassBoard;

// The bass's finder frame: its board below a staff framed by two
// decorations, the two joined both ways. It opens in Find Note mode.
class BassTonespy : public TonespyBase
{
    Q_OBJECT
public:
    explicit BassTonespy(QWidget* parent = nullptr);

    void applyNormalClef() override;
    void applyOctaveClef() override;
    void playTestNote() override;

public slots:
    // Refused with a message while a training run goes on.
    void slotSetFindNoteMode();
    void slotSetTraningMode();

private:
    DecoratedNotesWidget* m_pStaff = nullptr;
    BassBoard* m_pBoard = nullptr;
};

} // namespace QMMusic
