#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace MCrypt {

// A polyalphabetic byte substitution: table (i mod count) codes data byte i.
// The tables are random permutations of 0 .. size-1; they travel masked with
// the key stream (the key bytes repeated without end, running across all
// tables), so only a holder of the key can restore them. Legacy
// obfuscation, not for secrets.
//
// A size outside 1..256, a count of 0 or an empty key leave the object
// unusable: every operation then returns at once with an empty result.
class SiO2
{
public:
    // One byte array of table size bytes per table.
    using Tables = QVector<QByteArray>;

    SiO2(const char* key, quint32 keyLength, quint32 tableCount, quint32 tableSize);
    SiO2(const QByteArray& key, quint32 tableCount, quint32 tableSize);
    // The key text is taken as Latin-1.
    SiO2(const QString& key, quint32 tableCount, quint32 tableSize);
    // Copies keep the sizes and the key but start with zero tables.
    SiO2(const SiO2& other);
    SiO2& operator=(const SiO2& other);
    virtual ~SiO2();

    // Draws new plain tables from the system's random source and masks them.
    void generateTables();
    // Generates tables and returns the masked ones, table after table.
    QByteArray createTables();
    // Takes masked tables as createTables gives them; input shorter than
    // count x size bytes changes nothing.
    void loadTables(const QByteArray& masked);

    // Each data byte becomes every position of its table that holds it.
    QByteArray encode(const QByteArray& data) const;
    QByteArray encode(const QByteArray& data, const Tables& tables) const;
    // Each data byte is replaced by its table's entry at that position. A
    // byte at or above the table size, or tables of another shape, give an
    // empty result.
    QByteArray decode(const QByteArray& data) const;
    QByteArray decode(const QByteArray& data, const Tables& tables) const;

    Tables plainTables() const { return m_plain; }
    Tables maskedTables() const { return m_masked; }

private:
    void init(const QByteArray& key, quint32 tableCount, quint32 tableSize);
    bool usable() const;
    bool fits(const Tables& tables) const;
    void mask(const Tables& from, Tables& to) const;

    quint32 m_tableSize = 0;
    quint32 m_tableCount = 0;
    QByteArray m_key;
    quint32 m_keyLength = 0;
    Tables m_plain;
    Tables m_masked;
};

// XORs data byte i with the code of key character (i mod key length), a
// code above 255 counting as 0. An empty key leaves the data unchanged.
QByteArray xorEncode(const QString& key, const QByteArray& data);
// The same operation: applying it twice restores the data.
QByteArray xorDecode(const QString& key, const QByteArray& data);

} // namespace MCrypt
