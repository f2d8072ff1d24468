/*
 * Makes the three-string engine on the fretboard engine, searching runs of notes.
 */
#include "music/chords/knowledge/ThreeStringsChordsAdviser.h"

namespace QMMusic {

ThreeStringsChordsAdviser::ThreeStringsChordsAdviser(QObject* parent)
    : FretboardChordsAdviser(3, false, SearchRuns, parent)
{
}

} // namespace QMMusic
