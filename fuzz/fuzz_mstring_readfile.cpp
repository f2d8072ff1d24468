// Byte strings read files, whole or a range from an offset, whatever the
// file holds and whatever range is asked for: the string must hold exactly
// the bytes of the range that lie inside the file.
//
// The first four bytes are the offset, the next four the size (both
// little-endian); the rest is the file.
#include "MTools/MString.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

QByteArray scratchFile()
{
    static const QByteArray path = [] {
        QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/fuzz_mstringXXXXXX"));
        if (!mkdtemp(pattern.data()))
            std::abort();
        static QByteArray folder = pattern;
        std::atexit([] { QDir(QFile::decodeName(folder)).removeRecursively(); });
        return pattern + "/file.bin";
    }();
    return path;
}

bool holds(MString& string, const QByteArray& expected)
{
    return string.length() == quint32(expected.size())
           && (expected.isEmpty() || std::memcmp(string.data(), expected.constData(), size_t(expected.size())) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8)
        return 0;
    quint32 offset = 0;
    quint32 count = 0;
    for (int i = 3; i >= 0; --i) {
        offset = (offset << 8) | data[i];
        count = (count << 8) | data[4 + i];
    }
    const QByteArray content(reinterpret_cast<const char*>(data + 8), int(size - 8));
    const QByteArray path = scratchFile();
    {
        // Rewritten in place: truncating to nothing first is slow where freed
        // blocks are discarded.
        QFile file(QFile::decodeName(path));
        if (!file.open(QIODevice::ReadWrite) || file.write(content) != content.size() || !file.resize(content.size()))
            std::abort();
    }
    MString range("before");
    range.readFile(path.constData(), offset, count);
    const quint32 inside = offset >= quint32(content.size()) ? 0 : std::min(count, quint32(content.size()) - offset);
    const QByteArray expected = inside ? content.mid(int(offset), int(inside)) : QByteArray();
    if (!holds(range, expected))
        std::abort();
    MString whole;
    whole.readFile(path.constData());
    if (!holds(whole, content))
        std::abort();
    return 0;
}
