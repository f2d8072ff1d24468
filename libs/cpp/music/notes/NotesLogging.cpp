#include "music/notes/NotesLogging.h"

namespace QMMusic {

// Defines lcNotes, the category that the notes code's qCDebug output is written to.
Q_LOGGING_CATEGORY(lcNotes, "tempovisor.notes")

} // namespace QMMusic
