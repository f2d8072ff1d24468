/*
 * Defines the top-level window pages of the tuner applications. The single-instrument pages are
 * stamped out by macros from one base class, while the all-instrument page is written out by hand.
 * Each page puts a flat settings button in its promo bar and stacks that bar above a tuners main
 * page with no margins. The settings dialog is modal and is rebuilt on every click. While it is
 * open, each volume change plays the current tuner's volume test note. installShop creates the
 * instrument's shop and adds the shop entries, or does nothing for pages without a shop.
 */
#include "music/tuners/TunerMainPages.h"

#include "music/pages/MusicShops.h"
#include "music/tuners/TunerBasePage.h"
#include "music/tuners/TunerSettingsDialog.h"
#include "music/tuners/TunersMainPage.h"
#include "widgets/PromoMenuBar.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace QMMusic {

namespace {

// A flat 32 x 32 button in the bar's page-widget area.
QPushButton* addSettingsButton(QMWidgets::PromoMenuBar* bar)
{
    auto* button = new QPushButton;
    button->setFlat(true);
    button->setObjectName("SettingsButton");
    button->setFixedSize(32, 32);
    bar->addWidget(button);
    return button;
}

void layOut(QWidget* page, QMWidgets::PromoMenuBar* bar, TunersMainPage* tuners)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The bar goes first and the tuners page below it; setting the layout makes both widgets
    // children of the page.
    layout->addWidget(bar);
    layout->addWidget(tuners);
    page->setLayout(layout);
}

// One dialog per click, thrown away when it closes; every volume change
// in it plays the current page's test note.
template <typename Page>
void showSettings(Page* page)
{
    // The dialog lives on the stack with the page as its parent; exec blocks until it closes, and
    // it is destroyed on return. Page must provide a slotVolumeChanged slot.
    TunerSettingsDialog dialog(page);
    QObject::connect(&dialog, &TunerSettingsDialog::volumeChanged, page, &Page::slotVolumeChanged);
    dialog.exec();
}

void playVolumeNote(TunersMainPage* tuners)
{
    // The tuners page is still null until buildTuner has run.
    if (!tuners)
        return;
    // When there is no current tuner, nothing plays.
    if (TunerBasePage* current = tuners->currentTuner())
        current->slotPlayVolumeNote();
}


} // namespace

BaseTunerMainPage::BaseTunerMainPage(QWidget* parent)
    : BaseMainPage(parent)
{
    // This runs in the base constructor, before the derived constructor calls buildTuner, so
    // slotVolumeChanged has to cope with a null tuners page.
    QPushButton* settings = addSettingsButton(promoMenuBar());
    connect(settings, &QPushButton::clicked, this, &BaseTunerMainPage::slotShowSettings);
}

void BaseTunerMainPage::buildTuner(const QString& instrument)
{
    tunersMainPage = new TunersMainPage(this, true, instrument);
    layOut(this, promoMenuBar(), tunersMainPage);
}

void BaseTunerMainPage::slotShowSettings()
{
    showSettings(this);
}

void BaseTunerMainPage::slotVolumeChanged()
{
    playVolumeNote(tunersMainPage);
}

// Each page built by this macro passes its instrument string unchanged to buildTuner, and its
// installShop creates the given shop parented to the page before adding the shop menu entries.
#define TV_DEFINE_TUNER_MAIN_PAGE(Name, instrument, Shop)                     \
    Name::Name(QWidget* parent)                                               \
        : BaseTunerMainPage(parent)                                           \
    {                                                                         \
        buildTuner(QStringLiteral(instrument));                               \
    }                                                                         \
    void Name::installShop()                                                  \
    {                                                                         \
        musicShop = new Shop(this);                                           \
        addShopActions();                                                     \
    }

// For instruments without a shop, installShop creates nothing and adds no shop entries.
#define TV_DEFINE_TUNER_MAIN_PAGE_WITHOUT_SHOP(Name, instrument)              \
    Name::Name(QWidget* parent)                                               \
        : BaseTunerMainPage(parent)                                           \
    {                                                                         \
        buildTuner(QStringLiteral(instrument));                               \
    }                                                                         \
    void Name::installShop() {}

// Of the eleven pages, only the viola and double-bass pages have no shop.
TV_DEFINE_TUNER_MAIN_PAGE(ViolinTunerMainPage, "violin", ViolinShop)
TV_DEFINE_TUNER_MAIN_PAGE_WITHOUT_SHOP(ViolaTunerMainPage, "Viola")
TV_DEFINE_TUNER_MAIN_PAGE(CelloTunerMainPage, "Cello", CelloShop)
TV_DEFINE_TUNER_MAIN_PAGE_WITHOUT_SHOP(DoubleBassTunerMainPage, "DoubleBass")
TV_DEFINE_TUNER_MAIN_PAGE(GuitarTunerMainPage, "guitar", GuitarShop)
TV_DEFINE_TUNER_MAIN_PAGE(BassTunerMainPage, "Bass", BassShop)
TV_DEFINE_TUNER_MAIN_PAGE(UkuleleTunerMainPage, "ukulele", UkuleleShop)
TV_DEFINE_TUNER_MAIN_PAGE(BanjoTunerMainPage, "Banjo", BanjoShop)
TV_DEFINE_TUNER_MAIN_PAGE(BalalaikaTunerMainPage, "balalaika", BalalaikaShop)
TV_DEFINE_TUNER_MAIN_PAGE(MandolinTunerMainPage, "mandolin", MandolinShop)
TV_DEFINE_TUNER_MAIN_PAGE(DombraTunerMainPage, "dombra", DombraShop)

#undef TV_DEFINE_TUNER_MAIN_PAGE
#undef TV_DEFINE_TUNER_MAIN_PAGE_WITHOUT_SHOP

OctavoroMainPage::OctavoroMainPage(QWidget* parent)
    : BaseMainPage(parent)
{
    // No parent is given here; layOut at the end of the constructor reparents the tuners page to
    // this window.
    tunersMainPage = new TunersMainPage(nullptr, false, QString());
    // Unlike the single-instrument pages, this page calls hidePanelButtons on its tuners page
    // before laying it out.
    tunersMainPage->hidePanelButtons();
    QPushButton* settings = addSettingsButton(promoMenuBar());
    connect(settings, &QPushButton::clicked, this, &OctavoroMainPage::slotShowSettings);
    layOut(this, promoMenuBar(), tunersMainPage);
}

void OctavoroMainPage::installShop()
{
}

void OctavoroMainPage::slotShowSettings()
{
    showSettings(this);
}

void OctavoroMainPage::slotVolumeChanged()
{
    playVolumeNote(tunersMainPage);
}

} // namespace QMMusic
