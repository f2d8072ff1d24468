/*
 * Implements minifyJavaScript as a one-pass machine over two characters: A, the last one kept, and
 * B, the next one. get reads UTF-16 units and folds control characters, peek holds one unit of
 * lookahead, and next also strips comments. action then emits, advances or skips according to the
 * step run chooses. run picks the step from whether A or B is a blank or a line end and whether
 * the other side is a name character, so a blank survives only next to name characters.
 */
#include "MTools/Minifier.h"

namespace {

const int kEnd = -1;

bool isAlphanum(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$'
        || c == '\\' || c > 126;
}

bool isOperatorChar(int c)
{
    return c == '+' || c == '-' || c == '*' || c == '/';
}

// Characters after which a "/" opens a regular expression literal.
bool opensRegExp(int c)
{
    switch (c) {
    case '(': case ',': case '=': case ':': case '[': case '!': case '&': case '|':
    case '?': case '+': case '-': case '~': case '*': case '/': case '{': case '\n':
        return true;
    default:
        return false;
    }
}

// One run of the minifier; all character state lives here, so a call never
// depends on an earlier one.
class JsMin
{
public:
    explicit JsMin(const QString& source) : m_in(source) {}

    QString run()
    {
        // A first unit 0xEF drops three units without checking the other two; a first unit 0xFEFF
        // drops only itself.
        if (peek() == 0xEF) {
            get();
            get();
            get();
        } else if (peek() == 0xFEFF) {
            get();
        }
        // A starts as a line end, so the leading-line rules apply to the first token; action(3)
        // only loads B and outputs nothing.
        m_a = '\n';
        action(3);
        while (m_a != kEnd) {
            if (m_a == ' ') {
                // A blank is kept only before a name character: "var x" keeps its blank, while "x
                // = 1" traces to action(1) on x, then steps 2 and 3 drop both blanks, giving
                // "x=1".
                action(isAlphanum(m_b) ? 1 : 2);
            } else if (m_a == '\n') {
                switch (m_b) {
                // A line end is kept before these characters because they can begin a new
                // statement.
                case '{': case '[': case '(': case '+': case '-': case '!': case '~':
                    action(1);
                    break;
                case ' ':
                    action(3);
                    break;
                default:
                    action(isAlphanum(m_b) ? 1 : 2);
                }
            } else if (m_b == ' ') {
                action(isAlphanum(m_a) ? 1 : 3);
            } else if (m_b == '\n') {
                switch (m_a) {
                // A line end after these characters is kept because a statement can end on them.
                case '}': case ']': case ')': case '+': case '-': case '"': case '\'': case '`':
                    action(1);
                    break;
                default:
                    action(isAlphanum(m_a) ? 1 : 3);
                }
            } else {
                action(1);
            }
        }
        return m_out;
    }

private:
    int get()
    {
        int c = m_lookahead;
        m_lookahead = kEnd;
        if (c == kEnd && m_pos < m_in.size())
            c = m_in.at(m_pos++).unicode();
        // Tabs and other control units become a blank, a carriage return becomes a line end, and
        // kEnd passes through unchanged.
        if (c >= ' ' || c == '\n' || c == kEnd)
            return c;
        if (c == '\r')
            return '\n';
        return ' ';
    }

    int peek()
    {
        m_lookahead = get();
        return m_lookahead;
    }

    // The next character with comments replaced: a line comment by its line
    // end, a block comment by one blank. An unterminated block comment ends
    // the input.
    int next()
    {
        int c = get();
        if (c == '/') {
            const int after = peek();
            // Reads up to and including the line end, or up to kEnd; that unit becomes the result,
            // because every other control unit was already turned into a blank.
            if (after == '/') {
                do {
                    c = get();
                } while (c > '\n');
            } else if (after == '*') {
                get();
                c = kEnd;
                for (int d = get(); d != kEnd; d = get()) {
                    if (d == '*' && peek() == '/') {
                        get();
                        c = ' ';
                        break;
                    }
                }
            }
        }
        // The last two results are kept so that action(1) can restore a dropped blank between two
        // operators: "a - -b" becomes "a- -b", not "a--b".
        m_y = m_x;
        m_x = c;
        return c;
    }

    void put(int c) { m_out += QChar(ushort(c)); }

    // 1: output A, then 2: A = B (copying a string literal whole), then
    // 3: B = next (copying a regular expression literal whole).
    void action(int d)
    {
        if (d == 1) {
            put(m_a);
            if ((m_y == '\n' || m_y == ' ') && isOperatorChar(m_a) && isOperatorChar(m_b))
                put(m_y);
        }
        if (d <= 2) {
            m_a = m_b;
            // The opening quote, still in B, marks the end. A backslash copies the unit after it
            // as well, so an escaped quote does not close the string.
            if (m_a == '\'' || m_a == '"' || m_a == '`') {
                for (;;) {
                    put(m_a);
                    m_a = get();
                    // The closing quote is not put here; it stays in A and is output by the next
                    // action(1).
                    if (m_a == m_b)
                        break;
                    if (m_a == '\\') {
                        put(m_a);
                        m_a = get();
                    }
                    if (m_a == kEnd)
                        return; // unterminated string: the output ends here
                }
            }
        }
        m_b = next();
        // A slash after an operator, an opening bracket or a line end starts a regular expression,
        // which is copied unchanged.
        if (m_b == '/' && opensRegExp(m_a)) {
            put(m_a);
            if (m_a == '/' || m_a == '*')
                put(' ');
            put(m_b);
            for (;;) {
                m_a = get();
                // Inside a character class a '/' does not end the expression, so /[/]/ is copied
                // whole.
                if (m_a == '[') {
                    for (;;) {
                        put(m_a);
                        m_a = get();
                        if (m_a == ']')
                            break;
                        if (m_a == '\\') {
                            put(m_a);
                            m_a = get();
                        }
                        if (m_a == kEnd)
                            return; // unterminated class
                    }
                } else if (m_a == '/') {
                    // The closing slash stays in A and is put by the next action.
                    break;
                } else if (m_a == '\\') {
                    put(m_a);
                    m_a = get();
                }
                if (m_a == kEnd)
                    return; // unterminated regular expression
                put(m_a);
            }
            m_b = next();
        }
    }

    // A reference to the caller's string, which must outlive this object; minifyJavaScript keeps
    // it alive for the whole run.
    const QString& m_in;
    int m_pos = 0;
    QString m_out;
    int m_a = 0;
    int m_b = 0;
    // One unit pushed back by peek; kEnd means the slot is empty, so get reads the next unit from
    // m_in.
    int m_lookahead = kEnd;
    int m_x = kEnd;
    int m_y = kEnd;
};

} // namespace

namespace MTools {

QString minifyJavaScript(const QString& source)
{
    return JsMin(source).run();
}

} // namespace MTools
