#pragma once

// Dragging a chord out of a chord drawing: the drag runner every chord drag
// goes through, the "Chord.mid" it may carry and the band that marks a
// MIDI drag's picture.

#include <QMimeData>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace QMMusic {

// Runs a drag from source with the copy action; it owns the data.
using ChordDragRunner = std::function<void(QWidget* source, std::unique_ptr<QMimeData> mimeData,
                                           const QPixmap& pixmap)>;

// Replaces the runner of every chord drag; an empty one restores the runner
// that executes the drag.
void setChordDragRunner(ChordDragRunner runner);

// Hands a drag to the runner in force.
void runChordDrag(QWidget* source, std::unique_ptr<QMimeData> mimeData, const QPixmap& pixmap);

// The General MIDI program (counted from 1) a chord is written with.
int chordMidiProgram(const QString& instrument);

// Writes the notes as "Chord.mid" in the work folder, with the program of
// the instrument word, after removing any earlier file: a stale file is
// never offered for a new chord. The file's path, or an empty string (and a
// warning) when it could not be written.
QString writeChordMidiFile(const QStringList& noteNames, const QString& instrument);

// Marks a drag picture as MIDI: a red band over its bottom fifth with
// "MIDI" in white.
void paintMidiBand(QPixmap& picture);

} // namespace QMMusic
