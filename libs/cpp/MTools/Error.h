#pragma once

#include "MTools/MString.h"

namespace MTools {

// The exception of the foundation and audio-file libraries, thrown by value.
class Error
{
public:
    explicit Error(const char* message) : m_message(message) {}
    const MString& message() const { return m_message; }

private:
    MString m_message;
};

} // namespace MTools
