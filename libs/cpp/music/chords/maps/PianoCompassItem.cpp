#include "music/chords/maps/PianoCompassItem.h"

#include "music/chords/knowledge/PianoChordsAdviser.h"
#include "music/chords/maps/HarmolithSettingsDialog.h"
#include "music/chords/views/ChordBaseView_p.h"
#include "music/chords/views/ChordExport.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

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
    const int w = picture.width();
    const int h = picture.height();
    // Single-precision factors, each product taken in double and truncated.
    const int bandHeight = int(double(0.2f) * h);
    QImage canvas(w, int(double(1.2f) * h), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        QFont font = QApplication::font();
        font.setPixelSize(qMax(1, int(double(0.16f) * h)));
        painter.setFont(font);
        painter.drawText(QRect(0, 0, w, bandHeight), Qt::AlignCenter, m_chordName);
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
    if (!m_adviser)
        return {};
    // A file that cannot be written is never offered: an old one would
    // carry another chord.
    const QString path = writeChordMidiFile(m_notes, QStringLiteral("piano"));
    if (path.isEmpty())
        return {};
    drag.mimeData = std::make_unique<QMimeData>();
    drag.mimeData->setUrls({QUrl::fromLocalFile(path)});
    paintMidiBand(drag.pixmap);
    return drag;
}

void PianoCompassItem::startChordDrag()
{
    ChordDrag drag = buildChordDrag();
    if (!drag.mimeData)
        return;
    runChordDrag(this, std::move(drag.mimeData), drag.pixmap);
}

} // namespace QMMusic
