// Runs the program's whole life with a reminder situation seeded into the
// store, quits it after a moment and reports the quit count that the
// store holds once the main page is gone.
//   TV_REMINDER_CASE=due      the count is 2 and reminders are on: the rate
//                             reminder comes at the quit and is dismissed
//                             with Escape by the modal driver;
//   TV_REMINDER_CASE=signal   the same reminder is due, but the program is
//                             ended by SIGTERM instead of a quit;
//   TV_REMINDER_CASE=signal-in-reminder
//                             an ordinary quit shows the due reminder, and
//                             SIGTERM arrives while it waits for an answer;
//   TV_REMINDER_CASE=off      reminders are off (the seeding of every other
//                             whole-program run).
// Every modal window is reported ("reminder=<class>"); one still open 5 s
// after SIGTERM is reported as "stuck=1" and dismissed, so that a program
// that does not end on the signal fails the test instead of hanging it.
#include "HelperOutput.h"
#include "TempovisorMain.h"
#include "TestSupport.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <unistd.h>

namespace {

void terminate()
{
    ::kill(::getpid(), SIGTERM);
}

void dismissIfStuck(QWidget* modal)
{
    QTimer::singleShot(5000, QCoreApplication::instance(), [guard = QPointer<QWidget>(modal)] {
        if (guard && guard->isVisible()) {
            report("stuck=1");
            QTest::keyClick(guard, Qt::Key_Escape);
        }
    });
}

void onStart()
{
    const QByteArray which = qgetenv("TV_REMINDER_CASE");
    if (which == "off") {
        QMWidgets::App::setSettingsValue("AutoReminder", false);
        QMWidgets::App::setSettingsValue("AutoReminderCount", 5);
    } else {
        QMWidgets::App::setSettingsValue("AutoReminder", true);
        QMWidgets::App::setSettingsValue("AutoReminderCount", 2);
        TvTest::whenModal([which](QWidget* w) {
            report(QString("reminder=%1").arg(w->metaObject()->className()));
            if (which == "signal-in-reminder") {
                terminate();
                dismissIfStuck(w);
            } else {
                QTest::keyClick(w, Qt::Key_Escape);
            }
        }, 20000);
    }
    QTimer::singleShot(300, QCoreApplication::instance(), [which] {
        if (QWidget* page = QMWidgets::App::instance()->mainWidget()) {
            QObject::connect(page, &QObject::destroyed, [] {
                report("count=" + QMWidgets::App::settingsValue("AutoReminderCount").toString());
                report("auto=" + QMWidgets::App::settingsValue("AutoReminder").toString());
            });
        }
        if (which == "signal")
            terminate();
        else
            QCoreApplication::quit();
    });
}

} // namespace

int main(int argc, char** argv)
{
    QMWidgets::App::registerStartupFunction(onStart);
    const int result = tempovisorMain(argc, argv);
    report(QString("result=%1").arg(result));
    return result;
}
