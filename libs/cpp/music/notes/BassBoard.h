#pragma once

#include "music/notes/BoardBase.h"

namespace QMMusic {

// The note board of the four-string bass: strings E1, A1, D2, G2 over 20 frets, and the body beyond them.
class BassBoard : public BoardBase
{
    Q_OBJECT
public:
    explicit BassBoard(QWidget* parent = nullptr);

protected:
    void initNoteTables() override;
    QString noteAt(int x, int y) override;
};

} // namespace QMMusic
