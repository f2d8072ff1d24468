/*
 * Runs the program from start to finish. It first builds the application object and sets the
 * version, domain, privacy link, language, product links and style sheet. Then it creates the
 * metronome main page, chooses help slides and the tutorial video by language, shows the page,
 * sets up reminders and returns the event loop's result.
 */
#include "TempovisorMain.h"

#include "TerminationSignals.h"
#include "config/ServiceConfig.h"
#include "music/metronome/MetronomeMainPage.h"
#include "widgets/PromoMenuBar.h"

#include <QIcon>

TempovisorApp::TempovisorApp(int& argc, char** argv)
    : QMWidgets::App(argc, argv, "Tobrine", "Tempovisor")
{
    setIndependentBuild(true);
    installSilentMessageHandler();
    armStartupServices();
}

int tempovisorMain(int argc, char** argv)
{
    TempovisorApp app(argc, argv);
    quitOnTerminationSignals();

    QCoreApplication::setApplicationVersion("1.9");
    QCoreApplication::setOrganizationDomain(QString::fromUtf8(TvConfig::domain));
    app.setPrivacyPolicyUrl(QMWidgets::App::siteUrl() + QCoreApplication::applicationName().toLower()
                            + "-privacy-policy/");
    // The first question for the language: the translators are installed
    // here, before any window exists, and the product links below get the
    // site of the chosen language.
    app.language();
    app.setupProductLinks();
    app.setStyleSheet(appStyleSheet());

    int result = 0;
    {
        QMMusic::MetronomeMainPage page;
        page.promoMenuBar()->addMoreApps("music");
        QObject::connect(&app, &QMWidgets::App::dockClicked, &page, &QWidget::showNormal);

        QString language = app.language();
        if (language != "en" && language != "de" && language != "ru")
            language = "en";
        QStringList slides;
        // Languages without their own slides use the English set. For de, this loop yields
        // resourcesPath() followed by VZSlide0_de.jpg through VZSlide4_de.jpg.
        for (int i = 0; i < 5; ++i)
            slides << app.resourcesPath() + QString("VZSlide%1_%2.jpg").arg(i).arg(language);
        app.setHelpSlides(slides);
        if (language == "de")
            app.setTutorialVideoUrl(QString::fromUtf8(TvConfig::tutorialDeUrl));
        else if (language == "ru")
            app.setTutorialVideoUrl(QString::fromUtf8(TvConfig::tutorialRuUrl));
        else
            app.setTutorialVideoUrl(QString::fromUtf8(TvConfig::tutorialEnUrl));

        page.setMinimumHeight(765);
        page.setMinimumWidth(540);
        page.setWindowTitle(QCoreApplication::applicationName());
        page.setWindowIcon(QIcon(":/appicon.png"));
        app.setMainWidget(&page);
        page.show();
        app.setupReminders(2, 1);
        result = app.exec();
    }
    return result;
}
