#include "widgets/UpdateCheck.h"

#include "config/ServiceConfig.h"
#include "request/BuildInfo.h"
#include "request/Downloader.h"
#include "widgets/App.h"
#include "widgets/AppUpdateDialog.h"
#include "widgets/WebServices.h"

#include <QCoreApplication>
#include <QDate>
#include <QPixmap>
#include <QTimer>

namespace QMWidgets {

namespace {
QString& remoteBuildText()
{
    static QString text;
    return text;
}
} // namespace

UpdateCheck::UpdateCheck(QObject* parent)
    : QObject(parent)
{
}

void UpdateCheck::automaticCheck()
{
    const QString stored = lastUpdateCheck();
    const QDate last = QDate::fromString(stored, App::dateFormat());
    const QDate today = QDate::currentDate();
    if (stored.isEmpty() || !last.isValid()) {
        setLastUpdateCheck(today.toString(App::dateFormat()));
        return;
    }
    // Only an announced build moves the date on: a check that finds nothing
    // or fails is repeated at the next start.
    if (last.daysTo(today) > daysBetweenChecks && isNewerBuildAvailable()) {
        showUpdateResult(true);
        setLastUpdateCheck(today.toString(App::dateFormat()));
    }
}

void UpdateCheck::checkOnDemand()
{
    showUpdateResult(isNewerBuildAvailable());
}

bool UpdateCheck::isNewerBuildAvailable()
{
    const QMRequest::BuildInfo info = QMRequest::parseBuildInfo(buildInfo(), osTag(), App::buildDate());
    if (info.hasBuild)
        remoteBuildText() = info.build;
    return info.newer;
}

QString UpdateCheck::buildInfo()
{
    const QString primary = fetchBuildInfo(TvConfig::servicePrimary());
    if (!primary.isEmpty())
        return primary;
    return fetchBuildInfo(TvConfig::serviceSecondary());
}

QString UpdateCheck::fetchBuildInfo(const QString& baseAddress)
{
    QMRequest::Downloader downloader;
    QTimer::singleShot(m_timeoutMs, &downloader, &QMRequest::Downloader::slotAbort);
    // The text is a few items long; a large answer is not build information.
    connect(&downloader, &QMRequest::Downloader::progress, &downloader, [&downloader](int received) {
        if (received > maxBuildInfoBytes)
            downloader.slotAbort();
    });
    QByteArray bytes = downloader.download(baseAddress + WebServices::buildInfoPath(), QEventLoop::AllEvents);
    if (bytes.size() > maxBuildInfoBytes)
        return QString();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

QString UpdateCheck::osTag()
{
    return QMRequest::osTag();
}

QString UpdateCheck::lastUpdateCheck()
{
    return App::settingsValue("LastUpdateCheck", QString()).toString();
}

void UpdateCheck::setLastUpdateCheck(const QString& date)
{
    App::setSettingsValue("LastUpdateCheck", date);
}

QString UpdateCheck::remoteBuild()
{
    return remoteBuildText();
}

QString UpdateCheck::availableText(const QString& build)
{
    // The build text comes from the network: shown short and as plain text.
    // Both arguments are put in at once, so a marker in the build text stays as it is.
    return tr("<CENTER><H2>The newer version %1 of %2 is available.<br>Get the newest version?</H2></CENTER>")
        .arg(build.left(maxBuildTextLength).toHtmlEscaped(), QCoreApplication::applicationName());
}

void UpdateCheck::showUpdateResult(bool available)
{
    AppUpdateDialog dialog(nullptr);
    if (available) {
        dialog.setText(availableText(remoteBuild()));
        dialog.setPicture(QPixmap(":/update_available.png"));
    } else {
        dialog.setText(
            tr("<CENTER><H2>You are using the latest version available.<br>Go to the app web page anyway?</H2></CENTER>"));
        dialog.setPicture(QPixmap(":/update_not_available.png"));
    }
    dialog.exec();
}

} // namespace QMWidgets
