/*
 * Implements the Blowfish cipher over an 18-word P array and four 256-word S-boxes, all held in
 * one heap block. The constructor allocates that block, points the other three S-box pointers into
 * it and loads the initial tables. setKey reloads those tables, mixes the key into P, and then
 * overwrites P and every S-box with successive encryptions of a running block. encrypt and decrypt
 * use the resulting tables. Copying copies table contents, so each object owns its own block.
 */
#include "MCrypt/Blowfish.h"

#include "MCrypt/CryptLogging.h"

#include <algorithm>

namespace MCrypt {

namespace {

// The initial tables: the hexadecimal digits of pi after the point.
#include "BlowfishTables.inc"

constexpr int sboxWords = 256;

} // namespace

Blowfish::Blowfish()
{
    // One block of 1024 words; m_s[1..3] point into it at offsets 256, 512 and 768, so only m_s[0]
    // is ever deleted.
    m_s[0] = new quint32[4 * sboxWords];
    for (int i = 1; i < 4; ++i)
        m_s[i] = m_s[0] + i * sboxWords;
    resetTables();
}

Blowfish::Blowfish(const Blowfish& other)
    : Blowfish()
{
    *this = other;
}

Blowfish& Blowfish::operator=(const Blowfish& other)
{
    if (this != &other) {
        std::copy(other.m_p, other.m_p + 18, m_p);
        std::copy(other.m_s[0], other.m_s[0] + 4 * sboxWords, m_s[0]);
    }
    return *this;
}

Blowfish::~Blowfish()
{
    delete[] m_s[0];
}

void Blowfish::resetTables()
{
    std::copy(initialP, initialP + 18, m_p);
    for (int i = 0; i < 4; ++i)
        std::copy(initialS[i], initialS[i] + sboxWords, m_s[i]);
}

void Blowfish::setKey(const quint8* key, qint32 length)
{
    if (!key || length < 1) {
        qCWarning(lcCrypt, "MCrypt::Blowfish: a key needs at least one byte; the key is unchanged");
        return;
    }
    // The key bytes repeat over the 72 P bytes; with a 5-byte key, P[0] takes bytes 0..3 and P[1]
    // takes bytes 4, 0, 1, 2.
    const qint32 used = std::min<qint32>(length, 72);
    // Starting again from the initial tables makes the result depend only on this key, not on any
    // earlier one.
    resetTables();
    qint32 k = 0;
    for (int i = 0; i < 18; ++i) {
        quint32 word = 0;
        for (int b = 0; b < 4; ++b) {
            word = (word << 8) | key[k];
            k = (k + 1) % used;
        }
        m_p[i] ^= word;
    }
    // The block starts at zero and each output is encrypted again: 9 encryptions fill P, then 512
    // fill the S-boxes, using the P just written.
    quint32 left = 0;
    quint32 right = 0;
    for (int i = 0; i < 18; i += 2) {
        encrypt(left, right);
        m_p[i] = left;
        m_p[i + 1] = right;
    }
    quint32* s = m_s[0];
    // Relies on the single allocation to walk all four S-boxes as one array.
    for (int i = 0; i < 4 * sboxWords; i += 2) {
        encrypt(left, right);
        s[i] = left;
        s[i + 1] = right;
    }
}

quint32 Blowfish::f(quint32 x) const
{
    return ((m_s[0][x >> 24] + m_s[1][(x >> 16) & 0xFF]) ^ m_s[2][(x >> 8) & 0xFF]) + m_s[3][x & 0xFF];
}

void Blowfish::encrypt(quint32& left, quint32& right) const
{
    quint32 l = left;
    quint32 r = right;
    for (int i = 0; i < 16; i += 2) {
        l ^= m_p[i];
        r ^= f(l) ^ m_p[i + 1];
        l ^= f(r);
    }
    left = r ^ m_p[17];
    right = l ^ m_p[16];
}

void Blowfish::decrypt(quint32& left, quint32& right) const
{
    quint32 l = left;
    quint32 r = right;
    // Walks P from 17 down to 2 and ends with P[0] and P[1], the mirror of encrypt, so decrypt
    // undoes encrypt.
    for (int i = 17; i > 1; i -= 2) {
        l ^= m_p[i];
        r ^= f(l) ^ m_p[i - 1];
        l ^= f(r);
    }
    left = r ^ m_p[0];
    right = l ^ m_p[1];
}

} // namespace MCrypt
