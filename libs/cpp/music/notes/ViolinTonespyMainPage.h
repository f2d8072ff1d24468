#pragma once

#include "music/notes/TonespyMainPage.h"

namespace QMMusic {

// The violin's note-finder page: its finder frame below the page bar.
class ViolinTonespyMainPage : public TonespyMainPage
{
    Q_OBJECT
public:
    explicit ViolinTonespyMainPage(QWidget* parent = nullptr);

    void installShop() override;
};

} // namespace QMMusic
