#pragma once

#include "music/chords/views/ChordBaseView_p.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace QMMusic {

// The drag of a chord map's picture: the picture under a white band with
// the chord's name, at half size. As the chord maps' settings choose, it
// carries that picture, or "Chord.mid" with the notes in the instrument's
// program, the picture then marked as MIDI. No data when none may start: a
// null picture, or a MIDI drag without notes or without a written file.
ChordDrag chordMapDrag(const QImage& picture, const QString& name, const QStringList& noteNames,
                       const QString& instrument);

} // namespace QMMusic
