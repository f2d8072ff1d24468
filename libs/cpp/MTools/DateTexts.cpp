/*
 * Derives texts and numbers from dates: translated day and month names, age in whole years, the
 * zodiac sign of a month and day, a moon age and phase, seconds from a year's start in local time,
 * durations as clock times, and a reformatted compiler date. Names are marked with
 * QT_TRANSLATE_NOOP under context "QObject" so translation tools collect them, and they are
 * translated at lookup through the same context. The forms without a today argument pass
 * QDate::currentDate() to the two-argument forms.
 */
#include "MTools/DateTexts.h"

#include <QCoreApplication>

#include <cmath>
#include <iterator>

namespace MTools {

namespace {

// Index 0 is Monday.
const char* const kDayNames[] = {
    QT_TRANSLATE_NOOP("QObject", "Monday"),    QT_TRANSLATE_NOOP("QObject", "Tuesday"),
    QT_TRANSLATE_NOOP("QObject", "Wednesday"), QT_TRANSLATE_NOOP("QObject", "Thursday"),
    QT_TRANSLATE_NOOP("QObject", "Friday"),    QT_TRANSLATE_NOOP("QObject", "Saturday"),
    QT_TRANSLATE_NOOP("QObject", "Sunday"),
};

// Index 0 is January; monthName takes 1..12.
const char* const kMonthNames[] = {
    QT_TRANSLATE_NOOP("QObject", "January"),   QT_TRANSLATE_NOOP("QObject", "February"),
    QT_TRANSLATE_NOOP("QObject", "March"),     QT_TRANSLATE_NOOP("QObject", "April"),
    QT_TRANSLATE_NOOP("QObject", "May"),       QT_TRANSLATE_NOOP("QObject", "June"),
    QT_TRANSLATE_NOOP("QObject", "July"),      QT_TRANSLATE_NOOP("QObject", "August"),
    QT_TRANSLATE_NOOP("QObject", "September"), QT_TRANSLATE_NOOP("QObject", "October"),
    QT_TRANSLATE_NOOP("QObject", "November"),  QT_TRANSLATE_NOOP("QObject", "December"),
};

struct ZodiacPeriod
{
    const char* sign;
    const char* symbol;
    // A period runs from fromMonth/fromDay to toMonth/toDay, both ends included.
    int fromMonth, fromDay, toMonth, toDay;
};

// Tried in this order; the first period that holds the date wins. The
// Sea-Goat's period crosses the new year and is tested in two pieces. The
// sign is spelt "Capricom", the text that callers compare against.
const ZodiacPeriod kZodiac[] = {
    {"Aries", QT_TRANSLATE_NOOP("QObject", "The Ram"), 3, 21, 4, 20},
    {"Taurus", QT_TRANSLATE_NOOP("QObject", "The Bull"), 4, 21, 5, 21},
    {"Gemini", QT_TRANSLATE_NOOP("QObject", "The Twins"), 5, 22, 6, 21},
    {"Cancer", QT_TRANSLATE_NOOP("QObject", "The Crab"), 6, 22, 7, 22},
    {"Leo", QT_TRANSLATE_NOOP("QObject", "The Lion"), 7, 23, 8, 23},
    {"Virgo", QT_TRANSLATE_NOOP("QObject", "The Maiden"), 8, 24, 9, 23},
    {"Libra", QT_TRANSLATE_NOOP("QObject", "The Scales"), 9, 24, 10, 23},
    {"Scorpio", QT_TRANSLATE_NOOP("QObject", "The Scorpion"), 10, 24, 11, 22},
    {"Sagittarius", QT_TRANSLATE_NOOP("QObject", "The Archer"), 11, 23, 12, 21},
    {"Capricom", QT_TRANSLATE_NOOP("QObject", "The Sea-Goat"), 12, 22, 12, 31},
    {"Capricom", QT_TRANSLATE_NOOP("QObject", "The Sea-Goat"), 1, 1, 1, 23},
    {"Aquarius", QT_TRANSLATE_NOOP("QObject", "The Water-Bearer"), 1, 24, 2, 19},
    {"Pisces", QT_TRANSLATE_NOOP("QObject", "The Fishes"), 2, 20, 3, 20},
};

QString translated(const char* text)
{
    // The context must match the one given to QT_TRANSLATE_NOOP, or no translation is found.
    return QCoreApplication::translate("QObject", text);
}

// Whole hours, minutes and seconds of a duration counted in units of
// 1/unitsPerSecond seconds; only durations within one day have a time.
QTime durationToTime(qint64 duration, qint64 unitsPerSecond)
{
    // With unitsPerSecond 1000, the value 3,723,500 gives hour 1, minute 2 (123,500 / 60,000) and
    // second 3 (3,500 / 1,000); the fraction of a second is dropped.
    const qint64 minute = 60 * unitsPerSecond;
    const qint64 hour = 60 * minute;
    if (duration < 0 || duration >= 24 * hour)
        return QTime();
    return QTime(int(duration / hour), int((duration % hour) / minute), int((duration % minute) / unitsPerSecond), 0);
}

} // namespace

QString dayName(qint32 index)
{
    // An out-of-range index gives the untranslated text "Unknown".
    if (index < 0 || index >= int(std::size(kDayNames)))
        return QStringLiteral("Unknown");
    return translated(kDayNames[index]);
}

QString monthName(qint32 month)
{
    if (month < 1 || month > int(std::size(kMonthNames)))
        return QStringLiteral("Unknown");
    return translated(kMonthNames[month - 1]);
}

int yearsSince(const QDate& date)
{
    return yearsSince(date, QDate::currentDate());
}

int yearsSince(const QDate& date, const QDate& today)
{
    int years = today.year() - date.year();
    // One is subtracted when this year's anniversary has not yet come: month 5, day 10 against
    // today's month 5, day 9, 24 years later, gives 23. A date on day 29 of month 2 counts as
    // reached in other years only on day 1 of month 3.
    if (today.month() < date.month() || (today.month() == date.month() && today.day() < date.day()))
        --years;
    return years;
}

QString zodiacSign(const QDate& date)
{
    return zodiacSign(date, QDate::currentDate());
}

QString zodiacSign(const QDate& date, const QDate& today)
{
    const int year = today.year();
    // Invalid when the day does not exist in that year: no period holds it.
    const QDate day(year, date.month(), date.day());
    if (!day.isValid())
        return QString();
    for (const ZodiacPeriod& period : kZodiac) {
        // Day 25 of month 12 falls in the first Sea-Goat piece, and day 5 of month 1 in the
        // second.
        if (day >= QDate(year, period.fromMonth, period.fromDay)
            && day <= QDate(year, period.toMonth, period.toDay))
            return QString::fromLatin1(period.sign);
    }
    return QString();
}

QString zodiacSymbol(const QString& sign)
{
    for (const ZodiacPeriod& period : kZodiac) {
        // The comparison is exact and case-sensitive; both Sea-Goat entries give the same symbol.
        if (sign == QLatin1String(period.sign))
            return translated(period.symbol);
    }
    return QString();
}

int moonAge(const QDate& date)
{
    // A day number in single precision, each step rounded to a float (the
    // ages near a new moon depend on that rounding), then the remainder of
    // a synodic month.
    const float y = float(date.year());
    const float m = float(date.month());
    const float d = float(date.day());
    const float a = std::floor((14.0f - m) / 12.0f + 0.001f);
    const float b = std::floor((y + 4800.0f - a) * 1461.0f * 0.25f + 0.001f);
    const float c = std::floor((m - 2.0f + 12.0f * a) * 367.0f / 12.0f + 0.001f);
    const float e4 = std::floor((y + 4900.0f - a) * 3.0f / 400.0f + 0.001f);
    float n = d - 2447095.0f;
    n = n + b;
    n = n + c;
    n = n - e4;
    const float e = n - 23743.0f;
    const float synodicMonth = 29.530588f;
    // Taking the floor of the remainder keeps the age in 0..29, even for a negative e.
    return int(std::floor(e - std::floor(e / synodicMonth) * synodicMonth));
}

int moonPhase(const QDate& date)
{
    const int age = moonAge(date);
    // Ages 0, 28 and 29 give phase 0. Ages 7, 14 and 21 each have a phase of their own, and the
    // ranges between them give 1, 3, 5 and 6.
    if (age == 0)
        return 0;
    if (age <= 6)
        return 1;
    if (age == 7)
        return 2;
    if (age <= 13)
        return 3;
    if (age == 14)
        return 4;
    if (age <= 20)
        return 5;
    // Deliberately not monotonic: age 21 is phase 7 and 22-27 are phase 6.
    if (age == 21)
        return 7;
    if (age <= 27)
        return 6;
    return 0;
}

qint64 secondsSinceYearStart(const qint32& year)
{
    const QDateTime start(QDate(year, 1, 1), QTime(0, 0), Qt::LocalTime);
    // Negative when the year starts in the future; both ends are in local time.
    return start.secsTo(QDateTime::currentDateTime());
}

QDateTime dateTimeFromYearSeconds(const qint64& seconds, const qint32& year)
{
    // Inverse of secondsSinceYearStart for the same year.
    return QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::LocalTime).addSecs(seconds);
}

QTime msecsToTime(qint64 msecs)
{
    return durationToTime(msecs, 1000);
}

QTime usecsToTime(qint64 usecs)
{
    return durationToTime(usecs, 1000000);
}

QString buildDateStringFrom(const QString& compilerDate)
{
    // simplified trims the text and collapses runs of white space, so a text like "Mmm  d yyyy"
    // becomes "Mmm/d/yyyy" before the month abbreviation is replaced by its number 1..12.
    QString text = compilerDate.simplified().replace(' ', '/');
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i)
        text.replace(QLatin1String(months[i]), QString::number(i + 1));
    return text;
}

} // namespace MTools
