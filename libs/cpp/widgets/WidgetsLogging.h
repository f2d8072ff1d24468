#pragma once

#include <QLoggingCategory>

// The widget kit's and the application shell's debug lines go to the
// category "tempovisor.widgets", which QT_LOGGING_RULES switches by level.
namespace QMWidgets {

Q_DECLARE_LOGGING_CATEGORY(lcWidgets)

} // namespace QMWidgets
