#pragma once

#include <QFrame>
#include <QPixmap>

class QAction;
class QScrollArea;

namespace QMWidgets {

class ImageNoteWorkArea;
class NoteEditDragPreview;

// The window in which a screenshot is annotated: the drag preview and the
// tool buttons on the left, colour, thickness, undo, redo, save and quit on
// top, and the work area below them. It keeps no picture state of its own
// and guards quitting, closing and a new screenshot while work is unsaved.
class ImageNoteEditor : public QFrame
{
    Q_OBJECT
public:
    explicit ImageNoteEditor(QWidget* parent = nullptr);

    ImageNoteWorkArea* workArea() const { return m_workArea; }
    NoteEditDragPreview* dragPreview() const { return m_dragPreview; }

signals:
    void changed();
    void shown();
    void doNewScreenShot();

public slots:
    void slotSetPixmap(const QPixmap& pixmap);
    void slotAbout();
    void slotSetThikness(QAction* action);
    void slotSetDashLine(bool dash);
    void slotSetDrawTool(QAction* action);
    void slotSetFont();
    void slotSetPenTool();
    void slotSetEraserTool();
    void slotSetHighlighterTool();
    void slotSetRectangleTool();
    void slotSetFilledRectangleTool();
    void slotSetBlurRectangleTool();
    void slotSetOvalTool();
    void slotSetFilledOvalTool();
    void slotSetLineTool();
    void slotSetArrowTool();
    void slotSetTextTool();
    void slotChanged();
    void slotNewScreenShot();
    void slotQuitClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int ask(const QString& text, int buttons);

    ImageNoteWorkArea* m_workArea = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QFrame* m_sidePanel = nullptr;
    NoteEditDragPreview* m_dragPreview = nullptr;
};

} // namespace QMWidgets
