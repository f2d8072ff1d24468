/*
 * Keeps one language choice for the process and applies it. Construction turns the stored or
 * system locale name into a supported code and loads that code. Loading takes all three
 * translators out and, unless the code is English, puts them back with that code's files. It then
 * sets the layout direction, saves the code and tells the running App, so calling it again
 * switches the language at run time.
 */
#include "widgets/TranslationsManager.h"

#include "widgets/App.h"

#include <QLocale>
#include <QTranslator>

namespace QMWidgets {

TranslationsManager* TranslationsManager::instance()
{
    // Created on the first call; the local static is initialised once, and the three translators
    // are its children.
    static TranslationsManager* manager = new TranslationsManager;
    return manager;
}

TranslationsManager::TranslationsManager()
    : m_qtTranslator(new QTranslator(this))
    , m_libsTranslator(new QTranslator(this))
    , m_appTranslator(new QTranslator(this))
{
    const QString stored = App::settingsValue("Language", QLocale::system().name()).toString();
    load(reduceToLanguageCode(stored));
}

QStringList TranslationsManager::supportedCodes()
{
    return {"de", "ru", "fr", "nl", "it", "pt", "es", "ko", "ja", "zh_CN", "zh_TW", "hi", "ar"};
}

QString TranslationsManager::reduceToLanguageCode(const QString& name)
{
    // For example, "pt-BR" gives "pt", "zh_CN.UTF-8" matches "zh_CN" by its prefix, and "zh_HK"
    // falls through to "en".
    const QString languagePart = name.section('_', 0, 0).section('-', 0, 0);
    for (const QString& code : supportedCodes()) {
        if (code.contains('_')) {
            if (name == code || name.startsWith(code + "."))
                return code;
        } else if (languagePart == code) {
            return code;
        }
    }
    return QStringLiteral("en");
}

void TranslationsManager::load(const QString& code)
{
    // Removing a translator that is not installed has no effect, so the first load works too;
    // English leaves none installed.
    QCoreApplication::removeTranslator(m_qtTranslator);
    QCoreApplication::removeTranslator(m_libsTranslator);
    QCoreApplication::removeTranslator(m_appTranslator);
    if (code != "en") {
        // Installed in this order, so application texts win over library
        // texts and those over the toolkit's. A missing file leaves its
        // translator empty, which is harmless.
        m_qtTranslator->load(":/" + m_qtPrefix + "Translations/qt_" + code);
        QCoreApplication::installTranslator(m_qtTranslator);
        m_libsTranslator->load(":/" + m_libsPrefix + "/Translations/libs_" + code);
        QCoreApplication::installTranslator(m_libsTranslator);
        m_appTranslator->load(":/" + m_appPrefix + "Translations/" + QCoreApplication::applicationName() + "_" + code);
        QCoreApplication::installTranslator(m_appTranslator);
    }
    m_language = code;
    // Only Arabic switches to right-to-left.
    QGuiApplication::setLayoutDirection(code == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
    // A saved code reduces to itself, so the next start picks the same language.
    App::setSettingsValue("Language", code);
    if (App* app = App::instance())
        app->setLanguage(code);
}

} // namespace QMWidgets
