#pragma once

#include "music/notes/TonespyMainPage.h"

namespace QMMusic {

// The balalaika's note-finder page: its finder frame below the page bar.
class BalalaikaTonespyMainPage : public TonespyMainPage
{
    Q_OBJECT
public:
    explicit BalalaikaTonespyMainPage(QWidget* parent = nullptr);

    void installShop() override;
};

} // namespace QMMusic
