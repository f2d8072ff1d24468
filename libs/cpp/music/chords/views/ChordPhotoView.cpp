/*
 * Shows a photo of the chord being played, loaded from the chord-picture folder under a name built
 * from instrument and fingering, over a dark or panel-textured background depending on screen
 * size.
 */
#include "music/chords/views/ChordPhotoView.h"

#include "music/chords/views/ChordArt.h"
#include "music/chords/views/ChordsSettingsDialog.h"
#include "widgets/App.h"

#include <QPainter>

namespace QMMusic {

ChordPhotoView::ChordPhotoView(QWidget* parent)
    : ChordBaseView(parent)
{
}

QString ChordPhotoView::photoName(bool leftHanded) const
{
    const bool piano = m_instrument == "piano";
    QString key;
    if (piano) {
        key = pianoPattern();
    } else {
        for (int fret : m_fingering)
            key += fret >= 0 ? QString::number(fret) : QString("X");
    }
    return chordArtFolder() + m_instrument + "_" + key + (piano && leftHanded ? "_l" : "") + ".jpg";
}

void ChordPhotoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (QMWidgets::App::isSmallScreen())
        painter.fillRect(rect(), QBrush(QPixmap(":/panelbackground.png")));
    else
        painter.fillRect(rect(), QColor(71, 71, 71));

    const bool leftHanded = ChordsSettingsDialog::isLeftHand();
    QImage photo(photoName(leftHanded));
    if (leftHanded && m_instrument != "piano")
        photo = photo.mirrored(true, false);
    drawFitted(&painter, photo);
}

} // namespace QMMusic
