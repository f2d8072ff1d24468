/*
 * Defines the graphics library's logging category, the one Logging.h declares.
 */
#include "graphics/Logging.h"

Q_LOGGING_CATEGORY(lcGraphics, "tempovisor.graphics")
