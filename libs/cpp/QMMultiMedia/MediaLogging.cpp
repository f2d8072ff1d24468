/*
 * Defines the lcMedia logging category that the library's diagnostic messages use.
 */
#include "QMMultiMedia/MediaLogging.h"

namespace QMMultiMedia {

Q_LOGGING_CATEGORY(lcMedia, "tempovisor.media")

} // namespace QMMultiMedia
