/*
 * Shows the picture stretched to the widget, under a half-transparent band. A left-button drag
 * past the system threshold becomes a file drag: the press records the start point and the move
 * measures the distance. startDrag then writes a PNG through writeDragFile and hands its URL to a
 * QDrag. A null picture gives no file and no drag.
 */
#include "graphics/notes/NoteEditDragPreview.h"

#include "widgets/App.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QUrl>

namespace QMWidgets {

NoteEditDragPreview::NoteEditDragPreview(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(60, 50);
}

void NoteEditDragPreview::slotSetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void NoteEditDragPreview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Only a left press moves the start point. A right press keeps the old one, as the
        // dragThreshold test checks.
        m_dragStartX = qRound(event->localPos().x());
        m_dragStartY = qRound(event->localPos().y());
    }
    QWidget::mousePressEvent(event);
}

void NoteEditDragPreview::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        // Manhattan distance. From (10,10) a move to (10+d,10) gives exactly d, which is not
        // greater than d, so no drag starts.
        const int distance = qAbs(qRound(event->localPos().x()) - m_dragStartX)
                             + qAbs(qRound(event->localPos().y()) - m_dragStartY);
        if (distance > QApplication::startDragDistance())
            startDrag();
    }
    QWidget::mouseMoveEvent(event);
}

void NoteEditDragPreview::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_pixmap.isNull())
        painter.drawPixmap(0, 0, m_pixmap.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // A 15-pixel band across the full width, drawn after the picture so it lies on top.
    const QRect band(0, 0, width(), 15);
    painter.fillRect(band, QColor(0, 0, 0, 127));
    painter.setPen(Qt::white);
    painter.drawText(band, Qt::AlignCenter, tr("Drag"));
    // This overlay is drawn last, stretched over the whole widget.
    painter.drawPixmap(rect(), QPixmap(QStringLiteral(":/steklo.png")));
}

QString NoteEditDragPreview::writeDragFile() const
{
    if (m_pixmap.isNull())
        return QString();
    const QString folder = App::workDirectory(true);
    // Tries at most 32 names: n=0 gives PictovaneDrag.png, n=1 PictovaneDrag1.png, and so on. A
    // name that cannot be opened, such as one taken by a folder, moves on to the next.
    for (int n = 0; n < 32; ++n) {
        const QString path = folder + QStringLiteral("PictovaneDrag")
                             + (n == 0 ? QString() : QString::number(n)) + QStringLiteral(".png");
        // Only a committed file is handed on: a failed write would give
        // other programs a broken picture.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            continue;
        // If the save or the commit fails, the QSaveFile is destroyed uncommitted and its
        // temporary file is dropped. The loop then tries the next name.
        if (m_pixmap.save(&file, "PNG", -1) && file.commit())
            return path;
    }
    return QString();
}

void NoteEditDragPreview::startDrag()
{
    if (m_pixmap.isNull())
        return;
    const QString path = writeDragFile();
    if (path.isEmpty())
        return;
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(path)});
    // The drag is parented to the preview and offers only a copy. exec blocks until the drop ends.
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(m_pixmap.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    drag->exec(Qt::CopyAction);
}

} // namespace QMWidgets
