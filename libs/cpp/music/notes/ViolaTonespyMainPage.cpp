/*
 * Viola note-finder page: names itself, creates a viola finder and lays it out. On request it
 * installs the violin shop, the same shop the violin page uses.
 */
#include "music/notes/ViolaTonespyMainPage.h"

#include "music/notes/ViolaTonespy.h"
#include "music/notes/StringTonespyParts.h"
#include "music/pages/MusicShops.h"

namespace QMMusic {

ViolaTonespyMainPage::ViolaTonespyMainPage(QWidget* parent)
    : TonespyMainPage(parent)
{
    setObjectName(QStringLiteral("ViolaTonespyMainPage"));
    m_pFinder = new ViolaTonespy;
    StringTonespy::layOutPage(this, m_pFinder);
}

void ViolaTonespyMainPage::installShop()
{
    musicShop = new ViolinShop(this);
    addShopActions();
}

} // namespace QMMusic
