#include "request/Downloader.h"

#include "request/DownloadManager.h"

#include <QRegularExpression>
#include <QSaveFile>

namespace QMRequest {

Downloader::Downloader(QObject* parent)
    : QObject(parent)
    , manager_(new DownloadManager(this))
{
    connect(manager_, SIGNAL(done(const QUrl&, const QByteArray&)), this,
            SLOT(slotFinished(const QUrl&, const QByteArray&)));
    connect(manager_, SIGNAL(downloadProgress(qint64, qint64)), this, SLOT(slotProgress(qint64, qint64)));
    connect(manager_, SIGNAL(error()), this, SLOT(slotError()));
}

QString Downloader::completeUrl(const QString& url)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (scheme.match(url).hasMatch())
        return url;
    return QStringLiteral("http://") + url;
}

bool Downloader::transfer(const QString& url, QEventLoop::ProcessEventsFlags flags)
{
    data_.clear();
    succeeded_ = false;
    ended_ = false;
    busy_ = true;
    mutex_.lock();
    manager_->get(QUrl(completeUrl(url), QUrl::TolerantMode));
    finished_ = false;
    // The loop forgets an exit that came before exec(), so a transfer that
    // has already ended must not start it.
    if (!ended_)
        loop_.exec(flags);
    finished_ = true;
    busy_ = false;
    return succeeded_;
}

// A call from a slot that runs inside our own nested loop is refused before
// the mutex, which is not recursive, is touched.
QByteArray Downloader::download(const QString& url, QEventLoop::ProcessEventsFlags flags)
{
    if (busy_)
        return QByteArray();
    transfer(url, flags);
    const QByteArray copy = data_;
    mutex_.unlock();
    return copy;
}

bool Downloader::downloadToFile(const QString& url, const QString& fileName, QEventLoop::ProcessEventsFlags flags)
{
    if (busy_)
        return false;
    bool written = false;
    if (transfer(url, flags)) {
        QSaveFile file(fileName);
        if (file.open(QIODevice::WriteOnly) && file.write(data_) == data_.size())
            written = file.commit();
        else
            file.cancelWriting();
    }
    mutex_.unlock();
    return written;
}

void Downloader::slotFinished(const QUrl&, const QByteArray& data)
{
    data_ = data;
    succeeded_ = true;
    ended_ = true;
    loop_.exit(0);
}

void Downloader::slotError()
{
    ended_ = true;
    loop_.exit(0);
}

void Downloader::slotAbort()
{
    manager_->slotAbort();
}

void Downloader::slotProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    emit progress(int(qMin<qint64>(bytesReceived, INT_MAX)));
    if (bytesTotal > 0)
        emit progressPercent(int(static_cast<long double>(bytesReceived) * 100 / bytesTotal));
}

} // namespace QMRequest
