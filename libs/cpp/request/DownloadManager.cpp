#include "request/DownloadManager.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace QMRequest {

QNetworkRequest safeRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(DownloadManager::maxRedirects);
    return request;
}

DownloadManager::DownloadManager(QObject* parent)
    : QObject(parent)
    , manager_(new QNetworkAccessManager(this))
{
    connect(manager_, SIGNAL(finished(QNetworkReply*)), this, SLOT(slotFinished(QNetworkReply*)));
}

void DownloadManager::get(const QUrl& url)
{
    reply_ = manager_->get(safeRequest(url));
    connect(reply_, SIGNAL(downloadProgress(qint64, qint64)), this, SLOT(slotDownloadProgress(qint64, qint64)));
}

void DownloadManager::slotFinished(QNetworkReply* reply)
{
    if (reply->error() != QNetworkReply::NoError)
        emit error();
    else
        emit done(reply->url(), reply->readAll());
    reply->deleteLater();
    if (reply == reply_)
        reply_ = nullptr;
}

void DownloadManager::slotDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // The access manager reports the received count as the total once a
    // reply of unannounced length ends; the length was unknown all along.
    const auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply && !reply->header(QNetworkRequest::ContentLengthHeader).isValid())
        bytesTotal = -1;
    emit downloadProgress(bytesReceived, bytesTotal);
}

void DownloadManager::slotAbort()
{
    if (reply_)
        reply_->abort();
}

} // namespace QMRequest
