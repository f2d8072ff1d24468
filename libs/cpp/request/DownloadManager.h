#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

namespace QMRequest {

class HttpGet;

// How long a call to the maker's web service may take before it is
// abandoned.
constexpr int serviceTimeoutMs = 7000;

// One HTTP GET at a time; the outcome is reported through done() or
// error(). Each GET is an HttpGet of its own: redirects are followed as long
// as they do not lead from https to http, at most maxRedirects in a row,
// and abandoning it closes its connection at once.
class DownloadManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxRedirects = 5;

    explicit DownloadManager(QObject* parent = nullptr);

    void get(const QUrl& url);

signals:
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void done(const QUrl& url, const QByteArray& data);
    void error();

public slots:
    void slotDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void slotAbort();

private:
    void requestFinished(HttpGet* request);

    HttpGet* m_reply = nullptr;
};

} // namespace QMRequest
