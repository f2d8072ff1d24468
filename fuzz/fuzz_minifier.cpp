// Scripts from outside must minify without reading or writing past any
// buffer, end, stay below twice their length, and minify the same way on
// every call.
#include "MTools/Minifier.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString source = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QString once = MTools::minifyJavaScript(source);
    if (once.size() >= 2 * source.size() + 1)
        std::abort();
    if (MTools::minifyJavaScript(source) != once)
        std::abort();
    return 0;
}
