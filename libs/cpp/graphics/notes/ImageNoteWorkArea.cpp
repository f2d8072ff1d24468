/*
 * Annotates a screenshot by keeping the untouched picture, a transparent layer that holds all
 * marks, and a composed result. Mouse handlers only record points and set two flags: m_pressed
 * while a button is held, and m_pending when input arrived. paintEvent does all drawing: it takes
 * an undo snapshot when a gesture ends, then by mode shows a preview on the widget while pressed
 * and commits to the layer on release. Undo and redo swap whole layer pixmaps between two stacks.
 * Text mode opens a child note entry, and accepting or cancelling it passes through a transitional
 * mode that returns to Text after 100 ms.
 */
#include "graphics/notes/ImageNoteWorkArea.h"

#include "graphics/ImageFilters.h"
#include "graphics/Logging.h"
#include "graphics/notes/NoteEditWidget.h"
#include "widgets/App.h"
#include "widgets/FileDialog.h"

#include <QDateTime>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QTextEdit>
#include <QTimer>

#include <cmath>

namespace QMWidgets {

namespace {

// Rounds the sub-pixel position, so (10.6, 3.4) becomes (11, 3).
QPoint eventPoint(const QMouseEvent* event)
{
    const QPointF p = event->localPos();
    return QPoint(qRound(p.x()), qRound(p.y()));
}

// Returns a resource path and says through tinted whether it should be recoloured. Eraser and Blur
// are not tinted. FilledOval and both transitional text modes reach the default, which returns an
// empty path.
QString cursorPicture(ImageNoteWorkArea::Mode mode, bool* tinted)
{
    *tinted = true;
    switch (mode) {
    case ImageNoteWorkArea::Pen: return QStringLiteral(":/Pen_cur.png");
    case ImageNoteWorkArea::Eraser: *tinted = false; return QStringLiteral(":/Eraser_cur.png");
    case ImageNoteWorkArea::Highlighter: return QStringLiteral(":/Highlighter_cur.png");
    case ImageNoteWorkArea::Rectangle: return QStringLiteral(":/Rect_cur.png");
    case ImageNoteWorkArea::FilledRectangle: return QStringLiteral(":/FilledRect_cur.png");
    case ImageNoteWorkArea::Blur: *tinted = false; return QStringLiteral(":/Blur_cur.png");
    case ImageNoteWorkArea::Oval: return QStringLiteral(":/Oval_cur.png");
    case ImageNoteWorkArea::Line: return QStringLiteral(":/Line_cur.png");
    case ImageNoteWorkArea::Arrow: return QStringLiteral(":/Arrow_cur.png");
    case ImageNoteWorkArea::Text: return QStringLiteral(":/Text_cur.png");
    default: break;
    }
    *tinted = false;
    return QString();
}

} // namespace

ImageNoteWorkArea::ImageNoteWorkArea(QWidget* parent)
    : QWidget(parent)
{
    // The note entry is a child of the work area and stays hidden until a text box is opened.
    // updateTextStyle needs it to exist.
    m_noteEntry = new NoteEditWidget(this);
    m_noteEntry->setAutoFillBackground(true);
    m_noteEntry->hide();
    connect(m_noteEntry, &NoteEditWidget::cancelClicked, this, &ImageNoteWorkArea::slotEditCanceled);
    connect(m_noteEntry, &NoteEditWidget::okClicked, this, &ImageNoteWorkArea::slotEditAccepted);
    updateTextStyle();
}

ImageNoteWorkArea::~ImageNoteWorkArea() = default;

// Paints the picture and then the layer over m_result and returns a reference to that member, so
// every later call changes what earlier callers hold. Before any picture is set it returns the
// null pixmap.
const QPixmap& ImageNoteWorkArea::editedPixmap()
{
    if (m_result.isNull())
        return m_result;
    QPainter painter(&m_result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, m_picture);
    painter.drawPixmap(0, 0, m_layer);
    painter.end();
    return m_result;
}

// A new picture counts as unsaved straight away. The fixed size lets the scroll area scroll. The
// layer starts fully transparent, and both histories are cleared so undo cannot reach a mark made
// on an earlier picture.
void ImageNoteWorkArea::slotSetPixmap(const QPixmap& pixmap)
{
    m_unsaved = true;
    m_picture = pixmap;
    m_result = pixmap;
    setFixedSize(pixmap.size());
    m_layer = QPixmap(pixmap.size());
    m_layer.fill(QColor(0, 0, 0, 0));
    m_undoStack.clear();
    m_redoStack.clear();
    emit redoAvailable(false);
    emit undoAvailable(false);
    update();
}

void ImageNoteWorkArea::slotSetMode(QMWidgets::ImageNoteWorkArea::Mode mode)
{
    m_mode = mode;
}

// Applies only to marks drawn from now on. Existing marks in the layer keep their colour.
void ImageNoteWorkArea::slotSetColor(const QColor& color)
{
    m_color = color;
    updateTextStyle();
}

void ImageNoteWorkArea::slotSetFont(const QFont& font)
{
    m_font = font;
    // Notes are drawn in the text box's current font, so the chosen font
    // goes there too.
    QTextEdit* text = m_noteEntry->textEdit();
    text->document()->setDefaultFont(font);
    text->setCurrentFont(font);
    updateTextStyle();
}

void ImageNoteWorkArea::slotSetThikness(int thickness)
{
    m_thickness = thickness;
}

void ImageNoteWorkArea::slotSetDashLine(bool dash)
{
    m_dash = dash;
}

// Suggests a timestamped PNG name in the last folder used. The stored folder is set from the
// chosen path whether or not writing succeeded.
void ImageNoteWorkArea::slotSave()
{
    const QString name = QStringLiteral("/EditedScreenShot_")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"))
                         + QStringLiteral(".png");
    App* app = App::instance();
    const QString folder = app ? app->lastSaveDirectory() : QString();
    const QString path = FileDialog::getSaveFileName(this, tr("Save Picture"), folder + name,
                                                     QStringLiteral("*.png"));
    if (path.isEmpty())
        return;

    // Only a file that was encoded and committed counts as saved, so a
    // failure still leaves the work marked unsaved.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QPixmap shot(size());
        m_noteEntry->setButtonsHidden(true);
        // The widget renders itself with the note entry's buttons hidden, so an open text box
        // appears in the file without its controls.
        render(&shot, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        m_noteEntry->setButtonsHidden(false);
        if (shot.save(&file, "PNG", -1) && file.commit())
            m_unsaved = false;
    }
    if (app)
        app->setLastSaveDirectory(path);
}

// The current layer moves to the redo stack and the last snapshot becomes the layer. Both
// availability signals are sent even when there was nothing to undo.
void ImageNoteWorkArea::slotUndo()
{
    if (!m_undoStack.isEmpty()) {
        m_redoStack.append(m_layer);
        m_layer = m_undoStack.takeLast();
        repaint();
        emit changed();
    }
    emit undoAvailable(!m_undoStack.isEmpty());
    emit redoAvailable(!m_redoStack.isEmpty());
}

// The mirror of slotUndo. New strokes only push onto the undo stack and leave the redo stack as it
// is.
void ImageNoteWorkArea::slotRedo()
{
    if (!m_redoStack.isEmpty()) {
        m_undoStack.append(m_layer);
        m_layer = m_redoStack.takeLast();
        repaint();
        emit changed();
    }
    emit redoAvailable(!m_redoStack.isEmpty());
    emit undoAvailable(!m_undoStack.isEmpty());
}

// Returns early unless it was called by a widget's signal. The repaint in TextCanceled mode shows
// only the layer, so the entry's frame disappears. Text mode comes back 100 ms later.
void ImageNoteWorkArea::slotEditCanceled()
{
    if (!qobject_cast<QWidget*>(sender()))
        return;
    m_noteEntry->hideEditor();
    m_noteEntry->textEdit()->clear();
    m_mode = TextCanceled;
    repaint();
    QTimer::singleShot(100, this, &ImageNoteWorkArea::slotSwitchToEdit);
}

// The text is kept here. The repaint in TextAccepted mode draws it into the layer and then clears
// it, and it happens now because repaint is synchronous.
void ImageNoteWorkArea::slotEditAccepted()
{
    if (!qobject_cast<QWidget*>(sender()))
        return;
    m_noteEntry->hideEditor();
    m_mode = TextAccepted;
    repaint();
    QTimer::singleShot(100, this, &ImageNoteWorkArea::slotSwitchToEdit);
}

void ImageNoteWorkArea::slotSwitchToEdit()
{
    m_mode = Text;
}

// All three points start at the press, so shapes grow from here and the first freehand segment is
// the dot.
void ImageNoteWorkArea::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPoint p = eventPoint(event);
        m_startPoint = m_previousPoint = m_currentPoint = p;
        m_pressed = true;
        m_pending = true;
        // A click without movement still leaves a dot.
        if (isFreehand())
            m_stroke.append(QLine(p, p));
        update();
    }
    QWidget::mousePressEvent(event);
}

void ImageNoteWorkArea::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        m_previousPoint = m_currentPoint;
        m_currentPoint = eventPoint(event);
        m_pressed = true;
        m_pending = true;
        // Every move adds its own segment, so moves that fold into one
        // paint still give an unbroken stroke.
        if (isFreehand())
            m_stroke.append(QLine(m_previousPoint, m_currentPoint));
        update();
    }
    QWidget::mouseMoveEvent(event);
}

// button() is checked rather than buttons(), because the released button is no longer in
// buttons(). Clearing m_pressed while m_pending stays set tells paintEvent to commit.
void ImageNoteWorkArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        m_previousPoint = m_currentPoint;
        m_currentPoint = eventPoint(event);
        m_pending = true;
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

void ImageNoteWorkArea::enterEvent(QEvent* event)
{
    // The cursor belongs to this widget alone; the application's override
    // cursor is never touched.
    bool tinted = false;
    const QString name = cursorPicture(m_mode, &tinted);
    QImage picture;
    if (!name.isEmpty())
        picture.load(name);
    if (picture.isNull()) {
        if (name.isEmpty())
            qCDebug(lcGraphics) << "Default";
        setCursor(Qt::ArrowCursor);
    } else {
        if (tinted)
            picture = MGraphX::recolorHue(picture, QColor(0, 0, 255, 255), m_color);
        // A hotspot of (-1, -1) puts the hotspot at the centre of the cursor picture. Tinted
        // pictures go through recolorHue with pure blue and the current colour.
        setCursor(QCursor(QPixmap::fromImage(picture), -1, -1));
    }
    QWidget::enterEvent(event);
}

void ImageNoteWorkArea::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
}

// Width is m_thickness, with a bevel join. Only the cap and the dash choice vary between callers.
QPen ImageNoteWorkArea::dashAwarePen(Qt::PenCapStyle cap, bool dash) const
{
    QPen pen(QBrush(m_color), m_thickness, dash ? Qt::DashLine : Qt::SolidLine, cap, Qt::BevelJoin);
    return pen;
}

void ImageNoteWorkArea::paintEvent(QPaintEvent* event)
{
    // Without a picture nothing is drawn, and the pending flag is dropped so input before a
    // picture arrives is not committed later.
    if (m_layer.isNull()) {
        QWidget::paintEvent(event);
        m_pending = false;
        return;
    }
    // A snapshot is taken only when input ended with the button up and no note entry open, and it
    // is taken before the commit below. A release in Text mode therefore saves the state before
    // the box opens, so one undo later removes the accepted text.
    if (m_pending && !m_pressed && !m_noteEntry->isVisible()) {
        m_undoStack.append(m_layer.copy());
        emit undoAvailable(true);
    }
    QWidget::paintEvent(event);

    QPainter layerPainter(&m_layer);
    QPainter widgetPainter(this);
    layerPainter.setRenderHint(QPainter::Antialiasing);
    widgetPainter.setRenderHint(QPainter::Antialiasing);
    widgetPainter.drawPixmap(0, 0, m_picture);

    // Freehand and shape modes close any open note entry, so switching tool away from Text
    // discards a box at the next paint.
    switch (m_mode) {
    case Pen:
    case Eraser:
    case Highlighter:
        m_noteEntry->hideEditor();
        drawFreehand(&widgetPainter, &layerPainter);
        break;
    case Rectangle:
    case FilledRectangle:
    case Blur:
    case Oval:
    case FilledOval:
    case Line:
    case Arrow:
        m_noteEntry->hideEditor();
        drawShape(&widgetPainter, &layerPainter);
        break;
    case Text:
    case TextAccepted:
        drawText(&widgetPainter, &layerPainter);
        break;
    case TextCanceled:
        widgetPainter.drawPixmap(0, 0, m_layer);
        break;
    }

    layerPainter.end();
    widgetPainter.end();

    // TextAccepted is counted too, because accepting text arrives with no pending input.
    if (m_pending || m_mode == TextAccepted) {
        emit changed();
        m_unsaved = true;
    }
    m_pending = false;
}

void ImageNoteWorkArea::drawFreehand(QPainter* widgetPainter, QPainter* layerPainter)
{
    QPen pen;
    if (m_mode == Pen) {
        pen = dashAwarePen(Qt::RoundCap, m_dash);
    } else if (m_mode == Eraser) {
        // The eraser is a transparent pen ten times the thickness, so thickness 3 erases 30 px.
        // The highlighter is eight times as wide, 24 px for the same value, with square caps.
        pen = QPen(QBrush(QColor(0, 0, 0, 0)), 10 * m_thickness, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    } else {
        pen = QPen(m_color);
        pen.setWidth(8 * m_thickness);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::BevelJoin);
    }
    auto drawStroke = [this](QPainter* painter) {
        // The toolkit strokes a zero-length line as nothing, so a click is
        // drawn as a point of the pen's width and cap.
        for (const QLine& segment : qAsConst(m_stroke)) {
            if (segment.p1() == segment.p2())
                painter->drawPoint(segment.p1());
            else
                painter->drawLine(segment);
        }
    };

    // While the button is held, only the widget shows the stroke. The eraser preview uses a copy
    // of the layer.
    if (m_pressed) {
        // The preview shows the whole stroke so far on the screen only; the
        // eraser works on a throw-away copy of the layer.
        if (m_mode == Eraser) {
            QPixmap erased = m_layer.copy();
            QPainter eraser(&erased);
            eraser.setRenderHint(QPainter::Antialiasing);
            eraser.setCompositionMode(QPainter::CompositionMode_Source);
            eraser.setPen(pen);
            drawStroke(&eraser);
            eraser.end();
            widgetPainter->drawPixmap(0, 0, erased);
            return;
        }
        widgetPainter->drawPixmap(0, 0, m_layer);
        widgetPainter->setPen(pen);
        if (m_mode == Highlighter)
            widgetPainter->setOpacity(0.1);
        drawStroke(widgetPainter);
        return;
    }
    // On release the stroke is drawn into the layer once and emptied. With Source composition the
    // eraser replaces layer pixels with transparency and leaves the picture untouched.
    if (m_pending) {
        layerPainter->setPen(pen);
        if (m_mode == Eraser)
            layerPainter->setCompositionMode(QPainter::CompositionMode_Source);
        else if (m_mode == Highlighter)
            layerPainter->setOpacity(0.1);
        drawStroke(layerPainter);
        m_stroke.clear();
    }
    widgetPainter->drawPixmap(0, 0, m_layer);
}

void ImageNoteWorkArea::drawShape(QPainter* widgetPainter, QPainter* layerPainter)
{
    // Example: dragging from (50, 80) to (10, 20) gives the normalized rectangle (10, 20) 40x60.
    // Ovals with a side of 5 px or less are drawn solid even in dash mode. Filled shapes use the
    // current colour at alpha 200.
    const QRect normal = QRect(m_startPoint, m_currentPoint).normalized();
    if (m_mode != Blur) {
        bool dash = m_dash;
        if ((m_mode == Oval || m_mode == FilledOval) && (normal.width() <= 5 || normal.height() <= 5))
            dash = false;
        const QPen pen = dashAwarePen(Qt::SquareCap, dash);
        const QBrush brush = (m_mode == FilledRectangle || m_mode == FilledOval)
                                 ? QBrush(QColor(m_color.red(), m_color.green(), m_color.blue(), 200))
                                 : QBrush(Qt::NoBrush);
        for (QPainter* painter : {widgetPainter, layerPainter}) {
            painter->setPen(pen);
            painter->setBrush(brush);
        }
    }
    auto drawFigure = [this, &normal](QPainter* painter) {
        switch (m_mode) {
        case Rectangle:
        case FilledRectangle: painter->drawRect(QRect(m_startPoint, m_currentPoint)); break;
        case Oval:
        case FilledOval: painter->drawEllipse(normal); break;
        case Line: painter->drawLine(m_startPoint, m_currentPoint); break;
        case Arrow: drawArrow(painter); break;
        case Blur: drawBlur(painter); break;
        default: break;
        }
    };

    // While pressed, the figure is previewed only on input. A repaint without input shows just the
    // layer.
    if (m_pressed) {
        widgetPainter->drawPixmap(0, 0, m_layer);
        if (m_pending)
            drawFigure(widgetPainter);
        return;
    }
    if (m_pending)
        drawFigure(layerPainter);
    widgetPainter->drawPixmap(0, 0, m_layer);
}

// The blur samples the unannotated picture. The result goes to whichever painter is passed in: the
// widget while dragging, the layer on release.
void ImageNoteWorkArea::drawBlur(QPainter* painter)
{
    const QRect rect = QRect(m_startPoint, m_currentPoint).normalized();
    const QImage blurred = MGraphX::blurRect(m_picture.toImage(), rect, 10, false);
    painter->drawImage(rect.topLeft(), blurred, rect);
}

void ImageNoteWorkArea::drawText(QPainter* widgetPainter, QPainter* layerPainter)
{
    QTextEdit* text = m_noteEntry->textEdit();
    if (m_mode == TextAccepted) {
        const QPen pen = dashAwarePen(Qt::SquareCap, m_dash);
        for (QPainter* painter : {widgetPainter, layerPainter}) {
            painter->setFont(text->currentFont());
            painter->setPen(pen);
        }
        // The text starts 3 px inside the box and wraps at its width, in the text edit's current
        // font and the pen colour.
        layerPainter->drawText(QRect(m_startPoint + QPoint(3, 3), m_currentPoint), Qt::TextWordWrap,
                               text->toPlainText());
        text->clear();
        widgetPainter->drawPixmap(0, 0, m_layer);
        return;
    }

    widgetPainter->drawPixmap(0, 0, m_layer);
    if (m_pressed) {
        if (m_pending)
            widgetPainter->drawRect(QRect(m_startPoint, m_currentPoint));
        return;
    }
    // Example: a drag from (10, 10) to (60, 50) moves 50 + 40 = 90, which is at most 100, so a
    // 220x90 box opens at (10, 10). A drag to (200, 150) moves 330 and opens on the dragged
    // rectangle. The points are rewritten to the box's corners so that accepting the text uses
    // them.
    if (m_pending) {
        // A click (or a short drag) opens an entry of a fixed size at the
        // press point; a longer drag opens it on the dragged rectangle.
        const QPoint distance = m_startPoint - m_currentPoint;
        QRect rect;
        if (std::abs(distance.x()) + std::abs(distance.y()) <= 100)
            rect = QRect(m_startPoint, QSize(220, 90));
        else
            rect = QRect(m_startPoint, m_currentPoint).normalized();
        m_startPoint = rect.topLeft();
        m_currentPoint = rect.bottomRight();
        m_noteEntry->setGeometry(rect);
        m_noteEntry->showEditor();
    }
    if (m_noteEntry->isVisible())
        widgetPainter->drawRect(QRect(m_startPoint, m_currentPoint));
}

// The head sits at the release point and points away from the start. Example: from (100, 0) to (0,
// 0), dx is 100 and dy is 0. asin(1) gives 90°, which turns the wings (±12, -30) into (30, ∓12),
// back toward the start. The head is always solid, and save and restore keep the translation and
// rotation from leaking out.
void ImageNoteWorkArea::drawArrow(QPainter* painter)
{
    painter->drawLine(m_startPoint, m_currentPoint);
    const float dx = float(m_startPoint.x() - m_currentPoint.x());
    const float dy = float(m_startPoint.y() - m_currentPoint.y());
    const float length = std::sqrt(dx * dx + dy * dy);
    // A point has no direction, so a zero-length arrow gets no head.
    if (length == 0.0f)
        return;
    painter->save();
    QPen pen = painter->pen();
    pen.setStyle(Qt::SolidLine);
    painter->setPen(pen);
    painter->translate(m_currentPoint);
    if (dy > 0) {
        const float angle = std::acos(dx / length);
        painter->rotate(angle * 180.0 / 3.14159);
        painter->drawLine(QPoint(0, 0), QPoint(30, 12));
        painter->drawLine(QPoint(0, 0), QPoint(30, -12));
    } else {
        const float angle = std::asin(dx / length);
        painter->rotate(angle * 180.0 / 3.14159);
        painter->drawLine(QPoint(0, 0), QPoint(-12, -30));
        painter->drawLine(QPoint(0, 0), QPoint(12, -30));
    }
    painter->restore();
}

void ImageNoteWorkArea::updateTextStyle()
{
    // Sets the note text to the current colour as #rrggbb, so any alpha is dropped, on an almost
    // transparent background.
    m_noteEntry->textEdit()->setStyleSheet(
        QStringLiteral("QTextEdit{color: %1; background: rgba(10, 10, 10, 5);}").arg(m_color.name()));
}

} // namespace QMWidgets
