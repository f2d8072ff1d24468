#pragma once

#include <QString>

namespace QMWidgets {

// The editor's own style sheet: the look of its buttons and of the note
// entry's buttons, which carry neither text nor icon themselves.
QString imageNoteEditorStyleSheet();

} // namespace QMWidgets
