/*
 * Makes a DownloadManager transfer look synchronous: download() and downloadToFile() start it,
 * then spin m_loop until slotFinished() or slotError() marks it ended and exits the loop. m_busy
 * turns away calls made from within that loop. m_mutex is held from transfer() until the public
 * method has taken its result.
 */
#include "request/Downloader.h"

#include "request/DownloadManager.h"

#include <QRegularExpression>
#include <QSaveFile>

namespace QMRequest {

Downloader::Downloader(QObject* parent)
    : QObject(parent)
    , m_manager(new DownloadManager(this))
{
    connect(m_manager, &DownloadManager::done, this, &Downloader::slotFinished);
    connect(m_manager, &DownloadManager::downloadProgress, this, &Downloader::slotProgress);
    connect(m_manager, &DownloadManager::error, this, &Downloader::slotError);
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
    m_data.clear();
    m_succeeded = false;
    m_ended = false;
    m_busy = true;
    // Locked here and unlocked by the caller of transfer(), after it has copied or written m_data.
    m_mutex.lock();
    m_manager->get(QUrl(completeUrl(url), QUrl::TolerantMode));
    m_finished = false;
    // The loop forgets an exit that came before exec(), so a transfer that
    // has already ended must not start it.
    if (!m_ended)
        m_loop.exec(flags);
    m_finished = true;
    m_busy = false;
    return m_succeeded;
}

// A call from a slot that runs inside our own nested loop is refused before
// the mutex, which is not recursive, is touched.
QByteArray Downloader::download(const QString& url, QEventLoop::ProcessEventsFlags flags)
{
    if (m_busy)
        return QByteArray();
    transfer(url, flags);
    const QByteArray copy = m_data;
    m_mutex.unlock();
    return copy;
}

bool Downloader::downloadToFile(const QString& url, const QString& fileName, QEventLoop::ProcessEventsFlags flags)
{
    if (m_busy)
        return false;
    bool written = false;
    if (transfer(url, flags)) {
        // QSaveFile writes to a temporary file and replaces fileName only on commit(); a short
        // write cancels it, so the old file stays.
        QSaveFile file(fileName);
        if (file.open(QIODevice::WriteOnly) && file.write(m_data) == m_data.size())
            written = file.commit();
        else
            file.cancelWriting();
    }
    m_mutex.unlock();
    return written;
}

void Downloader::slotFinished(const QUrl&, const QByteArray& data)
{
    m_data = data;
    m_succeeded = true;
    m_ended = true;
    m_loop.exit(0);
}

void Downloader::slotError()
{
    m_ended = true;
    m_loop.exit(0);
}

void Downloader::slotAbort()
{
    m_manager->slotAbort();
}

void Downloader::slotProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    emit progress(int(qMin<qint64>(bytesReceived, INT_MAX)));
    // Example: 512 of 2048 bytes gives 25; the wide type keeps bytesReceived * 100 within range.
    if (bytesTotal > 0)
        emit progressPercent(int(static_cast<long double>(bytesReceived) * 100 / bytesTotal));
}

} // namespace QMRequest
