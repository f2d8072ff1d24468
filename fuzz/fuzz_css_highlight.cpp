// Style sheets from outside, typed or loaded into the editor, must colour
// without reading or writing past any buffer. The text arrives in two
// parts: the first is loaded, the second typed into it at a place the first
// byte chooses; every range must stay inside its line, and the result must
// match a colouring of the final text from scratch.
#include "CssColourProbe.h"

#include <QGuiApplication>
#include <QTextCursor>

#include <cstdint>
#include <cstdlib>

// Laying out the text makes fontconfig read its configuration, which it
// keeps until exit: not a leak of the highlighter.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the platform's screens and fonts stay reachable from
    // it, so the leak check at exit has nothing of the toolkit's to report.
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const int split = text.size() * data[0] / 256;

    QTextDocument document;
    CssProbe::attach(document);
    document.setPlainText(text.left(split));
    QTextCursor cursor(&document);
    cursor.setPosition((document.characterCount() - 1) * (data[0] % 16) / 15);
    cursor.insertText(text.mid(split));

    if (!CssProbe::problems(document).isEmpty() || !CssProbe::differenceFromFresh(document).isEmpty())
        std::abort();
    return 0;
}
