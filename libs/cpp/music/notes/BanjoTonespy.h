#pragma once

#include "music/notes/TonespyBase.h"

namespace QMMusic {

class DecoratedNotesWidget;
class BanjoBoard;

// The banjo's finder frame: its board below a staff framed by two
// decorations, the two joined both ways. It opens in Find Note mode.
class BanjoTonespy : public TonespyBase
{
    Q_OBJECT
public:
    explicit BanjoTonespy(QWidget* parent = nullptr);

    void playTestNote() override;

public slots:
    // Refused with a message while a training run goes on.
    void slotSetFindNoteMode();
    void slotSetTraningMode();

private:
    DecoratedNotesWidget* m_pStaff = nullptr;
    BanjoBoard* m_pBoard = nullptr;
};

} // namespace QMMusic
