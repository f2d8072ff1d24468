/*
 * Requests a page with one HTTP GET per navigate call, bounded by maxPageBytes and by a timer. The
 * request's end is reported as navigated when the request finishes without error, and as
 * navigationFailed otherwise.
 */
#include "webview/CustomWebView.h"

#include "request/DownloadManager.h"
#include "request/HttpGet.h"

#include <QTimer>
#include <QUrl>

CustomWebView::CustomWebView(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_timeoutMs(QMRequest::serviceTimeoutMs)
{
}

void CustomWebView::navigate(const QString& url)
{
    // A request belongs to the view: deleting the view closes its
    // connection at once.
    auto* request = new QMRequest::HttpGet(this);
    request->setMaxBodyBytes(maxPageBytes);
    connect(request, &QMRequest::HttpGet::finished, this, [this, request, url] {
        request->deleteLater();
        if (request->error() == QMRequest::HttpGet::Error::None)
            emit navigated(url);
        else
            emit navigationFailed();
    });
    // The timer takes the request as its context, so it is dropped if the request is deleted
    // before it fires.
    QTimer::singleShot(m_timeoutMs, request, &QMRequest::HttpGet::abort);
    request->start(QUrl(url, QUrl::TolerantMode));
}
