#pragma once

#include "widgets/Label.h"

#include <QList>
#include <QStringList>
#include <QUrl>

class QPushButton;

namespace QMWidgets {

// The landing area of a page that works on photos: files or folders are
// dropped on it or picked with its button, and it reports them as a list of
// addresses, by default hiding itself so that the page can show its work.
class DropWidget : public Label
{
    Q_OBJECT
public:
    explicit DropWidget(QWidget* parent = nullptr);

    // 0: the button picks one folder; any other value: it picks files.
    void setOpenMode(int mode) { m_openMode = mode; }
    void setButtonText(const QString& text);
    void setDropText(const QString& text);
    void hideButton();
    void setHideOnDrop(bool hide) { m_hideOnDrop = hide; }

signals:
    void dropped(const QList<QUrl>& urls);

public slots:
    void slotOpenClicked();

protected:
    // The pickers behind the open button: the files or the folder chosen,
    // empty when cancelled.
    virtual QStringList pickFiles();
    virtual QString pickFolder();

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void report(const QList<QUrl>& urls);

    QList<QUrl> m_urls;
    QPushButton* m_openButton;
    bool m_hideOnDrop = true;
    int m_openMode = 1;
};

} // namespace QMWidgets
