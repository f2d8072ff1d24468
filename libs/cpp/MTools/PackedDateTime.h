#pragma once

#include <QDate>
#include <QTime>
#include <QtGlobal>

// Compact calendar dates and times of day for records and settings. Neither
// type checks ranges: every field is cut to its bit width.
namespace MTools {

// One 16-bit word: day in bits 0-4, month in bits 5-8, and the year counted
// from 1970 modulo 128 in bits 9-15 (so 1970-2097 round-trip).
class PackedDate
{
public:
    explicit PackedDate(const QDate& date);
    PackedDate(const PackedDate& other);
    PackedDate& operator=(const PackedDate& other);

    void setDate(const qint32& year, const quint8& month, const qint32& day);
    void setValue(const quint16& value) { m_value = value; }
    quint16 value() const { return m_value; }

    int day() const;
    int month() const;
    int year() const;

private:
    quint16 m_value = 0;
};

// A 32-bit word of which bits 0-16 hold the hour (0-4), the minute (5-10)
// and the second (11-16). Construction clears every bit, so the unused high
// bits are always 0.
class PackedTime
{
public:
    explicit PackedTime(const QTime& time);
    PackedTime(const PackedTime& other);
    PackedTime& operator=(const PackedTime& other);

    // Stores the three fields; the bits above them keep their value.
    void setTime(const qint32& hour, const quint8& minute, const quint8& second);

    int hour() const;
    int minute() const;
    int second() const;
    quint32 value() const { return m_value; }

    // The FAT/DOS time word: hour in bits 11-15, minute in bits 5-10 and
    // the second halved in bits 0-4, so odd seconds round down.
    quint16 toDosTime() const;
    void fromDosTime(const quint16& dosTime);

private:
    quint32 m_value = 0;
};

} // namespace MTools
