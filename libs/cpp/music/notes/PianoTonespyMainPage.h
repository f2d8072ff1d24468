#pragma once

#include "music/notes/TonespyMainPage.h"

namespace QMMusic {

// The piano's note-finding page: the piano finder under the page bar.
class PianoTonespyMainPage : public TonespyMainPage
{
    Q_OBJECT
public:
    explicit PianoTonespyMainPage(QWidget* parent = nullptr);

    void installShop() override;
};

} // namespace QMMusic
