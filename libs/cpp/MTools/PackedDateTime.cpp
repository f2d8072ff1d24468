/*
 * Packs dates into a 16-bit word and times into the low 17 bits of a 32-bit word, using shifts and
 * masks that the getters undo. Every setter masks each field to its width, so out-of-range input
 * wraps instead of spilling into the next field.
 */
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
    : m_value(other.m_value)
{
}

PackedDate& PackedDate::operator=(const PackedDate& other)
{
    m_value = other.m_value;
    return *this;
}

void PackedDate::setDate(const qint32& year, const quint8& month, const qint32& day)
{
    // The year field wraps: 2098 reads back as 1970, 1969 as 2097.
    m_value = quint16((quint32(day) & 0x1F) | ((quint32(month) & 0x0F) << 5)
                     | ((quint32(year - 1970) & 0x7F) << 9));
}

int PackedDate::day() const
{
    return m_value & 0x1F;
}

int PackedDate::month() const
{
    return (m_value >> 5) & 0x0F;
}

int PackedDate::year() const
{
    return ((m_value >> 9) & 0x7F) + 1970;
}

PackedTime::PackedTime(const QTime& time)
{
    setTime(time.hour(), quint8(time.minute()), quint8(time.second()));
}

PackedTime::PackedTime(const PackedTime& other)
    : m_value(other.m_value & kTimeBits)
{
}

PackedTime& PackedTime::operator=(const PackedTime& other)
{
    // Assignment keeps this object's bits above bit 16 and takes only the time bits of the source.
    m_value = (m_value & ~kTimeBits) | (other.m_value & kTimeBits);
    return *this;
}

void PackedTime::setTime(const qint32& hour, const quint8& minute, const quint8& second)
{
    const quint32 fields = (quint32(hour) & 0x1F) | ((quint32(minute) & 0x3F) << 5)
                           | ((quint32(second) & 0x3F) << 11);
    m_value = (m_value & ~kTimeBits) | fields;
}

int PackedTime::hour() const
{
    return m_value & 0x1F;
}

int PackedTime::minute() const
{
    return (m_value >> 5) & 0x3F;
}

int PackedTime::second() const
{
    return (m_value >> 11) & 0x3F;
}

quint16 PackedTime::toDosTime() const
{
    // For 13:45:31 this gives 13*2048 + 45*32 + 31/2 = 26624 + 1440 + 15 = 28079.
    return quint16(hour() * 2048 + minute() * 32 + second() / 2);
}

void PackedTime::fromDosTime(const quint16& dosTime)
{
    // The hour is the top five bits, and the halved second is doubled back, so a time stored with
    // 31 seconds reads back as 30.
    setTime(dosTime >> 11, quint8((dosTime >> 5) & 0x3F), quint8((dosTime & 0x1F) * 2));
}

} // namespace MTools
