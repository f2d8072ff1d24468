#include "music/metronome/MetronomeMainPage.h"

#include "widgets/PromoMenuBar.h"

#include <QFrame>
#include <QVBoxLayout>

namespace QMMusic {

MetronomeMainPage::MetronomeMainPage(QWidget* parent)
    : QMWidgets::PromoMainPage(parent, false)
{
    setObjectName("MetronomeMainPage");
    setMinimumSize(200, 200);
    promoMenuBar()->hideRateButton();

    auto* area = new QFrame;
    area->setObjectName("MainPage");
    area_ = area;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(promoMenuBar());
    layout->addWidget(area_, 1);
}

} // namespace QMMusic
