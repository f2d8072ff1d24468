/*
 * Defines the chord views' logging category, with info and above on by default.
 */
#include "music/chords/views/ChordViewsLogging.h"

namespace QMMusic {

Q_LOGGING_CATEGORY(lcChordViews, "tempovisor.chordviews", QtInfoMsg)

} // namespace QMMusic
