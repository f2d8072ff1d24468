/*
 * Checks PackedDate, which packs a date into one 16-bit word, and PackedTime, whose value stays
 * within 17 bits and converts to and from the DOS time word, against hand-computed words. Each
 * date row goes through setDate, through the QDate constructor when the date is valid, and through
 * setValue, and must read back the same fields. The copy test checks that copying and assignment
 * keep every field of both types.
 */
#include "MTools/PackedDateTime.h"
#include "TestSupport.h"

using MTools::PackedDate;
using MTools::PackedTime;

class TestPackedDateTime : public QObject
{
    Q_OBJECT
private slots:
    void dates_data();
    void dates();
    void times_data();
    void times();
    void copiesKeepFields();
};

void TestPackedDateTime::dates_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("readYear");
    QTest::addColumn<int>("readMonth");
    // 0x659F splits as 7 bits of year, 4 of month and 5 of day: 50 (1970 + 50 = 2020), 12 and 31.
    QTest::newRow("2020-12-31") << 2020 << 12 << 31 << 0x659F << 2020 << 12;
    QTest::newRow("first year") << 1970 << 1 << 1 << 0x0021 << 1970 << 1;
    QTest::newRow("last year") << 2097 << 6 << 15 << 0xFECF << 2097 << 6;
    // The year field holds only 0 to 127 after 1970, so 2098 wraps to 0 and 1969 wraps to 127,
    // read back as 2097.
    QTest::newRow("2098 wraps to 1970") << 2098 << 1 << 1 << 0x0021 << 1970 << 1;
    QTest::newRow("1969 wraps to 2097") << 1969 << 12 << 31 << 0xFF9F << 2097 << 12;
    QTest::newRow("month 13 kept") << 2020 << 13 << 1 << 0x65A1 << 2020 << 13;
}

void TestPackedDateTime::dates()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, word);
    QFETCH(int, readYear);
    QFETCH(int, readMonth);

    // Starting from another date makes setDate overwrite every field rather than pass by leaving
    // defaults in place.
    PackedDate set(QDate(2001, 2, 3));
    set.setDate(year, quint8(month), day);
    QCOMPARE(int(set.value()), word);
    QCOMPARE(set.year(), readYear);
    QCOMPARE(set.month(), readMonth);
    QCOMPARE(set.day(), day);

    const QDate date(year, month, day);
    if (date.isValid())
        QCOMPARE(int(PackedDate(date).value()), word);

    PackedDate loaded(QDate(2001, 2, 3));
    loaded.setValue(quint16(word));
    QCOMPARE(loaded.year(), readYear);
    QCOMPARE(loaded.day(), day);
}

void TestPackedDateTime::times_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("dosTime");
    QTest::addColumn<QTime>("fromDos");
    // The DOS word is 5 bits of hour, 6 of minute and the second halved: 13 << 11 | 45 << 5 | 59 /
    // 2 = 0x6DBD, read back as 58 seconds.
    QTest::newRow("odd second rounds down") << QTime(13, 45, 59) << 0x6DBD << QTime(13, 45, 58);
    QTest::newRow("midnight") << QTime(0, 0, 0) << 0x0000 << QTime(0, 0, 0);
    QTest::newRow("last even second") << QTime(23, 59, 58) << 0xBF7D << QTime(23, 59, 58);
}

void TestPackedDateTime::times()
{
    QFETCH(QTime, time);
    QFETCH(int, dosTime);
    QFETCH(QTime, fromDos);

    const PackedTime packed(time);
    QCOMPARE(packed.hour(), time.hour());
    QCOMPARE(packed.minute(), time.minute());
    QCOMPARE(packed.second(), time.second());
    QCOMPARE(int(packed.toDosTime()), dosTime);
    // Nothing may be set above bit 16.
    QCOMPARE(packed.value() & ~0x1FFFFu, 0u);

    PackedTime read(QTime(1, 2, 3));
    read.fromDosTime(quint16(dosTime));
    QCOMPARE(QTime(read.hour(), read.minute(), read.second()), fromDos);
}

void TestPackedDateTime::copiesKeepFields()
{
    const PackedDate date(QDate(2020, 12, 31));
    PackedDate dateCopy(date);
    QCOMPARE(dateCopy.value(), quint16(0x659F));
    PackedDate dateAssigned(QDate(1999, 1, 1));
    dateAssigned = date;
    QCOMPARE(dateAssigned.value(), date.value());

    PackedTime time(QTime(13, 45, 59));
    // Fields are cut to their widths and never spill into the unused bits.
    time.setTime(255, 255, 255);
    // 255 cut to 5, 6 and 6 bits fills all 17 bits, giving 0x1FFFF.
    QCOMPARE(time.value(), 0x1FFFFu);
    time.setTime(13, 45, 59);
    const PackedTime timeCopy(time);
    PackedTime timeAssigned(QTime(0, 0, 0));
    timeAssigned = time;
    for (const PackedTime& t : {timeCopy, timeAssigned}) {
        QCOMPARE(t.hour(), 13);
        QCOMPARE(t.minute(), 45);
        QCOMPARE(t.second(), 59);
        QCOMPARE(t.value() & ~0x1FFFFu, 0u);
    }
}

TV_TEST_MAIN_CORE(TestPackedDateTime)
#include "tst_packeddatetime.moc"
