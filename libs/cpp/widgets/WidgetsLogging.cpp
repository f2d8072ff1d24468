/*
 * Defines the category the header declares, filtered by its name.
 */
#include "widgets/WidgetsLogging.h"

namespace QMWidgets {

Q_LOGGING_CATEGORY(lcWidgets, "tempovisor.widgets")

} // namespace QMWidgets
