/*
 * Codes bytes through a set of substitution tables, where byte i of the data uses table i modulo
 * the table count. generateTables fills each table with a random permutation of 0..tableSize-1. A
 * masked copy, XORed with the key, is what createTables exports and loadTables reads back. init
 * sets the sizes and resets both copies to zeros, so tables must be generated or loaded before
 * encode and decode mean anything. xorEncode and xorDecode are a separate repeating-key XOR.
 */
#include "MCrypt/SiO2.h"

#include "MCrypt/CryptLogging.h"

#include <QRandomGenerator>

namespace MCrypt {

SiO2::SiO2(const char* key, quint32 keyLength, quint32 tableCount, quint32 tableSize)
{
    // A null key becomes an empty one, which usable() refuses. The length is capped to fit a
    // QByteArray's int size.
    init(key ? QByteArray(key, int(qMin<quint32>(keyLength, 0x7FFFFFFF))) : QByteArray(), tableCount, tableSize);
}

SiO2::SiO2(const QByteArray& key, quint32 tableCount, quint32 tableSize)
{
    init(key, tableCount, tableSize);
}

SiO2::SiO2(const QString& key, quint32 tableCount, quint32 tableSize)
{
    init(key.toLatin1(), tableCount, tableSize);
}

SiO2::SiO2(const SiO2& other)
{
    // init re-runs from the other's key and sizes, so a copy starts with zeroed tables rather than
    // the other's drawn ones.
    init(other.m_key, other.m_tableCount, other.m_tableSize);
}

SiO2& SiO2::operator=(const SiO2& other)
{
    if (this != &other)
        init(other.m_key, other.m_tableCount, other.m_tableSize);
    return *this;
}

SiO2::~SiO2() = default;

void SiO2::init(const QByteArray& key, quint32 tableCount, quint32 tableSize)
{
    m_tableSize = tableSize;
    m_tableCount = tableCount;
    m_key = key;
    m_keyLength = quint32(key.size());
    // Cleared first so that a refused configuration keeps no tables from earlier settings.
    m_plain.clear();
    m_masked.clear();
    if (!usable()) {
        qCWarning(lcCrypt, "MCrypt::SiO2: needs a key, at least one table and 1 to 256 entries per table");
        return;
    }
    m_plain = Tables(int(tableCount), QByteArray(int(tableSize), '\0'));
    m_masked = m_plain;
}

bool SiO2::usable() const
{
    // Above 256 entries the drawing of a permutation never ends; 0 entries
    // or tables, or an empty key stream, leave nothing to code with; the
    // exported tables must fit in one byte string.
    return m_tableSize >= 1 && m_tableSize <= 256 && m_tableCount >= 1
           && quint64(m_tableCount) * m_tableSize <= 0x7FFFFFFF && m_keyLength >= 1;
}

bool SiO2::fits(const Tables& tables) const
{
    if (quint32(tables.size()) != m_tableCount)
        return false;
    for (const QByteArray& table : tables) {
        if (quint32(table.size()) != m_tableSize)
            return false;
    }
    return true;
}

void SiO2::mask(const Tables& from, Tables& to) const
{
    // k runs on across tables without restarting; with a 3-byte key and tables of 4 entries, table
    // 1 starts at key byte 1. XOR is its own inverse, so the same call masks and unmasks.
    quint32 k = 0;
    for (int t = 0; t < from.size(); ++t) {
        const QByteArray& source = from.at(t);
        QByteArray& target = to[t];
        for (int i = 0; i < source.size(); ++i) {
            target[i] = char(source.at(i) ^ m_key.at(int(k)));
            k = (k + 1) % m_keyLength;
        }
    }
}

void SiO2::generateTables()
{
    if (!usable())
        return;
    QRandomGenerator* rng = QRandomGenerator::system();
    quint32 draws[256];
    for (QByteArray& table : m_plain) {
        bool drawn[256] = {};
        quint32 filled = 0;
        while (filled < m_tableSize) {
            rng->fillRange(draws);
            for (quint32 draw : draws) {
                // The low byte modulo the size picks a value, and repeats are skipped, so each
                // table becomes a permutation. For example, size 10 and low byte 43 give 3. Fresh
                // batches of 256 are drawn until the table is full.
                const quint32 value = (draw & 0xFF) % m_tableSize;
                if (drawn[value])
                    continue;
                drawn[value] = true;
                table[int(filled++)] = char(value);
                if (filled == m_tableSize)
                    break;
            }
        }
    }
    mask(m_plain, m_masked);
}

QByteArray SiO2::createTables()
{
    if (!usable())
        return QByteArray();
    generateTables();
    QByteArray out;
    out.reserve(int(m_tableCount * m_tableSize));
    for (const QByteArray& table : qAsConst(m_masked))
        out += table;
    return out;
}

void SiO2::loadTables(const QByteArray& masked)
{
    if (!usable())
        return;
    // Needs count × size bytes; two tables of 16 entries take 32 bytes, and any bytes beyond that
    // are ignored.
    if (quint64(masked.size()) < quint64(m_tableCount) * m_tableSize) {
        qCWarning(lcCrypt, "MCrypt::SiO2: too few bytes for the tables; nothing is loaded");
        return;
    }
    // t × m_tableSize fits in int because usable() caps the product at 0x7FFFFFFF.
    for (quint32 t = 0; t < m_tableCount; ++t)
        m_masked[int(t)] = masked.mid(int(t * m_tableSize), int(m_tableSize));
    mask(m_masked, m_plain);
}

QByteArray SiO2::encode(const QByteArray& data) const
{
    return encode(data, m_plain);
}

QByteArray SiO2::encode(const QByteArray& data, const Tables& tables) const
{
    if (!usable() || !fits(tables))
        return QByteArray();
    QByteArray out;
    out.reserve(data.size());
    // Each byte becomes the index where its table holds it. For example, table {2,0,1} turns byte
    // 1 into 2. A byte no table entry equals yields nothing, so the output can be shorter than the
    // data.
    for (int i = 0; i < data.size(); ++i) {
        const QByteArray& table = tables.at(int(quint32(i) % m_tableCount));
        for (int j = 0; j < table.size(); ++j) {
            if (table.at(j) == data.at(i))
                out += char(j);
        }
    }
    return out;
}

QByteArray SiO2::decode(const QByteArray& data) const
{
    return decode(data, m_plain);
}

QByteArray SiO2::decode(const QByteArray& data, const Tables& tables) const
{
    if (!usable() || !fits(tables))
        return QByteArray();
    QByteArray out(data.size(), '\0');
    for (int i = 0; i < data.size(); ++i) {
        const quint32 position = uchar(data.at(i));
        // Any index outside the table makes the whole result empty, not just that byte.
        if (position >= m_tableSize)
            return QByteArray();
        out[i] = tables.at(int(quint32(i) % m_tableCount)).at(int(position));
    }
    return out;
}

QByteArray xorEncode(const QString& key, const QByteArray& data)
{
    // An empty key returns the data unchanged.
    if (key.isEmpty())
        return data;
    QByteArray out(data);
    for (int i = 0; i < out.size(); ++i) {
        const ushort code = key.at(i % key.size()).unicode();
        // The key repeats over the data; a character above 255 contributes 0, so its byte passes
        // through unchanged.
        out[i] = char(out.at(i) ^ (code <= 255 ? code : 0));
    }
    return out;
}

QByteArray xorDecode(const QString& key, const QByteArray& data)
{
    // XOR is its own inverse, so decoding is the same operation as encoding.
    return xorEncode(key, data);
}

} // namespace MCrypt
