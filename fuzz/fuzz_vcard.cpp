// Card text from outside (files, drops, pasted text) must parse without
// reading or writing past any buffer, and every card read must write back
// as one card with at most its own lines: nothing read can add a line break
// or a card.
// Seed corpus: libs/cpp/MTools/tests/data/vcard.
#include "MTools/VCard.h"

#include <cstdint>
#include <cstdlib>

namespace {

// How many "END:VCARD" lines the text can hold once folded lines are joined
// (a fold removes a line break and the blank after it), in any case: the
// most cards it can give.
int framesClosed(QByteArray text)
{
    for (const char* fold : {"\r\n ", "\r\n\t", "\n ", "\n\t"})
        text.replace(fold, "");
    return text.toUpper().count("END:VCARD");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    const QList<vCard> cards = vCard::parseAll(text);
    if (cards.size() > framesClosed(text))
        std::abort();
    for (const vCard& card : cards) {
        for (const vCard::Format format : {vCard::Version21, vCard::Version30}) {
            // A line that would read as the card frame is left out.
            const QByteArray written = card.render(format);
            if (written.count('\n') > card.lineCount() + 2 || written.contains('\r'))
                std::abort();
            const QList<vCard> back = vCard::parseAll(written);
            if (back.size() != 1 || back.first().lineCount() > card.lineCount())
                std::abort();
        }
    }
    return 0;
}
