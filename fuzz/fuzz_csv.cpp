// CSV text from outside must parse without reading or writing past any
// buffer, and every table it yields without empty rows must come back
// unchanged from its written form.
#include "MTools/CsvModel.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QList<QStringList> rows = MTools::CsvModel::parse(text);
    for (const QStringList& row : rows) {
        if (row.isEmpty())
            return 0; // written as one empty field
    }
    if (MTools::CsvModel::parse(MTools::CsvModel::format(rows)) != rows)
        std::abort();
    return 0;
}
