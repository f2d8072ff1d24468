/*
 * Adds a music shop's six links to the end of the page's More menu and opens them in the desktop
 * browser. addShopActions builds one action per link, and each action is connected to a slot that
 * passes a MusicShopBase getter to openLink. openLink reads musicShop only when the action is
 * triggered, so it uses whatever shop is set at that time; with no shop set, a trigger does
 * nothing.
 */
#include "music/pages/BaseMainPage.h"

#include "music/pages/MusicShopBase.h"

#include <QAction>
#include <QDesktopServices>
#include <QIcon>
#include <QPixmap>
#include <QUrl>

namespace QMMusic {

BaseMainPage::BaseMainPage(QWidget* parent)
    : QMWidgets::PromoMainPage(parent, false)
{
}

void BaseMainPage::addShopActions()
{
    QMWidgets::PromoMenuBar* bar = promoMenuBar();
    // Each action gets its icon from a resource path, is owned by the page, and calls the given
    // member slot when triggered.
    auto add = [this, bar](const char* picture, const QString& text, void (BaseMainPage::*slot)()) {
        auto* action = new QAction(QIcon(QPixmap(QString::fromLatin1(picture))), text, this);
        connect(action, &QAction::triggered, this, slot);
        bar->addMoreMenuAction(action);
    };
    // The separators set the shop pages apart from the earlier menu entries and from the Wikipedia
    // entry.
    bar->addMoreMenuSeparator();
    add(":/musthave.png", tr("Must Have"), &BaseMainPage::slotMustHave);
    add(":/nicetohave.png", tr("Nice to Have"), &BaseMainPage::slotNiceToHave);
    add(":/read.png", tr("Read"), &BaseMainPage::slotRead);
    add(":/ohr.png", tr("Hear"), &BaseMainPage::slotHear);
    add(":/eye.png", tr("See"), &BaseMainPage::slotSee);
    bar->addMoreMenuSeparator();
    add(":/wikipedia.png", tr("Wikipedia"), &BaseMainPage::slotWikipedia);
}

void BaseMainPage::openLink(QString (MusicShopBase::*link)() const)
{
    if (!musicShop)
        return;
    // The getter is called through the member pointer on the current shop, and its string is
    // parsed leniently as a URL.
    QDesktopServices::openUrl(QUrl((musicShop->*link)(), QUrl::TolerantMode));
}

void BaseMainPage::slotMustHave() { openLink(&MusicShopBase::mustHaveUrl); }
void BaseMainPage::slotNiceToHave() { openLink(&MusicShopBase::niceToHaveUrl); }
void BaseMainPage::slotRead() { openLink(&MusicShopBase::readUrl); }
void BaseMainPage::slotHear() { openLink(&MusicShopBase::hearUrl); }
void BaseMainPage::slotSee() { openLink(&MusicShopBase::seeUrl); }
void BaseMainPage::slotWikipedia() { openLink(&MusicShopBase::wikipediaUrl); }

} // namespace QMMusic
