/*
 * Builds the bar across the top of a main page, with its More menu, its picture buttons and the
 * App button with its AppMenu, plus a stand-alone MoreAppsButton. Command entries and buttons
 * connect to App slots only when App::instance() exists. Link entries map each QAction to its
 * address through a QSignalMapper, whose mappedString reaches slotCallUrl and App::openLink. Each
 * hideX method hides both the bar button and the matching AppMenu entry, while hideXButton hides
 * only the button. Quit travels from AppMenu through AppButton to PromoMenuBar, which either emits
 * quitApp or quits the application.
 */
#include "widgets/PromoMenuBar.h"

#include "widgets/App.h"
#include "widgets/LazyFileIcon.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QSignalMapper>

namespace QMWidgets {

namespace {

// An empty iconName gives an entry without a picture, and a null appSlot or a missing App leaves
// the entry unconnected, as for Quit.
QAction* addEntry(QMenu* menu, const QString& iconName, const QString& text, void (App::*appSlot)())
{
    // The pictures are read when the menu first opens.
    QAction* action = iconName.isEmpty() ? menu->addAction(text) : menu->addAction(lazyFileIcon(iconName), text);
    action->setShortcut(QKeySequence());
    if (appSlot && App::instance())
        QObject::connect(action, &QAction::triggered, App::instance(), appSlot);
    return action;
}

} // namespace

// ---- AppMenu ------------------------------------------------------------

AppMenu::AppMenu(QWidget* parent)
    : QMenu(parent)
{
    // Without an App instance, Check Updates and Privacy Policy are left out and no command entry
    // is connected to App.
    const App* app = App::instance();
    m_rateAction = addEntry(this, ":/star.png", tr("Rate this App"), &App::slotImmediatelyRate);
    m_introAction = addEntry(this, ":/Help_hover.png", tr("Intro"), &App::slotHelp);
    m_shareAction = addEntry(this, ":/share_hover.png", tr("Share"), &App::slotShareApp);
    m_joinAction = addEntry(this, ":/join_hover.png", tr("Join Us"), &App::slotJoin);
    m_moreAppsAction = addEntry(this, ":/moreappsicon.png", tr("More Apps"), &App::slotShowMoreApps);
    addEntry(this, ":/feedback.png", tr("Contact Us"), &App::slotContactUs);
    m_supportPageAction = addEntry(this, ":/webpage.png", tr("Support Page"), &App::slotSupportPage);
    if (app && app->isIndependentBuild())
        addEntry(this, QString(), tr("Check Updates"), &App::slotCheckUpdate);
    if (app && !app->privacyPolicyUrl().isEmpty())
        addEntry(this, QString(), tr("Privacy Policy"), &App::slotShowPrivacyPolicy);
    addEntry(this, ":/appicon.png", tr("About"), &App::slotAbout);
    // Quit sits after a separator and is wired to quitPressed rather than to an App slot.
    addSeparator();
    QAction* quit = addEntry(this, QString(), tr("Quit"), nullptr);
    connect(quit, &QAction::triggered, this, &AppMenu::quitPressed);
}

void AppMenu::hideIntro()
{
    // Hiding keeps the action in the menu but invisible; only these six entries have hide methods.
    if (m_introAction)
        m_introAction->setVisible(false);
}

void AppMenu::hideSupportPage()
{
    if (m_supportPageAction)
        m_supportPageAction->setVisible(false);
}

void AppMenu::hideRate()
{
    if (m_rateAction)
        m_rateAction->setVisible(false);
}

void AppMenu::hideMoreApps()
{
    if (m_moreAppsAction)
        m_moreAppsAction->setVisible(false);
}

void AppMenu::hideShare()
{
    if (m_shareAction)
        m_shareAction->setVisible(false);
}

void AppMenu::hideJoin()
{
    if (m_joinAction)
        m_joinAction->setVisible(false);
}

// ---- AppButton ----------------------------------------------------------

AppButton::AppButton(QWidget* parent)
    : QPushButton(parent)
    , m_menu(new AppMenu(this))
{
    // The button only forwards the menu's quit; PromoMenuBar decides what it does.
    connect(m_menu, &AppMenu::quitPressed, this, &AppButton::quitPressed);
    setMenu(m_menu);
}

// ---- MoreAppsButton -------------------------------------------------------

MoreAppsButton::MoreAppsButton(QWidget* parent)
    : QPushButton(parent)
    , m_menu(new QMenu(this))
    , m_mapper(new QSignalMapper(this))
{
    setMenu(m_menu);
    // mappedString carries the link stored with setMapping for the triggered action.
    connect(m_mapper, &QSignalMapper::mappedString, this, &MoreAppsButton::slotCallUrl);
}

void MoreAppsButton::addApp(const QPixmap& icon, const QString& caption, const QString& link)
{
    auto* action = new QAction(QIcon(icon), caption, this);
    // qOverload<> selects the argument-less map(), which looks up the sending action and emits the
    // link set for it below.
    connect(action, &QAction::triggered, m_mapper, qOverload<>(&QSignalMapper::map));
    m_mapper->setMapping(action, link);
    m_menu->addAction(action);
}

void MoreAppsButton::addStoreApp(const QPixmap& icon, const QString& caption, const QString& name,
                                 const QString& storeId)
{
    // Builds the store address, then adds it as a plain link entry.
    addApp(icon, caption, PromoMenuBar::storeAppLink(name, storeId));
}

void MoreAppsButton::addSeparator()
{
    m_menu->addSeparator();
}

void MoreAppsButton::addAction(QAction* action)
{
    m_menu->addAction(action);
}

void MoreAppsButton::slotCallUrl(const QString& link)
{
    App::openLink(link);
}

// ---- PromoMenuBar ---------------------------------------------------------

namespace {
QPushButton* barButton(const QString& name, const QString& toolTip)
{
    // Created without a parent; the bar's layout reparents each button.
    auto* button = new QPushButton;
    button->setFlat(true);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    return button;
}
} // namespace

PromoMenuBar::PromoMenuBar(QWidget* parent, bool quitViaSignal)
    : QFrame(parent)
{
    setObjectName("MenuBar");
    m_mapper = new QSignalMapper(this);
    connect(m_mapper, &QSignalMapper::mappedString, this, &PromoMenuBar::slotCallUrl);

    m_introButton = barButton("IntroButton", tr("Introduction"));
    m_moreButton = barButton("MoreButton", tr("More"));
    m_rateButton = barButton("RateButton", tr("Rate App"));
    m_moreAppsButton = barButton("MoreAppsButton", tr("More Apps"));
    m_shareButton = barButton("ShareButton", tr("Share"));
    m_joinButton = barButton("JoinButton", tr("Join Us"));

    // The menu is parented to its button and goes with it.
    m_moreMenu = new QMenu(m_moreButton);
    m_moreButton->setMenu(m_moreMenu);

    // Rate and More Apps start hidden; a page that wants them has to show them.
    m_moreAppsButton->hide();
    m_rateButton->hide();

    m_appButton = new AppButton;
    m_appButton->setFlat(true);
    m_appButton->setObjectName("AppButton");
    m_appButton->setToolTip(tr("App Menu"));

    // All seven buttons share one fixed 60×32 size.
    for (QPushButton* button : {m_introButton, m_moreButton, m_rateButton, m_moreAppsButton, m_shareButton,
                                m_joinButton, static_cast<QPushButton*>(m_appButton)})
        button->setFixedSize(60, 32);

    // With quitViaSignal the owner decides how to quit through quitApp; otherwise Quit ends the
    // application at once.
    if (quitViaSignal)
        connect(m_appButton, &AppButton::quitPressed, this, &PromoMenuBar::quitApp);
    else
        connect(m_appButton, &AppButton::quitPressed, qApp, &QCoreApplication::quit);

    if (App* app = App::instance()) {
        // The Rate button calls slotRateApp, while the App menu's entry calls slotImmediatelyRate.
        connect(m_rateButton, &QPushButton::clicked, app, &App::slotRateApp);
        connect(m_introButton, &QPushButton::clicked, app, &App::slotHelp);
        connect(m_moreAppsButton, &QPushButton::clicked, app, &App::slotShowMoreApps);
        connect(m_shareButton, &QPushButton::clicked, app, &App::slotShareApp);
        connect(m_joinButton, &QPushButton::clicked, app, &App::slotJoin);
    }

    m_widgetsLayout = new QHBoxLayout;
    m_centreLayout = new QHBoxLayout;
    m_centreLayout->setContentsMargins(0, 0, 0, 0);
    m_centreLayout->setSpacing(0);

    // Left to right: More, a stretch, the centre layout, a stretch, page widgets, then the picture
    // buttons and the App button; the two stretches keep addExtraWidget's widgets centred.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(0);
    layout->addWidget(m_moreButton);
    layout->addStretch(1);
    layout->addLayout(m_centreLayout);
    layout->addStretch(1);
    layout->addLayout(m_widgetsLayout);
    layout->addWidget(m_introButton);
    layout->addWidget(m_shareButton);
    layout->addWidget(m_joinButton);
    layout->addWidget(m_moreAppsButton);
    layout->addWidget(m_rateButton);
    layout->addWidget(m_appButton);

    // With external links off, the App button, its support page entry, the More button, and both
    // the button and the entry for Rate, More Apps, Share and Join are hidden; Intro stays.
    if (App::instance() && App::instance()->noExternalLinks()) {
        m_appButton->hide();
        m_appButton->hideSupportPage();
        m_moreButton->hide();
        hideRate();
        hideMoreApps();
        hideShare();
        hideJoin();
    }
}

void PromoMenuBar::hideSupportPage() { m_appButton->hideSupportPage(); }

void PromoMenuBar::hideIntro()
{
    m_introButton->hide();
    m_appButton->hideIntro();
}

void PromoMenuBar::hideIntroButton() { m_introButton->hide(); }
void PromoMenuBar::hideMore() { m_moreButton->hide(); }
// hideMore and hideMoreButton do the same thing.
void PromoMenuBar::hideMoreButton() { m_moreButton->hide(); }

void PromoMenuBar::hideRate()
{
    m_rateButton->hide();
    m_appButton->hideRate();
}

void PromoMenuBar::hideRateButton() { m_rateButton->hide(); }

void PromoMenuBar::hideMoreApps()
{
    m_moreAppsButton->hide();
    m_appButton->hideMoreApps();
}

void PromoMenuBar::hideMoreAppsButton() { m_moreAppsButton->hide(); }

void PromoMenuBar::hideShare()
{
    m_shareButton->hide();
    m_appButton->hideShare();
}

void PromoMenuBar::hideShareButton() { m_shareButton->hide(); }

void PromoMenuBar::hideJoin()
{
    m_joinButton->hide();
    m_appButton->hideJoin();
}

void PromoMenuBar::hideJoinButton() { m_joinButton->hide(); }

void PromoMenuBar::addMoreMenuAction(QAction* action)
{
    m_moreMenu->addAction(action);
}

void PromoMenuBar::addMoreMenuSeparator()
{
    m_moreMenu->addSeparator();
}

void PromoMenuBar::addWidget(QWidget* widget)
{
    m_widgetsLayout->addWidget(widget);
}

void PromoMenuBar::addExtraWidget(QWidget* widget)
{
    m_centreLayout->addWidget(widget);
}

void PromoMenuBar::addLinkApp(const QIcon& icon, const QString& caption, const QString& link)
{
    // App::storeUrl may rewrite the link; an empty result adds no entry, and without an App the
    // link is used as given.
    const QString target = App::instance() ? App::instance()->storeUrl(link) : link;
    if (target.isEmpty())
        return;
    auto* action = new QAction(icon, caption, this);
    connect(action, &QAction::triggered, m_mapper, qOverload<>(&QSignalMapper::map));
    m_mapper->setMapping(action, target);
    m_moreMenu->addAction(action);
}

QString PromoMenuBar::storeAppLink(const QString& name, const QString& storeId)
{
    // For name "Notes" and storeId "42" this gives the store pages URL followed by
    // app/notes/42?ls=1&mt=12.
    return App::storePagesUrl() + "app/" + name.toLower() + "/" + storeId + "?ls=1&mt=12";
}

void PromoMenuBar::addStoreApp(const QPixmap& icon, const QString& caption, const QString& name,
                               const QString& storeId)
{
    addLinkApp(icon, caption, storeAppLink(name, storeId));
}

void PromoMenuBar::addMoreAppsEntry()
{
    // Separators on both sides set the entry apart from the link entries; the banner skips the
    // separators, since they have no caption.
    m_moreMenu->addSeparator();
    QAction* entry = m_moreMenu->addAction(lazyFileIcon(":/moreappsicon.png"), tr("More Apps"));
    entry->setShortcut(QKeySequence());
    if (App::instance())
        connect(entry, &QAction::triggered, App::instance(), &App::slotShowMoreApps);
    m_moreMenu->addSeparator();
}

void PromoMenuBar::slotCallUrl(const QString& link)
{
    App::openLink(link);
}

} // namespace QMWidgets
