/*
 * Defines lcChordViews, whose messages below info level are off by default.
 */
#include "music/chords/views/ChordsLogging.h"

namespace QMMusic {

Q_LOGGING_CATEGORY(lcChordViews, "tempovisor.chordviews", QtInfoMsg)

} // namespace QMMusic
