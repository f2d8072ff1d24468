#pragma once

#include "music/notes/TonespyMainPage.h"

namespace QMMusic {

// The mandolin's note-finder page: its finder frame below the page bar.
class MandolinTonespyMainPage : public TonespyMainPage
{
    Q_OBJECT
public:
    explicit MandolinTonespyMainPage(QWidget* parent = nullptr);

    void installShop() override;
};

} // namespace QMMusic
