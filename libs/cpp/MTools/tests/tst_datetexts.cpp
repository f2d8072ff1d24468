/*
 * Checks the English day, month and zodiac texts and their German and Russian translations from
 * the resource files. It also checks the helpers that turn durations into a time of day and
 * seconds since the start of a year into a local date and time. Names are translated only while a
 * translator is installed, and indexes out of range give an untranslated Unknown. Durations under
 * one day keep whole seconds only, while a day or more, or a negative value, gives an invalid
 * QTime.
 */
#include "MTools/DateTexts.h"
#include "TestSupport.h"

#include <QTranslator>

class TestDateTexts : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void translatedNames();
    void everyNameHasTranslations();
    void durations_data();
    void durations();
    void yearSeconds();
};

// Days count from 0 for Monday to 6; months count from 1 to 12; every other index is Unknown.
void TestDateTexts::names_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("day 0") << "day" << 0 << "Monday";
    QTest::newRow("day 6") << "day" << 6 << "Sunday";
    QTest::newRow("day 7") << "day" << 7 << "Unknown";
    QTest::newRow("day -1") << "day" << -1 << "Unknown";
    QTest::newRow("month 1") << "month" << 1 << "January";
    QTest::newRow("month 12") << "month" << 12 << "December";
    QTest::newRow("month 0") << "month" << 0 << "Unknown";
    QTest::newRow("month 13") << "month" << 13 << "Unknown";
    QTest::newRow("month -1") << "month" << -1 << "Unknown";
}

void TestDateTexts::names()
{
    QFETCH(QString, kind);
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(kind == "day" ? MTools::dayName(index) : MTools::monthName(index), name);
}

// Every text is read while the German translator is installed and compared only after it is
// removed, so the last check proves the English name returns once no translator is active.
void TestDateTexts::translatedNames()
{
    QTranslator german;
    QVERIFY(german.load(":/Translations/Tempovisor_de"));
    QCoreApplication::installTranslator(&german);
    const QString january = MTools::monthName(1);
    const QString monday = MTools::dayName(0);
    const QString seaGoat = MTools::zodiacSymbol("Capricom");
    const QString unknown = MTools::monthName(13);
    // The sign for these dates comes back as its untranslated key, the same key zodiacSymbol
    // translates.
    const QString sign = MTools::zodiacSign(QDate(2000, 1, 1), QDate(2024, 6, 1));
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(january, QStringLiteral("Januar"));
    QCOMPARE(monday, QStringLiteral("Montag"));
    QCOMPARE(seaGoat, QStringLiteral("Der Steinbock"));
    // Only the names are translated, never the fallback or the sign texts.
    QCOMPARE(unknown, QStringLiteral("Unknown"));
    QCOMPARE(sign, QStringLiteral("Capricom"));
    QCOMPARE(MTools::monthName(1), QStringLiteral("January"));
}

// Seven days, twelve months and twelve signs give 31 texts. Each must have a non-empty entry under
// the QObject context in both the German and the Russian file, since QTranslator returns an empty
// string for a missing one.
void TestDateTexts::everyNameHasTranslations()
{
    QStringList texts;
    for (int i = 0; i < 7; ++i)
        texts << MTools::dayName(i);
    for (int i = 1; i <= 12; ++i)
        texts << MTools::monthName(i);
    for (const char* sign : {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
                             "Sagittarius", "Capricom", "Aquarius", "Pisces"})
        texts << MTools::zodiacSymbol(sign);
    QCOMPARE(texts.size(), 31);

    for (const char* language : {"de", "ru"}) {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Translations/Tempovisor_") + language));
        for (const QString& text : texts) {
            QVERIFY2(!translator.translate("QObject", text.toUtf8().constData()).isEmpty(),
                     qPrintable(QStringLiteral("%1: no translation of \"%2\"").arg(language, text)));
        }
    }
}

void TestDateTexts::durations_data()
{
    QTest::addColumn<bool>("micro");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QTime>("time");
    // 3723004 ms is 3600000 + 120000 + 3000 + 4, that is 01:02:03 plus 4 ms, which the result
    // drops.
    QTest::newRow("ms 01:02:03.004") << false << qint64(3723004) << QTime(1, 2, 3);
    QTest::newRow("ms zero") << false << qint64(0) << QTime(0, 0, 0);
    QTest::newRow("ms last second") << false << qint64(86399999) << QTime(23, 59, 59);
    // Exactly 86400000 ms is a full day, one past the last valid time.
    QTest::newRow("ms 24 h") << false << qint64(86400000) << QTime();
    QTest::newRow("ms -1") << false << qint64(-1) << QTime();
    QTest::newRow("ms -3723004") << false << qint64(-3723004) << QTime();
    QTest::newRow("us 01:02:03") << true << qint64(3723000000LL) << QTime(1, 2, 3);
    QTest::newRow("us last second") << true << qint64(86399999999LL) << QTime(23, 59, 59);
    QTest::newRow("us 24 h") << true << qint64(86400000000LL) << QTime();
    QTest::newRow("us -1") << true << qint64(-1) << QTime();
}

void TestDateTexts::durations()
{
    QFETCH(bool, micro);
    QFETCH(qint64, duration);
    QFETCH(QTime, time);
    const QTime result = micro ? MTools::usecsToTime(duration) : MTools::msecsToTime(duration);
    // Validity is compared first, so invalid rows never compare times; the msec check proves the
    // fraction of a second is cut off, not rounded.
    QCOMPARE(result.isValid(), time.isValid());
    if (time.isValid()) {
        QCOMPARE(result, time);
        QCOMPARE(result.msec(), 0);
    }
}

void TestDateTexts::yearSeconds()
{
    const int year = QDate::currentDate().year();
    const QDateTime now = QDateTime::currentDateTime();
    // Converting the current year's elapsed seconds back must land within 2 s of now, which allows
    // for the clock moving between the calls.
    const QDateTime back = MTools::dateTimeFromYearSeconds(MTools::secondsSinceYearStart(year), year);
    QVERIFY2(qAbs(back.secsTo(now)) <= 2, qPrintable(back.toString(Qt::ISODate)));

    const QDateTime start = MTools::dateTimeFromYearSeconds(0, 2024);
    QCOMPARE(start, QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime));
    // 86400 + 61 seconds is one day, one minute and one second, so the time on 2 January is
    // 00:01:01.
    QCOMPARE(MTools::dateTimeFromYearSeconds(86400 + 61, 2024).time(), QTime(0, 1, 1));
}

TV_TEST_MAIN_CORE(TestDateTexts)
#include "tst_datetexts.moc"
