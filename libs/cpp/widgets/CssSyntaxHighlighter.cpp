#include "widgets/CssSyntaxHighlighter.h"

#include <QColor>
#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextDocument>

namespace QMWidgets {

namespace {

// The state a block was coloured from: the end state of the block before
// it at that time.
class StartState : public QTextBlockUserData
{
public:
    explicit StartState(int value)
        : state(value)
    {
    }
    int state;
};

} // namespace

CssSyntaxHighlighter::CssSyntaxHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    // The order decides which entry wins: "foreach" before "for", "->"
    // before "-" and ">".
    m_keywords = QStringList{
        "foreach", "bool", "int", "void", "double", "float", "char", "delete", "class", "const",
        "virtual", "mutable", "this", "struct", "union", "throw", "for", "if", "else", "false",
        "namespace", "switch", "case", "public", "private", "protected", "new", "return", "using", "true",
        "->", ">>", "<<", ">", "<", "(", ")", "{", "}", "[",
        "]", "+", "-", "*", "/", "=", "!", ".", ",", ";",
        ":", "&", "emit", "connect", "SIGNAL", "|", "SLOT", "slots", "signals"};
    for (const QString& keyword : m_keywords)
        m_byFirst[keyword.at(0).unicode()].append(keyword);
    // After the toolkit has coloured the changed lines; see below.
    if (document)
        connect(document, &QTextDocument::contentsChange, this, &CssSyntaxHighlighter::repairFollowingBlocks);
}

void CssSyntaxHighlighter::repairFollowingBlocks(int from, int charsRemoved, int charsAdded)
{
    Q_UNUSED(charsRemoved)
    // The toolkit re-colours the changed lines and goes on only while a
    // line's end state differs from the one stored with it. A line made by
    // a new line break starts with the plain state stored, so when it ends
    // plain the toolkit stops, although the line after it was coloured from
    // the end state of the line that was split. Lines coloured from a state
    // other than their predecessor's are coloured again, which carries on
    // as far as needed.
    QTextDocument* doc = document();
    if (!doc || sender() != doc)
        return;
    QTextBlock block = doc->findBlock(from);
    if (!block.isValid())
        return;
    const int changeEnd = from + charsAdded;
    for (QTextBlock next = block.next(); next.isValid(); block = next, next = next.next()) {
        const StartState* start = static_cast<const StartState*>(next.userData());
        // Not coloured yet: a colouring of the whole text is still to come.
        if (!start)
            return;
        if (start->state != block.userState())
            rehighlightBlock(next);
        else if (next.position() > changeEnd)
            return;
    }
}

QString CssSyntaxHighlighter::keywordAt(int position, const QString& text) const
{
    if (position < 0 || position >= text.size() || text.at(position).unicode() >= 128)
        return QString();
    const QStringRef rest = text.midRef(position);
    for (const QString& keyword : m_byFirst[text.at(position).unicode()]) {
        if (rest.startsWith(keyword))
            return keyword;
    }
    return QString();
}

void CssSyntaxHighlighter::highlightBlock(const QString& text)
{
    static const QColor comment(Qt::darkGray);
    static const QColor literal(Qt::cyan);
    static const QColor directive(Qt::green);
    static const QColor keyword(Qt::white);

    const int length = text.length();
    int state = previousBlockState();
    if (StartState* start = static_cast<StartState*>(currentBlockUserData()))
        start->state = state;
    else
        setCurrentBlockUserData(new StartState(state));
    int start = 0;
    int i = 0;
    const auto pairAt = [&text](int at, QLatin1String pair) { return text.midRef(at, 2) == pair; };

    while (i < length) {
        if (state == CommentState) {
            if (pairAt(i, QLatin1String("*/"))) {
                setFormat(start, i + 2 - start, comment);
                i += 2;
                state = PlainState;
            } else {
                ++i;
            }
        } else if (state == StringState) {
            // Either kind of quote closes the string unless a backslash
            // stands right before it.
            const QChar c = text.at(i);
            if ((c == QLatin1Char('"') || c == QLatin1Char('\'')) && (i == 0 || text.at(i - 1) != QLatin1Char('\\'))) {
                setFormat(start, i + 1 - start, literal);
                state = PlainState;
            }
            ++i;
        } else {
            const QChar c = text.at(i);
            if (pairAt(i, QLatin1String("//"))) {
                setFormat(i, length - i, comment);
                setCurrentBlockState(state);
                return;
            }
            if (c == QLatin1Char('#')) {
                setFormat(i, length - i, directive);
                setCurrentBlockState(state);
                return;
            }
            if (c.isNumber()) {
                setFormat(i, 1, literal);
                ++i;
            } else if (pairAt(i, QLatin1String("/*"))) {
                // Only the slash is passed: in "/*/" the asterisk already
                // begins the closing pair.
                start = i;
                state = CommentState;
                ++i;
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                start = i;
                state = StringState;
                ++i;
            } else {
                const QString found = keywordAt(i, text);
                if (!found.isEmpty()) {
                    setFormat(i, found.length(), keyword);
                    i += found.length();
                } else {
                    ++i;
                }
            }
        }
    }

    if (state == CommentState)
        setFormat(start, length - start, comment);
    else if (state == StringState)
        setFormat(start, length - start, literal);
    setCurrentBlockState(state);
}

} // namespace QMWidgets
