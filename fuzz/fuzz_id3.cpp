// Tags and tag pictures come from files of unknown origin: the detection of
// leading tags, the removal of unsynchronisation and the picture decoder
// must take any bytes without reading past them or decoding huge pictures.
#include "QMMultiMedia/MetaTagsBase.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    using QMMultiMedia::MetaTagsBase;
    const qint64 tags = MetaTagsBase::leadingTagsLength(bytes);
    if (tags < 0 || tags > bytes.size())
        std::abort();
    if (MetaTagsBase::leadingTagsLength(bytes.mid(int(tags))) != 0)
        std::abort();
    const QByteArray plain = MetaTagsBase::undoUnsynchronisation(bytes);
    if (plain.size() > bytes.size() || (size > 0 && plain.isEmpty()))
        std::abort();
    for (bool unsynchronised : {false, true}) {
        const QImage image = MetaTagsBase::imageFromTagData(bytes, unsynchronised);
        if (image.width() > 8192 || image.height() > 8192)
            std::abort();
    }
    return 0;
}
