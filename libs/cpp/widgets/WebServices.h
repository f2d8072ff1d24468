#pragma once

#include <QString>
#include <QUrl>

namespace QMWidgets {

// The addresses at which the application reaches the maker's web service.
// Base addresses come from the build configuration (config/ServiceConfig.h).
namespace WebServices {

// "/apps/buildsinfo/" + the application name in lower case + "_linux".
QString buildInfoPath();
// The update page for this application, on the primary service.
QUrl updatePageUrl();
// The cross-promotion page of the maker's applications, on the primary
// service; it names no application.
QUrl moreAppsUrl();
// The usage page: "f=" on the first run, "s=" afterwards, followed by the
// application name in lower case without blanks.
QUrl usagePageUrl(bool firstRun);

} // namespace WebServices
} // namespace QMWidgets
