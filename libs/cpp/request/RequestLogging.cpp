/*
 * Defines lcRequest, the logging category that the header declares, named "tempovisor.request".
 */
#include "request/RequestLogging.h"

namespace QMRequest {

Q_LOGGING_CATEGORY(lcRequest, "tempovisor.request")

} // namespace QMRequest
