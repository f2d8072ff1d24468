#include "music/notes/GuitarTonespyMainPage.h"

#include "music/notes/GuitarTonespy.h"
#include "music/pages/MusicShops.h"
#include "widgets/PromoMenuBar.h"

#include <QBoxLayout>

namespace QMMusic {

GuitarTonespyMainPage::GuitarTonespyMainPage(QWidget* parent)
    : TonespyMainPage(parent)
{
    setObjectName(QStringLiteral("GuitarTonespyMainPage"));
    m_pFinder = new GuitarTonespy;

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(promoMenuBar());
    layout->addWidget(m_pFinder);
    setLayout(layout);
}

void GuitarTonespyMainPage::installShop()
{
    musicShop = new GuitarShop(this);
    addShopActions();
}

} // namespace QMMusic
