/*
 * Places a guitar finder under the page bar and, when asked, installs the guitar shop with its
 * actions.
 */
#include "music/notes/GuitarTonespyMainPage.h"

#include "music/notes/GuitarTonespy.h"
#include "music/notes/StringTonespyParts.h"
#include "music/pages/MusicShops.h"

namespace QMMusic {

GuitarTonespyMainPage::GuitarTonespyMainPage(QWidget* parent)
    : TonespyMainPage(parent)
{
    setObjectName(QStringLiteral("GuitarTonespyMainPage"));
    m_pFinder = new GuitarTonespy;

    StringTonespy::layOutPage(this, m_pFinder);
}

void GuitarTonespyMainPage::installShop()
{
    // The shop is parented to the page and is created before its actions are added.
    musicShop = new GuitarShop(this);
    addShopActions();
}

} // namespace QMMusic
