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
    void reload() { load(m_language); }
    QString language() const { return m_language; }

    void setQtTranslationsPrefix(const QString& prefix) { m_qtPrefix = prefix; }
    void setLibsTranslationsPrefix(const QString& prefix) { m_libsPrefix = prefix; }
    void setAppTranslationsPrefix(const QString& prefix) { m_appPrefix = prefix; }

    // The language code for a locale name or stored code: the language part
    // must match a supported code exactly ("de_DE" gives "de", "kok_IN"
    // gives "en"); Chinese compares on the full name ("zh_CN", "zh_TW").
    static QString reduceToLanguageCode(const QString& name);
    static QStringList supportedCodes();

private:
    TranslationsManager();

    QTranslator* m_qtTranslator;
    QTranslator* m_libsTranslator;
    QTranslator* m_appTranslator;
    QString m_language;
    QString m_appPrefix;
    QString m_libsPrefix;
    QString m_qtPrefix;
};

} // namespace QMWidgets
