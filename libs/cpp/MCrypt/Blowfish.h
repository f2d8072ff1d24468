#pragma once

#include <QtGlobal>

namespace MCrypt {

// The Blowfish block cipher: 64-bit blocks as two 32-bit halves, keys of 1
// to 72 bytes (longer keys use their first 72). Legacy obfuscation, not for
// secrets. A new object holds the standard unkeyed tables.
class Blowfish
{
public:
    Blowfish();
    Blowfish(const Blowfish& other);
    Blowfish& operator=(const Blowfish& other);
    ~Blowfish();

    // Runs the key schedule. A null key or a length below 1 is refused with
    // a warning and the tables stay as they are.
    void setKey(const quint8* key, qint32 length);

    void encrypt(quint32& left, quint32& right) const;
    void decrypt(quint32& left, quint32& right) const;

private:
    void resetTables();
    // The round function: ((S0[a] + S1[b]) ^ S2[c]) + S3[d] over the bytes
    // a..d of x, high byte first.
    quint32 f(quint32 x) const;

    quint32 m_p[18];
    // Four S-boxes of 256 words, in one allocation owned by the object.
    quint32* m_s[4];
};

} // namespace MCrypt
