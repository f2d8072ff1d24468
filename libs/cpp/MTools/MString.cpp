/*
 * A byte string owning a heap buffer of exactly m_length bytes. It is not NUL-terminated unless
 * terminate() or c_str() has put a NUL past the end. Every constructor and the destructor update a
 * file-wide count of live strings; the count at construction becomes the instance number in
 * objectId(). Content changes go through replaceContent, append or readFile, each of which builds
 * a new buffer before freeing the old one. File functions throw a text pointer when a file cannot
 * be opened or created, and comparisons order bytes as signed chars.
 */
#include "MTools/MString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>

namespace {

// Raised by every constructor (all delegate to the byte constructor) and lowered by the
// destructor.
qint32 liveStrings = 0;

// Thrown as bare text pointers, not as MTools::Error.
const char* const kOpenFailed = "can not open the file";
const char* const kCreateFailed = "can not create the file";

// Signed byte order: 0x80..0xFF sort before 0x00..0x7F.
int compareBytes(const char* a, quint32 aLength, const char* b, quint32 bLength)
{
    // Compares the common prefix byte by byte. If the prefix matches, the shorter string sorts
    // first, so "ab" < "abc", and "\x80" < "a" by signed order.
    const quint32 n = std::min(aLength, bLength);
    for (quint32 i = 0; i < n; ++i) {
        const auto x = static_cast<signed char>(a[i]);
        const auto y = static_cast<signed char>(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (aLength == bLength)
        return 0;
    return aLength < bLength ? -1 : 1;
}

// Size of an open file, or -1 when it cannot be told.
qint64 fileSize(FILE* file)
{
    // Leaves the file position at the end; readers seek again before reading.
    if (fseeko(file, 0, SEEK_END) != 0)
        return -1;
    const off_t end = ftello(file);
    return end < 0 ? -1 : qint64(end);
}

} // namespace

MString::MString(const char* text)
    : MString(text, quint32(std::strlen(text)))
{
}

MString::MString(const MString& other)
    : MString(other.m_buffer, other.m_length)
{
}

// The buffer is value-initialised to zeros, so a null bytes pointer with a nonzero count gives
// count NUL bytes. m_instance takes the live count before this string is added, so numbers repeat
// once strings have been destroyed.
MString::MString(const char* bytes, quint32 count)
    : m_instance(liveStrings), m_buffer(new char[count]()), m_length(count)
{
    ++liveStrings;
    if (bytes && count)
        std::memcpy(m_buffer, bytes, count);
}

MString::~MString()
{
    delete[] m_buffer;
    --liveStrings;
}

qint32* MString::instanceCounter() const
{
    return &liveStrings;
}

void MString::replaceContent(const char* bytes, quint32 count)
{
    // The source may live in the old buffer, so copy before freeing it.
    char* fresh = new char[count];
    if (count)
        std::memcpy(fresh, bytes, count);
    delete[] m_buffer;
    m_buffer = fresh;
    m_length = count;
}

MString& MString::operator+=(const MString& other)
{
    return append(other);
}

MString MString::operator+(const MString& other) const
{
    // Copies this string and appends to the copy, leaving both operands unchanged.
    MString sum(*this);
    sum.append(other);
    return sum;
}

char& MString::operator[](const qint32& index)
{
    // The bounds are checked only by Q_ASSERT, which only debug builds evaluate.
    Q_ASSERT(index >= 0 && quint32(index) < m_length);
    return m_buffer[index];
}

const char& MString::operator[](const qint32& index) const
{
    Q_ASSERT(index >= 0 && quint32(index) < m_length);
    return m_buffer[index];
}

bool MString::operator==(const MString& other) const
{
    return isEqual(other);
}

bool MString::operator!=(const MString& other) const
{
    return !isEqual(other);
}

bool MString::operator>(const MString& other) const
{
    return compareBytes(m_buffer, m_length, other.m_buffer, other.m_length) > 0;
}

bool MString::operator<(const MString& other) const
{
    return compareBytes(m_buffer, m_length, other.m_buffer, other.m_length) < 0;
}

bool MString::operator>=(const MString& other) const
{
    // compareBytes returns 0 only for equal bytes and equal lengths, so this agrees with !(*this <
    // other).
    return *this > other || *this == other;
}

bool MString::operator<=(const MString& other) const
{
    return *this < other || *this == other;
}

void MString::print(std::ostream& out) const
{
    // Embedded NULs print as spaces, whereas printRaw stops at the first one.
    for (quint32 i = 0; i < m_length; ++i)
        out.put(m_buffer[i] == '\0' ? ' ' : m_buffer[i]);
}

bool MString::isEmpty() const
{
    return m_length == 0;
}

MString MString::mid(const qint32& from, const qint32& to) const
{
    // Both ends are clamped to 0..length and to is exclusive: "abcdef".mid(2, 10) gives "cdef" and
    // mid(-3, 2) gives "ab". An empty or reversed range gives an empty string.
    const qint64 begin = std::clamp<qint64>(from, 0, m_length);
    const qint64 end = std::clamp<qint64>(to, 0, m_length);
    if (end <= begin)
        return MString();
    return MString(m_buffer + begin, quint32(end - begin));
}

MString& MString::assign(const char* text)
{
    // text must be NUL-terminated, since strlen fixes the length.
    replaceContent(text, quint32(std::strlen(text)));
    return *this;
}

MString& MString::operator=(const MString& other)
{
    if (&other != this)
        replaceContent(other.m_buffer, other.m_length);
    return *this;
}

MString& MString::append(const MString& other)
{
    const quint32 total = m_length + other.m_length;
    // An unsigned sum that wraps ends up below m_length; it is caught here as bad_alloc before a
    // too-small buffer is made.
    if (total < m_length)
        throw std::bad_alloc();
    // Both parts are copied before the old buffer is freed, so s.append(s) doubles s.
    char* fresh = new char[total];
    if (m_length)
        std::memcpy(fresh, m_buffer, m_length);
    if (other.m_length)
        std::memcpy(fresh + m_length, other.m_buffer, other.m_length);
    delete[] m_buffer;
    m_buffer = fresh;
    m_length = total;
    return *this;
}

MString& MString::operator<<(const MString& other)
{
    return append(other);
}

MString& MString::reverse()
{
    std::reverse(m_buffer, m_buffer + m_length);
    return *this;
}

bool MString::isEqual(const MString& other) const
{
    // memcmp is skipped for empty strings, whose buffers may hold no bytes.
    return m_length == other.m_length
        && (m_length == 0 || std::memcmp(m_buffer, other.m_buffer, m_length) == 0);
}

MString& MString::terminate()
{
    // The terminator sits one byte past m_length, which stays unchanged, so length() and
    // comparisons ignore it; every call reallocates.
    if (m_length == std::numeric_limits<quint32>::max())
        throw std::bad_alloc();
    char* fresh = new char[m_length + 1];
    if (m_length)
        std::memcpy(fresh, m_buffer, m_length);
    fresh[m_length] = '\0';
    delete[] m_buffer;
    m_buffer = fresh;
    return *this;
}

MString& MString::toUpper()
{
    for (quint32 i = 0; i < m_length; ++i) {
        // Only ASCII letters change; all other bytes pass unchanged.
        if (m_buffer[i] >= 'a' && m_buffer[i] <= 'z')
            m_buffer[i] = char(m_buffer[i] - 'a' + 'A');
    }
    return *this;
}

MString& MString::toLower()
{
    for (quint32 i = 0; i < m_length; ++i) {
        if (m_buffer[i] >= 'A' && m_buffer[i] <= 'Z')
            m_buffer[i] = char(m_buffer[i] - 'A' + 'a');
    }
    return *this;
}

char* MString::data()
{
    return m_buffer;
}

char* MString::buffer()
{
    return m_buffer;
}

MString& MString::writeFile(const char* path)
{
    FILE* file = std::fopen(path, "wb");
    if (!file)
        throw kCreateFailed;
    if (m_length)
        std::fwrite(m_buffer, 1, m_length, file);
    std::fclose(file);
    return *this;
}

MString& MString::writeFile(MString& path)
{
    // Terminates path in place so its bytes can go to fopen; the length of path is unchanged.
    path.terminate();
    return writeFile(path.data());
}

MString& MString::printRaw(std::ostream& out)
{
    // Writes up to the first NUL, or all the bytes when there is none.
    const char* end = static_cast<const char*>(std::memchr(m_buffer, '\0', m_length));
    out.write(m_buffer, end ? end - m_buffer : std::streamsize(m_length));
    return *this;
}

MString& MString::readFile(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        throw kOpenFailed;
    // The file is opened once only to measure it, then reopened by the ranged overload, which
    // measures it again.
    const qint64 size = fileSize(file);
    std::fclose(file);
    // A size the 32-bit length cannot hold is refused rather than cut down.
    if (size < 0 || size > qint64(std::numeric_limits<quint32>::max()))
        throw kOpenFailed;
    const quint32 offset = 0;
    const quint32 count = quint32(size);
    return readFile(path, offset, count);
}

MString& MString::readFile(MString& path)
{
    path.terminate();
    return readFile(path.data());
}

MString& MString::readFile(const char* path, const quint32& offset, const quint32& size)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        throw kOpenFailed;
    // Only the bytes the file really holds become content, so nothing
    // uninitialised is ever handed out.
    const qint64 total = fileSize(file);
    // An offset past the end leaves 0 bytes available, and so does a size that cannot be told
    // (-1). For example, a 100-byte file with offset 90 and size 50 gives wanted = 10.
    const qint64 available = std::max<qint64>(0, total - qint64(offset));
    const quint32 wanted = quint32(std::min<qint64>(available, size));
    char* fresh = new char[wanted];
    size_t got = 0;
    if (wanted && fseeko(file, off_t(offset), SEEK_SET) == 0)
        got = std::fread(fresh, 1, wanted, file);
    std::fclose(file);
    // A short read or a failed seek replaces the content with only the bytes that arrived, copied
    // into a buffer of exact size.
    if (got == wanted) {
        delete[] m_buffer;
        m_buffer = fresh;
        m_length = wanted;
    } else {
        replaceContent(fresh, quint32(got));
        delete[] fresh;
    }
    return *this;
}

const char* MString::c_str()
{
    // Every call reallocates to add the terminator, so a pointer returned by an earlier call has
    // been freed.
    terminate();
    return m_buffer;
}

qint32 MString::indexOf(const MString& other, const quint32& start) const
{
    // A start at or past the end finds nothing, even for an empty pattern; otherwise an empty
    // pattern matches at start.
    if (start >= m_length)
        return -1;
    if (other.m_length == 0)
        return qint32(start);
    if (other.m_length > m_length)
        return -1;
    // Tries each position where the pattern still fits: "abcabc".indexOf("bc", 2) gives 4.
    for (quint32 i = start; i <= m_length - other.m_length; ++i) {
        if (std::memcmp(m_buffer + i, other.m_buffer, other.m_length) == 0)
            return qint32(i);
    }
    return -1;
}

quint32 MString::length() const
{
    return m_length;
}

MString MString::classUuid() const
{
    return MString("41c69b52-961b-4eee-b5aa-36a830fc3d81");
}

MString MString::objectId() const
{
    char number[16];
    // The class text followed by the decimal instance number.
    std::snprintf(number, sizeof number, "%d", m_instance);
    return classUuid() + MString(number);
}

MString MString::className() const
{
    return MString("MString");
}

qint32 MString::instanceCount() const
{
    // Gives the number of strings alive now, not this string's instance number.
    return *instanceCounter();
}
