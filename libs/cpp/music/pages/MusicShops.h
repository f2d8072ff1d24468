#pragma once

#include "music/pages/MusicShopBase.h"

namespace QMMusic {

// The ten instrument shops. Each fills its links for the market of the
// system locale's country, read once when the shop is made.

#define TV_DECLARE_MUSIC_SHOP(Name)                                           \
    class Name : public MusicShopBase                                         \
    {                                                                         \
        Q_OBJECT                                                              \
    public:                                                                   \
        explicit Name(QObject* parent);                                       \
    };

TV_DECLARE_MUSIC_SHOP(UkuleleShop)
TV_DECLARE_MUSIC_SHOP(GuitarShop)
TV_DECLARE_MUSIC_SHOP(BanjoShop)
TV_DECLARE_MUSIC_SHOP(BassShop)
TV_DECLARE_MUSIC_SHOP(BalalaikaShop)
TV_DECLARE_MUSIC_SHOP(PianoShop)
TV_DECLARE_MUSIC_SHOP(MandolinShop)
TV_DECLARE_MUSIC_SHOP(ViolinShop)
TV_DECLARE_MUSIC_SHOP(DombraShop)
TV_DECLARE_MUSIC_SHOP(CelloShop)

#undef TV_DECLARE_MUSIC_SHOP

} // namespace QMMusic
