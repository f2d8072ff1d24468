/*
 * Composes a chord map's drag. The picture goes under a white band holding the name, and the
 * halved result becomes the pixmap. The settings decide whether the payload is that image or a
 * MIDI file written for the notes, and an empty ChordDrag is returned whenever no drag should
 * start.
 */
#include "music/chords/maps/ChordMapDrag.h"

#include "music/chords/maps/HarmolithSettingsDialog.h"
#include "music/chords/views/ChordExport.h"

#include <QApplication>
#include <QPainter>
#include <QUrl>

namespace QMMusic {

ChordDrag chordMapDrag(const QImage& picture, const QString& name, const QStringList& noteNames,
                       const QString& instrument)
{
    if (picture.isNull())
        return {};
    const int w = picture.width();
    const int h = picture.height();
    // Single-precision factors, each product taken in double and truncated,
    // as the pictures have always been laid out.
    const int bandHeight = int(double(0.2f) * h);
    // For h = 100 the band is 20 pixels and the canvas 120, since 0.2f and 1.2f sit just above
    // their decimals. The font is 15 pixels, as 0.16f sits just below 0.16. A 200 x 120 canvas is
    // then scaled to 100 x 60.
    QImage canvas(w, int(double(1.2f) * h), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        QFont font = QApplication::font();
        font.setPixelSize(qMax(1, int(double(0.16f) * h)));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, w, bandHeight), Qt::AlignCenter, name);
        painter.drawImage(0, bandHeight, picture);
    }
    const QImage scaled = canvas.scaled(qRound(canvas.width() * 0.5), qRound(canvas.height() * 0.5),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ChordDrag drag;
    drag.pixmap = QPixmap::fromImage(scaled);
    if (HarmolithSettingsDialog::dragAndDropContent() == 0) {
        drag.mimeData = std::make_unique<QMimeData>();
        drag.mimeData->setImageData(scaled);
        return drag;
    }
    if (noteNames.isEmpty())
        return {};
    // A file that cannot be written is never offered: an old one would
    // carry another chord.
    const QString path = writeChordMidiFile(noteNames, instrument);
    if (path.isEmpty())
        return {};
    drag.mimeData = std::make_unique<QMimeData>();
    drag.mimeData->setUrls({QUrl::fromLocalFile(path)});
    paintMidiBand(drag.pixmap);
    return drag;
}

} // namespace QMMusic
