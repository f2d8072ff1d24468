#pragma once

#include "music/notes/TonespyMainPage.h"

namespace QMMusic {

// The bass's note-finder page: its finder frame below the page bar.
class BassTonespyMainPage : public TonespyMainPage
{
    Q_OBJECT
public:
    explicit BassTonespyMainPage(QWidget* parent = nullptr);

    void installShop() override;
};

} // namespace QMMusic
