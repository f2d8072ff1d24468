#pragma once

#include "music/notes/BoardBase.h"

namespace QMMusic {

// The note board of the violin: four strings (G3, D4, A4, E5), each with its open string and the seven semitones above it.
class ViolinBoard : public BoardBase
{
    Q_OBJECT
public:
    explicit ViolinBoard(QWidget* parent = nullptr);

protected:
    void initNoteTables() override;
    QString noteAt(int x, int y) override;
};

} // namespace QMMusic
