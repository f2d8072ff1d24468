/*
 * Balalaika note-finder page: it names itself, creates its finder frame and lays it out;
 * installShop creates a balalaika shop with the page as parent, then adds the shop actions.
 */
#include "music/notes/BalalaikaTonespyMainPage.h"

#include "music/notes/BalalaikaTonespy.h"
#include "music/notes/StringTonespyParts.h"
#include "music/pages/MusicShops.h"

namespace QMMusic {

BalalaikaTonespyMainPage::BalalaikaTonespyMainPage(QWidget* parent)
    : TonespyMainPage(parent)
{
    setObjectName(QStringLiteral("BalalaikaTonespyMainPage"));
    m_pFinder = new BalalaikaTonespy;
    StringTonespy::layOutPage(this, m_pFinder);
}

void BalalaikaTonespyMainPage::installShop()
{
    musicShop = new BalalaikaShop(this);
    addShopActions();
}

} // namespace QMMusic
