/*
 * Walks the chosen files and folders and sorts each file into audio, video, image, text or other
 * lists. slotStart resets state and, for each URL, either classifies a single file or recurses
 * through a folder with searchFolder. Audio and video names count as such only when isPlayable
 * agrees, which may create a native player through probeDuration. Events are processed at each
 * folder, so Cancel can set m_cancelled and reject, while m_searching refuses a second start.
 */
#include "QMMultiMedia/MediaSearchDialog.h"
#include "QMMultiMedia/MediaLogging.h"

#include "QMMultiMedia/MediaKinds.h"
#include "QMMultiMedia/NativeAudioPlayer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace QMMultiMedia {

MediaSearchDialog::MediaSearchDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MediaSearchDialog"));
    m_cancelButton = new QPushButton(tr("&Cancel"));
    m_cancelButton->setObjectName(QStringLiteral("SearchStopButton"));
    connect(m_cancelButton, &QPushButton::clicked, this, &MediaSearchDialog::slotCancel);
    m_nameLabel = new QLabel;
    m_countLabel = new QLabel;
    auto* layout = new QVBoxLayout;
    layout->addWidget(new QLabel(tr("<CENTER><H2>Searching for the media files.<br>Please, wait...</H2></CENTER>")));
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_countLabel);
    layout->addWidget(m_cancelButton);
    setLayout(layout);
}

// Empties the count and the result lists; the visited set and the empty-folder list are not reset
// here.
void MediaSearchDialog::clear()
{
    m_count = 0;
    m_folders.clear();
    m_audioFiles.clear();
    m_videoFiles.clear();
    m_imageFiles.clear();
    m_textFiles.clear();
    m_otherFiles.clear();
}

bool MediaSearchDialog::isPlayable(const QString& path)
{
    // Compared case-sensitively, so "SONG.MP3" is not matched here and goes to the probe below.
    static const char* const known[] = {".mp3", ".mp4", ".m4a", ".caf", ".aif", ".aiff", ".m4r", ".m4v", ".mov"};
    for (const char* ext : known) {
        // A listed name that is hidden counts as not playable, with no probe.
        if (path.endsWith(QLatin1String(ext), Qt::CaseSensitive))
            return !QFileInfo(path).isHidden();
    }
    return probeDuration(path) > 0;
}

qint64 MediaSearchDialog::probeDuration(const QString& path)
{
    // Owned by the unique_ptr, so the player is deleted when the probe returns.
    std::unique_ptr<NativeAudioPlayer> player(new NativeAudioPlayer);
    player->setMedia(path);
    return player->duration();
}

void MediaSearchDialog::classify(const QString& path)
{
    switch (mediaKind(path)) {
    // Audio and video names that fail isPlayable end up among the other files.
    case AudioKind:
        (isPlayable(path) ? m_audioFiles : m_otherFiles).append(path);
        break;
    case VideoKind:
        (isPlayable(path) ? m_videoFiles : m_otherFiles).append(path);
        break;
    case ImageKind:
        m_imageFiles.append(path);
        break;
    case TextKind:
        m_textFiles.append(path);
        break;
    default:
        m_otherFiles.append(path);
        break;
    }
}

void MediaSearchDialog::updateLabels(const QString& fileName)
{
    m_nameLabel->setText(fileName);
    m_countLabel->setText(tr("<H3>Video Files: %1<BR>Audio Files: %2<BR>Image Files: %3<BR>Text Files: "
                             "%4<BR>Other Files: %5<BR></H3>")
                              .arg(m_videoFiles.size())
                              .arg(m_audioFiles.size())
                              .arg(m_imageFiles.size())
                              .arg(m_textFiles.size())
                              .arg(m_otherFiles.size()));
}

void MediaSearchDialog::searchFolder(const QDir& dir)
{
    if (m_cancelled)
        return;
    // A folder reached again through a link is walked only once.
    const QString canonical = dir.canonicalPath();
    // An empty canonical path, for a folder that cannot be resolved, is not recorded.
    if (!canonical.isEmpty())
        m_visited.insert(canonical);
    // Lets the Cancel click and label updates through while the walk runs; m_cancelled is checked
    // only on entry to the next folder.
    QCoreApplication::processEvents(QEventLoop::AllEvents);

    const QStringList files = dir.entryList({QStringLiteral("*")}, QDir::Files | QDir::Hidden, QDir::NoSort);
    for (const QString& name : files) {
        classify(dir.absoluteFilePath(name));
        ++m_count;
        // Labels change for the first four files and then every tenth: counts 1, 2, 3, 4, 10, 20
        // and so on.
        if (m_count % 10 == 0 || m_count <= 4)
            updateLabels(name);
    }

    bool walkedOrSeen = false;
    const QStringList subfolders = dir.entryList(QDir::Dirs | QDir::Hidden, QDir::NoSort);
    for (const QString& name : subfolders) {
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        // Set also for subfolders skipped as already visited, so such a folder is not reported as
        // empty.
        walkedOrSeen = true;
        const QString path = dir.absoluteFilePath(name);
        const QString target = QFileInfo(path).canonicalFilePath();
        if (!target.isEmpty() && m_visited.contains(target))
            continue;
        m_folders.append(path);
        searchFolder(QDir(path));
    }

    // A folder is empty only with no files and no subfolders other than "." and "..".
    if (!walkedOrSeen && files.isEmpty())
        m_emptyFolders.append(dir.canonicalPath());
}

void MediaSearchDialog::slotStart()
{
    // The walk processes events, which may deliver a second start.
    if (m_searching)
        return;
    m_searching = true;
    m_cancelled = false;
    clear();
    m_visited.clear();
    // A copy, since events processed during the walk may call setUrls.
    const QList<QUrl> urls = m_urls;
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        const QFileInfo info(path);
        if (!path.isEmpty() && info.isDir())
            searchFolder(QDir(path));
        else if (!path.isEmpty() && info.isFile())
            classify(path);
        else
            qCDebug(lcMedia) << "Unknown";
    }
    m_searching = false;
    // A cancelled walk was already rejected by slotCancel, so it is not accepted as well.
    if (!m_cancelled)
        accept();
}

void MediaSearchDialog::slotCancel()
{
    m_cancelled = true;
    clear();
    reject();
}

} // namespace QMMultiMedia
