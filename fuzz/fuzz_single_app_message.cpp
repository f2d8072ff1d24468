// Messages to the first instance arrive over a local socket from any
// process of the user: any bytes must decode without reading past them,
// the text must hold no zero character and no more characters than the
// bytes it was read from, and well-formed UTF-8 must come back unchanged.
#include "request/SingleAppCheck.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Well-formed UTF-8 as RFC 3629 defines it: no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
bool wellFormedUtf8(const QByteArray& bytes)
{
    int i = 0;
    while (i < bytes.size()) {
        const uchar lead = uchar(bytes.at(i));
        int length;
        uint lowest;
        uint code;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, lowest = 0x80, code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, lowest = 0x800, code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, lowest = 0x10000, code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > bytes.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const uchar next = uchar(bytes.at(i + k));
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    const QString text = QMRequest::SingleAppCheck::messageOfBytes(bytes);
    QByteArray used = bytes.left(QMRequest::SingleAppCheck::maxMessageBytes);
    const int zero = used.indexOf('\0');
    if (zero >= 0)
        used.truncate(zero);
    if (text.contains(QChar(0)) || text.size() > used.size())
        std::abort();
    if (wellFormedUtf8(used) && text.toUtf8() != used)
        std::abort();
    return 0;
}
