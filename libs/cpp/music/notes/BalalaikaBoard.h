#pragma once

#include "music/notes/BoardBase.h"

namespace QMMusic {

// The note board of the balalaika: three strings (E4, E4, A4), the open string, 19 frets and the body.
class BalalaikaBoard : public BoardBase
{
    Q_OBJECT
public:
    explicit BalalaikaBoard(QWidget* parent = nullptr);

protected:
    void initNoteTables() override;
    QString noteAt(int x, int y) override;
};

} // namespace QMMusic
