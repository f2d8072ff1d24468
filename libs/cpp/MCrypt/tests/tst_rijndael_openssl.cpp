// Rijndael with 128-bit blocks against OpenSSL's AES: random keys and
// blocks of every key size give the same ciphertext and decrypt back.
#include "MCrypt/Rijndael.h"
#include "TestSupport.h"

#include <QRandomGenerator>

#include <openssl/evp.h>

class TestRijndaelOpenSsl : public QObject
{
    Q_OBJECT
private slots:
    void againstAesEcb_data();
    void againstAesEcb();
};

void TestRijndaelOpenSsl::againstAesEcb_data()
{
    QTest::addColumn<int>("keyBits");
    QTest::newRow("128") << 128;
    QTest::newRow("192") << 192;
    QTest::newRow("256") << 256;
}

void TestRijndaelOpenSsl::againstAesEcb()
{
    QFETCH(int, keyBits);
    // Picks the OpenSSL ECB cipher that matches the row's key size.
    const EVP_CIPHER* type = keyBits == 128 ? EVP_aes_128_ecb() : keyBits == 192 ? EVP_aes_192_ecb() : EVP_aes_256_ecb();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    QVERIFY(ctx);
    // The seed includes the key size, so each row draws its own fixed sequence.
    QRandomGenerator rng(0xAE500000u + quint32(keyBits));
    quint8 key[32];
    quint8 plain[16];
    quint8 ours[16];
    // Room for two blocks, because EVP_EncryptUpdate may in general write more than its 16 input
    // bytes.
    quint8 theirs[32];
    MCrypt::Rijndael cipher(keyBits, 128);
    for (int round = 0; round < 10000; ++round) {
        for (quint8& b : key)
            b = quint8(rng.generate());
        for (quint8& b : plain)
            b = quint8(rng.generate());
        // One object is re-keyed every round, so setEncryptionKey must replace the previous key
        // schedule.
        cipher.setEncryptionKey(key);
        cipher.encryptBlock(plain, ours);

        int written = 0;
        // Re-initialises the context with the new key every round. With padding off, exactly 16
        // bytes come out, which written confirms.
        QVERIFY(EVP_EncryptInit_ex(ctx, type, nullptr, key, nullptr) == 1);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        QVERIFY(EVP_EncryptUpdate(ctx, theirs, &written, plain, 16) == 1);
        QCOMPARE(written, 16);
        if (memcmp(ours, theirs, 16) != 0)
            QFAIL(qPrintable(QString("round %1 differs").arg(round)));

        // Decrypts in place with the same object that was keyed for encryption.
        cipher.decryptBlock(ours, ours);
        QVERIFY(memcmp(ours, plain, 16) == 0);
    }
    EVP_CIPHER_CTX_free(ctx);
}

TV_TEST_MAIN_CORE(TestRijndaelOpenSsl)
#include "tst_rijndael_openssl.moc"
