#pragma once

#include <QLoggingCategory>

// The chord views' diagnostics go to the category "tempovisor.chordviews",
// which QT_LOGGING_RULES switches by level;
// its debug lines (each chord and sample list a view gets) are off unless a
// rule turns them on.
namespace QMMusic {

Q_DECLARE_LOGGING_CATEGORY(lcChordViews)

} // namespace QMMusic
