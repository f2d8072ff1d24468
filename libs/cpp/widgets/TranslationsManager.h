#pragma once

#include <QObject>
#include <QString>

class QTranslator;

namespace QMWidgets {

// Picks the interface language (the stored "Language" setting, else the
// system locale) and installs the toolkit, library and application
// translators for it. A process-wide singleton, created on first use.
class TranslationsManager : public QObject
{
    Q_OBJECT
public:
    static TranslationsManager* instance();

    void load(const QString& code);
    void reload() { load(language_); }
    QString language() const { return language_; }

    void setQtTranslationsPrefix(const QString& prefix) { qtPrefix_ = prefix; }
    void setLibsTranslationsPrefix(const QString& prefix) { libsPrefix_ = prefix; }
    void setAppTranslationsPrefix(const QString& prefix) { appPrefix_ = prefix; }

    // The language code for a locale name or stored code: the language part
    // must match a supported code exactly ("de_DE" gives "de", "kok_IN"
    // gives "en"); Chinese compares on the full name ("zh_CN", "zh_TW").
    static QString reduceToLanguageCode(const QString& name);
    static QStringList supportedCodes();

private:
    TranslationsManager();

    QTranslator* qtTranslator_;
    QTranslator* libsTranslator_;
    QTranslator* appTranslator_;
    QString language_;
    QString appPrefix_;
    QString libsPrefix_;
    QString qtPrefix_;
};

} // namespace QMWidgets
