// The style-sheet colouring, read back from each block's layout: comments,
// strings, digits, "#" and "//" lines and keyword-table entries, and the
// state that a block hands on to the next.
#include "CssColourProbe.h"
#include "TestSupport.h"
#include "widgets/CssSyntaxHighlighter.h"

#include <QTextCursor>
#include <QTextDocument>

using QMWidgets::CssSyntaxHighlighter;

class TestCssHighlighter : public QObject
{
    Q_OBJECT
private slots:
    void colouring_data();
    void colouring();
    void keywordAt_data();
    void keywordAt();
    void editsRecolourFollowingBlocks();
    void lineEditsRecolourTheRest_data();
    void lineEditsRecolourTheRest();
};

// lastState is the last block's user state. Here -1 means nothing is left open, 0 an unclosed
// block comment and 1 an unclosed string.
void TestCssHighlighter::colouring_data()
{
    // Letters per character: '.' untouched, 'd' dark grey, 'c' cyan,
    // 'g' green, 'w' white; blocks are separated by "\n" as in the text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("lastState");

    QTest::newRow("comment then word") << "/* a */ b" << "ddddddd.." << -1;
    QTest::newRow("slash star slash") << "/*/" << "ddd" << -1;
    QTest::newRow("slash star star slash") << "/**/" << "dddd" << -1;
    QTest::newRow("open comment carried") << "/* a\nx" << "dddd\nd" << 0;
    QTest::newRow("comment closed later") << "/* a\nx\na */ b" << "dddd\nd\ndddd.." << -1;
    QTest::newRow("comment over empty line") << "/*\n\nx */ y" << "dd\n\ndddd.." << -1;
    QTest::newRow("colour declaration") << "#000060" << "ggggggg" << -1;
    // Everything from "#" to the end of the line is green, including the semicolon and the text
    // after it.
    QTest::newRow("hash to line end") << "color: #000060; b" << ".....w.gggggggggg" << -1;
    QTest::newRow("line comment") << "// x" << "dddd" << -1;
    QTest::newRow("line comment hides block comment") << "a // b /* c\nx" << "..ddddddddd\n." << -1;
    QTest::newRow("hash inside comment") << "/* # */ a" << "ddddddd.." << -1;
    QTest::newRow("foreach") << "foreach" << "wwwwwww" << -1;
    QTest::newRow("for then plain") << "forx" << "www." << -1;
    QTest::newRow("arrow") << "->" << "ww" << -1;
    QTest::newRow("length") << "12px" << "cc.." << -1;
    // A "." or "/" between digits is coloured white while the digits themselves are cyan.
    QTest::newRow("decimal") << "1.5" << "cwc" << -1;
    QTest::newRow("fraction") << "1/2" << "cwc" << -1;
    QTest::newRow("number then line comment") << "1//2" << "cddd" << -1;
    QTest::newRow("closing pair in plain text") << "a*/b" << ".ww." << -1;
    // Non-ASCII digits such as superscript two and Arabic-Indic three count as digits, while an
    // accented letter stays plain.
    QTest::newRow("superscript two") << QString(QChar(0x00B2)) << "c" << -1;
    QTest::newRow("arabic-indic three") << QString(QChar(0x0663)) << "c" << -1;
    QTest::newRow("accented letter") << QString(QChar(0x00E9)) << "." << -1;
    QTest::newRow("escaped quote") << "\"a\\\"b\" c" << "cccccc.." << -1;
    // A single quote ends a string that a double quote opened.
    QTest::newRow("single quote closes") << "\"a'" << "ccc" << -1;
    QTest::newRow("single quote closes, rest plain") << "\"a' b" << "ccc.." << -1;
    // The quote after the backslash pair does not end the string, so it runs to the end of the
    // text and state 1 is handed on.
    QTest::newRow("escaped backslash keeps it open") << "\"a\\\\\" b" << "ccccccc" << 1;
    QTest::newRow("string over two lines") << "\"ab\ncd\" e" << "ccc\nccc.." << -1;
    // A quote at the start of a new block closes the string even though the block before it ended
    // with a backslash.
    QTest::newRow("quote at line start closes") << "\"a\\\n\" b" << "ccc\nc.." << -1;
    QTest::newRow("slashes inside string") << "\"//\" x" << "cccc.." << -1;
    QTest::newRow("if inside a word") << "iffy" << "ww.." << -1;
    QTest::newRow("emit") << "emit x" << "wwww.." << -1;
    // Trace: "a" and "b" are plain, the braces, colon and semicolon are white, "1" is cyan and
    // "px" is plain.
    QTest::newRow("rule") << "a{b:1px;}" << ".w.wc..ww" << -1;
    QTest::newRow("empty") << "" << "" << -1;
}

void TestCssHighlighter::colouring()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, lastState);
    QTextDocument document;
    CssProbe::attach(document);
    // The colouring is attached before the text is set, so setting the text colours every block.
    document.setPlainText(text);
    QCOMPARE(CssProbe::colours(document), expected);
    QCOMPARE(document.lastBlock().userState(), lastState);
}

// The expected result is the table entry that starts at the position, with no word-boundary check
// ("format" gives "for") and case-sensitive matching. The longer entry wins when two match
// ("foreach", ">>"). Any position at or past the end, or below zero, gives an empty string.
void TestCssHighlighter::keywordAt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("keyword");

    QTest::newRow("arrow is one entry") << "->x" << 0 << "->";
    QTest::newRow("foreach before for") << "foreach" << 0 << "foreach";
    QTest::newRow("for in a word") << "format" << 0 << "for";
    QTest::newRow("shift before greater") << ">>=" << 0 << ">>";
    QTest::newRow("inside the text") << "a<<b" << 1 << "<<";
    QTest::newRow("SIGNAL in SIGNALS") << "SIGNALS" << 0 << "SIGNAL";
    QTest::newRow("case matters") << "Slot" << 0 << "";
    QTest::newRow("signals") << "signals:" << 0 << "signals";
    QTest::newRow("plain letter") << "x" << 0 << "";
    // A non-ASCII letter at the position gives no entry even though "if" follows it.
    QTest::newRow("letter beyond ASCII") << QString(QChar(0x00FC)) + "if" << 0 << "";
    QTest::newRow("at the end") << "if" << 2 << "";
    QTest::newRow("past the end") << "if" << 5 << "";
    QTest::newRow("before the start") << "if" << -1 << "";
}

void TestCssHighlighter::keywordAt()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, keyword);
    QTextDocument document;
    CssSyntaxHighlighter highlighter(&document);
    // The text passed in is not the document's text, so keywordAt reads only its argument.
    QCOMPARE(highlighter.keywordAt(position, text), keyword);
}

void TestCssHighlighter::editsRecolourFollowingBlocks()
{
    QTextDocument document;
    CssProbe::attach(document);
    document.setPlainText("a\nb\nc");
    QCOMPARE(CssProbe::colours(document), QString(".\n.\n."));

    QTextCursor cursor(&document);
    cursor.insertText("/*");
    QCOMPARE(CssProbe::colours(document), QString("ddd\nd\nd"));

    cursor.setPosition(document.findBlockByNumber(1).position());
    cursor.insertText("*/");
    QCOMPARE(CssProbe::colours(document), QString("ddd\ndd.\n."));
    QCOMPARE(CssProbe::states(document), (QList<int>{0, -1, -1}));

    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QCOMPARE(CssProbe::colours(document), QString(".\nww.\n."));
    QCOMPARE(CssProbe::states(document), (QList<int>{-1, -1, -1}));
}

// The characters from position from up to to are replaced with insert. For example, taking away
// positions 1 to 3 of "a\n\"b\nc" removes the break and the quote, leaving "ab\nc", which is all
// plain.
void TestCssHighlighter::lineEditsRecolourTheRest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QString>("expected");

    QTest::newRow("string start removed with the break") << "a\n\"b\nc" << 1 << 3 << "" << "..\n.";
    QTest::newRow("comment start removed with the break") << "a\n/*b\nc\nd" << 1 << 4 << "" << "..\n.\n.";
    QTest::newRow("comment end removed with the break") << "/*a\nb*/\nc" << 3 << 7 << "" << "ddd\nd";
    // The new line after the break ends plain, as a new line starts; the
    // line after it was coloured inside the string.
    QTest::newRow("string closed before a new break") << "\"ab\nc" << 2 << 2 << "'\n" << "ccc\n.\n.";
    QTest::newRow("comment closed before a new break") << "/*ab\nc\nd" << 3 << 3 << "*/\n" << "ddddd\n.\n.\n.";
}

void TestCssHighlighter::lineEditsRecolourTheRest()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, insert);
    QFETCH(QString, expected);
    QTextDocument document;
    CssProbe::attach(document);
    document.setPlainText(text);
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.insertText(insert);
    QCOMPARE(CssProbe::colours(document), expected);
    // After the edit, the colouring kept up block by block must match colouring the final text
    // from scratch.
    QVERIFY(CssProbe::differenceFromFresh(document).isEmpty());
}

TV_TEST_MAIN(TestCssHighlighter)
#include "tst_css_highlighter.moc"
