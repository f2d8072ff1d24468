#pragma once

#include "music/notes/BoardBase.h"

namespace QMMusic {

// The note board of the ukulele: four strings (G4, C4, E4, A4 from the lowest in the picture), the open string and 15 frets, and the body beyond them.
class UkuleleBoard : public BoardBase
{
    Q_OBJECT
public:
    explicit UkuleleBoard(QWidget* parent = nullptr);

protected:
    void initNoteTables() override;
    QString noteAt(int x, int y) override;
};

} // namespace QMMusic
