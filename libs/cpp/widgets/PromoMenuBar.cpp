#include "widgets/PromoMenuBar.h"

#include "widgets/App.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QSignalMapper>

namespace QMWidgets {

namespace {

QAction* addEntry(QMenu* menu, const QString& iconName, const QString& text, const char* appSlot)
{
    QAction* action = iconName.isEmpty() ? menu->addAction(text) : menu->addAction(QIcon(iconName), text);
    action->setShortcut(QKeySequence());
    if (appSlot && App::instance())
        QObject::connect(action, SIGNAL(triggered()), App::instance(), appSlot);
    return action;
}

} // namespace

// ---- AppMenu ------------------------------------------------------------

AppMenu::AppMenu(QWidget* parent)
    : QMenu(parent)
{
    const App* app = App::instance();
    rateAction_ = addEntry(this, ":/star.png", tr("Rate this App"), SLOT(slotImmediatelyRate()));
    introAction_ = addEntry(this, ":/Help_hover.png", tr("Intro"), SLOT(slotHelp()));
    shareAction_ = addEntry(this, ":/share_hover.png", tr("Share"), SLOT(slotShareApp()));
    joinAction_ = addEntry(this, ":/join_hover.png", tr("Join Us"), SLOT(slotJoin()));
    moreAppsAction_ = addEntry(this, ":/moreappsicon.png", tr("More Apps"), SLOT(slotShowMoreApps()));
    addEntry(this, ":/feedback.png", tr("Contact Us"), SLOT(slotContactUs()));
    supportPageAction_ = addEntry(this, ":/webpage.png", tr("Support Page"), SLOT(slotSupportPage()));
    if (app && app->isIndependentBuild())
        addEntry(this, QString(), tr("Check Updates"), SLOT(slotCheckUpdate()));
    if (app && !app->privacyPolicyUrl().isEmpty())
        addEntry(this, QString(), tr("Privacy Policy"), SLOT(slotShowPrivacyPolicy()));
    addEntry(this, ":/appicon.png", tr("About"), SLOT(slotAbout()));
    addSeparator();
    QAction* quit = addEntry(this, QString(), tr("Quit"), nullptr);
    connect(quit, &QAction::triggered, this, &AppMenu::quitPressed);
}

void AppMenu::hideIntro()
{
    if (introAction_)
        introAction_->setVisible(false);
}

void AppMenu::hideSupportPage()
{
    if (supportPageAction_)
        supportPageAction_->setVisible(false);
}

void AppMenu::hideRate()
{
    if (rateAction_)
        rateAction_->setVisible(false);
}

void AppMenu::hideMoreApps()
{
    if (moreAppsAction_)
        moreAppsAction_->setVisible(false);
}

void AppMenu::hideShare()
{
    if (shareAction_)
        shareAction_->setVisible(false);
}

void AppMenu::hideJoin()
{
    if (joinAction_)
        joinAction_->setVisible(false);
}

// ---- AppButton ----------------------------------------------------------

AppButton::AppButton(QWidget* parent)
    : QPushButton(parent)
    , menu_(new AppMenu(this))
{
    connect(menu_, &AppMenu::quitPressed, this, &AppButton::quitPressed);
    setMenu(menu_);
}

// ---- MoreAppsButton -------------------------------------------------------

MoreAppsButton::MoreAppsButton(QWidget* parent)
    : QPushButton(parent)
    , menu_(new QMenu(this))
    , mapper_(new QSignalMapper(this))
{
    setMenu(menu_);
    connect(mapper_, SIGNAL(mapped(const QString&)), this, SLOT(slotCallUrl(const QString&)));
}

void MoreAppsButton::addApp(const QPixmap& icon, const QString& caption, const QString& link)
{
    auto* action = new QAction(QIcon(icon), caption, this);
    connect(action, SIGNAL(triggered()), mapper_, SLOT(map()));
    mapper_->setMapping(action, link);
    menu_->addAction(action);
}

void MoreAppsButton::addStoreApp(const QPixmap& icon, const QString& caption, const QString& name,
                                 const QString& storeId)
{
    addApp(icon, caption, PromoMenuBar::storeAppLink(name, storeId));
}

void MoreAppsButton::addSeparator()
{
    menu_->addSeparator();
}

void MoreAppsButton::addAction(QAction* action)
{
    menu_->addAction(action);
}

void MoreAppsButton::slotCallUrl(const QString& link)
{
    App::openLink(link);
}

// ---- PromoMenuBar ---------------------------------------------------------

namespace {
QPushButton* barButton(const QString& name, const QString& toolTip)
{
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
    mapper_ = new QSignalMapper(this);
    connect(mapper_, SIGNAL(mapped(const QString&)), this, SLOT(slotCallUrl(const QString&)));

    introButton_ = barButton("IntroButton", tr("Introduction"));
    moreButton_ = barButton("MoreButton", tr("More"));
    rateButton_ = barButton("RateButton", tr("Rate App"));
    moreAppsButton_ = barButton("MoreAppsButton", tr("More Apps"));
    shareButton_ = barButton("ShareButton", tr("Share"));
    joinButton_ = barButton("JoinButton", tr("Join Us"));

    moreMenu_ = new QMenu(moreButton_);
    moreButton_->setMenu(moreMenu_);

    moreAppsButton_->hide();
    rateButton_->hide();

    appButton_ = new AppButton;
    appButton_->setFlat(true);
    appButton_->setObjectName("AppButton");
    appButton_->setToolTip(tr("App Menu"));

    for (QPushButton* button : {introButton_, moreButton_, rateButton_, moreAppsButton_, shareButton_, joinButton_,
                                static_cast<QPushButton*>(appButton_)})
        button->setFixedSize(60, 32);

    if (quitViaSignal)
        connect(appButton_, &AppButton::quitPressed, this, &PromoMenuBar::quitApp);
    else
        connect(appButton_, &AppButton::quitPressed, qApp, &QCoreApplication::quit);

    if (App* app = App::instance()) {
        connect(rateButton_, SIGNAL(clicked()), app, SLOT(slotRateApp()));
        connect(introButton_, SIGNAL(clicked()), app, SLOT(slotHelp()));
        connect(moreAppsButton_, SIGNAL(clicked()), app, SLOT(slotShowMoreApps()));
        connect(shareButton_, SIGNAL(clicked()), app, SLOT(slotShareApp()));
        connect(joinButton_, SIGNAL(clicked()), app, SLOT(slotJoin()));
    }

    widgetsLayout_ = new QHBoxLayout;
    centreLayout_ = new QHBoxLayout;
    centreLayout_->setContentsMargins(0, 0, 0, 0);
    centreLayout_->setSpacing(0);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(0);
    layout->addWidget(moreButton_);
    layout->addStretch(1);
    layout->addLayout(centreLayout_);
    layout->addStretch(1);
    layout->addLayout(widgetsLayout_);
    layout->addWidget(introButton_);
    layout->addWidget(shareButton_);
    layout->addWidget(joinButton_);
    layout->addWidget(moreAppsButton_);
    layout->addWidget(rateButton_);
    layout->addWidget(appButton_);

    if (App::instance() && App::instance()->noExternalLinks()) {
        appButton_->hide();
        appButton_->hideSupportPage();
        moreButton_->hide();
        hideRate();
        hideMoreApps();
        hideShare();
        hideJoin();
    }
}

void PromoMenuBar::hideSupportPage() { appButton_->hideSupportPage(); }

void PromoMenuBar::hideIntro()
{
    introButton_->hide();
    appButton_->hideIntro();
}

void PromoMenuBar::hideIntroButton() { introButton_->hide(); }
void PromoMenuBar::hideMore() { moreButton_->hide(); }
void PromoMenuBar::hideMoreButton() { moreButton_->hide(); }

void PromoMenuBar::hideRate()
{
    rateButton_->hide();
    appButton_->hideRate();
}

void PromoMenuBar::hideRateButton() { rateButton_->hide(); }

void PromoMenuBar::hideMoreApps()
{
    moreAppsButton_->hide();
    appButton_->hideMoreApps();
}

void PromoMenuBar::hideMoreAppsButton() { moreAppsButton_->hide(); }

void PromoMenuBar::hideShare()
{
    shareButton_->hide();
    appButton_->hideShare();
}

void PromoMenuBar::hideShareButton() { shareButton_->hide(); }

void PromoMenuBar::hideJoin()
{
    joinButton_->hide();
    appButton_->hideJoin();
}

void PromoMenuBar::hideJoinButton() { joinButton_->hide(); }

void PromoMenuBar::addMoreMenuAction(QAction* action)
{
    moreMenu_->addAction(action);
}

void PromoMenuBar::addMoreMenuSeparator()
{
    moreMenu_->addSeparator();
}

void PromoMenuBar::addWidget(QWidget* widget)
{
    widgetsLayout_->addWidget(widget);
}

void PromoMenuBar::addExtraWidget(QWidget* widget)
{
    centreLayout_->addWidget(widget);
}

void PromoMenuBar::addLinkApp(const QPixmap& icon, const QString& caption, const QString& link)
{
    const QString target = App::instance() ? App::instance()->storeUrl(link) : link;
    if (target.isEmpty())
        return;
    auto* action = new QAction(QIcon(icon), caption, this);
    connect(action, SIGNAL(triggered()), mapper_, SLOT(map()));
    mapper_->setMapping(action, target);
    moreMenu_->addAction(action);
}

QString PromoMenuBar::storeAppLink(const QString& name, const QString& storeId)
{
    return App::storePagesUrl() + "app/" + name.toLower() + "/" + storeId + "?ls=1&mt=12";
}

void PromoMenuBar::addStoreApp(const QPixmap& icon, const QString& caption, const QString& name,
                               const QString& storeId)
{
    addLinkApp(icon, caption, storeAppLink(name, storeId));
}

void PromoMenuBar::addMoreAppsEntry()
{
    moreMenu_->addSeparator();
    QAction* entry = moreMenu_->addAction(QIcon(":/moreappsicon.png"), tr("More Apps"));
    entry->setShortcut(QKeySequence());
    if (App::instance())
        connect(entry, SIGNAL(triggered()), App::instance(), SLOT(slotShowMoreApps()));
    moreMenu_->addSeparator();
}

void PromoMenuBar::slotCallUrl(const QString& link)
{
    App::openLink(link);
}

} // namespace QMWidgets
