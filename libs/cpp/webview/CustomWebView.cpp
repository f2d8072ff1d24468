#include "webview/CustomWebView.h"

#include "request/DownloadManager.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

CustomWebView::CustomWebView(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

void CustomWebView::navigate(const QString& url)
{
    // Made on first use: every application object holds a view, most never
    // navigate it.
    if (!manager_) {
        manager_ = new QNetworkAccessManager(this);
        connect(manager_, SIGNAL(finished(QNetworkReply*)), this, SLOT(slotFinished(QNetworkReply*)));
    }
    QNetworkReply* reply = manager_->get(QMRequest::safeRequest(QUrl(url, QUrl::TolerantMode)));
    reply->setProperty("tvRequested", url);
}

void CustomWebView::slotFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        emit navigationFailed();
    else
        emit navigated(reply->property("tvRequested").toString());
}
