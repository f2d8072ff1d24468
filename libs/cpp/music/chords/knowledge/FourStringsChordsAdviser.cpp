/*
 * Sets up the four-string engine: muted strings allowed anywhere, and long formulas searched run
 * by run.
 */
#include "music/chords/knowledge/FourStringsChordsAdviser.h"

namespace QMMusic {

FourStringsChordsAdviser::FourStringsChordsAdviser(QObject* parent)
    : FretboardChordsAdviser(4, false, SearchRuns, parent)
{
}

} // namespace QMMusic
