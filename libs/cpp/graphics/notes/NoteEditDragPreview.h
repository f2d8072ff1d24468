#pragma once

#include <QPixmap>
#include <QWidget>

namespace QMWidgets {

// A small copy of the annotated picture under a "Drag" band. Dragging it
// out writes the picture as a PNG file into the work folder and drags that
// file, so other programs can take it.
class NoteEditDragPreview : public QWidget
{
    Q_OBJECT
public:
    explicit NoteEditDragPreview(QWidget* parent = nullptr);

    const QPixmap& pixmap() const { return m_pixmap; }
    QPoint dragStartPoint() const { return QPoint(m_dragStartX, m_dragStartY); }

    // Writes the picture under the first drag-file name that can be
    // committed; returns its path, or an empty string when none could.
    QString writeDragFile() const;

public slots:
    void slotSetPixmap(const QPixmap& pixmap);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void startDrag();

    QPixmap m_pixmap;
    int m_dragStartX = 0;
    int m_dragStartY = 0;
};

} // namespace QMWidgets
