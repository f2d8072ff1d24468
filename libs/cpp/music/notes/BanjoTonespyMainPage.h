#pragma once

#include "music/notes/TonespyMainPage.h"

namespace QMMusic {

// The banjo's note-finder page: its finder frame below the page bar.
class BanjoTonespyMainPage : public TonespyMainPage
{
    Q_OBJECT
public:
    explicit BanjoTonespyMainPage(QWidget* parent = nullptr);

    void installShop() override;
};

} // namespace QMMusic
