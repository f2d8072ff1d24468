#pragma once

#include <QLoggingCategory>

// The audio-file library's warnings and debug lines, the print() reports
// of its records included, go to the category "tempovisor.audiofiles",
// which QT_LOGGING_RULES switches by level. The failures it writes to the
// standard error stream itself (a file that cannot be created, a format the
// writer refuses, ...) stay there, one line each, exactly as they stand,
// whatever the rules say.
namespace QMMultiMedia {

Q_DECLARE_LOGGING_CATEGORY(lcAudioFiles)

} // namespace QMMultiMedia
