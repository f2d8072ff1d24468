/*
 * Implements Bits, a bit array that owns a heap buffer of bytes. Every size change goes through
 * reset, which swaps in a fresh zeroed buffer. Because of that, the reshaping operations (move,
 * dropLow, append) first copy the array into a local snapshot and then rewrite the bits from it
 * with putBit. Public accessors check indexes and report misuse on standard error through
 * complain. The private bit and putBit check nothing, so their callers keep indexes below
 * m_bitCount.
 */
#include "MTools/BitArray.h"

#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

void complain(const char* line)
{
    std::fputs(line, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

qint32 bytesFor(quint32 bitCount)
{
    // Rounds up: 9 bits need 2 bytes, and 0 bits need 0 bytes.
    return qint32(bitCount / 8 + (bitCount % 8 ? 1 : 0));
}

} // namespace

namespace MTools {

Bits::Bits(const qint32& bitCount)
{
    reset(bitCount > 0 ? quint32(bitCount) : 0);
}

Bits::Bits(const Bits& other)
{
    reset(other.m_bitCount);
    if (m_byteCount)
        std::memcpy(m_bytes, other.m_bytes, size_t(m_byteCount));
}

Bits::~Bits()
{
    delete[] m_bytes;
}

Bits& Bits::operator=(const Bits& other)
{
    // Without this check, reset would free the source buffer before the copy reads it.
    if (&other != this) {
        reset(other.m_bitCount);
        if (m_byteCount)
            std::memcpy(m_bytes, other.m_bytes, size_t(m_byteCount));
    }
    return *this;
}

// A fresh, cleared buffer for bitCount bits.
void Bits::reset(quint32 bitCount)
{
    const qint32 byteCount = bytesFor(bitCount);
    // The new buffer is allocated and zeroed before the old one is freed, so a failed allocation
    // leaves the array as it was.
    quint8* fresh = new quint8[size_t(byteCount)]();
    delete[] m_bytes;
    m_bytes = fresh;
    m_bitCount = bitCount;
    m_byteCount = byteCount;
}

void Bits::putBit(quint32 index, bool value)
{
    const quint8 mask = quint8(1u << (index % 8));
    if (value)
        m_bytes[index / 8] |= mask;
    else
        m_bytes[index / 8] &= quint8(~mask);
}

qint32 Bits::getBit(const quint32& index) const
{
    return index < m_bitCount ? qint32(bit(index)) : -1;
}

void Bits::setBit(const quint32& index, const qint32& value)
{
    if (index >= m_bitCount) {
        complain("Bits::setBit(int,int) Position is out of range");
        return;
    }
    putBit(index, value != 0);
}

void Bits::setBytes(const quint8* bytes)
{
    if (m_byteCount)
        std::memcpy(m_bytes, bytes, size_t(m_byteCount));
}

void Bits::invert()
{
    for (qint32 i = 0; i < m_byteCount; ++i)
        m_bytes[i] = quint8(~m_bytes[i]);
}

void Bits::fromInt(const qint32& value)
{
    qint32 rest = value;
    for (quint32 i = 0; i < 32; ++i) {
        setBit(i, rest & 1);
        // An array shorter than 32 bits gets one complaint line for each index past its end.
        rest >>= 1; // sign fill
    }
}

qint32 Bits::getCode(const quint32& n) const
{
    if (n == 0 || n > 39 || n > m_bitCount) {
        complain("Bits::getCode(int) Out Of Range");
        return 0;
    }
    // Copying into a fresh array of n bits zeroes the bits above n in the last byte. With n = 10,
    // code is byte 0 plus byte 1 shifted by 8, and byte 1 holds only bits 8 and 9.
    Bits low{qint32(n)};
    for (quint32 i = 0; i < n; ++i)
        low.putBit(i, bit(i));
    // Bytes from the fifth on would need shifts of 32 and more; a 32-bit
    // result has no room for them.
    quint32 code = 0;
    for (qint32 k = 0; k < low.m_byteCount && k < 4; ++k)
        code += quint32(low.m_bytes[k]) << (8 * k);
    return qint32(code);
}

qint32 Bits::toInt() const
{
    quint32 value = 0;
    // Whole bytes are read, so the unused top bits of the last byte, which invert may set, are
    // included.
    for (qint32 k = 0; k < m_byteCount && k < 4; ++k)
        value |= quint32(m_bytes[k]) << (8 * k);
    return qint32(value);
}

// The passes of a move are done at once: after count passes bit j holds
// what bit j + count (down) or j - count (up) held, wrapped around or
// cleared at the end, and the bit reported is the one that left the end in
// the last pass.
qint32 Bits::move(quint32 count, bool up, bool wrap)
{
    const qint64 n = m_bitCount;
    if (count == 0 || n == 0)
        return 0;
    const Bits old(*this);
    // Maps any index, negative ones included, into 0..n-1: with n = 8, -3 gives 5.
    auto wrapped = [n](qint64 i) { return ((i % n) + n) % n; };
    for (qint64 j = 0; j < n; ++j) {
        qint64 from = up ? j - count : j + count;
        if (wrap)
            from = wrapped(from);
        putBit(quint32(j), from >= 0 && from < n && old.bit(quint32(from)));
    }
    // The last of count passes loses old bit count-1 going down, or old bit n-count going up: n =
    // 8, count = 3 gives bit 2 down and bit 5 up. Without wrap, a count greater than n puts this
    // outside 0..n-1, and 0 is reported.
    qint64 last = up ? n - count : qint64(count) - 1;
    if (wrap)
        last = wrapped(last);
    return last >= 0 && last < n ? qint32(old.bit(quint32(last))) : 0;
}

qint32 Bits::rotateDown(const quint32& count)
{
    return move(count, false, true);
}

qint32 Bits::shiftDown(const quint32& count)
{
    return move(count, false, false);
}

qint32 Bits::rotateUp(const quint32& count)
{
    return move(count, true, true);
}

qint32 Bits::shiftUp(const quint32& count)
{
    return move(count, true, false);
}

Bits& Bits::dropLow(const quint32& n)
{
    const Bits old(*this);
    // Bit j of the result is old bit j+n, so old bits from n up move down to 0.
    reset(n < old.m_bitCount ? old.m_bitCount - n : 0);
    for (quint32 j = 0; j < m_bitCount; ++j)
        putBit(j, old.bit(j + n));
    return *this;
}

Bits& Bits::append(const Bits& other)
{
    // Both arrays are snapshotted before reset, so appending an array to itself still reads the
    // old bits.
    const Bits low(*this);
    const Bits high(other);
    reset(low.m_bitCount + high.m_bitCount);
    for (quint32 j = 0; j < low.m_bitCount; ++j)
        putBit(j, low.bit(j));
    for (quint32 k = 0; k < high.m_bitCount; ++k)
        putBit(low.m_bitCount + k, high.bit(k));
    return *this;
}

void Bits::xorWith(const Bits& other)
{
    for (quint32 i = 0; i < m_bitCount && i < other.m_bitCount; ++i)
        putBit(i, bit(i) != other.bit(i));
}

void Bits::andWith(const Bits& other)
{
    for (quint32 i = 0; i < m_bitCount; ++i)
        putBit(i, i < other.m_bitCount && bit(i) && other.bit(i));
}

void Bits::orWith(const Bits& other)
{
    for (quint32 i = 0; i < m_bitCount && i < other.m_bitCount; ++i)
        putBit(i, bit(i) || other.bit(i));
}

void Bits::print(std::ostream& out) const
{
    for (quint32 i = m_bitCount; i > 0; --i)
        out.put(bit(i - 1) ? '1' : '0');
}

void Bits::println() const
{
    for (quint32 i = 0; i < m_bitCount; ++i)
        std::fputc(bit(i) ? '1' : '0', stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace MTools
