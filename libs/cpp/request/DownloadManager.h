#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace QMRequest {

// One HTTP GET at a time over the toolkit's access manager; the outcome is
// reported through done() or error(). Redirects are followed as long as they
// do not lead from https to http, at most maxRedirects in a row.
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
    void slotFinished(QNetworkReply* reply);
    void slotDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void slotAbort();

private:
    QNetworkAccessManager* manager_ = nullptr;
    QNetworkReply* reply_ = nullptr;
};

// The request every network call of the suite sends: the access manager's
// default headers and the redirect rules above.
QNetworkRequest safeRequest(const QUrl& url);

} // namespace QMRequest
