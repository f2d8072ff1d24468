// The application object's reminders (counted at every quit) and the
// slots that open the shell's dialogs.
#include "widgets/App.h"

#include "widgets/AboutDialog.h"
#include "widgets/CssEditor.h"
#include "widgets/HelpDialog.h"
#include "widgets/ReminderDialogs.h"
#include "widgets/ShareWidgets.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <climits>

namespace QMWidgets {

// ---- reminders ----------------------------------------------------------

int App::chooseReminderKind(int kinds, unsigned int random)
{
    // Bits 1, 2 and 4 stand for the rate, tell and join reminders; the result is one of those
    // bits, or kinds itself when no mix applies.
    const bool rate = kinds & 1;
    const bool tell = kinds & 2;
    const bool join = kinds & 4;
    // Exactly 8 picks rate for the store edition and tell otherwise; any other value with a bit
    // above 4 set, such as 9 or 16, comes back unchanged.
    if (kinds == 8)
        return isStoreEdition() ? 1 : 2;
    if ((kinds & ~7) != 0)
        return kinds;
    // With all three bits set, random picks one: for kinds 7 and random 5, 5 % 3 is 2, so join (4)
    // is chosen.
    if (rate && tell && join) {
        static const int three[] = {1, 2, 4};
        return three[random % 3];
    }
    if (rate && tell)
        return random % 2 == 0 ? 1 : 2;
    if (rate && join)
        return random % 2 == 0 ? 1 : 4;
    // For tell plus join an even random gives join and an odd one tell; a single bit, or 0, falls
    // through and is returned as is.
    if (tell && join)
        return random % 2 == 0 ? 4 : 2;
    return kinds;
}

void App::setupReminders(int period, int kinds)
{
    // The seed is the millisecond of the current time, so it takes at most 1000 values; the kind
    // chosen here stays for every later quit until a slotCall slot replaces it.
    QRandomGenerator generator(quint32(QTime::currentTime().msec()));
    m_reminderKind = chooseReminderKind(kinds, generator.generate());
    setReminderPeriod(period);
    // UniqueConnection keeps repeated setup calls from showing the reminder more than once per
    // quit.
    connect(this, &QCoreApplication::aboutToQuit, this, &App::slotCallRateReminderInternal, Qt::UniqueConnection);
}

void App::handleReminderResult(int state)
{
    // Rate, Mail and Never switch the automatic reminder off for good; any other state leaves it
    // on, so the quit counter keeps running.
    switch (state) {
    case ReminderStateDialog::Rate:
        slotRateApp();
        setSettingsValue("AutoReminder", false);
        break;
    case ReminderStateDialog::Mail:
        slotContactUs();
        setSettingsValue("AutoReminder", false);
        break;
    case ReminderStateDialog::Never:
        setSettingsValue("AutoReminder", false);
        break;
    default:
        break;
    }
}

void App::quitWithoutAsking()
{
    // The flag makes the aboutToQuit handler skip the reminder for this one quit.
    m_quittingWithoutAsking = true;
    QCoreApplication::quit();
}

void App::slotCallRateReminderInternal()
{
    if (m_quittingWithoutAsking) {
        // This quit is over once it got here; a later event loop quits as
        // usual again.
        m_quittingWithoutAsking = false;
        return;
    }
    // After the main window was closed the reminder still needs a visible
    // parent.
    if (m_mainWidget && !m_mainWidget->isVisible())
        m_mainWidget->show();
    if (!settingsValue("AutoReminder", true).toBool())
        return;
    // With period 3 the dialog shows at counts 3, 6, 9 and so on; the counter is raised whether or
    // not it showed, but not while the reminder is off.
    const int count = settingsInt("AutoReminderCount", 1, 1, INT_MAX);
    const int period = m_reminderPeriod < 1 ? 1 : m_reminderPeriod;
    if (count % period == 0) {
        QPointer<ReminderStateDialog> dialog;
        // Kind 1 gives the rate dialog, 2 the tell dialog, and every other value, including 4 and
        // 0, the join dialog.
        if (m_reminderKind == 1)
            dialog = new RateAppStoreDialog(m_mainWidget);
        else if (m_reminderKind == 2)
            dialog = new TellReminderDialog(m_mainWidget);
        else
            dialog = new JoinReminderDialog(m_mainWidget);
        dialog->exec();
        // The QPointer turns null if the dialog was destroyed during exec, so its state is read
        // only when it still exists; it is deleted before the link or mail opens.
        if (dialog) {
            const int state = dialog->state();
            delete dialog.data();
            handleReminderResult(state);
        }
    }
    // At INT_MAX the counter restarts at 1 instead of overflowing.
    setSettingsValue("AutoReminderCount", count == INT_MAX ? 1 : count + 1);
}

void App::slotCallRateReminder()
{
    // The forced kind also stays for later quits; the delayed call still obeys the AutoReminder
    // setting and the period, and raises the counter.
    m_reminderKind = 1;
    QTimer::singleShot(m_reminderDelay, this, &App::slotCallRateReminderInternal);
}

void App::slotCallTellReminder()
{
    m_reminderKind = 2;
    QTimer::singleShot(m_reminderDelay, this, &App::slotCallRateReminderInternal);
}

void App::slotCallJoinReminder()
{
    m_reminderKind = 4;
    QTimer::singleShot(m_reminderDelay, this, &App::slotCallRateReminderInternal);
}

void App::slotImmediatelyRate()
{
    // Unlike the timed slots, this shows the rate dialog at once, ignoring the setting, the
    // counter and the period.
    QPointer<RateAppStoreDialog> dialog = new RateAppStoreDialog(m_mainWidget);
    dialog->exec();
    if (!dialog)
        return;
    const int state = dialog->state();
    delete dialog.data();
    handleReminderResult(state);
}

// ---- dialogs --------------------------------------------------------------

void App::slotAbout()
{
    QPointer<AboutDialog> dialog = new AboutDialog(m_mainWidget);
    dialog->exec();
    delete dialog.data();
}

HelpDialog* App::helpDialog() const
{
    return m_helpDialog;
}

void App::slotHelp()
{
    // The dialog is built once and reused; slides and the video link are read only then, so later
    // changes to m_helpSlides do not reach it.
    if (!m_helpDialog) {
        m_helpDialog = new HelpDialog(m_mainWidget);
        for (const QString& path : m_helpSlides)
            m_helpDialog->addSlide(path);
        if (!m_tutorialVideoUrl.isEmpty())
            m_helpDialog->setVideoLink(m_tutorialVideoUrl);
    }
    m_helpDialog->raise();
    m_helpDialog->activateWindow();
    m_helpDialog->show();
}

void App::showHelpAtStart()
{
    // The help opens from the event loop 500 ms later, not during this call.
    if (HelpDialog::shouldShowAtStart() && instance())
        QTimer::singleShot(500, instance(), &App::slotHelp);
}

void App::slotShareApp()
{
    QPointer<TellDialog> dialog = new TellDialog(activeWindow());
    dialog->exec();
    delete dialog.data();
}

void App::slotJoin()
{
    QPointer<JoinDialog> dialog = new JoinDialog(activeWindow());
    dialog->exec();
    delete dialog.data();
}

void App::slotShowCssEditor()
{
    // A window of its own each time; closing only hides it, and it stays
    // until the program ends.
    CssEditor* editor = new CssEditor(nullptr);
    editor->show();
}

} // namespace QMWidgets
