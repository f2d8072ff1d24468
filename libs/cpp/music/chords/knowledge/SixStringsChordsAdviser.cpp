/*
 * Makes the six-string engine on the fretboard engine, searching whole formulas.
 */
#include "music/chords/knowledge/SixStringsChordsAdviser.h"

namespace QMMusic {

SixStringsChordsAdviser::SixStringsChordsAdviser(QObject* parent)
    : FretboardChordsAdviser(6, true, SearchWhole, parent)
{
}

} // namespace QMMusic
