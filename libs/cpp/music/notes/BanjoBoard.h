#pragma once

#include "music/notes/BoardBase.h"

namespace QMMusic {

// The note board of the five-string banjo: the long strings D3, G3, B3, D4 over 22 frets and the short fifth string, tuned to G4 from fret 5.
class BanjoBoard : public BoardBase
{
    Q_OBJECT
public:
    explicit BanjoBoard(QWidget* parent = nullptr);

protected:
    void initNoteTables() override;
    QString noteAt(int x, int y) override;
};

} // namespace QMMusic
