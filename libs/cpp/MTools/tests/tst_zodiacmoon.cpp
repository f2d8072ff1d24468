/*
 * Checks the date texts in MTools row by row. These are zodiac signs judged against a reference
 * day, symbols looked up by sign name, whole years between two days, the overloads that count to
 * the current day, and moon age and phase for known dates. Each slot fetches its row's columns and
 * compares the result of one call with the expected value.
 */
#include "MTools/DateTexts.h"
#include "TestSupport.h"

class TestZodiacMoon : public QObject
{
    Q_OBJECT
private slots:
    void signs_data();
    void signs();
    void symbols_data();
    void symbols();
    void yearsSince_data();
    void yearsSince();
    void todayOverloads();
    void moon_data();
    void moon();
};

void TestZodiacMoon::signs_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("referenceYear");
    QTest::addColumn<QString>("sign");
    // Capricom is the spelling zodiacSign returns for this sign, and the symbol lookup expects
    // that same spelling.
    QTest::newRow("22 Dec") << QDate(1990, 12, 22) << 2025 << "Capricom";
    QTest::newRow("31 Dec") << QDate(1990, 12, 31) << 2025 << "Capricom";
    QTest::newRow("1 Jan") << QDate(1991, 1, 1) << 2025 << "Capricom";
    QTest::newRow("23 Jan") << QDate(1990, 1, 23) << 2025 << "Capricom";
    // Capricom runs from 22 Dec to 23 Jan, and Aquarius starts on 24 Jan.
    QTest::newRow("24 Jan") << QDate(1990, 1, 24) << 2025 << "Aquarius";
    QTest::newRow("21 Dec") << QDate(1990, 12, 21) << 2025 << "Sagittarius";
    QTest::newRow("20 Mar") << QDate(1990, 3, 20) << 2025 << "Pisces";
    QTest::newRow("21 Mar") << QDate(1990, 3, 21) << 2025 << "Aries";
    QTest::newRow("21 May") << QDate(1990, 5, 21) << 2025 << "Taurus";
    QTest::newRow("22 May") << QDate(1990, 5, 22) << 2025 << "Gemini";
    QTest::newRow("23 Oct") << QDate(1990, 10, 23) << 2025 << "Libra";
    // 29 Feb gets a sign only when the reference year has that day: Pisces for 2024, empty for
    // 2025.
    QTest::newRow("29 Feb, leap reference year") << QDate(2000, 2, 29) << 2024 << "Pisces";
    QTest::newRow("29 Feb, common reference year") << QDate(2000, 2, 29) << 2025 << "";
    QTest::newRow("invalid date") << QDate() << 2025 << "";
}

void TestZodiacMoon::signs()
{
    QFETCH(QDate, date);
    QFETCH(int, referenceYear);
    QFETCH(QString, sign);
    // The reference day is 1 June of the row's year.
    QCOMPARE(MTools::zodiacSign(date, QDate(referenceYear, 6, 1)), sign);
}

void TestZodiacMoon::symbols_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("Capricom") << "Capricom" << "The Sea-Goat";
    QTest::newRow("Aries") << "Aries" << "The Ram";
    QTest::newRow("Pisces") << "Pisces" << "The Fishes";
    // The lookup matches case and spelling exactly, so "aries", "Capricorn" and an empty name give
    // empty text.
    QTest::newRow("lower case") << "aries" << "";
    QTest::newRow("usual spelling") << "Capricorn" << "";
    QTest::newRow("empty") << "" << "";
}

void TestZodiacMoon::symbols()
{
    QFETCH(QString, sign);
    QFETCH(QString, symbol);
    QCOMPARE(MTools::zodiacSymbol(sign), symbol);
}

void TestZodiacMoon::yearsSince_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("years");
    // A year counts only once its month and day are reached: 1990-06-16 to 2025-06-15 is 34, one
    // day short of 35.
    QTest::newRow("same month and day") << QDate(1990, 6, 15) << QDate(2025, 6, 15) << 35;
    QTest::newRow("the next day") << QDate(1990, 6, 16) << QDate(2025, 6, 15) << 34;
    QTest::newRow("the day before") << QDate(1990, 6, 14) << QDate(2025, 6, 15) << 35;
    QTest::newRow("next month") << QDate(1990, 7, 1) << QDate(2025, 6, 30) << 34;
    // One day across the new year is 0 whole years.
    QTest::newRow("31 Dec to 1 Jan") << QDate(2024, 12, 31) << QDate(2025, 1, 1) << 0;
}

void TestZodiacMoon::yearsSince()
{
    QFETCH(QDate, date);
    QFETCH(QDate, today);
    QFETCH(int, years);
    QCOMPARE(MTools::yearsSince(date, today), years);
}

// The overloads without a reference day count to today.
void TestZodiacMoon::todayOverloads()
{
    const QDate today = QDate::currentDate();
    // Today's month and day twenty years back give exactly 20. One day later the twentieth year is
    // not yet complete, so the count is 19.
    const QDate birthday(today.year() - 20, today.month(), today.day());
    QCOMPARE(MTools::yearsSince(birthday), 20);
    QCOMPARE(MTools::yearsSince(birthday.addDays(1)), 19);
    // With no reference day, 25 Mar 1990 still reads as Aries.
    QCOMPARE(MTools::zodiacSign(QDate(1990, 3, 25)), QStringLiteral("Aries"));
}

void TestZodiacMoon::moon_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("phase");
    // Age is whole days since new moon, and phase is a step from 0 to 7, with 2 at first quarter
    // and 5 at full moon.
    QTest::newRow("2000-01-06 new moon") << QDate(2000, 1, 6) << 0 << 0;
    QTest::newRow("2000-01-21 full moon") << QDate(2000, 1, 21) << 15 << 5;
    QTest::newRow("2024-04-08 new moon") << QDate(2024, 4, 8) << 0 << 0;
    QTest::newRow("2024-04-15 first quarter") << QDate(2024, 4, 15) << 7 << 2;
    QTest::newRow("2024-04-23 full moon") << QDate(2024, 4, 23) << 15 << 5;
    QTest::newRow("age 1") << QDate(2024, 4, 9) << 1 << 1;
    QTest::newRow("age 14") << QDate(2024, 4, 22) << 14 << 4;
    // Age 21 is phase 7 and ages 22-27 are phase 6, not the reverse.
    QTest::newRow("age 21") << QDate(2024, 4, 29) << 21 << 7;
    QTest::newRow("age 22") << QDate(2024, 4, 30) << 22 << 6;
    QTest::newRow("age 27") << QDate(2024, 5, 5) << 27 << 6;
    // From age 28 the phase is 0 again, as at new moon.
    QTest::newRow("age 28") << QDate(2024, 5, 6) << 28 << 0;
    QTest::newRow("age 29") << QDate(2024, 5, 7) << 29 << 0;
}

void TestZodiacMoon::moon()
{
    QFETCH(QDate, date);
    QFETCH(int, age);
    QFETCH(int, phase);
    QCOMPARE(MTools::moonAge(date), age);
    QCOMPARE(MTools::moonPhase(date), phase);
}

TV_TEST_MAIN_CORE(TestZodiacMoon)
#include "tst_zodiacmoon.moc"
