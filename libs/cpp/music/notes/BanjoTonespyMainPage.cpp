/*
 * Banjo note-finder page: it names itself, creates its finder frame and lays it out; installShop
 * creates a banjo shop with the page as parent, then adds the shop actions.
 */
#include "music/notes/BanjoTonespyMainPage.h"

#include "music/notes/BanjoTonespy.h"
#include "music/notes/StringTonespyParts.h"
#include "music/pages/MusicShops.h"

namespace QMMusic {

BanjoTonespyMainPage::BanjoTonespyMainPage(QWidget* parent)
    : TonespyMainPage(parent)
{
    setObjectName(QStringLiteral("BanjoTonespyMainPage"));
    m_pFinder = new BanjoTonespy;
    StringTonespy::layOutPage(this, m_pFinder);
}

void BanjoTonespyMainPage::installShop()
{
    musicShop = new BanjoShop(this);
    addShopActions();
}

} // namespace QMMusic
