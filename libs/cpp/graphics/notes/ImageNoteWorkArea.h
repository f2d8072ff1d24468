/*
 * Declares the drawing widget of the annotation editor: slots set the tool, colour, font,
 * thickness and dash style, mouse events drive the drawing, and paintEvent renders it. The
 * picture, the layer and a result pixmap are held apart, and editedPixmap is the one non-const
 * reader. Callers learn of edits through the changed signal and of stack state through
 * undoAvailable and redoAvailable. m_unsaved starts true, so a fresh area counts as changed before
 * any stroke; in the tests, closing a new editor still prompts.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QLine>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QVector>
#include <QWidget>

class QPainter;

namespace QMWidgets {

class NoteEditWidget;

// The drawing surface of the annotation editor. It shows one picture at its
// own size; every figure goes into a transparent layer above it, so the
// picture itself never changes. The layer has unbounded undo and redo stacks.
class ImageNoteWorkArea : public QWidget
{
    Q_OBJECT
public:
    // Values start at 0 and follow declaration order. The editor passes modes as ints in action
    // data, as in int(Arrow), so reordering changes those numbers. TextCanceled and TextAccepted
    // have no tool button.
    enum Mode {
        Pen = 0,
        Eraser,
        Highlighter,
        Rectangle,
        FilledRectangle,
        Blur,
        Oval,
        FilledOval,
        Line,
        Arrow,
        Text,
        TextCanceled,
        TextAccepted
    };
    // Registers the enum with the meta-object, so its values have names and can travel through
    // signals and slots.
    Q_ENUM(Mode)

    explicit ImageNoteWorkArea(QWidget* parent = nullptr);
    ~ImageNoteWorkArea() override;

    bool isChanged() const { return m_unsaved; }
    const QPixmap& editedPixmap();

    // Read access for the editor and for checks of the drawing state.
    const QPixmap& layer() const { return m_layer; }
    const QVector<QPixmap>& undoStack() const { return m_undoStack; }
    const QVector<QPixmap>& redoStack() const { return m_redoStack; }
    Mode mode() const { return m_mode; }
    int thickness() const { return m_thickness; }
    NoteEditWidget* noteEntry() const { return m_noteEntry; }

signals:
    void changed();
    void redoAvailable(bool available);
    void undoAvailable(bool available);

public slots:
    void slotSetPixmap(const QPixmap& pixmap);
    // The parameter spells out the full namespace, so its type name matches the registered enum
    // when connections are resolved by name.
    void slotSetMode(QMWidgets::ImageNoteWorkArea::Mode mode);
    void slotSetColor(const QColor& color);
    void slotSetFont(const QFont& font);
    void slotSetThikness(int thickness);
    void slotSetDashLine(bool dash);
    void slotSave();
    void slotUndo();
    void slotRedo();
    void slotEditCanceled();
    void slotEditAccepted();
    void slotSwitchToEdit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawArrow(QPainter* painter);
    void updateTextStyle();
    QPen dashAwarePen(Qt::PenCapStyle cap, bool dash) const;
    void drawFreehand(QPainter* widgetPainter, QPainter* layerPainter);
    void drawShape(QPainter* widgetPainter, QPainter* layerPainter);
    void drawText(QPainter* widgetPainter, QPainter* layerPainter);
    void drawBlur(QPainter* painter);
    // Only these three modes count as freehand; every other mode draws a figure from a start and
    // an end point.
    bool isFreehand() const { return m_mode == Pen || m_mode == Eraser || m_mode == Highlighter; }

    QPixmap m_picture;
    QPixmap m_layer;
    QPixmap m_result;
    QPoint m_previousPoint;
    QPoint m_currentPoint;
    QPoint m_startPoint;
    Mode m_mode = Pen;
    QColor m_color = Qt::yellow;
    QFont m_font;
    int m_thickness = 1;
    bool m_dash = false;
    bool m_pressed = false;
    // Starts null; the work area reaches the note entry through this pointer.
    NoteEditWidget* m_noteEntry = nullptr;
    bool m_pending = false;
    QVector<QPixmap> m_undoStack;
    QVector<QPixmap> m_redoStack;
    QList<QLine> m_stroke;
    bool m_unsaved = true;
};

} // namespace QMWidgets
