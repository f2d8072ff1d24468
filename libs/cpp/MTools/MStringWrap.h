#pragma once

#include "MTools/MString.h"

#include <cstddef>

namespace MTools {

// An MString built straight from a character, a byte range or a number.
// Numbers become their C-library text: "%d", "%u", or "%f" (six decimals,
// however long the integer part is).
class MStringWrap : public MString
{
public:
    MStringWrap(const char* text);
    MStringWrap(const char* bytes, std::size_t count);
    // A zeroed buffer of count bytes.
    explicit MStringWrap(std::size_t count);
    MStringWrap(const char& character);
    MStringWrap(const qint32& value);
    MStringWrap(const quint32& value);
    MStringWrap(const float& value);
    MStringWrap(const double& value);
    // Rounded to single precision first.
    MStringWrap(const long double& value);
    ~MStringWrap() override;

    // The text up to its first NUL, then a line end, on standard output.
    virtual void println();
};

} // namespace MTools
