#pragma once

#include <QApplication>
#include <QDate>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;
class QObject;
class QEvent;

namespace QMWebView {
class NativeWebView;
}

namespace QMWidgets {

class HelpDialog;
class BlenderWidget;
class UpdateCheck;

// The suite's application object: settings store and key composition,
// standard folders, language, screen metrics, texts and links. Exactly one
// exists per process, reached through instance().
class App : public QApplication
{
    Q_OBJECT
public:
    using StartupFunction = void (*)();

    App(int& argc, char** argv, const QString& organisation, const QString& application);
    ~App() override;

    static App* instance();
    static void registerStartupFunction(StartupFunction function);

    // ---- settings ---------------------------------------------------------
    // Keys are "<application name>/<key>", or the bare key while the
    // unprefixed flag is set. A missing key gives the caller's default.
    // When the default is a number, a stored value that does not read as a
    // number of the default's type counts as missing too, so a damaged or
    // hand-edited store never turns into a zero.
    static QVariant settingsValue(const QString& key, const QVariant& defaultValue = QVariant());
    // A stored number from minimum to maximum; the default when nothing is
    // stored or what is stored is anything else.
    static int settingsInt(const QString& key, int defaultValue, int minimum, int maximum);
    static double settingsReal(const QString& key, double defaultValue, double minimum, double maximum);
    static void setSettingsValue(const QString& key, const QVariant& value);
    static QString composedSettingsKey(const QString& key);
    void setUnprefixedSettings(bool unprefixed) { m_unprefixedSettings = unprefixed; }
    bool isUnprefixedSettings() const { return m_unprefixedSettings; }
    QSettings* settings() const { return m_settings; }
    void beginSettingsGroup(const QString& prefix);
    void endSettingsGroup();
    QStringList settingsChildKeys() const;
    bool isAppFirstStart();
    void markInitialized();
    static QString dateFormat() { return QStringLiteral("yyyy-MM-dd"); }

    // ---- folders ----------------------------------------------------------
    static QString workDirectory(bool create = true);
    static QString downloadsDirectory(bool create = true);
    static QString supportDirectory(bool create = true);
    static QString dataDirectory(bool create = true);
    static QString cachesDirectory(bool create = true);
    static QString documentsDirectory(bool create = true);
    static QString picturesDirectory(bool create = true);
    static QString musicDirectory(bool create = true);
    static QString moviesDirectory(bool create = true);
    static void dumpDirectories();
    static bool detectFirstRun();
    bool isFirstRun() const { return m_firstRun; }
    void setLastOpenDirectory(const QString& filePath);
    QString lastOpenDirectory() const { return m_lastOpenDirectory; }
    void setLastSaveDirectory(const QString& filePath);
    QString lastSaveDirectory() const { return m_lastSaveDirectory; }
    QString resourcesPath() const { return m_resourcesPath; }
    static bool copyFileToFolder(const QString& source, const QString& folder, const QString& name = QString());
    bool copyToSupportDirectory(const QString& source, const QString& name = QString());

    // ---- editions ---------------------------------------------------------
    bool isIndependentBuild() const { return m_independentBuild; }
    void setIndependentBuild(bool independent) { m_independentBuild = independent; }
    static bool isStoreEdition();
    static bool isAutoUpdateAllowed();

    // ---- log handlers -----------------------------------------------------
    static void silentMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static void protocolMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static void installSilentMessageHandler();
    static void installProtocolMessageHandler();
    static void restoreDefaultMessageHandler();

    // ---- screen -----------------------------------------------------------
    static bool isSmallScreen();
    static bool isSmallScreenSize(const QSize& desktop);
    static int screenShortSide();
    static int screenLongSide();
    static bool isLandscape();
    static bool isPortrait() { return !isLandscape(); }
    static qreal devicePixelRatio();

    // ---- language ---------------------------------------------------------
    QString language();
    void setLanguage(const QString& code) { m_language = code; }
    QString languagePathPrefix();
    void setSiteLanguages(const QStringList& codes) { m_siteLanguages = codes; }
    bool isSiteLanguage(const QString& code) const { return m_siteLanguages.contains(code); }

    // ---- build date -------------------------------------------------------
    static QString buildDateString();
    static QString buildDateStringFrom(const QString& compilerDate);
    static QDate buildDate();

    // ---- texts ------------------------------------------------------------
    QString aboutText() const { return m_aboutText; }
    void setAboutText(const QString& html) { m_aboutText = html; }
    void appendAboutText(const QString& html) { m_aboutText += html; }
    static QString osName();
    static QString windowsOsName(int windowsVersion);
    QString displayName() const;
    void setDisplayName(const QString& name) { m_displayName = name; }
    static QString bundleIdentifier();

    // ---- links ------------------------------------------------------------
    QString productUrl() const { return m_productUrl; }
    void setProductUrl(const QString& url) { m_productUrl = url; }
    QString facebookShareUrl() const { return m_facebookShareUrl; }
    void setFacebookShareUrl(const QString& url) { m_facebookShareUrl = url; }
    QString twitterShareUrl() const { return m_twitterShareUrl; }
    void setTwitterShareUrl(const QString& url) { m_twitterShareUrl = url; }
    QString vkontakteShareUrl() const { return m_vkontakteShareUrl; }
    void setVkontakteShareUrl(const QString& url) { m_vkontakteShareUrl = url; }
    QString extraShareUrl() const { return m_extraShareUrl; }
    void setExtraShareUrl(const QString& url) { m_extraShareUrl = url; }
    QString privacyPolicyUrl() const { return m_privacyPolicyUrl; }
    void setPrivacyPolicyUrl(const QString& url) { m_privacyPolicyUrl = url; }
    QString tutorialVideoUrl() const { return m_tutorialVideoUrl; }
    void setTutorialVideoUrl(const QString& url) { m_tutorialVideoUrl = url; }
    QString resourcePrefix() const { return m_resourcePrefix; }
    void setResourcePrefix(const QString& prefix) { m_resourcePrefix = prefix; }
    bool noExternalLinks() const { return m_noExternalLinks; }
    void setNoExternalLinks(bool hide) { m_noExternalLinks = hide; }
    void setupProductLinks(const QString& name = QString());
    void setupAppsPageLinks(const QString& name = QString());
    // Base addresses of the maker's sites, from the build configuration.
    static QString siteUrl();
    static QString appsPagesUrl();
    static QString storePagesUrl();

    // ---- store links ------------------------------------------------------
    void fillStoreProductIds();
    QString storeProductId(const QString& applicationId) const { return m_storeProductIds.value(applicationId); }
    QString ownStoreProductId() const;

    // ---- main widget ------------------------------------------------------
    // The widget becomes the parent of the shell's dialogs and gets a hidden
    // dimming overlay ("MainWidgetBlender") as its child.
    void setMainWidget(QWidget* widget);
    QWidget* mainWidget() const { return m_mainWidget; }
    BlenderWidget* mainWidgetBlender() const { return m_mainWidgetBlender; }

    // ---- events -----------------------------------------------------------
    bool event(QEvent* e) override;
    bool notify(QObject* receiver, QEvent* e) override;
    bool isDeactivated() const { return m_deactivated; }

    // ---- help and reminders -----------------------------------------------
    void setHelpSlides(const QStringList& paths) { m_helpSlides = paths; }
    QStringList helpSlides() const { return m_helpSlides; }
    // Counts the quits and shows a reminder on every period-th one (a
    // period below 1 counts as 1). Kinds: bits 1 rate, 2 tell, 4 join, one
    // drawn at random; 8 chooses by edition. Calling it again changes
    // period and kind but still counts once per quit.
    void setupReminders(int period, int kinds);
    void setupRateReminder(int period) { setupReminders(period, 1); }
    void setupTellReminder(int period) { setupReminders(period, 2); }
    void setupJoinReminder(int period) { setupReminders(period, 4); }
    void setReminderPeriod(int period) { m_reminderPeriod = period < 1 ? 1 : period; }
    void setReminderDelay(int milliseconds) { m_reminderDelay = milliseconds; }
    int reminderPeriod() const { return m_reminderPeriod; }
    int reminderDelay() const { return m_reminderDelay; }
    int reminderKind() const { return m_reminderKind; }
    // The kind that setupReminders stores for a set of kinds and a drawn
    // number (the number is not used for single kinds and for 8).
    static int chooseReminderKind(int kinds, unsigned int random);
    // Ends the event loop like quit(), but asks nothing on the way out: the
    // quit-time reminder is neither shown nor counted. For a termination
    // signal (a logout, a service stop), when nobody may be there to answer.
    void quitWithoutAsking();
    HelpDialog* helpDialog() const;
    // Shows the introduction half a second later unless the user chose to
    // skip it for good.
    static void showHelpAtStart();

    // ---- synthetic mouse input and widget searches ---------------------------
    static void postMousePress(QObject* target, int x, int y, Qt::MouseButton button = Qt::LeftButton,
                               Qt::MouseButtons buttons = Qt::LeftButton);
    static void postMouseRelease(QObject* target, int x, int y, Qt::MouseButton button = Qt::LeftButton,
                                 Qt::MouseButtons buttons = Qt::LeftButton);
    static QPoint clickPosition(QWidget* widget, int x, int y);
    static void postMouseClick(QWidget* widget, int x, int y, Qt::MouseButton button = Qt::LeftButton,
                               Qt::MouseButtons buttons = Qt::LeftButton);
    static bool isChildOf(QWidget* widget, QObject* ancestor);
    static QWidget* findWidgetByClassName(const QString& className);

    // Opens a link in the system's browser or mail program (tolerant
    // parsing); a failure is not reported.
    static void openLink(const QString& link);
    // The maker's contact mail address, from the build configuration.
    static QString contactAddress();

signals:
    void mouseButtonPress();
    void applicationActivated();
    void applicationDeactivated();
    void applicationExposed();
    // For platforms whose dock reports clicks; nothing emits it here.
    void dockClicked();
    void fileOpenRequest(const QString& fileName);

public slots:
    void slotCallRateReminderInternal();
    void slotCallRateReminder();
    void slotCallTellReminder();
    void slotCallJoinReminder();
    void slotImmediatelyRate();
    void slotStartCount() {}
    void slotShowPrivacyPolicy();
    void slotShowCssEditor();
    void slotContactUs();
    void slotTellFriend();
    void slotRateApp();
    void slotSupportPage();
    void slotHelp();
    void slotShareApp();
    void slotJoin();
    void slotAbout();
    void slotSetBlendMainWidget(bool on);
    virtual void slotCheckUpdate();
    virtual void slotShowMoreApps();

public:
    // Maps an application's web link to its store page (empty when the
    // table does not know the application).
    virtual QString storeUrl(const QString& link);

    // ---- web service ------------------------------------------------------
    // The program's own application object, the independent build, calls
    // this while it is constructed: it makes the hidden usage view and arms
    // the update check (2000 ms, while "checkupdates" holds) and the usage
    // page (4000 ms). Both act only in the independent build.
    void armStartupServices();
    // The hidden view that loads the usage page, and the update check; made
    // on first use.
    QMWebView::NativeWebView* usageView();
    UpdateCheck* updateCheck();

public slots:
    // The automatic update check, 2000 ms after start.
    void nop_cuos();
    // Loads the usage page, 4000 ms after start.
    void slotDoWebMetrics();

protected:
    // Acts on a reminder's answer: rate or mail opens its page, and those
    // and "never" end the automatic reminders.
    void handleReminderResult(int state);
    QString productUrlFor(const QString& name) const;

    QSettings* m_settings = nullptr;
    QString m_language = QStringLiteral("en");
    bool m_deactivated = false;
    QString m_lastOpenDirectory;
    QString m_lastSaveDirectory;
    int m_reminderPeriod = 10;
    int m_reminderDelay = 4000;
    QPointer<HelpDialog> m_helpDialog;
    QStringList m_helpSlides;
    QString m_tutorialVideoUrl;
    int m_reminderKind = 1;
    bool m_quittingWithoutAsking = false;
    QString m_facebookShareUrl;
    QString m_extraShareUrl;
    QString m_twitterShareUrl;
    QString m_vkontakteShareUrl;
    bool m_unprefixedSettings = false;
    QString m_resourcePrefix;
    QWidget* m_mainWidget = nullptr;
    BlenderWidget* m_mainWidgetBlender = nullptr;
    QString m_productUrl;
    QString m_resourcesPath;
    bool m_noExternalLinks = false;
    QString m_aboutText;
    QString m_displayName;
    QStringList m_siteLanguages;
    QString m_privacyPolicyUrl;
    bool m_firstRun = true;
    QMap<QString, QString> m_storeProductIds;
    bool m_independentBuild = false;
    QMWebView::NativeWebView* m_usageView = nullptr;
    UpdateCheck* m_updateCheck = nullptr;
};

} // namespace QMWidgets
