// Time the style-sheet editor spends colouring a 10 000-line sheet: the
// program's own sheet, one rule a line, repeated with comments (some over
// several lines), strings and numbers mixed in. Printed, for later work to
// compare against:
//  - the colouring alone, on documents with the light plain-text layout:
//    the whole text coloured once, one typed character (and its removal)
//    at spread-out places beside the same edit on an uncoloured document,
//    and "/*" typed at the top, which re-colours the lines up to the next
//    "*/";
//  - the same in the editor itself, whose rich-text layout costs more than
//    the colouring: loading the sheet, and one typed character.
// (The toolkit's own re-colouring of a whole rich-text document re-lays it
// out line by line and takes far longer than either; the editor never asks
// for it.)
//   make bench && build-bench/bin/bench_css_highlight
#include "TempovisorMain.h"
#include "widgets/CssEditor.h"
#include "widgets/CssSyntaxHighlighter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextDocumentLayout>
#include <QRandomGenerator>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int lineCount = 10000;

QString benchSheet()
{
    QStringList rules = appStyleSheet(false).split(QLatin1Char('}'), Qt::SkipEmptyParts);
    for (QString& rule : rules)
        rule += QLatin1Char('}');
    QStringList lines;
    for (int i = 0; lines.size() < lineCount; ++i) {
        switch (i % 10) {
        case 3:
            lines << QStringLiteral("/* rule %1: kept for the older pages */").arg(i);
            break;
        case 6:
            lines << QStringLiteral("QLabel#Note%1{qproperty-text: \"a \\\"quoted\\\" 'note'\"; margin: 1.5px %2px;}")
                         .arg(i)
                         .arg(i % 97);
            break;
        case 8:
            lines << QStringLiteral("/* a longer note,") << QStringLiteral("   over %1 lines */").arg(2 + i % 3);
            break;
        default:
            lines << rules.at(i % rules.size());
        }
    }
    while (lines.size() > lineCount)
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

struct Times
{
    double median;
    double mean;
    double worst;
};

Times summary(std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double t : us)
        sum += t;
    return {us[us.size() / 2], sum / double(us.size()), us.back()};
}

double microseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e3;
}

// One character typed and removed again at each of the positions.
std::vector<double> keystrokes(QTextDocument& document, const std::vector<int>& positions)
{
    std::vector<double> us;
    QTextCursor cursor(&document);
    for (int position : positions) {
        cursor.setPosition(position);
        us.push_back(microseconds([&] { cursor.insertText(QStringLiteral("a")); }));
        us.push_back(microseconds([&] { cursor.deletePreviousChar(); }));
    }
    return us;
}

void printTimes(const char* what, const Times& t)
{
    std::printf("  %-34s median %9.2f us   mean %9.2f us   worst %9.2f us\n", what, t.median, t.mean, t.worst);
}

std::vector<int> spreadPositions(int characters)
{
    QRandomGenerator rng(0x0C55u);
    std::vector<int> positions;
    for (int i = 0; i < 500; ++i)
        positions.push_back(int(rng.bounded(characters)));
    return positions;
}

void colouringAlone(const QString& sheet)
{
    QTextDocument coloured;
    coloured.setDocumentLayout(new QPlainTextDocumentLayout(&coloured));
    QMWidgets::CssSyntaxHighlighter* highlighter = new QMWidgets::CssSyntaxHighlighter(&coloured);
    coloured.setPlainText(sheet);
    QTextDocument bare;
    bare.setDocumentLayout(new QPlainTextDocumentLayout(&bare));
    bare.setPlainText(sheet);
    std::printf("Colouring alone, %d lines (%d characters):\n", coloured.blockCount(), int(sheet.size()));

    std::vector<double> whole;
    for (int run = 0; run < 7; ++run)
        whole.push_back(microseconds([&] { highlighter->rehighlight(); }));
    printTimes("whole text:", summary(whole));

    const std::vector<int> positions = spreadPositions(coloured.characterCount() - 1);
    printTimes("one keystroke, coloured:", summary(keystrokes(coloured, positions)));
    printTimes("one keystroke, uncoloured:", summary(keystrokes(bare, positions)));

    std::vector<double> opening;
    std::vector<double> closing;
    QTextCursor cursor(&coloured);
    for (int run = 0; run < 7; ++run) {
        cursor.setPosition(0);
        opening.push_back(microseconds([&] { cursor.insertText(QStringLiteral("/*")); }));
        closing.push_back(microseconds([&] {
            cursor.deletePreviousChar();
            cursor.deletePreviousChar();
        }));
    }
    printTimes("\"/*\" typed at the top:", summary(opening));
    printTimes("and removed again:", summary(closing));
}

void inTheEditor(const QString& sheet)
{
    std::printf("In the editor:\n");
    std::vector<double> loadColoured;
    std::vector<double> loadBare;
    for (int run = 0; run < 3; ++run) {
        QMWidgets::CssDoc doc;
        loadColoured.push_back(microseconds([&] { doc.setPlainText(sheet); }));
        QTextEdit edit;
        loadBare.push_back(microseconds([&] { edit.setPlainText(sheet); }));
    }
    printTimes("loading the sheet, coloured:", summary(loadColoured));
    printTimes("loading the sheet, uncoloured:", summary(loadBare));

    QMWidgets::CssDoc doc;
    doc.setPlainText(sheet);
    QTextEdit edit;
    edit.setPlainText(sheet);
    const std::vector<int> positions = spreadPositions(doc.document()->characterCount() - 1);
    printTimes("one keystroke, coloured:", summary(keystrokes(*doc.document(), positions)));
    printTimes("one keystroke, uncoloured:", summary(keystrokes(*edit.document(), positions)));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString sheet = benchSheet();
    colouringAlone(sheet);
    inTheEditor(sheet);
    return 0;
}
