/*
 * Builds the service addresses from the configured base addresses and the application name in
 * lower case. TolerantMode lets QUrl accept the literal quotes and unencoded characters.
 */
#include "widgets/WebServices.h"

#include "config/ServiceConfig.h"

#include <QCoreApplication>

namespace QMWidgets {
namespace WebServices {

namespace {
QString lowerName()
{
    return QCoreApplication::applicationName().toLower();
}
} // namespace

QString buildInfoPath()
{
    return QStringLiteral("/apps/buildsinfo/") + lowerName() + QStringLiteral("_linux");
}

QUrl updatePageUrl()
{
    return QUrl(TvConfig::servicePrimary() + "/apps/updatepage.php?appname=" + lowerName(), QUrl::TolerantMode);
}

QUrl moreAppsUrl()
{
    return QUrl(TvConfig::servicePrimary() + "/apps/crosspromo.php?appname=\"\"", QUrl::TolerantMode);
}

QUrl usagePageUrl(bool firstRun)
{
    // Blanks are removed only here; the other addresses keep them.
    const QString name = lowerName().remove(' ');
    return QUrl(TvConfig::usageEndpoint() + "?" + (firstRun ? "f=" : "s=") + name, QUrl::TolerantMode);
}

} // namespace WebServices
} // namespace QMWidgets
