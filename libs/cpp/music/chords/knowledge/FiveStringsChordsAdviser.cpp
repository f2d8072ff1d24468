/*
 * Sets up the five-string engine: muted strings allowed anywhere, and long formulas searched run
 * by run.
 */
#include "music/chords/knowledge/FiveStringsChordsAdviser.h"

namespace QMMusic {

FiveStringsChordsAdviser::FiveStringsChordsAdviser(QObject* parent)
    : FretboardChordsAdviser(5, false, SearchRuns, parent)
{
}

} // namespace QMMusic
