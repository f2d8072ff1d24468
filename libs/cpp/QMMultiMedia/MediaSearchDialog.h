#pragma once

#include <QDialog>
#include <QList>
#include <QSet>
#include <QUrl>
#include <QVector>

class QDir;
class QLabel;
class QPushButton;

namespace QMMultiMedia {

// Walks files and folders given as URLs and sorts every file into audio,
// video, image, text and other files, showing running counts. The window
// stays alive during the walk (pending events are processed at every
// folder); Cancel stops it and ends the dialog as rejected.
class MediaSearchDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MediaSearchDialog(QWidget* parent = nullptr);

    void setUrls(const QList<QUrl>& urls) { m_urls = urls; }

    void clear();
    QVector<QString> folders() const { return m_folders; }
    QVector<QString> audioFiles() const { return m_audioFiles; }
    QVector<QString> videoFiles() const { return m_videoFiles; }
    QVector<QString> imageFiles() const { return m_imageFiles; }
    QVector<QString> textFiles() const { return m_textFiles; }
    QVector<QString> otherFiles() const { return m_otherFiles; }
    QVector<QString> emptyFolders() const { return m_emptyFolders; }
    void appendEmptyFolder(const QString& path) { m_emptyFolders.append(path); }

    // True for well-known audio and video names that are not hidden; for any
    // other name, when the native player reports a duration above 0.
    virtual bool isPlayable(const QString& path);
    void classify(const QString& path);

public slots:
    void slotStart();
    void slotCancel();

protected:
    // Asks the native player for the media's duration (bounded wait).
    virtual qint64 probeDuration(const QString& path);

private:
    void searchFolder(const QDir& dir);
    void updateLabels(const QString& fileName);

    QLabel* m_nameLabel;
    QLabel* m_countLabel;
    QPushButton* m_cancelButton;
    QVector<QString> m_folders;
    QVector<QString> m_audioFiles;
    QVector<QString> m_videoFiles;
    QVector<QString> m_imageFiles;
    QVector<QString> m_textFiles;
    QVector<QString> m_otherFiles;
    QVector<QString> m_emptyFolders;
    bool m_cancelled = false;
    QList<QUrl> m_urls;
    int m_count = 0;
    bool m_searching = false;
    QSet<QString> m_visited;
};

} // namespace QMMultiMedia
