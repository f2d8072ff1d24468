#include "MCrypt/CryptLogging.h"

namespace MCrypt {

// Defines the category the header declares, shared by every cipher file.
Q_LOGGING_CATEGORY(lcCrypt, "tempovisor.crypt")

} // namespace MCrypt
