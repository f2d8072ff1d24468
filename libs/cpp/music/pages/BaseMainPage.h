#pragma once

#include "widgets/PromoMainPage.h"

namespace QMMusic {

class MusicShopBase;

// The base of every instrument main page: a main-window frame that can
// carry one music shop and offers its links at the end of the More menu.
// A derived page creates its shop in installShop, stores it in musicShop and
// then calls addShopActions.
class BaseMainPage : public QMWidgets::PromoMainPage
{
    Q_OBJECT
public:
    explicit BaseMainPage(QWidget* parent = nullptr);

    virtual void installShop() = 0;

protected slots:
    void slotMustHave();
    void slotNiceToHave();
    void slotRead();
    void slotHear();
    void slotSee();
    void slotWikipedia();

protected:
    void addShopActions();

    MusicShopBase* musicShop = nullptr;

private:
    void openLink(QString (MusicShopBase::*link)() const);
};

} // namespace QMMusic
