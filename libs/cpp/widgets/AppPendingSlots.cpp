// Shell commands whose dialogs and services are not part of this build yet:
// the slots exist so that menus and buttons connect to them by name.
#include "widgets/App.h"

namespace QMWidgets {

void App::setupReminders(int period, int kind)
{
    reminderPeriod_ = period;
    reminderKind_ = kind;
}

void App::slotCallRateReminderInternal() {}
void App::slotCallRateReminder() {}
void App::slotCallTellReminder() {}
void App::slotCallJoinReminder() {}
void App::slotImmediatelyRate() {}
void App::slotShowCssEditor() {}
void App::slotHelp() {}
void App::slotShareApp() {}
void App::slotJoin() {}
void App::slotAbout() {}

} // namespace QMWidgets
