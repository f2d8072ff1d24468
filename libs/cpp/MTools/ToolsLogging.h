#pragma once

#include <QLoggingCategory>

// The foundation library's warnings and debug lines go to the category
// "tempovisor.tools", which QT_LOGGING_RULES switches by level. The range
// errors of Bits are written to the standard error stream as they stand,
// one line each, whatever the rules say.
namespace MTools {

Q_DECLARE_LOGGING_CATEGORY(lcTools)

} // namespace MTools
