#pragma once

#include <QLoggingCategory>

// The note finder's diagnostics go to the category "tempovisor.notes",
// which QT_LOGGING_RULES switches by level.
namespace QMMusic {

Q_DECLARE_LOGGING_CATEGORY(lcNotes)

} // namespace QMMusic
