// Card text from outside (files, drops, pasted text) must parse without
// reading or writing past any buffer, and every card read must write back
// with exactly its own lines: nothing read can add a line break.
// Seed corpus: libs/cpp/MTools/tests/data/vcard.
#include "MTools/VCard.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    const QList<vCard> cards = vCard::parseAll(text);
    if (cards.size() > text.count("END:VCARD"))
        std::abort();
    for (const vCard& card : cards) {
        for (const vCard::Format format : {vCard::Version21, vCard::Version30}) {
            const QByteArray written = card.render(format);
            if (written.count('\n') != card.lineCount() + 2 || written.contains('\r'))
                std::abort();
            vCard::parseAll(written);
        }
    }
    return 0;
}
