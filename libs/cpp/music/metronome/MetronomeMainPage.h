#pragma once

#include "widgets/PromoMainPage.h"

namespace QMMusic {

// The application's main page: the menu bar on top and the page's area
// below it.
class MetronomeMainPage : public QMWidgets::PromoMainPage
{
    Q_OBJECT
public:
    explicit MetronomeMainPage(QWidget* parent = nullptr);

    QWidget* pageArea() const { return area_; }

private:
    QWidget* area_;
};

} // namespace QMMusic
