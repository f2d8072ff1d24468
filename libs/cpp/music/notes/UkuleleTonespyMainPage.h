#pragma once

#include "music/notes/TonespyMainPage.h"

namespace QMMusic {

// The ukulele's note-finder page: its finder frame below the page bar.
class UkuleleTonespyMainPage : public TonespyMainPage
{
    Q_OBJECT
public:
    explicit UkuleleTonespyMainPage(QWidget* parent = nullptr);

    void installShop() override;
};

} // namespace QMMusic
