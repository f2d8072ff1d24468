#pragma once

#include <QLoggingCategory>

// The tuners' diagnostics go to the category "tempovisor.tuners", which
// QT_LOGGING_RULES switches by level.
namespace QMMusic {

Q_DECLARE_LOGGING_CATEGORY(lcTuners)

} // namespace QMMusic
