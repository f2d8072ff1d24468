// Dragging a chord out of a view: as a picture, or as "Chord.mid" written
// into the work folder.
#include "music/chords/views/ChordBaseView_p.h"

#include "QMMultiMedia/MidiFile.h"
#include "music/chords/views/ChordViewsLogging.h"
#include "music/chords/views/ChordsSettingsDialog.h"
#include "widgets/App.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QUrl>

namespace QMMusic {

namespace {

void execDrag(QWidget* source, std::unique_ptr<QMimeData> mimeData, const QPixmap& pixmap)
{
    // The drag deletes itself once it has run, and the data with it.
    auto* drag = new QDrag(source);
    // Release hands the data to the drag, which owns it from here, so the unique_ptr no longer
    // deletes it.
    drag->setMimeData(mimeData.release());
    drag->setPixmap(pixmap);
    drag->exec(Qt::CopyAction);
}

ChordDragRunner& runner()
{
    // One runner for the whole process, set to execDrag on first use; setChordDragRunner writes
    // through this reference, so every later runChordDrag sees the replacement.
    static ChordDragRunner current = execDrag;
    return current;
}

} // namespace

void setChordDragRunner(ChordDragRunner replacement)
{
    // Calling an empty std::function throws, so an empty replacement is swapped for execDrag.
    runner() = replacement ? std::move(replacement) : ChordDragRunner(execDrag);
}

int chordMidiProgram(const QString& instrument)
{
    static const struct
    {
        const char* word;
        int program;
    } programs[] = {{"guitar", 25}, {"bass", 37}, {"banjo", 106}, {"mandolin", 45}, {"ukulele", 25}, {"balalaika", 45}};
    for (const auto& entry : programs) {
        if (instrument.startsWith(QLatin1String(entry.word)))
            return entry.program;
    }
    return 1;
}

void runChordDrag(QWidget* source, std::unique_ptr<QMimeData> mimeData, const QPixmap& pixmap)
{
    runner()(source, std::move(mimeData), pixmap);
}

QString writeChordMidiFile(const QStringList& noteNames, const QString& instrument)
{
    // A file left by an earlier drag must never be offered for this chord.
    const QString path = QMWidgets::App::workDirectory(true) + "Chord.mid";
    QFile::remove(path);
    QMMultiMedia::MidiFile writer;
    // Three ways to fail: the old file survived removal, the writer reported failure, or no file
    // appeared despite a reported success.
    if (QFileInfo::exists(path) || !writer.writeChord(noteNames, path, chordMidiProgram(instrument))
        || !QFileInfo::exists(path)) {
        qCWarning(lcChordViews) << "no drag: the chord could not be written to" << path;
        return QString();
    }
    return path;
}

void paintMidiBand(QPixmap& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    QPainter painter(&picture);
    // The band is the bottom fifth: for a 100-pixel-high picture it covers rows 80 to 99, and the
    // text, 20 pixels tall, is aligned to the bottom inside it.
    painter.fillRect(QRect(0, int(h - h / 5.0), w, h / 5), Qt::red);
    QFont band = QApplication::font();
    band.setPixelSize(qMax(1, int(h * 0.2)));
    painter.setFont(band);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, w, h), Qt::AlignBottom | Qt::AlignHCenter,
                     QCoreApplication::translate("QMMusic::ChordBaseView", "MIDI"));
}

void ChordBaseView::startDrag()
{
    ChordDrag drag = buildDrag();
    // No data means the picture or MIDI file could not be written, so nothing is dragged.
    if (!drag.mimeData)
        return;
    runChordDrag(this, std::move(drag.mimeData), drag.pixmap);
}

ChordDrag ChordBaseView::buildDrag()
{
    // Setting 0 picks the picture; any other value picks MIDI.
    return ChordsSettingsDialog::dragAndDropContent() == 0 ? buildPictureDrag() : buildMidiDrag();
}

ChordDrag ChordBaseView::buildPictureDrag()
{
    QPixmap picture(width(), height());
    // The widget renders itself, through the subclass's paintEvent, into a pixmap of its logical
    // size.
    render(&picture);
    const QString path = QMWidgets::App::workDirectory(true) + "Chord.png";
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QSaveFile file(path);
    // The PNG is encoded into memory first so that its byte count can be checked against what the
    // save file accepted.
    bool written = picture.save(&buffer, "PNG") && file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
    // A failing last write shows only in flush(): commit() would still put
    // the short file in place.
    if (!(written && file.flush()))
        file.cancelWriting();
    // After cancelWriting, commit fails, so both failure paths end here with the earlier file left
    // in place.
    if (!written || !file.commit()) {
        qCWarning(lcChordViews) << "no drag: the picture could not be written to" << path;
        return {};
    }
    ChordDrag drag;
    drag.mimeData = std::make_unique<QMimeData>();
    drag.mimeData->setImageData(picture.toImage());
    drag.pixmap = picture.scaled(width(), height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return drag;
}

ChordDrag ChordBaseView::buildMidiDrag()
{
    const QString path = writeChordMidiFile(m_noteNames, m_instrument);
    if (path.isEmpty())
        return {};
    ChordDrag drag;
    drag.mimeData = std::make_unique<QMimeData>();
    // Only a file URL is offered: the receiver reads the MIDI file from the work folder.
    drag.mimeData->setUrls({QUrl::fromLocalFile(path)});

    QPixmap picture(width(), height());
    render(&picture);
    picture = picture.scaled(width(), height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The band is painted after scaling, so its size follows the view's size.
    paintMidiBand(picture);
    drag.pixmap = picture;
    return drag;
}

} // namespace QMMusic
