#pragma once

#include "music/notes/TonespyMainPage.h"

namespace QMMusic {

// The guitar's note-finding page: the guitar finder under the page bar.
class GuitarTonespyMainPage : public TonespyMainPage
{
    Q_OBJECT
public:
    explicit GuitarTonespyMainPage(QWidget* parent = nullptr);

    void installShop() override;
};

} // namespace QMMusic
