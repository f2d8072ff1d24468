#include "MTools/PackedDateTime.h"

namespace MTools {

namespace {
constexpr quint32 kTimeBits = 0x1FFFF;
}

PackedDate::PackedDate(const QDate& date)
{
    setDate(date.year(), quint8(date.month()), date.day());
}

PackedDate::PackedDate(const PackedDate& other)
    : value_(other.value_)
{
}

PackedDate& PackedDate::operator=(const PackedDate& other)
{
    value_ = other.value_;
    return *this;
}

void PackedDate::setDate(const qint32& year, const quint8& month, const qint32& day)
{
    // The year field wraps: 2098 reads back as 1970, 1969 as 2097.
    value_ = quint16((quint32(day) & 0x1F) | ((quint32(month) & 0x0F) << 5)
                     | ((quint32(year - 1970) & 0x7F) << 9));
}

int PackedDate::day() const
{
    return value_ & 0x1F;
}

int PackedDate::month() const
{
    return (value_ >> 5) & 0x0F;
}

int PackedDate::year() const
{
    return ((value_ >> 9) & 0x7F) + 1970;
}

PackedTime::PackedTime(const QTime& time)
{
    setTime(time.hour(), quint8(time.minute()), quint8(time.second()));
}

PackedTime::PackedTime(const PackedTime& other)
    : value_(other.value_ & kTimeBits)
{
}

PackedTime& PackedTime::operator=(const PackedTime& other)
{
    value_ = (value_ & ~kTimeBits) | (other.value_ & kTimeBits);
    return *this;
}

void PackedTime::setTime(const qint32& hour, const quint8& minute, const quint8& second)
{
    const quint32 fields = (quint32(hour) & 0x1F) | ((quint32(minute) & 0x3F) << 5)
                           | ((quint32(second) & 0x3F) << 11);
    value_ = (value_ & ~kTimeBits) | fields;
}

int PackedTime::hour() const
{
    return value_ & 0x1F;
}

int PackedTime::minute() const
{
    return (value_ >> 5) & 0x3F;
}

int PackedTime::second() const
{
    return (value_ >> 11) & 0x3F;
}

quint16 PackedTime::toDosTime() const
{
    return quint16(hour() * 2048 + minute() * 32 + second() / 2);
}

void PackedTime::fromDosTime(const quint16& dosTime)
{
    setTime(dosTime >> 11, quint8((dosTime >> 5) & 0x3F), quint8((dosTime & 0x1F) * 2));
}

} // namespace MTools
