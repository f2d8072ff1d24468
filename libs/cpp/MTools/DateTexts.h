#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QtGlobal>

// Names of weekdays, months and zodiac signs, moon age and phase, and
// durations turned into times of day. The weekday, month and zodiac symbol
// names are translated in the "QObject" context, which the shell's texts
// share.
namespace MTools {

// 0 = Monday ... 6 = Sunday; any other index gives "Unknown".
QString dayName(qint32 index);
// 1 = January ... 12 = December; any other value gives "Unknown".
QString monthName(qint32 month);

// Whole years from date to today (an age).
int yearsSince(const QDate& date);
// The same, counted to a given day instead of today.
int yearsSince(const QDate& date, const QDate& today);

// The English sign whose period holds the date's month and day, taken in
// today's year (so 29 February has no sign in a common year); empty when
// none does.
QString zodiacSign(const QDate& date);
// The same, with the periods built in the year of the given day.
QString zodiacSign(const QDate& date, const QDate& today);

// A compiler date text ("Dec 13 2026", as __DATE__ gives it) as "12/13/2026".
QString buildDateStringFrom(const QString& compilerDate);
// The translated symbol of a sign as zodiacSign spells it ("The Ram" for
// "Aries"); empty for any other text.
QString zodiacSymbol(const QString& sign);

// Whole days since the last new moon, 0-29.
int moonAge(const QDate& date);
// 0 new moon ... 4 full moon, from the moon age.
int moonPhase(const QDate& date);

// Seconds from local midnight of 1 January of the year to now.
qint64 secondsSinceYearStart(const qint32& year);
// Local midnight of 1 January of the year plus the seconds.
QDateTime dateTimeFromYearSeconds(const qint64& seconds, const qint32& year);

// A duration as a time of day, the sub-second part dropped; invalid for a
// negative duration or one of 24 hours or more.
QTime msecsToTime(qint64 msecs);
QTime usecsToTime(qint64 usecs);

} // namespace MTools
