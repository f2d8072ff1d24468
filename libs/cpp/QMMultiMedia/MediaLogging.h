#pragma once

#include <QLoggingCategory>

// The media library's diagnostics go to the category "tempovisor.media",
// which QT_LOGGING_RULES switches by level.
namespace QMMultiMedia {

Q_DECLARE_LOGGING_CATEGORY(lcMedia)

} // namespace QMMultiMedia
