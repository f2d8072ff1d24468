// Runs the program's whole life with a reminder situation seeded into the
// store, quits it after a moment and reports the quit count that the
// store holds once the main page is gone.
//   TV_REMINDER_CASE=due  the count is 2 and reminders are on: the rate
//                         reminder comes at the quit and is dismissed with
//                         Escape by the modal driver;
//   TV_REMINDER_CASE=off  reminders are off (the seeding of every other
//                         whole-program run).
#include "HelperOutput.h"
#include "TempovisorMain.h"
#include "TestSupport.h"

#include <QTest>
#include <QTimer>
#include <QWidget>


namespace {

void onStart()
{
    const QByteArray which = qgetenv("TV_REMINDER_CASE");
    if (which == "due") {
        QMWidgets::App::setSettingsValue("AutoReminder", true);
        QMWidgets::App::setSettingsValue("AutoReminderCount", 2);
        TvTest::whenModal([](QWidget* w) {
            report(QString("reminder=%1").arg(w->metaObject()->className()));
            QTest::keyClick(w, Qt::Key_Escape);
        }, 20000);
    } else {
        QMWidgets::App::setSettingsValue("AutoReminder", false);
        QMWidgets::App::setSettingsValue("AutoReminderCount", 5);
    }
    QTimer::singleShot(300, QCoreApplication::instance(), [] {
        if (QWidget* page = QMWidgets::App::instance()->mainWidget()) {
            QObject::connect(page, &QObject::destroyed, [] {
                report("count=" + QMWidgets::App::settingsValue("AutoReminderCount").toString());
                report("auto=" + QMWidgets::App::settingsValue("AutoReminder").toString());
            });
        }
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
