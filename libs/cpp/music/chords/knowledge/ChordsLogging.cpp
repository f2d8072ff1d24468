/*
 * Defines the chord search's logging category, with info and above on by default.
 */
#include "music/chords/knowledge/ChordsLogging.h"

namespace QMMusic {

Q_LOGGING_CATEGORY(lcChords, "tempovisor.chords", QtInfoMsg)

} // namespace QMMusic
