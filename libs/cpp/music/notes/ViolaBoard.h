#pragma once

#include "music/notes/BoardBase.h"

namespace QMMusic {

// The note board of the viola: the violin's picture with every note a fifth lower (C3, G3, D4, A4).
class ViolaBoard : public BoardBase
{
    Q_OBJECT
public:
    explicit ViolaBoard(QWidget* parent = nullptr);

protected:
    void initNoteTables() override;
    QString noteAt(int x, int y) override;
};

} // namespace QMMusic
