#pragma once

// For tests: the country the shops made from now on take instead of the
// system locale's. AnyCountry is a country like the others here; call
// clearShopCountry to read the system locale again.

#include <QLocale>

namespace QMMusic {
namespace Detail {

void setShopCountry(QLocale::Country country);
void clearShopCountry();

} // namespace Detail
} // namespace QMMusic
