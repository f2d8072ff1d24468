#include "widgets/DirView.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QResizeEvent>
#include <QTreeView>

// QDirModel reads folders at once, on the calling thread, which keeps a
// click and its answer in one step; the toolkit marks it deprecated.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QDirModel>

namespace QMWidgets {

DirView::DirView(QWidget* parent)
    : QFrame(parent)
{
    setMinimumSize(180, 100);
    m_model = new QDirModel(this);
    m_view = new QTreeView(this);
    m_view->setModel(m_model);
    m_view->setWindowTitle(tr("Dir View"));
    // Size, type and date stay out of sight: only the names show.
    for (int column = 1; column <= 3; ++column)
        m_view->hideColumn(column);
    connect(m_view, &QTreeView::clicked, this, &DirView::slotTreeViewClicked);
}

void DirView::slotTreeViewClicked(const QModelIndex& index)
{
    if (index.row() == -1 || index.column() != 0)
        return;
    const QString path = m_model->filePath(index);
    if (QFileInfo(path).isDir())
        emit showContent(path);
    else
        emit showItem(path);
}

void DirView::resizeEvent(QResizeEvent* event)
{
    // The view is in no layout: it follows the frame from here.
    m_view->resize(event->size());
    m_view->header()->resizeSection(0, event->size().width());
    QWidget::resizeEvent(event);
}

} // namespace QMWidgets

QT_WARNING_POP
