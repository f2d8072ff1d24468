// Throughput of the MCrypt block ciphers against OpenSSL, in MB/s:
//  - Rijndael with 128-bit blocks and 128/192/256-bit keys against OpenSSL's
//    AES-ECB as it runs (with the processor's AES instructions) and with
//    those instructions masked (measured in a child process);
//  - Blowfish against OpenSSL's BF_ecb_encrypt.
// Goals: Rijndael-128 within 5x of OpenSSL's software AES, Blowfish within
// 1.5x of OpenSSL.
//   make bench && build-bench/bin/bench_ciphers
#include "MCrypt/Blowfish.h"
#include "MCrypt/Rijndael.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtEndian>

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>
#include <openssl/evp.h>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

// 4,194,304 bytes divides evenly by 16 and by 8, so the Rijndael and Blowfish loops step over
// whole blocks and never reach a partial block at the end.
constexpr int bufferBytes = 4 << 20;
constexpr double minSeconds = 0.6;
// main compares argv[1] with this flag. maskedOpensslAes starts this same program with it, and the
// program then prints only OpenSSL's AES rates and exits.
const char* const childFlag = "--openssl-aes-only";
// Clears the AES-NI and the VPAES-capable (SSSE3 path) bits of OpenSSL's
// processor capability vector.
const char* const maskedCaps = "~0x200000200000000";

// Runs pass over the buffer until minSeconds have passed; MB/s.
double measure(std::vector<unsigned char>& buffer, const std::function<void(unsigned char*, int)>& pass)
{
    // This first pass is not timed, so the buffer's pages and the cipher's tables are touched
    // before the clock starts.
    pass(buffer.data(), int(buffer.size()));
    QElapsedTimer timer;
    timer.start();
    qint64 bytes = 0;
    // A do loop counts at least one pass, so bytes is never zero.
    do {
        pass(buffer.data(), int(buffer.size()));
        bytes += qint64(buffer.size());
    } while (timer.nsecsElapsed() < qint64(minSeconds * 1e9));
    // MB here means 10^6 bytes. For example, 150 passes of 4,194,304 bytes in 0.62 s give 629.1 MB
    // / 0.62 s, about 1014.7 MB/s.
    return double(bytes) / 1e6 / (double(timer.nsecsElapsed()) / 1e9);
}

const EVP_CIPHER* aesType(int bits)
{
    // Any size other than 128 or 192 selects AES-256.
    return bits == 128 ? EVP_aes_128_ecb() : bits == 192 ? EVP_aes_192_ecb() : EVP_aes_256_ecb();
}

double opensslAes(std::vector<unsigned char>& buffer, int bits)
{
    // Only the first nine bytes are set. AES-128 reads 16 of the 32 bytes and AES-192 reads 24,
    // the same key bytes ourRijndael uses.
    const unsigned char key[32] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, aesType(bits), nullptr, key, nullptr);
    // Padding is off and EVP_EncryptFinal_ex is never called, so only whole blocks are encrypted;
    // the buffer size keeps every block whole.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    const double rate = measure(buffer, [&](unsigned char* p, int n) {
        int written = 0;
        // The update works in place, so each pass encrypts the previous pass's ciphertext. written
        // is not checked.
        EVP_EncryptUpdate(ctx, p, &written, p, n);
    });
    // The context is freed only after measure returns, because the lambda uses ctx by reference.
    EVP_CIPHER_CTX_free(ctx);
    return rate;
}

double ourRijndael(std::vector<unsigned char>& buffer, int bits)
{
    const quint8 key[32] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The 128 matches the 16-byte steps of the loop below.
    MCrypt::Rijndael cipher(bits, 128);
    cipher.setEncryptionKey(key);
    return measure(buffer, [&](unsigned char* p, int n) {
        // Each call encrypts one 16-byte block in place, which is the ECB work OpenSSL does on its
        // side.
        for (int at = 0; at < n; at += 16)
            cipher.encryptBlock(p + at, p + at);
    });
}

double ourBlowfish(std::vector<unsigned char>& buffer)
{
    const quint8 key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    MCrypt::Blowfish cipher;
    cipher.setKey(key, 16);
    return measure(buffer, [&](unsigned char* p, int n) {
        for (int at = 0; at < n; at += 8) {
            // Each 8-byte block is read as two big-endian 32-bit halves and written back in the
            // same order, so the timing includes this conversion.
            quint32 left = qFromBigEndian<quint32>(p + at);
            quint32 right = qFromBigEndian<quint32>(p + at + 4);
            cipher.encrypt(left, right);
            qToBigEndian(left, p + at);
            qToBigEndian(right, p + at + 4);
        }
    });
}

double opensslBlowfish(std::vector<unsigned char>& buffer)
{
    const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    BF_KEY bf;
    // The same 16-byte key as ourBlowfish.
    BF_set_key(&bf, 16, key);
    return measure(buffer, [&](unsigned char* p, int n) {
        for (int at = 0; at < n; at += 8)
            BF_ecb_encrypt(p + at, p + at, &bf, BF_ENCRYPT);
    });
}

// OpenSSL AES in a child whose capability vector hides AES-NI; the vector
// is read once, at OpenSSL's start, so it needs a fresh process.
std::map<int, double> maskedOpensslAes(const QString& self)
{
    QProcess child;
    // The child inherits the whole environment, plus OPENSSL_ia32cap.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("OPENSSL_ia32cap", maskedCaps);
    child.setProcessEnvironment(env);
    child.start(self, {childFlag});
    // There is no timeout. If the child fails to start or prints nothing, the map stays empty and
    // main reports 0 for it.
    child.waitForFinished(-1);
    std::map<int, double> rates;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // Only "bits rate" lines, as printed by main's child branch, are kept. The empty piece
        // after the last newline has one part and is skipped.
        if (parts.size() == 2)
            rates[parts.at(0).toInt()] = parts.at(1).toDouble();
    }
    return rates;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<unsigned char> buffer(bufferBytes);
    // Byte i is (i * 131 + 7) mod 256: byte 1 is 138, and byte 2 is 269 mod 256 = 13.
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = static_cast<unsigned char>(i * 131 + 7);

    // The child measures only OpenSSL, so the masked capability vector affects nothing else.
    if (argc > 1 && QByteArray(argv[1]) == childFlag) {
        for (const int bits : {128, 192, 256})
            std::printf("%d %.1f\n", bits, opensslAes(buffer, bits));
        return 0;
    }

    // The child runs to completion before any measurement here, so the two processes never compete
    // for the processor.
    const std::map<int, double> masked = maskedOpensslAes(QCoreApplication::applicationFilePath());
    std::printf("%-14s %12s %14s %14s %12s %12s\n", "cipher", "ours MB/s", "OpenSSL MB/s", "no AES-NI MB/s",
                "vs no-NI", "vs AES-NI");
    double ratio128 = 0;
    for (const int bits : {128, 192, 256}) {
        const double ours = ourRijndael(buffer, bits);
        const double native = opensslAes(buffer, bits);
        const auto soft = masked.find(bits);
        const double software = soft == masked.end() ? 0 : soft->second;
        // This is OpenSSL's masked rate over ours: 400 MB/s against our 100 MB/s gives 4.00x,
        // within the 5x goal. It is 0 when the child gave no rate.
        const double ratio = software > 0 ? software / ours : 0;
        if (bits == 128)
            ratio128 = ratio;
        std::printf("Rijndael-%-5d %12.1f %14.1f %14.1f %11.2fx %11.2fx\n", bits, ours, native, software, ratio,
                    native / ours);
    }
    const double bfOurs = ourBlowfish(buffer);
    const double bfTheirs = opensslBlowfish(buffer);
    std::printf("%-14s %12.1f %14.1f %14s %11.2fx %12s\n", "Blowfish", bfOurs, bfTheirs, "-", bfTheirs / bfOurs, "-");
    // A ratio of 0, meaning no masked rate, reports NO.
    std::printf("\nRijndael-128 within 5x of OpenSSL software AES: %s (%.2fx)\n", ratio128 > 0 && ratio128 <= 5 ? "yes" : "NO",
                ratio128);
    std::printf("Blowfish within 1.5x of OpenSSL: %s (%.2fx)\n", bfTheirs / bfOurs <= 1.5 ? "yes" : "NO",
                bfTheirs / bfOurs);
    // The goals show only in the printed text; the exit status is 0 either way.
    return 0;
}
