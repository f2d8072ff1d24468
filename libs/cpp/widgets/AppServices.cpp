// The application object's use of the maker's web service: the update check
// and the usage page at start, and the commands that lead to the service.
#include "widgets/App.h"

#include "webview/WebView.h"
#include "widgets/AppUpdateDialog.h"
#include "widgets/UpdateCheck.h"
#include "widgets/WebServices.h"

#include <QDebug>
#include <QDesktopServices>
#include <QTimer>

namespace QMWidgets {

QMWebView::NativeWebView* App::usageView()
{
    if (!usageView_)
        usageView_ = new QMWebView::NativeWebView(nullptr);
    return usageView_;
}

UpdateCheck* App::updateCheck()
{
    if (!updateCheck_)
        updateCheck_ = new UpdateCheck(this);
    return updateCheck_;
}

void App::armStartupServices()
{
    usageView();
    // Read once: switching the check off takes effect at the next start.
    if (AppUpdateDialog::checkUpdatesOnStart())
        QTimer::singleShot(2000, this, SLOT(nop_cuos()));
    QTimer::singleShot(4000, this, SLOT(slotDoWebMetrics()));
}

void App::nop_cuos()
{
    if (independentBuild_)
        updateCheck()->automaticCheck();
}

void App::slotDoWebMetrics()
{
    if (independentBuild_)
        usageView()->load(WebServices::usagePageUrl(isFirstRun()));
}

void App::slotCheckUpdate()
{
    if (independentBuild_)
        updateCheck()->checkOnDemand();
    else
        qDebug() << "Not implemented";
}

void App::slotShowMoreApps()
{
    if (independentBuild_)
        QDesktopServices::openUrl(WebServices::moreAppsUrl());
    else
        QDesktopServices::openUrl(QUrl("ms-windows-store://publisher/?name=Tobrine", QUrl::TolerantMode));
}

} // namespace QMWidgets
