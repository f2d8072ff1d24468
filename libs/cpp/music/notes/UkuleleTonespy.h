#pragma once

#include "music/notes/TonespyBase.h"

namespace QMMusic {

class DecoratedNotesWidget;
class UkuleleBoard;

// The ukulele's finder frame: its board below a staff framed by two
// decorations, the two joined both ways. It opens in Find Note mode.
class UkuleleTonespy : public TonespyBase
{
    Q_OBJECT
public:
    explicit UkuleleTonespy(QWidget* parent = nullptr);

    void playTestNote() override;

public slots:
    // Refused with a message while a training run goes on.
    void slotSetFindNoteMode();
    void slotSetTraningMode();

private:
    DecoratedNotesWidget* m_pStaff = nullptr;
    UkuleleBoard* m_pBoard = nullptr;
};

} // namespace QMMusic
