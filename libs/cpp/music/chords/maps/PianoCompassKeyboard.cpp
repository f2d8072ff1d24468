/*
 * Draws the keyboard picture: the bare base picture at first, and on each setNotes a fresh copy
 * with each note's overlay painted at the origin. That copy is both shown and exported as the drag
 * picture at full size.
 */
#include "music/chords/maps/PianoCompassKeyboard.h"

#include "music/chords/maps/geometry/CompassGeometry.h"

#include <QPainter>
#include <QResizeEvent>

namespace QMMusic {

namespace {

const QString basePicture = QStringLiteral(":/Piano_0@2x.png");

} // namespace

PianoCompassKeyboard::PianoCompassKeyboard(QWidget* parent)
    : PianoCompassItem(parent)
{
    showPicture(loadPicture(basePicture));
    // A starting height that holds until the first resize applies the one-fifth rule.
    setFixedHeight(200);
}

void PianoCompassKeyboard::setNotes(const QStringList& notes, const QString& name)
{
    PianoCompassItem::setNotes(notes, name);
    QPixmap picture = loadPicture(basePicture);
    {
        // The painter is scoped so it finishes before the picture is shown and copied.
        QPainter painter(&picture);
        for (const QString& note : notes) {
            const QPixmap overlay = loadPicture(":/" + CompassGeometry::overlayName(note));
            if (!overlay.isNull())
                painter.drawPixmap(0, 0, overlay);
        }
    }
    showPicture(picture);
    setDragPixmap(picture);
}

void PianoCompassKeyboard::resizeEvent(QResizeEvent* event)
{
    // A width of 600 gives a height of 120.
    setFixedHeight(event->size().width() / 5);
    PianoCompassItem::resizeEvent(event);
}

} // namespace QMMusic
