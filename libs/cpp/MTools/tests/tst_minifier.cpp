// The script minifier: the JSMin cases as golden strings, input that ends
// inside a comment, string or regular expression, independence of calls,
// and text beyond Latin-1.
#include "MTools/Minifier.h"
#include "TestSupport.h"

class TestMinifier : public QObject
{
    Q_OBJECT
private slots:
    void golden_data();
    void golden();
    void unterminated_data();
    void unterminated();
    void callsAreIndependent();
};

void TestMinifier::golden_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("minified");
    // Output begins with a line feed when the first character is a name character or an opening
    // bracket, but not before punctuation such as ';'.
    QTest::newRow("leading name gets a line feed") << QString("x") << QString("\nx");
    QTest::newRow("leading bracket gets a line feed") << QString("(a)") << QString("\n(a)");
    QTest::newRow("leading punctuation does not") << QString(";a") << QString(";a");
    // The comment is removed, and after ';' its line break goes too.
    QTest::newRow("line comment") << QString("var a = 1; // one\nb = 2;") << QString("\nvar a=1;b=2;");
    QTest::newRow("block comment") << QString("a = /* two\nlines */ b") << QString("\na=b");
    // A space stays between '+' and '++', and between '-' and '-', so the operators do not merge
    // into '+++' or '--'.
    QTest::newRow("a + ++b") << QString("a + ++b") << QString("\na+ ++b");
    QTest::newRow("a - -b") << QString("a - -b") << QString("\na- -b");
    // Comment marks, escaped quotes and runs of spaces inside string and template literals pass
    // through unchanged.
    QTest::newRow("comment marks in a string") << QString("s = \"// not /* a comment\";")
                                               << QString("\ns=\"// not /* a comment\";");
    QTest::newRow("escaped quote in a string") << QString("s = 'it\\'s'  ;") << QString("\ns='it\\'s';");
    QTest::newRow("template literal") << QString("t = `a  // b`") << QString("\nt=`a  // b`");
    // After '=' or '(' a slash opens a regular expression, where an escaped slash or a slash
    // inside [] does not end it; after a name, as in 'a / b', it is division.
    QTest::newRow("regular expression after =") << QString("x = /a\\/b[/]/;") << QString("\nx=/a\\/b[/]/;");
    QTest::newRow("regular expression after (") << QString("f(/a\\/b[/]/)") << QString("\nf(/a\\/b[/]/)");
    QTest::newRow("division stays") << QString("q = a / b / c") << QString("\nq=a/b/c");
    // A UTF-8 byte-order mark read as Latin-1 arrives as three characters and must be dropped just
    // like U+FEFF below.
    QTest::newRow("byte-order mark read as Latin-1")
        << QString::fromLatin1("\xEF\xBB\xBFvar x") << QString("\nvar x");
    QTest::newRow("byte-order mark") << (QChar(0xFEFF) + QString("var x")) << QString("\nvar x");
    // Tabs between tokens vanish and CR LF shrinks to one line feed.
    QTest::newRow("tab and CR LF") << QString("a\t=\t1\r\nb") << QString("\na=1\nb");
    // A line break before '{' and after '}' stays, while those inside the braces go.
    QTest::newRow("braces on their own lines") << QString("if (a)\n{\n  b()\n}\nc") << QString("\nif(a)\n{b()}\nc");
    QTest::newRow("beyond Latin-1 in a string") << QString::fromUtf8("s = \"€ é 😀\";")
                                                << QString::fromUtf8("\ns=\"€ é 😀\";");
    // Characters beyond Latin-1 pass through unchanged, surrogate pairs intact, while the spaces
    // around them are still removed.
    QTest::newRow("beyond Latin-1 in names") << QString::fromUtf8("var ü = жук + 😀x")
                                             << QString::fromUtf8("\nvar ü=жук+😀x");
    // Empty input gives empty output, with no leading line feed.
    QTest::newRow("empty") << QString() << QString();
}

void TestMinifier::golden()
{
    QFETCH(QString, source);
    QFETCH(QString, minified);
    QCOMPARE(MTools::minifyJavaScript(source), minified);
}

void TestMinifier::unterminated_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("minified");
    // Unterminated input keeps what was read: an open block comment is dropped, while open
    // strings, expressions and classes are copied to the end, a trailing backslash included.
    QTest::newRow("block comment") << QString("a = 1; /* never closed") << QString("\na=1;");
    QTest::newRow("string") << QString("a = 'open") << QString("\na='open");
    QTest::newRow("string ending in a backslash") << QString("a = \"x\\") << QString("\na=\"x\\");
    QTest::newRow("regular expression") << QString("x = /open") << QString("\nx=/open");
    QTest::newRow("character class") << QString("x = /[a-") << QString("\nx=/[a-");
    QTest::newRow("escape at the end of a class") << QString("x = /[\\") << QString("\nx=/[\\");
}

void TestMinifier::unterminated()
{
    QFETCH(QString, source);
    QFETCH(QString, minified);
    QCOMPARE(MTools::minifyJavaScript(source), minified);
}

void TestMinifier::callsAreIndependent()
{
    // Each unterminated input leaves the reader mid-way; the next call must
    // start afresh all the same.
    for (const QString& broken : {QString("a /* x"), QString("s = \"x"), QString("r = /x["), QString("a +\n")}) {
        // The result of the broken input is discarded; only the following call's output is
        // checked.
        MTools::minifyJavaScript(broken);
        QCOMPARE(MTools::minifyJavaScript("a + ++b"), QString("\na+ ++b"));
    }
}

TV_TEST_MAIN_CORE(TestMinifier)
#include "tst_minifier.moc"
