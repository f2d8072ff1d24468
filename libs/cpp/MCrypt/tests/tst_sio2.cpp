// The table scrambler and the keyed XOR: permutation tables, the masked
// export, key-stream masking across tables, refused shapes and inputs.
#include "MCrypt/SiO2.h"
#include "TestSupport.h"

#include <QtDebug>

class TestSiO2 : public QObject
{
    Q_OBJECT
private slots:
    void tablesArePermutations();
    void exportAndImport();
    void keyStreamRunsAcrossTables();
    void copiesHaveZeroTables();
    void generationsDiffer();
    void explicitTableSets();
    void refusedShapes_data();
    void refusedShapes();
    void refusedInput();
    void selfTest();
    void xorCoding();
};

namespace {

// The length is given explicitly, so all four bytes are kept.
const QByteArray testKey("\x5A\xC3\x11\x7E", 4);

// Sorts as unsigned bytes because char may be signed, which would put 0x80 to 0xFF first. Position
// i must then hold i, so a 10-entry table must hold exactly 0 to 9.
bool isPermutation(const QByteArray& table)
{
    QByteArray sorted = table;
    std::sort(sorted.begin(), sorted.end(), [](char a, char b) { return uchar(a) < uchar(b); });
    for (int i = 0; i < sorted.size(); ++i) {
        if (uchar(sorted.at(i)) != i)
            return false;
    }
    return true;
}

// One debug line per table: every entry as a number followed by ",".
void dumpTables(const MCrypt::SiO2::Tables& tables)
{
    for (const QByteArray& table : tables) {
        QString line;
        for (const char entry : table)
            line += QString::number(uchar(entry)) + ',';
        qDebug().noquote() << line;
    }
}

// An empty set counts as all zero.
bool allZero(const MCrypt::SiO2::Tables& tables)
{
    for (const QByteArray& table : tables) {
        if (table.count('\0') != table.size())
            return false;
    }
    return true;
}

// Every byte value from 0 to 255 once, in order.
QByteArray allBytes()
{
    QByteArray data;
    for (int i = 0; i < 256; ++i)
        data += char(i);
    return data;
}

} // namespace

void TestSiO2::tablesArePermutations()
{
    // 256 tables of 256 entries, the largest shape.
    MCrypt::SiO2 sio(testKey, 256, 256);
    sio.generateTables();
    const MCrypt::SiO2::Tables tables = sio.plainTables();
    QCOMPARE(tables.size(), 256);
    for (const QByteArray& table : tables)
        QVERIFY(isPermutation(table));

    // A small shape: each table must still be a permutation, here of 0 to 9.
    MCrypt::SiO2 small(testKey, 3, 10);
    small.generateTables();
    for (const QByteArray& table : small.plainTables()) {
        QCOMPARE(table.size(), 10);
        QVERIFY(isPermutation(table));
    }
}

void TestSiO2::exportAndImport()
{
    // The QString key is read as Latin-1, so "key text" gives the same key bytes as the QByteArray
    // below, and the second object can unmask the first object's tables.
    MCrypt::SiO2 first(QString("key text"), 256, 256);
    const QByteArray masked = first.createTables();
    QCOMPARE(masked.size(), 256 * 256);

    MCrypt::SiO2 second(QByteArray("key text"), 256, 256);
    second.loadTables(masked);
    QCOMPARE(second.plainTables(), first.plainTables());
    QCOMPARE(second.maskedTables(), first.maskedTables());
    // 271 bytes, so table use wraps past table 255. Each byte is below 256 and occurs once in
    // every permutation, so encode gives one output byte per input byte.
    const QByteArray data = allBytes() + QByteArray("some text after");
    const QByteArray encoded = first.encode(data);
    QCOMPARE(encoded.size(), data.size());
    QVERIFY(encoded != data);
    QCOMPARE(second.decode(encoded), data);

    // A different key unmasks the same bytes into other tables, so decoding does not restore the
    // data.
    MCrypt::SiO2 other(QByteArray("another key"), 256, 256);
    other.loadTables(masked);
    QVERIFY(other.plainTables() != first.plainTables());
    QVERIFY(other.decode(encoded) != data);
}

void TestSiO2::keyStreamRunsAcrossTables()
{
    const char key[] = {'\x01', '\x02', '\x04'};
    // A 3-byte key and two tables of 256.
    MCrypt::SiO2 sio(key, 3, 2, 256);
    sio.generateTables();
    const MCrypt::SiO2::Tables plain = sio.plainTables();
    const MCrypt::SiO2::Tables masked = sio.maskedTables();
    // Entry j of table t is masked with stream index t*256+j, so the key does not restart per
    // table: table 1 entry 0 is index 256, and 256 mod 3 = 1.
    for (int t = 0; t < 2; ++t) {
        for (int j = 0; j < 256; ++j)
            QCOMPARE(uchar(masked[t][j] ^ plain[t][j]), uchar(key[(t * 256 + j) % 3]));
    }
    // Table 1 starts with key byte 1.
    QCOMPARE(uchar(masked[1][0] ^ plain[1][0]), uchar(0x02));
}

void TestSiO2::copiesHaveZeroTables()
{
    // After createTables the original holds generated tables; the copy takes only the sizes and
    // the key.
    MCrypt::SiO2 original(testKey, 4, 16);
    const QByteArray masked = original.createTables();
    MCrypt::SiO2 copy(original);
    QVERIFY(allZero(copy.plainTables()));
    QVERIFY(allZero(copy.maskedTables()));
    QCOMPARE(copy.plainTables().size(), 4);
    // Zero tables: decode gives zeros, encode keeps only zero bytes, as every
    // position.
    QCOMPARE(copy.decode(QByteArray("\x01\x02\x0f", 3)), QByteArray(3, '\0'));
    // Byte 0x00 expands to all 16 positions 0 to 15 and byte 0x05 to none, which gives the first
    // 16 byte values.
    QCOMPARE(copy.encode(QByteArray("\x00\x05", 2)), allBytes().left(16));

    // The copy keeps the key: it imports the original's tables.
    copy.loadTables(masked);
    QCOMPARE(copy.plainTables(), original.plainTables());

    // Assignment also takes the original's shape, replacing the 1x1 shape, so 64 masked bytes load
    // into it.
    MCrypt::SiO2 assigned(QByteArray("x"), 1, 1);
    assigned = original;
    QVERIFY(allZero(assigned.plainTables()));
    assigned.loadTables(masked);
    QCOMPARE(assigned.plainTables(), original.plainTables());
}

void TestSiO2::generationsDiffer()
{
    // Each createTables call draws fresh random tables, so two calls on one object, and two
    // objects with one key, give different exports.
    MCrypt::SiO2 sio(testKey, 8, 256);
    const QByteArray a = sio.createTables();
    const QByteArray b = sio.createTables();
    QVERIFY(a != b);
    MCrypt::SiO2 other(testKey, 8, 256);
    QVERIFY(other.createTables() != b);
}

void TestSiO2::explicitTableSets()
{
    // Same key and shape, but each object generates its own random tables.
    MCrypt::SiO2 a(testKey, 5, 256);
    MCrypt::SiO2 b(testKey, 5, 256);
    a.generateTables();
    b.generateTables();
    const QByteArray data = allBytes();
    const QByteArray encoded = b.encode(data);
    // Passing b's tables makes a behave like b, while a's own tables fail to decode b's output.
    QCOMPARE(a.encode(data, b.plainTables()), encoded);
    QCOMPARE(a.decode(encoded, b.plainTables()), data);
    QVERIFY(a.decode(encoded) != data);

    // A table set of another shape is refused.
    MCrypt::SiO2::Tables fewer = b.plainTables();
    fewer.removeLast();
    QCOMPARE(a.decode(encoded, fewer), QByteArray());
    QCOMPARE(a.encode(data, fewer), QByteArray());
    MCrypt::SiO2::Tables shorter = b.plainTables();
    // Table 2 drops to 255 entries, a shape mismatch.
    shorter[2].chop(1);
    QCOMPARE(a.decode(encoded, shorter), QByteArray());
}

void TestSiO2::refusedShapes_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<quint32>("count");
    QTest::addColumn<quint32>("size");
    QTest::newRow("size 0") << testKey << 4u << 0u;
    QTest::newRow("size 300") << testKey << 4u << 300u;
    QTest::newRow("count 0") << testKey << 0u << 16u;
    QTest::newRow("empty key") << QByteArray() << 4u << 16u;
    // 0x10000000 tables of 256 bytes come to 2^36 bytes, which does not fit in 32 bits; this row
    // expects the same refusal as the others.
    QTest::newRow("too large to export") << testKey << 0x10000000u << 256u;
}

void TestSiO2::refusedShapes()
{
    QFETCH(QByteArray, key);
    QFETCH(quint32, count);
    QFETCH(quint32, size);
    // The warning is expected as the object is made; every later call must then return empty.
    QTest::ignoreMessage(QtWarningMsg, "MCrypt::SiO2: needs a key, at least one table and 1 to 256 entries per table");
    MCrypt::SiO2 sio(key, count, size);
    sio.generateTables();
    QCOMPARE(sio.createTables(), QByteArray());
    // A buffer of 4096 bytes loads nothing into an unusable object.
    sio.loadTables(QByteArray(4096, 'x'));
    QVERIFY(sio.plainTables().isEmpty());
    QCOMPARE(sio.encode("abc"), QByteArray());
    QCOMPARE(sio.decode("abc"), QByteArray());
}

void TestSiO2::refusedInput()
{
    // 4 tables of 16 entries, 64 masked bytes.
    MCrypt::SiO2 sio(testKey, 4, 16);
    const QByteArray masked = sio.createTables();
    const MCrypt::SiO2::Tables plain = sio.plainTables();

    QTest::ignoreMessage(QtWarningMsg, "MCrypt::SiO2: too few bytes for the tables; nothing is loaded");
    // One byte short of 64 is refused with the warning, and the old tables stay.
    sio.loadTables(masked.left(masked.size() - 1));
    QCOMPARE(sio.plainTables(), plain);

    // With 16 entries, 0x0f is the last valid index, while 0x10 or 0xff makes the whole decode
    // empty.
    QCOMPARE(sio.decode(QByteArray("\x01\x0f", 2)).size(), 2);
    QCOMPARE(sio.decode(QByteArray("\x01\x10", 2)), QByteArray());
    QCOMPARE(sio.decode(QByteArray("\xff", 1)), QByteArray());
    QCOMPARE(sio.plainTables(), plain);
    // Bytes at or above the size have no position to encode to.
    QCOMPARE(sio.encode(QByteArray("\x20\x21", 2)), QByteArray());
}

// A round trip through a second object that loads the masked export; the data and the first plain
// table are printed for inspection.
void TestSiO2::selfTest()
{
    QByteArray data;
    for (int i = 0; i < 100; ++i)
        data += char(i);
    MCrypt::SiO2 a(testKey, 256, 256);
    const QByteArray masked = a.createTables();
    const QByteArray crypted = a.encode(data);
    MCrypt::SiO2 b(testKey, 256, 256);
    b.loadTables(masked);
    const QByteArray decrypted = b.decode(crypted);
    qDebug() << "!Orig     :" << data;
    qDebug() << "!Crypted  :" << crypted;
    qDebug() << "!Decrypted:" << decrypted;
    // Wraps the first table in a one-element set for dumpTables.
    dumpTables(MCrypt::SiO2::Tables{b.plainTables().first()});
    QCOMPARE(decrypted, data);
}

void TestSiO2::xorCoding()
{
    // The explicit length 17 keeps the embedded zero byte.
    const QByteArray data("any data \x00\xff bytes", 17);
    // 'k', then 0xE9, which is within 255, then 0x4E2D, which is above 255 and so counts as 0.
    const QString key = QString("k") + QChar(0xE9) + QChar(0x4E2D);
    const QByteArray once = MCrypt::xorEncode(key, data);
    QCOMPARE(once.size(), data.size());
    QVERIFY(once != data);
    QCOMPARE(MCrypt::xorDecode(key, once), data);
    QCOMPARE(MCrypt::xorEncode(key, once), data);
    // On zero bytes the key's codes come out cyclically; above 255 is 0.
    QCOMPARE(MCrypt::xorEncode(key, QByteArray(7, '\0')), QByteArray("k\xe9\0k\xe9\0k", 7));
    QCOMPARE(MCrypt::xorEncode(QString(), data), data);
    QCOMPARE(MCrypt::xorEncode(key, QByteArray()), QByteArray());
}

TV_TEST_MAIN_CORE(TestSiO2)
#include "tst_sio2.moc"
