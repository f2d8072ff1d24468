// Shell commands whose dialogs and services are not part of this build yet:
// the slots exist so that menus and buttons connect to them by name.
#include "widgets/App.h"

namespace QMWidgets {

void App::slotShowCssEditor() {}

} // namespace QMWidgets
