#pragma once

// The drag seam of the chord views and, for tests, what the views draw.

#include "music/chords/views/ChordBaseView.h"
#include "music/chords/views/ChordExport.h"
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
