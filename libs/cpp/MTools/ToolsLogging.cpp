/*
 * Defines the category object that the header's declaration refers to.
 */
#include "MTools/ToolsLogging.h"

namespace MTools {

Q_LOGGING_CATEGORY(lcTools, "tempovisor.tools")

} // namespace MTools
