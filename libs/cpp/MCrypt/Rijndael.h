#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Ciphers kept so that data stored by earlier versions stays readable. They
// are legacy obfuscation: nothing here is fit to protect a secret.
namespace MCrypt {

// The Rijndael block cipher in its general form: 128, 192 or 256-bit keys
// and blocks (the 128-bit block size is AES). The state holds the block
// column by column: byte 4c + r is row r of column c. Kept, with the byte
// layout of the helpers below, so stored data stays readable: legacy
// obfuscation, never to be used for secrets.
class Rijndael
{
public:
    // Any size other than 128, 192 or 256 bits leaves the object
    // unconfigured; it then refuses keys and blocks with a warning.
    Rijndael(qint32 keyBits, qint32 blockBits);

    // Both expand the key (4 x key words bytes) for either direction.
    void setEncryptionKey(const quint8* key);
    void setDecryptionKey(const quint8* key);

    // source and destination hold the block bytes and may be the same.
    // expectedStates, when given, holds the state after each of the rounds
    // 1 .. rounds - 1 (block bytes each); every mismatch is reported on the
    // standard error stream. It is a testing aid: pass nullptr otherwise.
    void encryptBlock(const quint8* source, quint8* destination, const quint8* expectedStates = nullptr);
    void decryptBlock(const quint8* source, quint8* destination, const quint8* expectedStates = nullptr);

    // Regenerates (generate) or verifies the process-wide tables; with
    // writeFile it also writes them to "Tables.dat" in the current folder.
    static bool makeTables(bool generate, bool writeFile);
    // Writes bytes as lower-case hex pairs, sixteen to a line, to stderr.
    static void dumpState(const quint8* bytes, qint32 count);

private:
    bool configured() const;
    void expandKey(const quint8* key);
    void checkState(qint32 round, const quint8* state, const quint8* expectedStates) const;

    qint32 m_nb = 0;
    qint32 m_nk = 0;
    qint32 m_nr = 0;
    qint32 m_blockBytes = 0;
    qint32 m_c1 = 0;
    qint32 m_c2 = 0;
    qint32 m_c3 = 0;
    quint8 m_state[32] = {};
    quint32 m_roundKeys[120] = {};
    // Round keys passed through InvMixColumns, for the table-driven
    // decryption rounds.
    quint32 m_decryptionKeys[120] = {};
    // Column that row r of new column c comes from after ShiftRows (and,
    // for decryption, after its inverse).
    quint8 m_shiftFrom[4][8] = {};
    quint8 m_unshiftFrom[4][8] = {};
};

// Encrypts data under a text key in independent 32-byte blocks (256-bit key
// and block). The key is its first 32 characters padded with spaces (a
// character above 255 counts as 0); the data is padded with spaces to the
// next whole block, so the result is always 32 x (size / 32 + 1) bytes.
QByteArray rijndaelEncrypt(const QString& key, const QByteArray& data);
// Decrypts every whole 32-byte block; the padding spaces stay.
QByteArray rijndaelDecrypt(const QString& key, const QByteArray& data);

} // namespace MCrypt
