#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>

namespace QMRequest {

class DownloadManager;

// A blocking download: the call returns the body once the transfer has
// ended, while a nested event loop keeps the window responsive. There is no
// time-out of its own; a caller that wants one arms a timer on slotAbort.
class Downloader : public QObject
{
    Q_OBJECT
public:
    explicit Downloader(QObject* parent = nullptr);

    // The body, or an empty array on any failure, including a call made
    // while another download of this object is still running.
    QByteArray download(const QString& url, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
    // Writes the body into fileName, replacing it only after a successful
    // download; a failure leaves an existing file as it was and creates none.
    bool downloadToFile(const QString& url, const QString& fileName,
                        QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
    bool isFinished() const { return m_finished; }

    // A text without a scheme ("host/x") gets "http://" in front of it; a
    // text with one ("https://host/x") stays as it is.
    static QString completeUrl(const QString& url);

signals:
    void progress(int bytesReceived);
    // Only when the reply announced its length.
    void progressPercent(int percent);

public slots:
    void slotAbort();
    void slotFinished(const QUrl& url, const QByteArray& data);
    void slotProgress(qint64 bytesReceived, qint64 bytesTotal);
    void slotError();

private:
    // Runs one transfer; false when it failed or the object was busy.
    bool transfer(const QString& url, QEventLoop::ProcessEventsFlags flags);

    QMutex m_mutex;
    DownloadManager* m_manager = nullptr;
    bool m_finished = false;
    bool m_busy = false;
    bool m_succeeded = false;
    bool m_ended = false;
    QEventLoop m_loop;
    QByteArray m_data;
};

} // namespace QMRequest
