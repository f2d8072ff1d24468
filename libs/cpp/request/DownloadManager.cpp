/*
 * Wraps each GET in an HttpGet owned by the manager and turns its single finished() into done(),
 * with the final address and body, or into error(). Progress passes straight through, and
 * slotAbort() reaches only the most recent request.
 */
#include "request/DownloadManager.h"

#include "request/HttpGet.h"

namespace QMRequest {

static_assert(DownloadManager::maxRedirects == HttpGet::maxRedirects, "the manager follows its requests' limit");

DownloadManager::DownloadManager(QObject* parent)
    : QObject(parent)
{
}

void DownloadManager::get(const QUrl& url)
{
    auto* request = new HttpGet(this);
    m_reply = request;
    connect(request, &HttpGet::progress, this, &DownloadManager::slotDownloadProgress);
    connect(request, &HttpGet::finished, this, [this, request] { requestFinished(request); });
    request->start(url);
}

void DownloadManager::requestFinished(HttpGet* request)
{
    // An older request that finishes must not forget a newer one that is still running.
    if (request == m_reply)
        m_reply = nullptr;
    request->deleteLater();
    if (request->error() != HttpGet::Error::None)
        emit error();
    else
        emit done(request->url(), request->body());
}

void DownloadManager::slotDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    emit downloadProgress(bytesReceived, bytesTotal);
}

void DownloadManager::slotAbort()
{
    if (m_reply)
        m_reply->abort();
}

} // namespace QMRequest
