#pragma once

#include <QByteArray>
#include <QString>

// Base64 (RFC 4648, "=" padding, no line breaks) and Base32 (RFC 4648
// alphabet A-Z 2-7, "=" padding to a multiple of eight characters), plus the
// byte and text conversions they rest on.
namespace MTools {

// One character per byte, character code = byte value; NUL bytes included.
QString stringFromBytes(const char* bytes, qint32 count);

// Two bytes per UTF-16 code unit, high byte first, no byte-order mark.
QByteArray toUtf16BigEndian(const QString& text);
// Each byte pair is one code unit; an odd last byte is the high byte of a
// last unit whose low byte is 0.
QString fromUtf16BigEndian(const QByteArray& bytes);

QString toBase64(const QByteArray& bytes);
QByteArray fromBase64(const QString& text);
// Text forms: the text travels as UTF-8 and comes back up to the first NUL.
QString textToBase64(const QString& text);
QString textFromBase64(const QString& text);
// Any text unchanged, through big-endian UTF-16.
QString toBase64Utf16(const QString& text);
QString fromBase64Utf16(const QString& text);

quint32 base32UnpaddedLength(quint32 byteCount);
quint32 base32PaddingLength(quint32 byteCount);
quint32 base32EncodedLength(quint32 byteCount);
// Size of the buffer the decoder is given: 0 for a length that is not a
// non-zero multiple of 8, else floor(8m/5).
quint32 base32DecodedCapacity(quint32 textLength);

QString toBase32(const QByteArray& bytes);
// Empty for a text whose length is not a non-zero multiple of 8. Letters
// are read in either case; other characters are not rejected.
QByteArray fromBase32(const QString& text);
QString textToBase32(const QString& text);
QString textFromBase32(const QString& text);

} // namespace MTools
