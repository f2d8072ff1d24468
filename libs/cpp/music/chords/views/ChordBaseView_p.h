#pragma once

// The drag seam of the chord views and, for tests, what the views draw.

#include "music/chords/views/ChordBaseView.h"
#include "music/chords/views/ChordPhotoView.h"
#include "music/chords/views/ChordStandardView.h"
#include "music/chords/views/ChordTabView.h"

#include <QMimeData>
#include <QPixmap>

#include <functional>
#include <memory>

namespace QMMusic {

// What a drag carries: its data and the picture under the mouse.
struct ChordDrag
{
    std::unique_ptr<QMimeData> mimeData;
    QPixmap pixmap;
};

// Runs a drag from source with the copy action; it owns the data.
using ChordDragRunner = std::function<void(QWidget* source, std::unique_ptr<QMimeData> mimeData,
                                           const QPixmap& pixmap)>;

// Replaces the runner of every view; an empty one restores the runner that
// executes the drag.
void setChordDragRunner(ChordDragRunner runner);

// The General MIDI program (counted from 1) a chord is written with.
int chordMidiProgram(const QString& instrument);

class ChordViewAccess
{
public:
    static ChordDrag buildDrag(ChordBaseView& view) { return view.buildDrag(); }
    static QPixmap stringChart(const ChordStandardView& view) { return view.stringChart(); }
    static QString pianoPictureName(const ChordStandardView& view) { return view.pianoPictureName(); }
    static QString pianoPictureName(const ChordTabView& view) { return view.pianoPictureName(); }
    static QString photoName(const ChordPhotoView& view, bool leftHanded) { return view.photoName(leftHanded); }
};

} // namespace QMMusic
