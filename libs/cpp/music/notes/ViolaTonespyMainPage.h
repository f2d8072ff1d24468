#pragma once

#include "music/notes/TonespyMainPage.h"

namespace QMMusic {

// The viola's note-finder page: its finder frame below the page bar.
class ViolaTonespyMainPage : public TonespyMainPage
{
    Q_OBJECT
public:
    explicit ViolaTonespyMainPage(QWidget* parent = nullptr);

    void installShop() override;
};

} // namespace QMMusic
