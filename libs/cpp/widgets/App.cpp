/*
 * Implements the suite's QApplication subclass. The constructor settles first-run state, sets the
 * organisation and application names, opens the QSettings store, composes the about text, runs the
 * registered startup functions and fills the store table. Every later settings key, folder and
 * link is built from those names. Static helpers reach the one object through instance() and fall
 * back to defaults or do nothing when there is none. Settings reads filter stored numbers against
 * the caller's default, folder getters create folders only on request, and the message handlers
 * send Qt's log output either nowhere or to a file in the support folder.
 */
#include "widgets/App.h"

#include "widgets/TranslationsManager.h"
#include "webview/WebView.h"
#include "config/ServiceConfig.h"
#include "MTools/DateTexts.h"
#include "widgets/WidgetsLogging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextStream>
#include <QTimer>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace QMWidgets {

namespace {

// A function-local static is built on first use, so registerStartupFunction works even when it is
// called from another file's static initializer, whatever order those initializers run in.
QList<App::StartupFunction>& startupFunctions()
{
    static QList<App::StartupFunction> functions;
    return functions;
}

// Creates the folder and any missing parents only when asked and absent. The path is returned
// either way, whether or not mkpath succeeded.
QString ensure(const QString& path, bool create)
{
    if (create && !QFileInfo::exists(path))
        QDir().mkpath(path);
    return path;
}

// When Qt reports no location of that kind, the home folder is used instead.
QString firstLocation(QStandardPaths::StandardLocation kind)
{
    const QStringList all = QStandardPaths::standardLocations(kind);
    return all.isEmpty() ? QDir::homePath() : all.first();
}

// For example, organisation "Org" and application "Tuner" give "<documents>/Org/Tuner/", always
// ending in a slash.
QString namedSubfolder(QStandardPaths::StandardLocation kind)
{
    return firstLocation(kind) + "/" + QCoreApplication::organizationName() + "/"
        + QCoreApplication::applicationName() + "/";
}

// Whether the stored value reads as a number of the kind the default is,
// within that kind's range; values read for anything but a number pass.
bool readsAsNumberLike(const QVariant& stored, const QVariant& like)
{
    // For an Int default of 5, a stored "abc" fails to read and "3000000000" reads but lies above
    // INT_MAX, so both make the caller fall back to 5. Reading through 64 bits first catches
    // out-of-range values instead of letting them wrap.
    bool ok = false;
    switch (like.userType()) {
    case QMetaType::Int: {
        const qlonglong value = stored.toLongLong(&ok);
        return ok && value >= INT_MIN && value <= INT_MAX;
    }
    case QMetaType::UInt: {
        const qulonglong value = stored.toULongLong(&ok);
        return ok && value <= UINT_MAX;
    }
    case QMetaType::LongLong:
        stored.toLongLong(&ok);
        return ok;
    case QMetaType::ULongLong:
        stored.toULongLong(&ok);
        return ok;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double value = stored.toDouble(&ok);
        return ok && std::isfinite(value);
    }
    // Defaults of any other type, such as strings, bools or an invalid QVariant, accept whatever
    // is stored.
    default:
        return true;
    }
}

} // namespace

App::App(int& argc, char** argv, const QString& organisation, const QString& application)
    : QApplication(argc, argv)
{
    // No window of the suite draws with OpenGL. Without this, the first
    // window of the program loads the system's OpenGL driver only to choose
    // its visual: tens of milliseconds and megabytes before anything shows.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);

    // Decided before the names are set, so the folders tested are those of
    // the executable's own name: a second start finds the work folder that
    // this construction creates below.
    m_firstRun = detectFirstRun();

    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);

    // Both remembered folders start at the work folder and stay there until setLastOpenDirectory
    // or setLastSaveDirectory is called.
    m_lastSaveDirectory = workDirectory(true);
    m_lastOpenDirectory = m_lastSaveDirectory;

    // The store takes the same two names and has this object as its parent, so it is deleted with
    // the application. All the static settings helpers go through this one pointer.
    m_settings = new QSettings(organisation, application, this);

    // The resources folder beside the executable; isStoreEdition and the licence link in the about
    // text both read it.
    m_resourcesPath = QCoreApplication::applicationDirPath() + "/Resources/";
    // The arguments are put in at once: a marker in the folder name stays as it is.
    m_aboutText = tr("<H3>This Application Uses:</H3>")
        + tr("Qt %1 Toolkit<BR>under LGPLv3 <A HREF=\"%2\">(more)</A><BR>the Qt source code is available on<br>"
             "<A HREF=\"%3\">%3</A><BR>")
              .arg(QString::number(QT_VERSION_MAJOR), "file://" + m_resourcesPath + "LICENSE.LGPL",
                   QString::fromUtf8(TvConfig::qtUrl));

    // Registered functions run in registration order, after the names and the settings store
    // exist, so they may read and write settings.
    for (StartupFunction function : startupFunctions())
        function();

    fillStoreProductIds();
}

App::~App()
{
    // Deleting a null pointer does nothing, so this also holds when the usage view was never made.
    delete m_usageView;
}

App* App::instance()
{
    // Returns null when the running application object is not an App, or before one is
    // constructed; the static helpers check for that.
    return qobject_cast<App*>(QCoreApplication::instance());
}

void App::registerStartupFunction(StartupFunction function)
{
    startupFunctions().append(function);
}

// ---- settings -----------------------------------------------------------

QString App::composedSettingsKey(const QString& key)
{
    // Application "Tuner" and key "Volume" give "Tuner/Volume", or just "Volume" while the
    // unprefixed flag is set. Without an App the prefix is always added.
    const App* app = instance();
    if (app && app->m_unprefixedSettings)
        return key;
    return QCoreApplication::applicationName() + "/" + key;
}

QVariant App::settingsValue(const QString& key, const QVariant& defaultValue)
{
    const App* app = instance();
    // Returning the default here lets these helpers be called before construction, or when no App
    // exists.
    if (!app || !app->m_settings)
        return defaultValue;
    const QVariant stored = app->m_settings->value(composedSettingsKey(key), defaultValue);
    return readsAsNumberLike(stored, defaultValue) ? stored : defaultValue;
}

int App::settingsInt(const QString& key, int defaultValue, int minimum, int maximum)
{
    // The range check comes after settingsValue's type check. With a default of 50 and range
    // 0..100, a stored 150 gives 50, and so does a stored "abc".
    const int value = settingsValue(key, defaultValue).toInt();
    return value < minimum || value > maximum ? defaultValue : value;
}

double App::settingsReal(const QString& key, double defaultValue, double minimum, double maximum)
{
    const double value = settingsValue(key, defaultValue).toDouble();
    return value < minimum || value > maximum ? defaultValue : value;
}

void App::setSettingsValue(const QString& key, const QVariant& value)
{
    App* app = instance();
    // Without an App or a store, the write is dropped without notice.
    if (app && app->m_settings)
        app->m_settings->setValue(composedSettingsKey(key), value);
}

void App::beginSettingsGroup(const QString& prefix)
{
    // The group is opened on the shared QSettings object, so until endSettingsGroup the static
    // helpers also read and write under it, as "<group>/<application>/<key>".
    m_settings->beginGroup(prefix);
}

void App::endSettingsGroup()
{
    m_settings->endGroup();
}

QStringList App::settingsChildKeys() const
{
    // Returns the raw child keys of the current group, with no application prefix removed.
    return m_settings->childKeys();
}

bool App::isAppFirstStart()
{
    // Returns true once per settings store, because false is written back at once; later calls,
    // even in the same run, return false.
    const bool first = settingsValue("AppFirstStart", true).toBool();
    if (first)
        setSettingsValue("AppFirstStart", false);
    return first;
}

void App::markInitialized()
{
    // The store edition never arms the timer and never records the flag.
    if (isStoreEdition())
        return;
    if (!settingsValue("Initialized", false).toBool()) {
        // The flag is written before the timer fires, so a second call within that second finds it
        // set and does not arm another timer.
        QTimer::singleShot(1000, this, &App::slotStartCount);
        setSettingsValue("Initialized", true);
    }
}

// ---- folders ------------------------------------------------------------

QString App::workDirectory(bool create)
{
    return ensure(QDir::homePath() + "/" + QCoreApplication::applicationName() + "/", create);
}

QString App::downloadsDirectory(bool create)
{
    return workDirectory(create);
}

QString App::supportDirectory(bool create)
{
    // The support folder has no trailing slash, while the data folder adds one, so callers must
    // join paths accordingly; protocolMessageHandler uses QDir::filePath for that reason.
    return ensure(firstLocation(QStandardPaths::AppDataLocation), create);
}

QString App::dataDirectory(bool create)
{
    return ensure(firstLocation(QStandardPaths::DataLocation) + "/", create);
}

QString App::cachesDirectory(bool create)
{
    return ensure(firstLocation(QStandardPaths::CacheLocation), create);
}

QString App::documentsDirectory(bool create)
{
    return ensure(namedSubfolder(QStandardPaths::DocumentsLocation), create);
}

QString App::picturesDirectory(bool create)
{
    return ensure(namedSubfolder(QStandardPaths::PicturesLocation), create);
}

QString App::musicDirectory(bool create)
{
    return ensure(namedSubfolder(QStandardPaths::MusicLocation), create);
}

QString App::moviesDirectory(bool create)
{
    return ensure(namedSubfolder(QStandardPaths::MoviesLocation), create);
}

void App::dumpDirectories()
{
    // Each getter is passed false, so logging the folders creates none of them.
    qCDebug(lcWidgets) << "supportDirectory:" << supportDirectory(false);
    qCDebug(lcWidgets) << "dataDirectory:" << dataDirectory(false);
    qCDebug(lcWidgets) << "cachesDirectory:" << cachesDirectory(false);
    qCDebug(lcWidgets) << "documentsDirectory:" << documentsDirectory(false);
    qCDebug(lcWidgets) << "workDirectory:" << workDirectory(false);
    qCDebug(lcWidgets) << "picturesDirectory:" << picturesDirectory(false);
    qCDebug(lcWidgets) << "musicDirectory:" << musicDirectory(false);
    qCDebug(lcWidgets) << "moviesDirectory:" << moviesDirectory(false);
    qCDebug(lcWidgets) << "downloadsDirectory:" << downloadsDirectory(false);
}

bool App::detectFirstRun()
{
    // If any one of these folders exists, the run is not the first. The work and downloads folders
    // are the same path, so it is tested twice.
    const QStringList folders = {supportDirectory(false), documentsDirectory(false), cachesDirectory(false),
                                 dataDirectory(false),    workDirectory(false),      picturesDirectory(false),
                                 musicDirectory(false),   moviesDirectory(false),    downloadsDirectory(false)};
    for (const QString& folder : folders) {
        if (QFileInfo::exists(folder))
            return false;
    }
    return true;
}

void App::setLastOpenDirectory(const QString& filePath)
{
    // Only the folder of the file is kept: "/a/b/c.txt" gives "/a/b". A relative path is resolved
    // against the current folder.
    m_lastOpenDirectory = QFileInfo(filePath).absolutePath();
}

void App::setLastSaveDirectory(const QString& filePath)
{
    m_lastSaveDirectory = QFileInfo(filePath).absolutePath();
}

bool App::copyFileToFolder(const QString& source, const QString& folder, const QString& name)
{
    QDir().mkpath(folder);
    const QString target = folder + "/" + (name.isEmpty() ? QFileInfo(source).fileName() : name);
    // An existing target counts as success and is left untouched, so a changed source never
    // replaces an earlier copy.
    if (QFileInfo::exists(target))
        return true;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = in.readAll();
    // A read that failed partway leaves error() set, and that is caught here before anything is
    // written.
    if (in.error() != QFileDevice::NoError)
        return false;
    // A short or failed write must not leave a truncated copy behind that a
    // later call would take for a finished one.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(data) != data.size()) {
        out.cancelWriting();
        return false;
    }
    // The temporary file replaces the target only at commit, which returns false if the rename
    // fails.
    return out.commit();
}

bool App::copyToSupportDirectory(const QString& source, const QString& name)
{
    return copyFileToFolder(source, supportDirectory(true), name);
}

// ---- editions -----------------------------------------------------------

bool App::isStoreEdition()
{
    // The independent-build flag set in code decides first. Otherwise the program counts as the
    // store edition unless a file named "independent" lies in the resources folder, whose path is
    // built the same way as in the constructor when there is no App.
    const App* app = instance();
    if (app && app->m_independentBuild)
        return false;
    const QString resources =
        app ? app->m_resourcesPath : QCoreApplication::applicationDirPath() + "/Resources/";
    return !QFileInfo::exists(resources + "independent");
}

bool App::isAutoUpdateAllowed()
{
    // The marker file is looked for in the current working folder, not beside the executable.
    return !QFileInfo::exists(QDir::currentPath() + "/noautoupdate");
}

// ---- log handlers -------------------------------------------------------

void App::silentMessageHandler(QtMsgType, const QMessageLogContext&, const QString&) {}

// Each message reopens the file in append mode, so no handle stays open between messages. Info
// messages fall to the default case and are dropped.
void App::protocolMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QFile file(QDir(supportDirectory(true)).filePath("protocol.log"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    const char* label = nullptr;
    switch (type) {
    case QtDebugMsg: label = " Debug: "; break;
    case QtWarningMsg: label = " Warning: "; break;
    case QtCriticalMsg: label = " Critical: "; break;
    case QtFatalMsg: label = " Fatal: "; break;
    default: return;
    }
    QTextStream out(&file);
    // Each line holds the timestamp as day.month.two-digit-year-hour:minute, then the label, the
    // message, and the source file when the build records one.
    out << QDateTime::currentDateTime().toString("dd.MM.yy-hh:mm") << label << message << ", "
        << (context.file ? QString::fromUtf8(context.file) : QString()) << Qt::endl;
    if (type == QtFatalMsg) {
        // std::abort skips destructors, so the file is closed first to flush the fatal line.
        file.close();
        std::abort();
    }
}

void App::installSilentMessageHandler()
{
    qInstallMessageHandler(silentMessageHandler);
}

void App::installProtocolMessageHandler()
{
    qInstallMessageHandler(protocolMessageHandler);
}

void App::restoreDefaultMessageHandler()
{
    // Passing null reinstalls Qt's default handler.
    qInstallMessageHandler(nullptr);
}

// ---- screen -------------------------------------------------------------

namespace {
QSize desktopSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // virtualSize spans the whole virtual desktop, not only the primary screen. With no screen the
    // result is QSize(-1, -1), so isSmallScreen is true and both side lengths are -1.
    return screen ? screen->virtualSize() : QSize();
}
} // namespace

bool App::isSmallScreenSize(const QSize& desktop)
{
    // An 800 by 400 desktop counts as small, because its height is under 480.
    return desktop.width() < 480 || desktop.height() < 480;
}

bool App::isSmallScreen()
{
    return isSmallScreenSize(desktopSize());
}

int App::screenShortSide()
{
    const QSize size = desktopSize();
    return size.width() < size.height() ? size.width() : size.height();
}

int App::screenLongSide()
{
    const QSize size = desktopSize();
    return size.width() > size.height() ? size.width() : size.height();
}

bool App::isLandscape()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the layout is taken as landscape.
    return screen ? screen->isLandscape(screen->primaryOrientation()) : true;
}

qreal App::devicePixelRatio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// ---- language -----------------------------------------------------------

QString App::language()
{
    TranslationsManager::instance();
    return m_language;
}

QString App::languagePathPrefix()
{
    const QString code = language();
    // Any code that contains "en" gives an empty prefix; "de" gives "de/".
    return code.contains("en") ? QString() : code + "/";
}

// ---- build date ---------------------------------------------------------

QString App::buildDateStringFrom(const QString& compilerDate)
{
    return MTools::buildDateStringFrom(compilerDate);
}

QString App::buildDateString()
{
    // __DATE__ is the compiler's build date in the form "Mmm dd yyyy". buildDate parses the
    // converted string as "M/d/yyyy", so any other output from the converter yields an invalid
    // QDate.
    return buildDateStringFrom(QStringLiteral(__DATE__));
}

QDate App::buildDate()
{
    return QDate::fromString(buildDateString(), "M/d/yyyy");
}

// ---- texts --------------------------------------------------------------

QString App::windowsOsName(int windowsVersion)
{
    switch (windowsVersion) {
    case 32: return "Win 2000";
    case 48: return "Win XP";
    case 64: return "Win 2003";
    case 128: return "Win Vista";
    case 144: return "Win 7";
    case 160: return "Win 8";
    case 176: return "Win 8.1";
    case 192: return "Win 10";
    // Values not in the table come out as "Win (n)" with the number itself.
    default: return "Win (" + QString::number(windowsVersion) + ")";
    }
}

QString App::osName()
{
    // Names the distribution and its version, as the contact mail needs.
    return QSysInfo::prettyProductName();
}

QString App::displayName() const
{
    return m_displayName.isEmpty() ? QCoreApplication::applicationName() : m_displayName;
}

QString App::bundleIdentifier()
{
    const QStringList parts = QCoreApplication::organizationDomain().split('.');
    // Only the first and last parts of the domain are used, reversed: "example.com" gives
    // "com.example.<application>", and "a.b.c" gives "c.a.<application>".
    return parts.last() + "." + parts.first() + "." + QCoreApplication::applicationName();
}

// ---- links --------------------------------------------------------------

QString App::siteUrl()
{
    return QString::fromUtf8(TvConfig::siteStem);
}

QString App::appsPagesUrl()
{
    return QString::fromUtf8(TvConfig::appsPagesUrl);
}

QString App::storePagesUrl()
{
    return QString::fromUtf8(TvConfig::storeUrl);
}

QString App::productUrlFor(const QString& name) const
{
    QString suffix;
    // "de" and "ru" always get their own folder; any other language gets one only when it is in
    // the site-language list, and the rest fall to "org/".
    if (m_language == "de")
        suffix = "de/";
    else if (m_language == "ru")
        suffix = "ru/";
    else if (isSiteLanguage(m_language))
        suffix = m_language + "/";
    else
        suffix = "org/";
    return siteUrl() + suffix + name;
}

void App::setupProductLinks(const QString& name)
{
    const QString id = name.isEmpty() ? QCoreApplication::applicationName().toLower() : name;
    m_productUrl = productUrlFor(id);
    // The share links are the configured stems with the product address appended. The VKontakte
    // link is left as it was.
    m_facebookShareUrl = QString::fromUtf8(TvConfig::facebookShareUrl) + m_productUrl;
    m_twitterShareUrl = QString::fromUtf8(TvConfig::twitterShareUrl) + m_productUrl;
}

void App::setupAppsPageLinks(const QString& name)
{
    const QString id = name.isEmpty() ? QCoreApplication::applicationName().toLower() : name;
    // Id "tuner" gives the folder appsPagesUrl() + "tuner/" and a Facebook link ending in
    // "tuner/tuner_facebook.php". The folder itself becomes the product address.
    const QString folder = appsPagesUrl() + id + "/";
    m_facebookShareUrl = folder + id + "_facebook.php";
    m_twitterShareUrl = folder + id + "_twitter.php";
    m_vkontakteShareUrl = folder + id + "_vkontakte.php";
    m_productUrl = folder;
}

// ---- store links --------------------------------------------------------

void App::fillStoreProductIds()
{
    // One row per application of the maker: application id -> store id.
    m_storeProductIds = {
        {"tempovisor", "9NTV0MTR0NM1"},   {"guitartuner", "9NTV0GTTNR02"}, {"ukuleletuner", "9NTV0KLTNR03"},
        {"violintuner", "9NTV0VLTNR04"},  {"basstuner", "9NTV0BSTNR05"},  {"chromatictuner", "9NTV0CHTNR06"},
        {"guitarchords", "9NTV0GTCHD07"}, {"pianochords", "9NTV0PNCHD08"}, {"ukulelechords", "9NTV0KLCHD09"},
        {"guitarnotes", "9NTV0GTNTS10"},  {"pianonotes", "9NTV0PNNTS11"},  {"chordmaps", "9NTV0CHMPS12"},
    };
}

QString App::ownStoreProductId() const
{
    // The application name is lowercased, because the table's keys are all lowercase.
    return storeProductId(QCoreApplication::applicationName().toLower());
}

QString App::storeUrl(const QString& link)
{
    QString text = link;
    if (text.endsWith('/'))
        text.chop(1);
    // One trailing slash is dropped and the last path segment, lowercased, becomes the key:
    // ".../GuitarTuner/" looks up "guitartuner".
    const QString id = text.mid(text.lastIndexOf('/') + 1).toLower();
    const QString productId = m_storeProductIds.value(id);
    // An application missing from the table yields an empty string rather than a store link.
    if (productId.isEmpty())
        return QString();
    return "ms-windows-store://pdp/?productid=" + productId;
}

} // namespace QMWidgets
