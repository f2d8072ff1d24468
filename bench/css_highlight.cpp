// Time the style-sheet editor spends colouring a 10 000-line sheet: the
// program's own sheet, one rule a line, repeated with comments (some over
// several lines), strings and numbers mixed in. Printed, for later work to
// compare against:
//  - the whole text coloured once;
//  - one typed character (and its removal) at spread-out places, with the
//    same edit on an uncoloured document beside it;
//  - the worst keystroke: "/*" typed at the top turns every line after it
//    into comment, and removing it turns them back.
//   make bench && build-bench/bin/bench_css_highlight
#include "TempovisorMain.h"
#include "widgets/CssSyntaxHighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>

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

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString sheet = benchSheet();

    QTextDocument coloured;
    coloured.documentLayout();
    QMWidgets::CssSyntaxHighlighter* highlighter = new QMWidgets::CssSyntaxHighlighter(&coloured);
    coloured.setPlainText(sheet);
    QTextDocument plain;
    plain.documentLayout();
    plain.setPlainText(sheet);

    std::printf("Colouring a %d-line style sheet (%d characters)\n", coloured.blockCount(), int(sheet.size()));

    std::vector<double> whole;
    for (int run = 0; run < 7; ++run)
        whole.push_back(microseconds([&] { highlighter->rehighlight(); }));
    const Times w = summary(whole);
    std::printf("  whole text:              median %8.2f ms   worst %8.2f ms\n", w.median / 1e3, w.worst / 1e3);

    QRandomGenerator rng(0x0C55u);
    std::vector<int> positions;
    for (int i = 0; i < 500; ++i)
        positions.push_back(int(rng.bounded(coloured.characterCount() - 1)));
    const Times typed = summary(keystrokes(coloured, positions));
    const Times bare = summary(keystrokes(plain, positions));
    std::printf("  one keystroke, coloured: median %8.2f us   mean %8.2f us   worst %8.2f us\n", typed.median,
                typed.mean, typed.worst);
    std::printf("  one keystroke, bare:     median %8.2f us   mean %8.2f us   worst %8.2f us\n", bare.median,
                bare.mean, bare.worst);

    std::vector<double> opening;
    std::vector<double> closing;
    QTextCursor cursor(&coloured);
    for (int run = 0; run < 5; ++run) {
        cursor.setPosition(0);
        opening.push_back(microseconds([&] { cursor.insertText(QStringLiteral("/*")); }));
        closing.push_back(microseconds([&] {
            cursor.deletePreviousChar();
            cursor.deletePreviousChar();
        }));
    }
    std::printf("  \"/*\" typed at the top:    median %8.2f ms\n", summary(opening).median / 1e3);
    std::printf("  and removed again:       median %8.2f ms\n", summary(closing).median / 1e3);
    return 0;
}
