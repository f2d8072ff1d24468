/*
 * Composes a staff card: loadPictures caches the staff picture and both note-picture sets for
 * every keyboard note, keyed by name plus staffPictureNumber. setNotes asks staffPictureKeys which
 * pictures to use and paints them at the origin over a copy of the staff. The full-size result is
 * shown, and the drag picture is a half-size copy.
 */
#include "music/chords/maps/PianoCompassPage.h"

#include "music/chords/maps/geometry/CompassGeometry.h"
#include "music/chords/maps/geometry/StaffChoice.h"

#include <QPainter>

namespace QMMusic {

PianoCompassPage::PianoCompassPage(QWidget* parent)
    : PianoCompassItem(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PianoCompassPage::loadPictures(const QString& staffResource, bool treble)
{
    m_treble = treble;
    // Both sets are loaded for each note, so any key staffPictureKeys returns is found in the map;
    // a missing resource is stored as a null picture and skipped when drawing.
    for (const QString& note : CompassGeometry::keyboardNotes()) {
        const QString number = staffPictureNumber(note, treble);
        for (const QString& set : {QStringLiteral("note_f_"), QStringLiteral("note_s_")})
            m_notePixmaps.insert(set + number, loadPicture(":/" + set + number));
    }
    m_staffPixmap = loadPicture(staffResource);
    showPicture(m_staffPixmap);
}

void PianoCompassPage::setNotes(const QStringList& notes, const QString& name)
{
    PianoCompassItem::setNotes(notes, name);
    const std::optional<QStringList> keys = staffPictureKeys(notes, m_treble);
    // Without keys, the card and its drag picture stay as they were, although the notes and name
    // are already stored.
    if (!keys)
        return;
    QPixmap picture = m_staffPixmap;
    if (!picture.isNull()) {
        QPainter painter(&picture);
        for (const QString& key : *keys) {
            const QPixmap note = m_notePixmaps.value(key);
            if (!note.isNull())
                painter.drawPixmap(0, 0, note);
        }
    }
    showPicture(picture);
    // Half size, smoothly scaled: a 240×240 card exports as 120×120.
    setDragPixmap(picture.isNull() ? QPixmap()
                                   : picture.scaled(qRound(picture.width() * 0.5), qRound(picture.height() * 0.5),
                                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

PianoCompassViolin::PianoCompassViolin(QWidget* parent)
    : PianoCompassPage(parent)
{
    loadPictures(QStringLiteral(":/ViolinPage.png"), true);
}

PianoCompassBass::PianoCompassBass(QWidget* parent)
    : PianoCompassPage(parent)
{
    loadPictures(QStringLiteral(":/BassPage.png"), false);
}

} // namespace QMMusic
