#include "widgets/TranslationsManager.h"

#include "widgets/App.h"

#include <QLocale>
#include <QTranslator>

namespace QMWidgets {

TranslationsManager* TranslationsManager::instance()
{
    static TranslationsManager* manager = new TranslationsManager;
    return manager;
}

TranslationsManager::TranslationsManager()
    : qtTranslator_(new QTranslator(this))
    , libsTranslator_(new QTranslator(this))
    , appTranslator_(new QTranslator(this))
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
    QCoreApplication::removeTranslator(qtTranslator_);
    QCoreApplication::removeTranslator(libsTranslator_);
    QCoreApplication::removeTranslator(appTranslator_);
    if (code != "en") {
        // Installed in this order, so application texts win over library
        // texts and those over the toolkit's. A missing file leaves its
        // translator empty, which is harmless.
        qtTranslator_->load(":/" + qtPrefix_ + "Translations/qt_" + code);
        QCoreApplication::installTranslator(qtTranslator_);
        libsTranslator_->load(":/" + libsPrefix_ + "/Translations/libs_" + code);
        QCoreApplication::installTranslator(libsTranslator_);
        appTranslator_->load(":/" + appPrefix_ + "Translations/" + QCoreApplication::applicationName() + "_" + code);
        QCoreApplication::installTranslator(appTranslator_);
    }
    language_ = code;
    QGuiApplication::setLayoutDirection(code == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
    App::setSettingsValue("Language", code);
    if (App* app = App::instance())
        app->setLanguage(code);
}

} // namespace QMWidgets
