#pragma once

// For tests: the instrument word the settings dialog of a page is opened
// for, chosen by the page's class.

#include <QString>

class QObject;

namespace QMMusic {
namespace Detail {

QString settingsInstrumentFor(const QObject* page);

} // namespace Detail
} // namespace QMMusic
