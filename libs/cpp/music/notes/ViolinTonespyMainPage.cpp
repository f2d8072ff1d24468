/*
 * Violin note-finder page: names itself, creates a violin finder and lays it out. On request it
 * installs the violin shop, then adds that shop's actions.
 */
#include "music/notes/ViolinTonespyMainPage.h"

#include "music/notes/ViolinTonespy.h"
#include "music/notes/StringTonespyParts.h"
#include "music/pages/MusicShops.h"

namespace QMMusic {

ViolinTonespyMainPage::ViolinTonespyMainPage(QWidget* parent)
    : TonespyMainPage(parent)
{
    setObjectName(QStringLiteral("ViolinTonespyMainPage"));
    m_pFinder = new ViolinTonespy;
    StringTonespy::layOutPage(this, m_pFinder);
}

void ViolinTonespyMainPage::installShop()
{
    musicShop = new ViolinShop(this);
    addShopActions();
}

} // namespace QMMusic
