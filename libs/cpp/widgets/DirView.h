#pragma once

#include <QFrame>
#include <QModelIndex>
#include <QString>

class QDirModel;
class QTreeView;

namespace QMWidgets {

// A tree of the local file system showing names only. A click on a folder
// announces the folder, a click on a file the file, each by its full path.
class DirView : public QFrame
{
    Q_OBJECT
public:
    explicit DirView(QWidget* parent = nullptr);

signals:
    void showContent(const QString& path);
    void showItem(const QString& path);

public slots:
    void slotTreeViewClicked(const QModelIndex& index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QDirModel* m_model;
    QTreeView* m_view;
};

} // namespace QMWidgets
