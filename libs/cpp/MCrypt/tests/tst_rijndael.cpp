// The Rijndael cipher: the FIPS-197 examples, every key and block size, the
// round-state check, the byte-string helpers and the table builder.
#include "MCrypt/Rijndael.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

class TestRijndael : public QObject
{
    Q_OBJECT
private slots:
    void fips197_data();
    void fips197();
    void allSizesRoundTrip();
    void expectedStates();
    void helperSizes();
    void helperKeys();
    void tables();
    void refusedSizes();
};

namespace {

// Decodes hex text into the keys, blocks and expected states used below.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Views a byte array as the unsigned bytes the cipher takes; the array must outlive the pointer.
const quint8* bytes(const QByteArray& data)
{
    return reinterpret_cast<const quint8*>(data.constData());
}

// Everything written to the standard error stream while it exists.
class StderrCapture
{
public:
    // Flushes first so that earlier buffered output still reaches the real stream. It then keeps a
    // duplicate of descriptor 2 and points descriptor 2 at the temporary file.
    StderrCapture()
    {
        std::fflush(stderr);
        m_file.open();
        m_saved = dup(2);
        dup2(m_file.handle(), 2);
    }
    // Must be called before the object goes away. It flushes, puts the saved descriptor back on 2,
    // closes the duplicate and returns everything the file collected, read from its start.
    QByteArray finish()
    {
        std::fflush(stderr);
        dup2(m_saved, 2);
        close(m_saved);
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

void TestRijndael::fips197_data()
{
    QTest::addColumn<int>("keyBits");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("cipher");
    QTest::newRow("128") << 128 << hex("000102030405060708090a0b0c0d0e0f") << hex("69c4e0d86a7b0430d8cdb78070b4c55a");
    QTest::newRow("192") << 192 << hex("000102030405060708090a0b0c0d0e0f1011121314151617")
                         << hex("dda97ca4864cdfe06eaf70a0ec0d7191");
    QTest::newRow("256") << 256 << hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")
                         << hex("8ea2b7ca516745bfeafc49904b496089");
}

// The key size comes from the row and the block size is fixed at 128 bits. A second object keyed
// with setDecryptionKey checks the reverse direction.
void TestRijndael::fips197()
{
    QFETCH(int, keyBits);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, cipher);
    const QByteArray plain = hex("00112233445566778899aabbccddeeff");

    MCrypt::Rijndael aes(keyBits, 128);
    aes.setEncryptionKey(bytes(key));
    // The same buffer later receives the decrypted block.
    QByteArray out(16, '\0');
    aes.encryptBlock(bytes(plain), reinterpret_cast<quint8*>(out.data()));
    QCOMPARE(out.toHex(), cipher.toHex());

    MCrypt::Rijndael back(keyBits, 128);
    back.setDecryptionKey(bytes(key));
    back.decryptBlock(bytes(cipher), reinterpret_cast<quint8*>(out.data()));
    QCOMPARE(out.toHex(), plain.toHex());
}

// Nine key and block size pairs, 50 random keys and blocks each, drawn from a fixed seed.
void TestRijndael::allSizesRoundTrip()
{
    QRandomGenerator rng(0x52494A00u);
    for (const int keyBits : {128, 192, 256}) {
        for (const int blockBits : {128, 192, 256}) {
            QByteArray key(keyBits / 8, '\0');
            QByteArray block(blockBits / 8, '\0');
            for (int round = 0; round < 50; ++round) {
                for (char& c : key)
                    c = char(rng.bounded(256));
                for (char& c : block)
                    c = char(rng.bounded(256));
                MCrypt::Rijndael enc(keyBits, blockBits);
                enc.setEncryptionKey(bytes(key));
                QByteArray data = block;
                quint8* p = reinterpret_cast<quint8*>(data.data());
                // Encrypts in place: the input and output pointers are the same buffer.
                enc.encryptBlock(p, p);
                QVERIFY(data != block);
                // One object keyed once serves both directions.
                enc.decryptBlock(p, p);
                QCOMPARE(data, block);
            }
        }
    }
}

void TestRijndael::expectedStates()
{
    // FIPS-197 appendix C.1: the state after each of the rounds 1 to 9.
    const QByteArray states = hex("89d810e8855ace682d1843d8cb128fe4"
                                  "4915598f55e5d7a0daca94fa1f0a63f7"
                                  "fa636a2825b339c940668a3157244d17"
                                  "247240236966b3fa6ed2753288425b6c"
                                  "c81677bc9b7ac93b25027992b0261996"
                                  "c62fe109f75eedc3cc79395d84f9cf5d"
                                  "d1876c0f79c4300ab45594add66ff41f"
                                  "fde3bad205e5d0d73547964ef1fe37f1"
                                  "bd6e7c3df2b5779e0b61216e8b10b689");
    const QByteArray key = hex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain = hex("00112233445566778899aabbccddeeff");
    MCrypt::Rijndael aes(128, 128);
    aes.setEncryptionKey(bytes(key));
    quint8 out[16];
    quint8 back[16];

    // With the right states no round differs, so nothing may reach stderr, and decryption must
    // still restore the plain block.
    StderrCapture quiet;
    aes.encryptBlock(bytes(plain), out, bytes(states));
    aes.decryptBlock(out, back, bytes(states));
    QCOMPARE(quiet.finish(), QByteArray());
    QCOMPARE(QByteArray(reinterpret_cast<char*>(back), 16), plain);

    // Flips the lowest bit of the last byte of the fifth state, at offset 16*4+15 = 79: 0x96
    // becomes 0x97, as the expected "Should be" line shows.
    QByteArray wrong = states;
    wrong[16 * 4 + 15] = char(wrong.at(16 * 4 + 15) ^ 1);
    StderrCapture loud;
    aes.encryptBlock(bytes(plain), out, bytes(wrong));
    aes.decryptBlock(out, back, bytes(wrong));
    const QByteArray expected = "State 5 failed:\n"
                                "State     : c8 16 77 bc 9b 7a c9 3b 25 02 79 92 b0 26 19 96 \n"
                                "Should be : c8 16 77 bc 9b 7a c9 3b 25 02 79 92 b0 26 19 97 \n";
    // The report appears twice, once from encryptBlock and once from decryptBlock, so both compare
    // their rounds with the same list. The check only reports: back still equals plain.
    QCOMPARE(loud.finish(), expected + expected);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(back), 16), plain);
}

// The output size is 32*(size/32+1): 0 and 31 give 32, 32 and 33 give 64, and 100 gives 128, so a
// full 32-byte input still gains a block of spaces. Decrypting returns the padding spaces as well.
void TestRijndael::helperSizes()
{
    const QString key = "secret";
    for (const int size : {0, 1, 31, 32, 33, 64, 100}) {
        const QByteArray data(size, 'd');
        const QByteArray enc = MCrypt::rijndaelEncrypt(key, data);
        QCOMPARE(enc.size(), 32 * (size / 32 + 1));
        QCOMPARE(MCrypt::rijndaelDecrypt(key, enc), data + QByteArray(enc.size() - size, ' '));
    }
    QCOMPARE(MCrypt::rijndaelEncrypt(key, QByteArray()).size(), 32);
    QCOMPARE(MCrypt::rijndaelEncrypt(key, QByteArray(32, 'x')).size(), 64);
    QCOMPARE(MCrypt::rijndaelEncrypt(key, QByteArray(33, 'x')).size(), 64);

    // Independent blocks: equal plaintext blocks encrypt alike.
    const QByteArray twice = MCrypt::rijndaelEncrypt(key, QByteArray(64, 'a'));
    QCOMPARE(twice.mid(0, 32), twice.mid(32, 32));

    // Decrypting uses only whole 32-byte blocks: 40 bytes yield the first block, 31 bytes yield
    // nothing.
    const QByteArray enc = MCrypt::rijndaelEncrypt(key, QByteArray(40, 'q'));
    QCOMPARE(MCrypt::rijndaelDecrypt(key, enc.left(40)), QByteArray(32, 'q'));
    QCOMPARE(MCrypt::rijndaelDecrypt(key, enc.left(31)), QByteArray());
}

// Only the first 32 key characters count: after 32 'k' characters a 33rd has no effect, while a
// change in the 32nd character changes the output.
void TestRijndael::helperKeys()
{
    const QByteArray data("the same message");
    const QString base(32, QChar('k'));
    QCOMPARE(MCrypt::rijndaelEncrypt(base + "A", data), MCrypt::rijndaelEncrypt(base + "B", data));
    QVERIFY(MCrypt::rijndaelEncrypt(base.left(31) + "A", data) != MCrypt::rijndaelEncrypt(base.left(31) + "B", data));
    // A short key is padded with spaces; a character above 255 acts as 0.
    QCOMPARE(MCrypt::rijndaelEncrypt("ab", data), MCrypt::rijndaelEncrypt("ab ", data));
    QCOMPARE(MCrypt::rijndaelEncrypt(QString("ab") + QChar(0x0100), data),
             MCrypt::rijndaelEncrypt(QString("ab") + QChar(0), data));
    QVERIFY(MCrypt::rijndaelEncrypt(QString("ab") + QChar(0xFF), data)
            != MCrypt::rijndaelEncrypt(QString("ab") + QChar(0), data));

    // The same as the cipher itself under the padded key.
    QByteArray key(32, ' ');
    // Builds "ab" followed by 30 spaces.
    key.replace(0, 2, "ab");
    MCrypt::Rijndael cipher(256, 256);
    cipher.setEncryptionKey(bytes(key));
    // The 16-byte message plus 16 spaces fills one 256-bit block, the same padding rijndaelEncrypt
    // applies, so its output must equal this single block.
    QByteArray block = data + QByteArray(16, ' ');
    cipher.encryptBlock(bytes(block), reinterpret_cast<quint8*>(block.data()));
    QCOMPARE(MCrypt::rijndaelEncrypt("ab", data), block);
}

void TestRijndael::tables()
{
    // With both flags false, makeTables computes the tables and reports success without writing a
    // file.
    QVERIFY(MCrypt::Rijndael::makeTables(false, false));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // makeTables(true, true) writes Tables.dat into the current directory, so the test moves into
    // a temporary one. The old directory is restored before any QVERIFY, because a failing QVERIFY
    // returns at once and would leave the process in the temporary directory.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const bool made = MCrypt::Rijndael::makeTables(true, true);
    QFile file("Tables.dat");
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray text = file.readAll();
    QDir::setCurrent(before);
    QVERIFY(made);
    QVERIFY(opened);
    // Computing the tables again after the write must still succeed.
    QVERIFY(MCrypt::Rijndael::makeTables(false, false));

    const QList<QByteArray> lines = text.split('\n');
    // 66 lines: four header lines, three 16-line byte tables each followed by two empty lines, and
    // eight RCon lines. The header indexes 19, 38 and 57 follow from this layout.
    QCOMPARE(lines.size(), 4 * 1 + 3 * 16 + 3 * 2 + 8);
    QCOMPARE(lines.at(0), QByteArray("gf2_8_inv"));
    QCOMPARE(lines.at(1), QByteArray("0x00,0x01,0x8d,0xf6,0xcb,0x52,0x7b,0xd1,0xe8,0x4f,0x29,0xc0,0xb0,0xe1,0xe5,0xc7,"));
    const int byteSub = lines.indexOf("byte_sub");
    QCOMPARE(byteSub, 19);
    QVERIFY(lines.at(17).isEmpty() && lines.at(18).isEmpty());
    QCOMPARE(lines.at(byteSub + 1),
             QByteArray("0x63,0x7c,0x77,0x7b,0xf2,0x6b,0x6f,0xc5,0x30,0x01,0x67,0x2b,0xfe,0xd7,0xab,0x76,"));
    QCOMPARE(lines.indexOf("inv_byte_sub"), 38);
    QCOMPARE(lines.at(39), QByteArray("0x52,0x09,0x6a,0xd5,0x30,0x36,0xa5,0x38,0xbf,0x40,0xa3,0x9e,0x81,0xf3,0xd7,0xfb,"));
    QCOMPARE(lines.indexOf("RCon"), 57);
    QCOMPARE(lines.at(58), QByteArray("0x00000000,0x00000001,0x00000002,0x00000004,0x00000008,0x00000010,0x00000020,"
                                      "0x00000040,"));
    QCOMPARE(lines.at(59), QByteArray("0x00000080,0x0000001b,0x00000036,0x0000006c,0x000000d8,0x000000ab,0x0000004d,"
                                      "0x0000009a,"));
    // The last RCon line is short: four entries, each ending in a comma.
    QVERIFY(lines.last().endsWith(",0x0000001b,"));
    QCOMPARE(lines.last().count(','), 4);
}

void TestRijndael::refusedSizes()
{
    // 100 is not one of the key or block sizes the other tests use, so each call is refused with
    // one warning; three warnings are queued for the three calls.
    MCrypt::Rijndael odd(100, 100);
    // Aggregate initialisation sets the listed bytes and zeroes the rest, so block starts as 7
    // followed by zeros, and the checks read it back unchanged.
    const quint8 key[32] = {1, 2, 3};
    quint8 block[32] = {7};
    const QByteArray warning = "MCrypt::Rijndael: made with unsupported key or block bits; nothing is done";
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    odd.setEncryptionKey(key);
    odd.encryptBlock(block, block);
    odd.decryptBlock(block, block);
    QCOMPARE(int(block[0]), 7);
    QCOMPARE(int(block[1]), 0);

    // A valid key size with an unsupported block size is refused as well.
    MCrypt::Rijndael half(128, 100);
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    half.encryptBlock(block, block);
    QCOMPARE(int(block[0]), 7);
}

TV_TEST_MAIN_CORE(TestRijndael)
#include "tst_rijndael.moc"
