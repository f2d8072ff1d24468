// Runs the program's whole life with a start-up function that, five seconds
// into it, reports whether the hidden usage view was ever shown and quits.
// Built under the program's own name, so that its first start is told from
// later ones by the same folders.
#include "TempovisorMain.h"
#include "webview/WebView.h"

#include <QTimer>
#include <cstdio>

namespace {

void reportAndQuit()
{
    const QWidget* view = QMWidgets::App::instance()->usageView();
    std::printf("viewShown=%d\n", view->isVisible() || view->windowHandle() ? 1 : 0);
    std::fflush(stdout);
    QCoreApplication::quit();
}

void onStart()
{
    // No unattended run may wait for the quit-time reminder.
    QMWidgets::App::setSettingsValue("AutoReminder", false);
    QTimer::singleShot(5000, QCoreApplication::instance(), reportAndQuit);
}

} // namespace

int main(int argc, char** argv)
{
    QMWidgets::App::registerStartupFunction(onStart);
    return tempovisorMain(argc, argv);
}
