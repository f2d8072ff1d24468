#pragma once

#include <QLoggingCategory>

// The network library's debug lines go to the category
// "tempovisor.request", which QT_LOGGING_RULES switches by level.
namespace QMRequest {

Q_DECLARE_LOGGING_CATEGORY(lcRequest)

} // namespace QMRequest
