// The Blowfish cipher: published vectors, the 72-byte key limit, refused
// keys, unkeyed use, copies, and agreement with OpenSSL for random keys.
#include "MCrypt/Blowfish.h"
#include "TestSupport.h"

#include <QRandomGenerator>

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>

// Each private slot runs as one test case; vectors is data-driven, taking its rows from
// vectors_data.
class TestBlowfish : public QObject
{
    Q_OBJECT
private slots:
    void vectors_data();
    void vectors();
    void longKeyUsesFirst72Bytes();
    void refusedKeyKeepsTables();
    void unkeyedRoundTrip();
    void copies();
    void againstOpenSsl();
};

namespace {

// Two 32-bit halves of one 64-bit block, in the order encrypt and decrypt take them.
struct Block
{
    quint32 left;
    quint32 right;
};

// Takes the block by value, so the caller's block stays unchanged and one block can be fed to
// several cipher objects for comparison.
Block encrypted(const MCrypt::Blowfish& bf, Block block)
{
    bf.encrypt(block.left, block.right);
    return block;
}

bool same(const Block& a, const Block& b)
{
    return a.left == b.left && a.right == b.right;
}

// Reads hex text as two big-endian words: "0123456789ABCDEF" gives left 0x01234567 and right
// 0x89ABCDEF. The text must decode to at least 8 bytes, so every caller passes 16 digits.
Block fromHex(const QByteArray& hex)
{
    const QByteArray b = QByteArray::fromHex(hex);
    const auto word = [&](int at) {
        return quint32(quint8(b[at])) << 24 | quint32(quint8(b[at + 1])) << 16 | quint32(quint8(b[at + 2])) << 8
               | quint32(quint8(b[at + 3]));
    };
    return {word(0), word(4)};
}

// Pads each word to 8 digits and upper-cases it, so 0x1 becomes "00000001" and the result can be
// compared with the vector strings, which are in capitals.
QByteArray toHex(const Block& block)
{
    return (QByteArray::number(block.left, 16).rightJustified(8, '0')
            + QByteArray::number(block.right, 16).rightJustified(8, '0'))
        .toUpper();
}

} // namespace

void TestBlowfish::vectors_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");
    QTest::newRow("zero") << QByteArray("0000000000000000") << QByteArray("0000000000000000")
                          << QByteArray("4EF997456198DD78");
    QTest::newRow("ones") << QByteArray("FFFFFFFFFFFFFFFF") << QByteArray("FFFFFFFFFFFFFFFF")
                          << QByteArray("51866FD5B85ECB8A");
    QTest::newRow("3000") << QByteArray("3000000000000000") << QByteArray("1000000000000001")
                          << QByteArray("7D856F9A613063F2");
    QTest::newRow("1111") << QByteArray("1111111111111111") << QByteArray("1111111111111111")
                          << QByteArray("2466DD878B963C9D");
    QTest::newRow("0123 key") << QByteArray("0123456789ABCDEF") << QByteArray("1111111111111111")
                              << QByteArray("61F9C3802281B096");
    QTest::newRow("FEDC") << QByteArray("FEDCBA9876543210") << QByteArray("0123456789ABCDEF")
                          << QByteArray("0ACEAB0FC6A0A28D");
}

// The key column is hex text as well; setKey gets its decoded 8 bytes. Decrypting the cipher
// result must give the plain block back.
void TestBlowfish::vectors()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    const QByteArray keyBytes = QByteArray::fromHex(key);
    MCrypt::Blowfish bf;
    bf.setKey(reinterpret_cast<const quint8*>(keyBytes.constData()), keyBytes.size());
    Block block = encrypted(bf, fromHex(plain));
    QCOMPARE(toHex(block), cipher);
    bf.decrypt(block.left, block.right);
    QCOMPARE(toHex(block), plain);
}

// A 73-byte and a 72-byte key must encrypt alike, while a 71-byte key must differ: the 72nd byte
// counts and the 73rd is ignored.
void TestBlowfish::longKeyUsesFirst72Bytes()
{
    quint8 key[80];
    for (int i = 0; i < 80; ++i)
        key[i] = quint8(i * 7 + 1);
    MCrypt::Blowfish a, b, c;
    a.setKey(key, 73);
    b.setKey(key, 72);
    c.setKey(key, 71);
    // Four different blocks, so that one chance match cannot pass or fail the check.
    for (quint32 i = 0; i < 4; ++i) {
        const Block block{i * 0x01020304u, ~i};
        QVERIFY(same(encrypted(a, block), encrypted(b, block)));
        QVERIFY(!same(encrypted(b, block), encrypted(c, block)));
    }
}

void TestBlowfish::refusedKeyKeepsTables()
{
    const quint8 key[] = {1, 2, 3, 4};
    MCrypt::Blowfish bf;
    bf.setKey(key, 4);
    const Block block{0x01234567u, 0x89ABCDEFu};
    const Block before = encrypted(bf, block);
    const char* warning = "MCrypt::Blowfish: a key needs at least one byte; the key is unchanged";
    // Each refused call logs the warning once, so one ignoreMessage is queued before each of the
    // three calls; a queued message that never appears fails the test.
    QTest::ignoreMessage(QtWarningMsg, warning);
    bf.setKey(key, 0);
    QTest::ignoreMessage(QtWarningMsg, warning);
    bf.setKey(key, -5);
    QTest::ignoreMessage(QtWarningMsg, warning);
    bf.setKey(nullptr, 4);
    // Zero, negative and null keys all leave the schedule from the 4-byte key, so the block still
    // encrypts as before.
    QVERIFY(same(encrypted(bf, block), before));
}

// An object that was never keyed still works as a cipher: the block changes and then decrypts
// back.
void TestBlowfish::unkeyedRoundTrip()
{
    const MCrypt::Blowfish bf;
    Block block{0xDEADBEEFu, 0x00C0FFEEu};
    bf.encrypt(block.left, block.right);
    QVERIFY(!same(block, {0xDEADBEEFu, 0x00C0FFEEu}));
    bf.decrypt(block.left, block.right);
    QVERIFY(same(block, {0xDEADBEEFu, 0x00C0FFEEu}));
}

void TestBlowfish::copies()
{
    // The literal holds 10 characters plus a terminating zero; only the 10 characters are used as
    // the key.
    const quint8 key[] = "copied key";
    MCrypt::Blowfish original;
    original.setKey(key, 10);
    const MCrypt::Blowfish copy(original);
    MCrypt::Blowfish assigned;
    assigned = original;
    const Block block{1, 2};
    const Block expected = encrypted(original, block);
    // Re-keying the original leaves the copies as they were.
    original.setKey(key, 3);
    QVERIFY(!same(encrypted(original, block), expected));
    QVERIFY(same(encrypted(copy, block), expected));
    QVERIFY(same(encrypted(assigned, block), expected));
}

void TestBlowfish::againstOpenSsl()
{
    // A fixed seed draws the same keys and blocks on every run, so a failure can be repeated.
    QRandomGenerator rng(0xB10F1500u);
    quint8 key[72];
    for (int round = 0; round < 1000; ++round) {
        // bounded(72) yields 0 to 71, so key lengths run from 1 to 72.
        const int length = 1 + int(rng.bounded(72));
        for (int i = 0; i < length; ++i)
            key[i] = quint8(rng.generate());
        MCrypt::Blowfish ours;
        ours.setKey(key, length);
        BF_KEY theirs;
        BF_set_key(&theirs, length, key);
        for (int b = 0; b < 4; ++b) {
            unsigned char in[8];
            unsigned char out[8];
            for (unsigned char& c : in)
                c = quint8(rng.generate());
            BF_ecb_encrypt(in, out, &theirs, BF_ENCRYPT);
            // The 8 input bytes take the same hex route as the vectors, so both results are
            // compared as 16 capital hex digits.
            const Block block = encrypted(ours, fromHex(QByteArray(reinterpret_cast<char*>(in), 8).toHex()));
            if (toHex(block) != QByteArray(reinterpret_cast<char*>(out), 8).toHex().toUpper())
                QFAIL(qPrintable(QString("key length %1 differs in round %2").arg(length).arg(round)));
        }
    }
}

TV_TEST_MAIN_CORE(TestBlowfish)
#include "tst_blowfish.moc"
