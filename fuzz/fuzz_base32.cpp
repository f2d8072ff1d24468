// Base64 and Base32 text from outside (data URLs, stored keys) must decode
// without reading or writing past any buffer, and round-trip what decodes.
#include "MTools/Base64.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), int(size));
    const QByteArray b32 = MTools::fromBase32(text);
    if (MTools::fromBase32(MTools::toBase32(b32)) != b32)
        std::abort();
    const QByteArray b64 = MTools::fromBase64(text);
    if (MTools::fromBase64(MTools::toBase64(b64)) != b64)
        std::abort();
    MTools::textFromBase32(text);
    MTools::textFromBase64(text);
    return 0;
}
