// The program's start-up run end to end in a separate process: the page it
// shows, the style sheet, the help slides by language, and a clean exit.
#include "TestSupport.h"

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

class TestStartupSmoke : public QObject
{
    Q_OBJECT
private slots:
    void startsShowsAndQuits();
    void slidesByLanguage_data();
    void slidesByLanguage();

private:
    static QMap<QString, QString> run(const QString& language, int* exitCode);
};

// Starts the helper with a fresh home directory and collects its standard output as key=value
// pairs. The exit code is -1 when it does not end within 30 s and -2 when it crashes.
QMap<QString, QString> TestStartupSmoke::run(const QString& language, int* exitCode)
{
    // The directory is removed on return, after the process has ended or been killed.
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment env = TvTest::homeEnvironment(home.path());
    // An empty language leaves the variable unset, so the helper keeps its own default.
    if (!language.isEmpty())
        env.insert("TV_SMOKE_LANGUAGE", language);
    process.setProcessEnvironment(env);
    process.start(TvTest::helperPath("startuphelper"), QStringList());
    QMap<QString, QString> values;
    if (!process.waitForFinished(30000)) {
        process.kill();
        *exitCode = -1;
        return values;
    }
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    // Blank lines are dropped so they add no empty key.
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines)
        values.insert(line.section('=', 0, 0), line.section('=', 1));
    return values;
}

void TestStartupSmoke::startsShowsAndQuits()
{
    int exitCode = 0;
    // Default language: only the page, window and style sheet facts are checked.
    const QMap<QString, QString> v = run(QString(), &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(v.value("result"), QString("0"));
    QCOMPARE(v.value("page"), QString("QMMusic::MetronomeMainPage"));
    QCOMPARE(v.value("minimum"), QString("540x765"));
    QCOMPARE(v.value("title"), QString("Tempovisor"));
    QCOMPARE(v.value("visible"), QString("1"));
    QCOMPARE(v.value("blender"), QString("hidden"));
    QCOMPARE(v.value("stylesheet"), QString("same"));
}

void TestStartupSmoke::slidesByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("slideCode");
    QTest::addColumn<QString>("tutorial");
    QTest::addColumn<QString>("site");
    // No French slides exist, so French falls back to the English set and the ".org" site path.
    QTest::newRow("french uses the English slides") << "fr" << "en" << "intro-en" << "org/";
    QTest::newRow("german") << "de" << "de" << "intro-de" << "de/";
    QTest::newRow("russian") << "ru" << "ru" << "intro-ru" << "ru/";
}

void TestStartupSmoke::slidesByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, slideCode);
    QFETCH(QString, tutorial);
    QFETCH(QString, site);
    int exitCode = 0;
    const QMap<QString, QString> v = run(language, &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(v.value("language"), language);
    const QString resources = v.value("resources");
    QVERIFY(resources.endsWith("/Resources/"));
    QStringList expected;
    // Five slides numbered 0 to 4, e.g. for German "…/Resources/VZSlide0_de.jpg", joined with ";".
    for (int i = 0; i < 5; ++i)
        expected << resources + QString("VZSlide%1_%2.jpg").arg(i).arg(slideCode);
    QCOMPARE(v.value("slides"), expected.join(";"));
    QVERIFY2(v.value("tutorial").endsWith("v=" + tutorial), qPrintable(v.value("tutorial")));
    // The product page follows the chosen language.
    QVERIFY2(v.value("product").endsWith("/" + site + "tempovisor"), qPrintable(v.value("product")));
}

TV_TEST_MAIN_CORE(TestStartupSmoke)
#include "tst_startup_smoke.moc"
