/*
 * Bass note-finder page: it names itself, creates its finder frame and lays it out; installShop
 * creates a bass shop with the page as parent, then adds the shop actions.
 */
#include "music/notes/BassTonespyMainPage.h"

#include "music/notes/BassTonespy.h"
#include "music/notes/StringTonespyParts.h"
#include "music/pages/MusicShops.h"

namespace QMMusic {

BassTonespyMainPage::BassTonespyMainPage(QWidget* parent)
    : TonespyMainPage(parent)
{
    setObjectName(QStringLiteral("BassTonespyMainPage"));
    m_pFinder = new BassTonespy;
    StringTonespy::layOutPage(this, m_pFinder);
}

void BassTonespyMainPage::installShop()
{
    musicShop = new BassShop(this);
    addShopActions();
}

} // namespace QMMusic
