#include "TerminationSignals.h"
#include "widgets/App.h"

#include <QIcon>
#include <QWidget>

int main(int argc, char** argv)
{
    QMWidgets::App app(argc, argv, "Tobrine", "Tempovisor");
    app.setIndependentBuild(true);
    QMWidgets::App::installSilentMessageHandler();
    quitOnTerminationSignals();

    QCoreApplication::setApplicationVersion("1.9");
    app.language();
    app.setupProductLinks();

    QWidget page;
    page.setObjectName("MainPage");
    page.setWindowTitle(QCoreApplication::applicationName());
    page.setWindowIcon(QIcon(":/appicon.png"));
    page.setMinimumSize(540, 765);
    page.show();

    return app.exec();
}
