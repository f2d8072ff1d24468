/*
 * The piano note-finding page: it creates the piano finder, stores it in m_pFinder and puts it
 * under the page bar; installShop gives the page a piano shop.
 */
#include "music/notes/PianoTonespyMainPage.h"

#include "music/notes/PianoTonespy.h"
#include "music/notes/StringTonespyParts.h"
#include "music/pages/MusicShops.h"

namespace QMMusic {

PianoTonespyMainPage::PianoTonespyMainPage(QWidget* parent)
    : TonespyMainPage(parent)
{
    setObjectName(QStringLiteral("PianoTonespyMainPage"));
    // Stored in m_pFinder so the base page's volume and clef slots reach this finder.
    m_pFinder = new PianoTonespy;

    StringTonespy::layOutPage(this, m_pFinder);
}

void PianoTonespyMainPage::installShop()
{
    musicShop = new PianoShop(this);
    // Runs after musicShop is set, since the actions are added for the shop just made.
    addShopActions();
}

} // namespace QMMusic
