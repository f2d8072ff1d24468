// Strings made from numbers and bytes: exact C-library texts, long "%f"
// texts without a fixed buffer, and println up to the first NUL.
#include "MTools/MStringWrap.h"
#include "StdCapture.h"
#include "TestSupport.h"

#include <cstring>
#include <string>

class TestMStringWrap : public QObject
{
    Q_OBJECT
private slots:
    void numbers();
    void hugeDouble();
    void bytesAndCharacters();
    void println();
};

namespace {
// Reads exactly length() bytes from data(), so embedded NUL bytes are compared and no terminator
// is relied on.
QByteArray content(MString s)
{
    return QByteArray(s.data(), int(s.length()));
}
} // namespace

void TestMStringWrap::numbers()
{
    const qint32 minusFive = -5;
    QCOMPARE(content(MTools::MStringWrap(minusFive)), QByteArray("-5"));
    QCOMPARE(content(MTools::MStringWrap(qint32(INT_MIN))), QByteArray("-2147483648"));
    QCOMPARE(content(MTools::MStringWrap(4294967295u)), QByteArray("4294967295"));
    // Floating values come out as "%f" prints them, with six decimals.
    QCOMPARE(content(MTools::MStringWrap(0.1f)), QByteArray("0.100000"));
    QCOMPARE(content(MTools::MStringWrap(0.1)), QByteArray("0.100000"));
    QCOMPARE(content(MTools::MStringWrap(-2.5)), QByteArray("-2.500000"));
    QCOMPARE(content(MTools::MStringWrap(0.1L)), QByteArray("0.100000"));
    // 16777217 is 2^24 + 1, which needs 25 significant bits; the expected "16777216" is that value
    // rounded to float precision.
    QCOMPARE(content(MTools::MStringWrap(16777217.0L)), QByteArray("16777216.000000"));
}

void TestMStringWrap::hugeDouble()
{
    // Far beyond any fixed 128-byte buffer; the sanitizer build checks the
    // formatting writes stay in bounds.
    const MTools::MStringWrap s(1e300);
    // 1e300 as a double prints as 301 integer digits, then the point and six decimals: 301 + 1 + 6
    // = 308.
    QCOMPARE(s.length(), 308u);
    // One extra byte holds snprintf's terminator, which pop_back drops so only the text is
    // compared.
    std::string expected(308 + 1, '\0');
    std::snprintf(&expected[0], expected.size(), "%f", 1e300);
    expected.pop_back();
    QCOMPARE(content(s), QByteArray::fromStdString(expected));
    QVERIFY(content(s).endsWith(".000000"));
    // The largest double has 309 integer digits: sign + 309 + point + 6 decimals = 317.
    QCOMPARE(content(MTools::MStringWrap(-1.7976931348623157e308)).size(), 317);
}

void TestMStringWrap::bytesAndCharacters()
{
    const MString probe;
    // The count is read through a separate MString; the wrapper below must raise it by one and
    // lower it again at scope end.
    const qint32 before = probe.instanceCount();
    {
        const MTools::MStringWrap range("a\0b\0", std::size_t(4));
        QCOMPARE(content(range), QByteArray("a\0b\0", 4));
        QCOMPARE(probe.instanceCount(), before + 1);
    }
    QCOMPARE(probe.instanceCount(), before);
    QCOMPARE(content(MTools::MStringWrap(std::size_t(0))), QByteArray());
    QCOMPARE(content(MTools::MStringWrap(std::size_t(3))), QByteArray(3, '\0'));
    const char x = 'x';
    QCOMPARE(content(MTools::MStringWrap(x)), QByteArray("x"));
    QCOMPARE(content(MTools::MStringWrap("text")), QByteArray("text"));
    QCOMPARE(MTools::MStringWrap("t").className(), MString("MString"));
}

void TestMStringWrap::println()
{
    StdCapture out(stdout);
    // println stops at the first NUL and adds a newline, so "ab\0cd" prints "ab\n" and the empty
    // string prints "\n".
    MTools::MStringWrap("ab\0cd", std::size_t(5)).println();
    MTools::MStringWrap(std::size_t(0)).println();
    QCOMPARE(out.text(), QByteArray("ab\n\n"));
}

TV_TEST_MAIN_CORE(TestMStringWrap)
#include "tst_mstringwrap.moc"
