/*
 * Ukulele note-finder page: names itself, creates a ukulele finder and lays it out. On request it
 * installs the ukulele shop, then adds that shop's actions.
 */
#include "music/notes/UkuleleTonespyMainPage.h"

#include "music/notes/UkuleleTonespy.h"
#include "music/notes/StringTonespyParts.h"
#include "music/pages/MusicShops.h"

namespace QMMusic {

UkuleleTonespyMainPage::UkuleleTonespyMainPage(QWidget* parent)
    : TonespyMainPage(parent)
{
    setObjectName(QStringLiteral("UkuleleTonespyMainPage"));
    m_pFinder = new UkuleleTonespy;
    StringTonespy::layOutPage(this, m_pFinder);
}

void UkuleleTonespyMainPage::installShop()
{
    musicShop = new UkuleleShop(this);
    addShopActions();
}

} // namespace QMMusic
