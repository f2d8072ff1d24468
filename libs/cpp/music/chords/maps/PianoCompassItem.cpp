/*
 * Handles the mouse for one compass picture: a press followed by a move past the drag distance
 * starts a chord drag, and a press and release without one emits clicked(). setNotes only stores
 * the notes and name. Subclasses compose the picture and show it with showPicture, then hand the
 * export picture to buildChordDrag through setDragPixmap.
 */
#include "music/chords/maps/PianoCompassItem.h"

#include "music/chords/knowledge/PianoChordsAdviser.h"
#include "music/chords/maps/ChordMapDrag.h"
#include "music/chords/views/ChordExport.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

namespace QMMusic {

PianoCompassItem::PianoCompassItem(QWidget* parent)
    : QMWidgets::Label(parent)
{
    setToolTip(tr("Drag&Drop this picture to any editor"));
}

void PianoCompassItem::setNotes(const QStringList& notes, const QString& name)
{
    m_notes = notes;
    m_chordName = name;
}

QPixmap PianoCompassItem::loadPicture(const QString& resource)
{
    // Setting the ratio to 1.0 makes a "@2x" resource measure and draw at its pixel size.
    QPixmap picture(resource);
    picture.setDevicePixelRatio(1.0);
    return picture;
}

void PianoCompassItem::showPicture(const QPixmap& picture)
{
    m_picture = picture;
    setPixmap(picture);
}

void PianoCompassItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Only a left press starts a gesture; its position is the origin for the drag distance.
        m_dragStartPosition = event->pos();
        m_dragged = false;
    }
    QMWidgets::Label::mousePressEvent(event);
    // Keep the gesture: the moves and the release come back here.
    event->accept();
}

void PianoCompassItem::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Manhattan distance from the press: with a drag distance of 10, a move of (6, 5) gives 11 and
    // starts the drag.
    if ((event->pos() - m_dragStartPosition).manhattanLength() > QApplication::startDragDistance()) {
        m_dragged = true;
        startChordDrag();
    }
}

void PianoCompassItem::mouseReleaseEvent(QMouseEvent* event)
{
    QMWidgets::Label::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Cleared on release so the next gesture starts fresh; only a gesture that never went past the
    // distance counts as a click.
    const bool dragged = m_dragged;
    m_dragged = false;
    if (!dragged)
        emit clicked();
}

ChordDrag PianoCompassItem::buildChordDrag() const
{
    if (m_dragPixmap.isNull())
        return {};
    QImage picture = m_dragPixmap.toImage();
    picture.setDevicePixelRatio(1.0);
    // Without an adviser the notes go out empty.
    return chordMapDrag(picture, m_chordName, m_adviser ? m_notes : QStringList(), QStringLiteral("piano"));
}

void PianoCompassItem::startChordDrag()
{
    ChordDrag drag = buildChordDrag();
    // A null drag picture yields no mime data, and then no drag starts.
    if (!drag.mimeData)
        return;
    runChordDrag(this, std::move(drag.mimeData), drag.pixmap);
}

} // namespace QMMusic
