/*
 * Converts between bytes and text forms: one character per byte, big-endian UTF-16, Base64 and
 * Base32. The text variants turn a string into UTF-8 or UTF-16 bytes and encode those, and the
 * UTF-8 decoders stop at the first NUL. Base32 encoding sizes its output with the length helpers,
 * then writes alphabet characters followed by '='. Base32 decoding sizes a buffer with
 * base32DecodedCapacity, fills it block by block and truncates it to what was decoded.
 */
#include "MTools/Base64.h"


namespace MTools {

QString stringFromBytes(const char* bytes, qint32 count)
{
    // A null pointer or a count of zero or less gives a null string.
    if (!bytes || count <= 0)
        return QString();
    QString s(count, Qt::Uninitialized);
    for (qint32 i = 0; i < count; ++i)
        s[i] = QChar(static_cast<uchar>(bytes[i]));
    return s;
}

QByteArray toUtf16BigEndian(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        out.append(static_cast<char>(c.unicode() >> 8));
        out.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return out;
}

QString fromUtf16BigEndian(const QByteArray& bytes)
{
    QString out;
    out.reserve((bytes.size() + 1) / 2);
    for (int i = 0; i < bytes.size(); i += 2) {
        const ushort high = static_cast<uchar>(bytes[i]);
        const ushort low = i + 1 < bytes.size() ? static_cast<uchar>(bytes[i + 1]) : 0;
        out.append(QChar(static_cast<ushort>(high << 8 | low)));
    }
    return out;
}

QString toBase64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray fromBase64(const QString& text)
{
    return QByteArray::fromBase64(text.toLatin1());
}

namespace {
QString utf8UpToNul(const QByteArray& bytes)
{
    // Everything from the first NUL byte on is discarded.
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}
} // namespace

QString textToBase64(const QString& text)
{
    return toBase64(text.toUtf8());
}

QString textFromBase64(const QString& text)
{
    return utf8UpToNul(fromBase64(text));
}

QString toBase64Utf16(const QString& text)
{
    return toBase64(toUtf16BigEndian(text));
}

QString fromBase64Utf16(const QString& text)
{
    return fromUtf16BigEndian(fromBase64(text));
}

// ---- Base32 ---------------------------------------------------------------

quint32 base32UnpaddedLength(quint32 n)
{
    // Rounds 8n/5 up, relying on 8n being a multiple of 5 only when n is. n = 1 gives 1 + 1 = 2
    // characters, and n = 5 gives exactly 8. The 64-bit product cannot overflow.
    const quint64 bits = quint64(n) * 8;
    return quint32(bits / 5 + (n % 5 ? 1 : 0));
}

quint32 base32PaddingLength(quint32 n)
{
    // Remainders 1, 2, 3 and 4 of n by 5 give 6, 4, 3 and 1 padding characters, which fill the
    // unpadded lengths 2, 4, 5 and 7 up to 8.
    const quint32 r = n % 5;
    return r ? (40 - 8 * r) / 5 : 0;
}

quint32 base32EncodedLength(quint32 n)
{
    return base32UnpaddedLength(n) + base32PaddingLength(n);
}

quint32 base32DecodedCapacity(quint32 m)
{
    if (m == 0 || m % 8)
        return 0;
    // For m = 8 this is 12, more than the 5 bytes one block yields; fromBase32 truncates the
    // surplus.
    return quint32(quint64(m) * 8 / 5);
}

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

// The i-th 5-bit group of the data, most significant bits first; bits past
// the end count as 0.
quint8 quintetAt(quint32 i, const uchar* data, quint32 n)
{
    // For i = 1 the bits are the three lowest of byte 0, then the two highest of byte 1. With the
    // single byte 0xFF the missing two read as 0, giving 11100 = 28, so 0xFF encodes as
    // "74======".
    const quint64 bit = quint64(i) * 5;
    quint32 value = 0;
    for (int k = 0; k < 5; ++k) {
        const quint64 b = bit + k;
        const quint64 byte = b / 8;
        const int bitInByte = 7 - int(b % 8);
        const quint32 v = byte < n ? (data[byte] >> bitInByte) & 1 : 0;
        value = value << 1 | v;
    }
    return quint8(value);
}

quint8 valueOf(uchar c)
{
    // Lower-case letters read like upper case; any other character, '=' included, gives 255.
    if (c >= 'A' && c <= 'Z')
        return quint8(c - 'A');
    if (c >= 'a' && c <= 'z')
        return quint8(c - 'a');
    if (c >= '2' && c <= '7')
        return quint8(c - '2' + 26);
    return 255;
}

void encode(char* out, quint32 outLength, const uchar* data, quint32 n)
{
    // toBase32 passes the full encoded length, so the second loop writes exactly the padding.
    const quint32 chars = qMin(base32UnpaddedLength(n), outLength);
    for (quint32 i = 0; i < chars; ++i)
        out[i] = kAlphabet[quintetAt(i, data, n)];
    for (quint32 i = chars; i < outLength; ++i)
        out[i] = '=';
}

// Decodes whole blocks of 8 characters; padding ends the decoding with the
// bytes its position allows. The caller guarantees text length % 8 == 0.
quint32 decodeBlocks(uchar* out, quint32 capacity, const uchar* text, quint32 m)
{
    quint32 count = 0;
    // Each block needs room for five more bytes in capacity, whatever it finally yields.
    for (quint32 pos = 0; pos + 8 <= m && count + 5 <= capacity; pos += 8) {
        const uchar* x = text + pos;
        quint32 v[8];
        for (int k = 0; k < 8; ++k)
            v[k] = valueOf(x[k]);
        uchar b[5];
        // The 40 bits of eight 5-bit values split into five bytes. Each uchar cast, and v[1] % 4,
        // drops the bits that already went into the byte before.
        b[0] = uchar(v[0] * 8 + v[1] / 4);
        b[1] = uchar((v[1] % 4) * 64 + v[2] * 2 + v[3] / 16);
        b[2] = uchar(v[3] * 16 + v[4] / 2);
        b[3] = uchar(v[4] * 128 + v[5] * 4 + v[6] / 8);
        b[4] = uchar((v[6] * 32) | (v[7] % 32));
        // A '=' at the third character leaves 1 byte, at the fifth 2, at the sixth 3 and at the
        // eighth 4. Every kept byte depends only on characters before the padding, so the 255 read
        // for '=' never reaches the output.
        int yield = 5;
        if (x[2] == '=')
            yield = 1;
        else if (x[4] == '=')
            yield = 2;
        else if (x[5] == '=')
            yield = 3;
        else if (x[7] == '=')
            yield = 4;
        for (int k = 0; k < yield; ++k)
            out[count + k] = b[k];
        count += yield;
        if (yield < 5)
            break;
    }
    return count;
}

} // namespace

QString toBase32(const QByteArray& bytes)
{
    const quint32 n = quint32(bytes.size());
    const quint32 length = base32EncodedLength(n);
    QByteArray out(int(length), Qt::Uninitialized);
    encode(out.data(), length, reinterpret_cast<const uchar*>(bytes.constData()), n);
    return QString::fromLatin1(out);
}

QByteArray fromBase32(const QString& text)
{
    const QByteArray latin = text.toLatin1();
    const quint32 m = quint32(latin.size());
    const quint32 capacity = base32DecodedCapacity(m);
    if (capacity == 0)
        return QByteArray();
    QByteArray out(int(capacity), Qt::Uninitialized);
    const quint32 count = decodeBlocks(reinterpret_cast<uchar*>(out.data()), capacity,
                                       reinterpret_cast<const uchar*>(latin.constData()), m);
    // Cuts the buffer to the bytes actually decoded.
    out.truncate(int(count));
    return out;
}

QString textToBase32(const QString& text)
{
    return toBase32(text.toUtf8());
}

QString textFromBase32(const QString& text)
{
    return utf8UpToNul(fromBase32(text));
}

} // namespace MTools
