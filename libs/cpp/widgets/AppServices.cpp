// The application object's use of the maker's web service: the update check
// and the usage page at start, and the commands that lead to the service.
#include "widgets/App.h"

#include "webview/WebView.h"
#include "widgets/AppUpdateDialog.h"
#include "widgets/UpdateCheck.h"
#include "widgets/WebServices.h"
#include "widgets/WidgetsLogging.h"

#include <QDesktopServices>
#include <QTimer>

namespace QMWidgets {

QMWebView::NativeWebView* App::usageView()
{
    if (!m_usageView)
        m_usageView = new QMWebView::NativeWebView(nullptr);
    return m_usageView;
}

UpdateCheck* App::updateCheck()
{
    if (!m_updateCheck)
        m_updateCheck = new UpdateCheck(this);
    return m_updateCheck;
}

void App::armStartupServices()
{
    usageView();
    // Read once: switching the check off takes effect at the next start.
    if (AppUpdateDialog::checkUpdatesOnStart())
        QTimer::singleShot(2000, this, &App::nop_cuos);
    QTimer::singleShot(4000, this, &App::slotDoWebMetrics);
}

void App::nop_cuos()
{
    if (m_independentBuild)
        updateCheck()->automaticCheck();
}

void App::slotDoWebMetrics()
{
    if (m_independentBuild)
        usageView()->load(WebServices::usagePageUrl(isFirstRun()));
}

void App::slotCheckUpdate()
{
    if (m_independentBuild)
        updateCheck()->checkOnDemand();
    else
        qCDebug(lcWidgets) << "Not implemented";
}

void App::slotShowMoreApps()
{
    if (m_independentBuild)
        QDesktopServices::openUrl(WebServices::moreAppsUrl());
    else
        QDesktopServices::openUrl(QUrl("ms-windows-store://publisher/?name=Tobrine", QUrl::TolerantMode));
}

} // namespace QMWidgets
