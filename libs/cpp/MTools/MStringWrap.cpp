/*
 * Constructors that turn a character, a byte range, a zeroed size or a number into MString
 * content, plus a line printer. Numbers are first formatted into a temporary std::string, and its
 * c_str feeds the text constructor of MString. Byte counts pass through checkedCount before they
 * reach the 32-bit length.
 */
#include "MTools/MStringWrap.h"

#include <cstdio>
#include <limits>
#include <new>
#include <string>

namespace {

// A count too large for the 32-bit length throws std::bad_alloc instead of being silently cut to
// its low bits.
quint32 checkedCount(std::size_t count)
{
    if (count > std::numeric_limits<quint32>::max())
        throw std::bad_alloc();
    return quint32(count);
}

// The whole formatted text, however long; "%f" of 1e300 has 308 characters.
template<typename T>
std::string formatted(const char* format, T value)
{
    // With no buffer, snprintf only measures; a negative result (format error) or zero gives empty
    // text. The count leaves out the terminating NUL, so the buffer gets one extra byte, and
    // pop_back drops it again.
    const int size = std::snprintf(nullptr, 0, format, value);
    if (size <= 0)
        return std::string();
    std::string text(size_t(size) + 1, '\0');
    std::snprintf(&text[0], text.size(), format, value);
    text.pop_back();
    return text;
}

} // namespace

namespace MTools {

MStringWrap::MStringWrap(const char* text) : MString(text) {}

MStringWrap::MStringWrap(const char* bytes, std::size_t count) : MString(bytes, checkedCount(count)) {}

MStringWrap::MStringWrap(std::size_t count) : MString(nullptr, checkedCount(count)) {}

// The character is passed as a one-byte range, so a NUL character gives a string of length 1, not
// an empty one.
MStringWrap::MStringWrap(const char& character) : MString(&character, 1) {}

MStringWrap::MStringWrap(const qint32& value) : MString(formatted("%d", value).c_str()) {}

MStringWrap::MStringWrap(const quint32& value) : MString(formatted("%u", value).c_str()) {}

MStringWrap::MStringWrap(const float& value) : MStringWrap(double(value)) {}

MStringWrap::MStringWrap(const double& value) : MString(formatted("%f", value).c_str()) {}

MStringWrap::MStringWrap(const long double& value) : MStringWrap(float(value)) {}

MStringWrap::~MStringWrap() = default;

void MStringWrap::println()
{
    std::fputs(c_str(), stdout);
    std::fputc('\n', stdout);
    // Flushing makes the line appear at once even when standard output is buffered.
    std::fflush(stdout);
}

} // namespace MTools
