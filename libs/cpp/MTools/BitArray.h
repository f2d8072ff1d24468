#pragma once

#include <QtGlobal>

#include <iosfwd>

namespace MTools {

// A fixed-length array of bits, eight to a byte, bit 0 of a byte being its
// least significant. Out-of-range writes and code requests print one line on
// standard error and go on; out-of-range reads give -1. An array of 0 bits
// is valid: every operation on it is a harmless no-op.
class Bits
{
public:
    // A negative count gives an empty array.
    explicit Bits(const qint32& bitCount);
    Bits(const Bits& other);
    virtual ~Bits();
    Bits& operator=(const Bits& other);

    qint32 getBit(const quint32& index) const;
    void setBit(const quint32& index, const qint32& value);
    // Copies byteCount() bytes from bytes.
    void setBytes(const quint8* bytes);
    // Flips every bit of every byte, the unused top bits of the last too.
    void invert();
    // Bits 0..31 from value; bits from 32 up keep their state.
    void fromInt(const qint32& value);
    // The lowest n bits (1..39, at most the bit count) as a number; only the
    // lowest 32 of them fit into the result.
    qint32 getCode(const quint32& n) const;
    // The first four bytes, little-endian.
    qint32 toInt() const;

    // Each pass moves bit j+1 into bit j. rotateDown wraps bit 0 to the top,
    // shiftDown clears the top. Both return the last bit that left bit 0.
    qint32 rotateDown(const quint32& count);
    qint32 shiftDown(const quint32& count);
    // The mirror images: bit j takes bit j-1. rotateUp wraps the top bit
    // into bit 0, shiftUp clears bit 0. Both return the last bit that left
    // the top.
    qint32 rotateUp(const quint32& count);
    qint32 shiftUp(const quint32& count);

    // Removes the lowest n bits (all of them when n is larger).
    Bits& dropLow(const quint32& n);
    // other's bits go above this array's bits.
    Bits& append(const Bits& other);

    // Bit i combines with other's bit i while other has one; above that,
    // xor and or keep this array's bits and and clears them.
    void xorWith(const Bits& other);
    void andWith(const Bits& other);
    void orWith(const Bits& other);

    // Most significant first, no line end.
    void print(std::ostream& out) const;
    // Index order on standard output, then a line end.
    void println() const;

    quint32 bitCount() const { return m_bitCount; }
    qint32 byteCount() const { return m_byteCount; }

private:
    bool bit(quint32 index) const { return (m_bytes[index / 8] >> (index % 8)) & 1; }
    void putBit(quint32 index, bool value);
    qint32 move(quint32 count, bool up, bool wrap);
    void reset(quint32 bitCount);

    quint8* m_bytes = nullptr;
    quint32 m_bitCount = 0;
    qint32 m_byteCount = 0;
};

} // namespace MTools
