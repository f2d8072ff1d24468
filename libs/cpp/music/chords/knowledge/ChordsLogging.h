#pragma once

#include <QLoggingCategory>

// Each fingering a search finds is logged to "tempovisor.chords" at debug
// level, which is off unless QT_LOGGING_RULES turns it on.
namespace QMMusic {

Q_DECLARE_LOGGING_CATEGORY(lcChords)

} // namespace QMMusic
