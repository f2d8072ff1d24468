#pragma once

#include <QLoggingCategory>

// The chord views' diagnostics go to the category "tempovisor.chordviews",
// which QT_LOGGING_RULES switches by level.
namespace QMMusic {

Q_DECLARE_LOGGING_CATEGORY(lcChordViews)

} // namespace QMMusic
