#pragma once

#include "music/notes/BoardBase.h"

namespace QMMusic {

// The note board of the mandolin: four strings (G3, D4, A4, E5) over 17 frets, and the body beyond them.
class MandolinBoard : public BoardBase
{
    Q_OBJECT
public:
    explicit MandolinBoard(QWidget* parent = nullptr);

protected:
    void initNoteTables() override;
    QString noteAt(int x, int y) override;
};

} // namespace QMMusic
