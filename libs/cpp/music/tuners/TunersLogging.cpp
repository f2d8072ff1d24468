/*
 * Defines the logging category lcTuners that the tuners' header declares.
 */
#include "music/tuners/TunersLogging.h"

namespace QMMusic {

Q_LOGGING_CATEGORY(lcTuners, "tempovisor.tuners")

} // namespace QMMusic
