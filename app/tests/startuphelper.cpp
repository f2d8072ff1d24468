// Runs the program's whole start-up with a start-up function that, half a
// second into the event loop, writes what it finds to standard output and
// quits. TV_SMOKE_LANGUAGE, when set, is stored as the language first.
#include "HelperOutput.h"
#include "TempovisorMain.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>


namespace {

void inspect()
{
    QMWidgets::App* app = QMWidgets::App::instance();
    QWidget* page = app->mainWidget();
    if (!page) {
        report("page=none");
    } else {
        report(QString("page=%1").arg(page->metaObject()->className()));
        report(QString("minimum=%1x%2").arg(page->minimumWidth()).arg(page->minimumHeight()));
        report("title=" + page->windowTitle());
        report(QString("visible=%1").arg(page->isVisible()));
        auto* blender = page->findChild<QLabel*>("MainWidgetBlender");
        report(QString("blender=%1").arg(!blender ? "none" : blender->isHidden() ? "hidden" : "shown"));
    }
    report(QString("stylesheet=%1").arg(app->styleSheet() == appStyleSheet() ? "same" : "different"));
    report("slides=" + app->helpSlides().join(";"));
    report("resources=" + app->resourcesPath());
    report("tutorial=" + app->tutorialVideoUrl());
    report("product=" + app->productUrl());
    report("language=" + app->language());
    QCoreApplication::quit();
}

void onStart()
{
    // No unattended run may wait for the quit-time reminder.
    QMWidgets::App::setSettingsValue("AutoReminder", false);
    const QByteArray language = qgetenv("TV_SMOKE_LANGUAGE");
    if (!language.isEmpty())
        QMWidgets::App::setSettingsValue("Language", QString::fromLatin1(language));
    QTimer::singleShot(500, QCoreApplication::instance(), inspect);
}

} // namespace

int main(int argc, char** argv)
{
    QMWidgets::App::registerStartupFunction(onStart);
    const int result = tempovisorMain(argc, argv);
    report(QString("result=%1").arg(result));
    return result;
}
