// bext chunks come from files of anyone: reading a body must stay inside
// the chunk and the file, and what was read must write and read back the
// same.
#include "QMMultiMedia/_KelAudio/Common/EBUInfo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    // The first four bytes are the chunk size, the rest the file after it.
    qint32 chunkSize;
    std::memcpy(&chunkSize, data, 4);
    FILE* stream = std::tmpfile();
    if (!stream)
        std::abort();
    std::fwrite(data + 4, 1, size - 4, stream);
    std::rewind(stream);
    QMMultiMedia::EBUInfo info;
    info.setChunkSize(chunkSize);
    info.readFrom(stream);
    if (info.codingHistory().size() > int(size - 4) || ftello(stream) > qint64(size - 4))
        std::abort();
    std::fclose(stream);

    FILE* copy = std::tmpfile();
    if (!copy || !info.writeTo(copy))
        std::abort();
    std::rewind(copy);
    char header[8];
    if (std::fread(header, 1, 8, copy) != 8)
        std::abort();
    QMMultiMedia::EBUInfo back;
    back.setChunkSize(info.size());
    back.readFrom(copy);
    std::fclose(copy);
    if (back.originator().left(32) != info.originator().left(32) || back.codingHistory() != info.codingHistory()
        || back.timeReference() != info.timeReference() || back.umidText() != info.umidText())
        std::abort();
    return 0;
}
