#include "music/notes/PianoTonespyMainPage.h"

#include "music/notes/PianoTonespy.h"
#include "music/pages/MusicShops.h"
#include "widgets/PromoMenuBar.h"

#include <QBoxLayout>

namespace QMMusic {

PianoTonespyMainPage::PianoTonespyMainPage(QWidget* parent)
    : TonespyMainPage(parent)
{
    setObjectName(QStringLiteral("PianoTonespyMainPage"));
    m_pFinder = new PianoTonespy;

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(promoMenuBar());
    layout->addWidget(m_pFinder);
    setLayout(layout);
}

void PianoTonespyMainPage::installShop()
{
    musicShop = new PianoShop(this);
    addShopActions();
}

} // namespace QMMusic
