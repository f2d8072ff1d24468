/*
 * Builds the mandolin note-finder page: the constructor makes a MandolinTonespy finder and hands
 * it to the shared string-instrument layout, and installShop attaches a MandolinShop before adding
 * the shop actions.
 */
#include "music/notes/MandolinTonespyMainPage.h"

#include "music/notes/MandolinTonespy.h"
#include "music/notes/StringTonespyParts.h"
#include "music/pages/MusicShops.h"

namespace QMMusic {

MandolinTonespyMainPage::MandolinTonespyMainPage(QWidget* parent)
    : TonespyMainPage(parent)
{
    setObjectName(QStringLiteral("MandolinTonespyMainPage"));
    // The finder is made before layOutPage runs, because layOutPage is given it to place on the
    // page.
    m_pFinder = new MandolinTonespy;
    StringTonespy::layOutPage(this, m_pFinder);
}

void MandolinTonespyMainPage::installShop()
{
    musicShop = new MandolinShop(this);
    addShopActions();
}

} // namespace QMMusic
