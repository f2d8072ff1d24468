/*
 * Checks the translation layer the way the application uses it. It covers how locale names are cut
 * down to catalogue codes, the translators a load installs for application and toolkit texts, and
 * how layout direction and the stored language follow each load. It also checks that a prefix
 * change takes effect only on reload, and that the shipped catalogues keep every place marker and
 * tag of their source texts. Every load changes the one shared manager, so each test that reads
 * texts loads the language it checks first.
 */
#include "AppTestMain.h"
#include "widgets/TranslationsManager.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

using QMWidgets::App;
using QMWidgets::TranslationsManager;

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void reduce_data();
    void reduce();
    void loadInstallsTranslators();
    void layoutDirection();
    void englishRemovesTranslators();
    void prefixesApplyOnReload();
    void catalogueKeepsMarkersAndTags_data();
    void catalogueKeepsMarkersAndTags();

private:
    // One application text and one toolkit text, both read through whatever translators are
    // installed, so a test can tell which catalogue is in effect.
    static QString appText() { return App::translate("QMWidgets::App", "<H3>This Application Uses:</H3>"); }
    static QString qtText() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }
};

void TestTranslations::initTestCase()
{
    // A stored code wins over the system locale and is reduced the same way.
    App::setSettingsValue("Language", "fr_CA");
    QCOMPARE(App::instance()->language(), QStringLiteral("fr"));
    QCOMPARE(TranslationsManager::instance()->language(), QStringLiteral("fr"));
    // The reduced code is also written back over the stored value.
    QCOMPARE(App::settingsValue("Language").toString(), QStringLiteral("fr"));
}

void TestTranslations::reduce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::newRow("de_DE") << "de_DE" << "de";
    QTest::newRow("stored de") << "de" << "de";
    QTest::newRow("pt_BR") << "pt_BR" << "pt";
    QTest::newRow("es_AR") << "es_AR" << "es";
    QTest::newRow("ar_EG") << "ar_EG" << "ar";
    QTest::newRow("nl_BE") << "nl_BE" << "nl";
    QTest::newRow("zh_CN") << "zh_CN" << "zh_CN";
    // Chinese keeps its region for zh_CN and zh_TW, while zh_HK falls back to English.
    QTest::newRow("zh_TW") << "zh_TW" << "zh_TW";
    QTest::newRow("zh_HK") << "zh_HK" << "en";
    // Any English variant reduces to en.
    QTest::newRow("en_GB") << "en_GB" << "en";
    // Konkani's code merely contains "ko"; it is not Korean.
    QTest::newRow("kok_IN") << "kok_IN" << "en";
    QTest::newRow("ko_KR") << "ko_KR" << "ko";
    // Names with no supported language, such as C and the empty name, give en.
    QTest::newRow("C") << "C" << "en";
    QTest::newRow("empty") << "" << "en";
}

void TestTranslations::reduce()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QCOMPARE(TranslationsManager::reduceToLanguageCode(name), code);
}

void TestTranslations::loadInstallsTranslators()
{
    // load changes App's language and the stored setting as well as installing the translators.
    TranslationsManager::instance()->load("de");
    QCOMPARE(App::instance()->language(), QStringLiteral("de"));
    QCOMPARE(App::settingsValue("Language").toString(), QStringLiteral("de"));
    QCOMPARE(appText(), QStringLiteral("<H3>Diese Anwendung verwendet:</H3>"));
    // The toolkit's own texts are translated too.
    QCOMPARE(qtText(), QStringLiteral("Abbrechen"));

    // A second load replaces the first language.
    TranslationsManager::instance()->load("ru");
    QCOMPARE(appText(), QStringLiteral("<H3>Это приложение использует:</H3>"));
}

void TestTranslations::layoutDirection()
{
    TranslationsManager::instance()->load("ar");
    // Arabic turns the layout right to left, and loading a left-to-right language turns it back.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    TranslationsManager::instance()->load("de");
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestTranslations::englishRemovesTranslators()
{
    TranslationsManager::instance()->load("de");
    // With en, both catalogues' texts return to their source wording and en is stored.
    TranslationsManager::instance()->load("en");
    QCOMPARE(appText(), QStringLiteral("<H3>This Application Uses:</H3>"));
    QCOMPARE(qtText(), QStringLiteral("Cancel"));
    QCOMPARE(App::settingsValue("Language").toString(), QStringLiteral("en"));
}

void TestTranslations::prefixesApplyOnReload()
{
    TranslationsManager* manager = TranslationsManager::instance();
    manager->load("de");
    // The new prefix changes nothing until reload.
    manager->setAppTranslationsPrefix("elsewhere/");
    QCOMPARE(appText(), QStringLiteral("<H3>Diese Anwendung verwendet:</H3>"));
    manager->reload();
    // No file under the new prefix: the application texts fall back to
    // English while the toolkit's stay German.
    QCOMPARE(appText(), QStringLiteral("<H3>This Application Uses:</H3>"));
    QCOMPARE(qtText(), QStringLiteral("Abbrechen"));
    // An empty prefix brings back the default location after a reload.
    manager->setAppTranslationsPrefix(QString());
    manager->reload();
    QCOMPARE(appText(), QStringLiteral("<H3>Diese Anwendung verwendet:</H3>"));
}

namespace {

// The place markers ("%1") and the rich-text tags of a text, sorted: what a
// translation must carry over, in whatever order its language needs.
QStringList markersAndTags(const QString& text)
{
    // Matches %1 to %9 and anything between angle brackets; upper-casing makes <h3> and <H3> count
    // as the same tag.
    static const QRegularExpression pattern(QStringLiteral("%[1-9]|<[^>]*>"));
    QStringList found;
    auto matches = pattern.globalMatch(text);
    while (matches.hasNext())
        found << matches.next().captured().toUpper();
    // Sorting lets a translation move markers and tags around without failing the check.
    found.sort();
    return found;
}

} // namespace

void TestTranslations::catalogueKeepsMarkersAndTags_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("de") << "de";
    QTest::newRow("ru") << "ru";
}

// A translation that drops a marker loses the name or number put in there;
// one that drops a tag leaves a heading open.
void TestTranslations::catalogueKeepsMarkersAndTags()
{
    QFETCH(QString, code);
    // The catalogue sources are read from the source tree.
    QFile file(TvTest::sourceDir() + "/libs/cpp/translations/Tempovisor_" + code + ".ts");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString source;
    int checked = 0;
    QStringList wrong;
    while (!xml.atEnd()) {
        // Only start elements matter; in each message the source comes before its translation, so
        // source holds the matching text when a translation is reached.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            const QString translation = xml.readElementText();
            // Unfinished or empty translations are not checked.
            if (unfinished || translation.isEmpty())
                continue;
            ++checked;
            if (markersAndTags(translation) != markersAndTags(source))
                wrong << source;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Requiring more than 100 checked translations catches a file that parses but yields almost
    // nothing, which would otherwise pass.
    QVERIFY(checked > 100);
    // Every source whose translation differs is listed in a single failure message.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
}

TV_TEST_MAIN_APP(TestTranslations)
#include "tst_translations.moc"
