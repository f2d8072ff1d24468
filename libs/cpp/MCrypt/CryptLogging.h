#pragma once

#include <QLoggingCategory>

// The cipher library's warnings (a refused key, an unsupported size) go to
// the category "tempovisor.crypt", which QT_LOGGING_RULES switches by level.
// A failed round comparison of Rijndael::checkState is not a warning but
// the check's own report: it goes to the standard error stream as written.
namespace MCrypt {

Q_DECLARE_LOGGING_CATEGORY(lcCrypt)

} // namespace MCrypt
