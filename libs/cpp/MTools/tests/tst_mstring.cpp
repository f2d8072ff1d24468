// The byte string: signed byte ordering, search and slicing at the edges,
// printing around NUL bytes, the live-instance numbers, identity texts and
// the file operations with their thrown texts.
#include "MTools/Error.h"
#include "MTools/MString.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <sstream>
#include <string>

class TestMString : public QObject
{
    Q_OBJECT
private slots:
    void ordering_data();
    void ordering();
    void indexOf_data();
    void indexOf();
    void mid_data();
    void mid();
    void editing();
    void printing();
    void instanceNumbers();
    void identity();
    void errorMessage();
    void fileRoundTrip();
    void rangeRead_data();
    void rangeRead();
    void thrownTexts();
};

namespace {
// Any bytes, NUL bytes included, through the counted constructor.
struct Bytes : MString
{
    // Passes the byte count explicitly so NUL bytes inside the array are kept rather than ending
    // the string.
    explicit Bytes(const QByteArray& b) : MString(b.constData(), quint32(b.size())) {}
};

MString bytes(const QByteArray& b)
{
    // Returns the Bytes temporary as a plain MString, so the tests work with the base type.
    return Bytes(b);
}

QByteArray toBytes(MString s)
{
    // Uses length() rather than a terminator, so embedded NUL bytes come back too.
    return QByteArray(s.data(), int(s.length()));
}

QString thrownBy(const std::function<void()>& action)
{
    // Only const char* throws are caught; any other exception passes through and fails the test,
    // and no throw at all gives an empty string.
    try {
        action();
    } catch (const char* text) {
        return QString::fromLatin1(text);
    }
    return QString();
}
} // namespace

void TestMString::ordering_data()
{
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<int>("order"); // -1 smaller, 0 equal, 1 greater
    QTest::newRow("abc < abd") << QByteArray("abc") << QByteArray("abd") << -1;
    QTest::newRow("ab < abc") << QByteArray("ab") << QByteArray("abc") << -1;
    QTest::newRow("abc > ab") << QByteArray("abc") << QByteArray("ab") << 1;
    // Bytes compare as signed char: 0xE9 is -23, below 'a' (97), so the longer string still sorts
    // first.
    QTest::newRow("0xE9 < a (signed bytes)") << QByteArray("\xE9t\xE9") << QByteArray("a") << -1;
    QTest::newRow("equal") << QByteArray("same") << QByteArray("same") << 0;
    // A string that is a prefix of the other is smaller, the empty string included.
    QTest::newRow("empty < a") << QByteArray() << QByteArray("a") << -1;
    // NUL bytes are compared like any other byte, so the counted lengths decide, not the first
    // terminator.
    QTest::newRow("NUL inside") << QByteArray("a\0b", 3) << QByteArray("a\0c", 3) << -1;
}

void TestMString::ordering()
{
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, right);
    QFETCH(int, order);
    const MString l = bytes(left);
    const MString r = bytes(right);
    QCOMPARE(l < r, order < 0);
    QCOMPARE(l > r, order > 0);
    QCOMPARE(l == r, order == 0);
    QCOMPARE(l != r, order != 0);
    QCOMPARE(l <= r, order <= 0);
    QCOMPARE(l >= r, order >= 0);
    QCOMPARE(r < l, order > 0);
}

void TestMString::indexOf_data()
{
    QTest::addColumn<QByteArray>("hay");
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<uint>("start");
    QTest::addColumn<int>("expected");
    QTest::newRow("ab in aab") << QByteArray("aab") << QByteArray("ab") << 0u << 1;
    QTest::newRow("bc in ab from 1") << QByteArray("ab") << QByteArray("bc") << 1u << -1;
    // A start at or past the length always gives -1, even for an empty needle, while an empty
    // needle from a start inside the string is found at that start.
    QTest::newRow("from the length") << QByteArray("aab") << QByteArray("b") << 3u << -1;
    QTest::newRow("past the length") << QByteArray("aab") << QByteArray("b") << 99u << -1;
    QTest::newRow("empty needle from 1") << QByteArray("ab") << QByteArray() << 1u << 1;
    QTest::newRow("empty needle at the length") << QByteArray("ab") << QByteArray() << 2u << -1;
    QTest::newRow("empty in empty") << QByteArray() << QByteArray() << 0u << -1;
    QTest::newRow("needle longer") << QByteArray("ab") << QByteArray("abc") << 0u << -1;
    QTest::newRow("at the very end") << QByteArray("xxab") << QByteArray("ab") << 2u << 2;
    QTest::newRow("case counts") << QByteArray("AB ab") << QByteArray("ab") << 0u << 3;
    // The search crosses embedded NUL bytes.
    QTest::newRow("across NUL") << QByteArray("a\0b", 3) << QByteArray("\0b", 2) << 0u << 1;
}

void TestMString::indexOf()
{
    QFETCH(QByteArray, hay);
    QFETCH(QByteArray, needle);
    QFETCH(uint, start);
    QFETCH(int, expected);
    const quint32 from = start;
    QCOMPARE(bytes(hay).indexOf(bytes(needle), from), expected);
}

void TestMString::mid_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QByteArray>("expected");
    // mid takes a start and an end index, not a length: 1 and 3 of 'abcde' give 'bc'.
    QTest::newRow("middle") << 1 << 3 << QByteArray("bc");
    QTest::newRow("whole") << 0 << 5 << QByteArray("abcde");
    QTest::newRow("from == to") << 2 << 2 << QByteArray();
    QTest::newRow("to < from") << 3 << 1 << QByteArray();
    // The end is clamped to the length (50 becomes 5, giving 'de') and a negative start to 0 (-4
    // gives 'ab'); an empty or inverted range gives an empty string.
    QTest::newRow("to past the end") << 3 << 50 << QByteArray("de");
    QTest::newRow("negative from") << -4 << 2 << QByteArray("ab");
    QTest::newRow("both past the end") << 7 << 9 << QByteArray();
}

void TestMString::mid()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QByteArray, expected);
    const MString s("abcde");
    QCOMPARE(toBytes(s.mid(from, to)), expected);
}

void TestMString::editing()
{
    MString s("Hello");
    char* before = s.data();
    s = s; // self-assignment keeps content and buffer
    // Comparing the data pointer shows the self-assignment did not reallocate.
    QCOMPARE(static_cast<void*>(s.data()), static_cast<void*>(before));
    QCOMPARE(toBytes(s), QByteArray("Hello"));

    s += MString(", ");
    s << MString("World");
    QCOMPARE(toBytes(s), QByteArray("Hello, World"));
    // operator+ returns a new string and leaves s as it was.
    QCOMPARE(toBytes(s + MString("!")), QByteArray("Hello, World!"));
    QCOMPARE(toBytes(s), QByteArray("Hello, World"));
    // toUpper and toLower work on a temporary copy here, so s stays unchanged for the next line.
    QCOMPARE(toBytes(MString(s).toUpper()), QByteArray("HELLO, WORLD"));
    QCOMPARE(toBytes(MString(s).toLower()), QByteArray("hello, world"));
    // Case mapping touches ASCII letters only; bytes 0xE9 and 0xC9 are left as they are.
    QCOMPARE(toBytes(MString("\xE9\xC9Zz").toUpper()), QByteArray("\xE9\xC9ZZ"));
    QCOMPARE(toBytes(MString("abc").reverse()), QByteArray("cba"));
    // Appending a string to itself must read the old content before growing, giving two full
    // copies.
    s.append(s);
    QCOMPARE(toBytes(s), QByteArray("Hello, WorldHello, World"));
    // assign returns the string itself, so its result can be read directly.
    QCOMPARE(toBytes(s.assign("x")), QByteArray("x"));

    MString empty("");
    QVERIFY(empty.isEmpty());
    QCOMPARE(empty.length(), 0u);
    // Even an empty string built from "" has a readable terminator, and reading it leaves the
    // length at zero.
    QCOMPARE(empty.c_str()[0], '\0');
    QCOMPARE(empty.length(), 0u);

    MString t("ab");
    QCOMPARE(QByteArray(t.c_str()), QByteArray("ab"));
    QCOMPARE(t.length(), 2u);
    QCOMPARE(t[1], 'b');
}

void TestMString::printing()
{
    MString s = bytes(QByteArray("a\0b", 3));
    std::ostringstream printed;
    // print writes each NUL byte as a space, while printRaw stops at the first NUL.
    s.print(printed);
    QCOMPARE(QByteArray::fromStdString(printed.str()), QByteArray("a b"));
    std::ostringstream raw;
    s.printRaw(raw);
    QCOMPARE(QByteArray::fromStdString(raw.str()), QByteArray("a"));
    std::ostringstream plain;
    MString("abc").printRaw(plain);
    QCOMPARE(QByteArray::fromStdString(plain.str()), QByteArray("abc"));
}

void TestMString::instanceNumbers()
{
    const MString probe;
    // The base count includes probe itself and any strings already alive, so later checks are
    // relative to it.
    const qint32 base = probe.instanceCount();
    // Every instance reports the same counter value, so the counter is shared across objects.
    QCOMPARE(probe.instanceCounter(), MString("x").instanceCounter());
    auto first = std::make_unique<MString>("1");
    auto second = std::make_unique<MString>("2");
    auto third = std::make_unique<MString>("3");
    QCOMPARE(probe.instanceCount(), base + 3);
    first.reset();
    QCOMPARE(probe.instanceCount(), base + 2);
    // With first gone the live count is back where it was when third was built, so next gets
    // third's number and differs from second's.
    const MString next("4");
    // The number is the live count at construction, so it repeats.
    QCOMPARE(next.objectId(), third->objectId());
    QVERIFY(next.objectId() != second->objectId());
    // Copy construction adds a live instance, bringing the count to base+4.
    MString copy(next);
    QCOMPARE(probe.instanceCount(), base + 4);
    copy = *second; // assignment keeps the target's number
    QVERIFY(copy.objectId() != second->objectId());
}

void TestMString::identity()
{
    const MString uuid("41c69b52-961b-4eee-b5aa-36a830fc3d81");
    // classUuid and className come from temporaries that are destroyed before the counting below
    // starts.
    QCOMPARE(MString().classUuid(), uuid);
    QCOMPARE(MString().className(), MString("MString"));

    // Keep live strings until the next one gets the number 12.
    std::vector<std::unique_ptr<MString>> keep;
    const MString probe;
    while (probe.instanceCount() < 12)
        keep.push_back(std::make_unique<MString>());
    // Strings alive before the test can push the count past 12, which this loop cannot undo, so
    // the test is skipped then.
    if (probe.instanceCount() > 12)
        QSKIP("more than 12 strings alive already");
    MString twelve("z");
    MString id = twelve.objectId();
    // The object id is the 36-character class UUID followed by the decimal number '12', for 38
    // characters.
    QCOMPARE(id.length(), 38u);
    QCOMPARE(id, uuid + MString("12"));
}

void TestMString::errorMessage()
{
    const MString probe;
    const qint32 base = probe.instanceCount();
    try {
        throw MTools::Error("Null handle");
    } catch (const MTools::Error& error) {
        QCOMPARE(error.message(), MString("Null handle"));
        // The error's message is itself an MString, so the live count rises while the error exists
        // and returns to base once the catch block ends and the error is destroyed.
        QVERIFY(probe.instanceCount() > base); // the message is a live string
    }
    QCOMPARE(probe.instanceCount(), base);
}

void TestMString::fileRoundTrip()
{
    QTemporaryDir dir;
    MString path(QFile::encodeName(dir.filePath("data.bin")).constData());
    // The content holds a NUL and a 0xFF byte, so writeFile and readFile must use the counted
    // length.
    const QByteArray content("one\0two\xff", 8);
    bytes(content).writeFile(path);
    // writeFile must leave the path string as built; its length still matches the path.
    QCOMPARE(path.length(), quint32(dir.filePath("data.bin").toUtf8().size()));
    MString back("stale");
    // readFile replaces the previous content ('stale') entirely.
    back.readFile(path);
    QCOMPARE(toBytes(back), content);

    // Writing an empty string makes an empty file, which reads back as an empty string.
    MString(QByteArray("").constData()).writeFile(path);
    back.readFile(path);
    QVERIFY(back.isEmpty());
}

void TestMString::rangeRead_data()
{
    QTest::addColumn<uint>("offset");
    QTest::addColumn<uint>("size");
    QTest::addColumn<int>("expectedLength");
    QTest::addColumn<int>("firstByte");
    // Byte i of the file sits at offset i, so the first byte read equals the offset; firstByte -1
    // marks rows with nothing to inspect.
    QTest::newRow("inside") << 10u << 20u << 20 << 10;
    // The read is cut at the end of the 120-byte file: 100 bytes from offset 90 yield 120 - 90 =
    // 30.
    QTest::newRow("100 at 90 of 120") << 90u << 100u << 30 << 90;
    QTest::newRow("at the end") << 120u << 5u << 0 << -1;
    // At or past the end, and for size 0, the result is empty and the previous content is gone.
    QTest::newRow("past the end") << 500u << 5u << 0 << -1;
    QTest::newRow("nothing") << 0u << 0u << 0 << -1;
    // The largest quint32 size still yields just the 120 bytes the file holds.
    QTest::newRow("huge size") << 0u << 0xFFFFFFFFu << 120 << 0;
}

void TestMString::rangeRead()
{
    QFETCH(uint, offset);
    QFETCH(uint, size);
    QFETCH(int, expectedLength);
    QFETCH(int, firstByte);
    QTemporaryDir dir;
    const QString path = dir.filePath("120.bin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 120; ++i)
        file.putChar(char(i));
    file.close();

    MString s("previous content");
    const quint32 o = offset, n = size;
    s.readFile(QFile::encodeName(path).constData(), o, n);
    QCOMPARE(int(s.length()), expectedLength);
    if (firstByte >= 0)
        QCOMPARE(int(uchar(s[0])), firstByte);
}

void TestMString::thrownTexts()
{
    QTemporaryDir dir;
    // The fresh temporary directory means neither path exists.
    const QByteArray missing = QFile::encodeName(dir.filePath("missing.bin"));
    const QByteArray inMissingDir = QFile::encodeName(dir.filePath("no/such/dir/x.bin"));
    MString s("keep");
    // Both readFile overloads throw the same text when the file cannot be opened.
    QCOMPARE(thrownBy([&] { s.readFile(missing.constData()); }), QString("can not open the file"));
    QCOMPARE(thrownBy([&] {
                 const quint32 o = 0, n = 4;
                 s.readFile(missing.constData(), o, n);
             }),
             QString("can not open the file"));
    QCOMPARE(toBytes(s), QByteArray("keep")); // unchanged by the failed open
    // A file in a directory that does not exist cannot be created, and writeFile throws its own
    // text for that.
    QCOMPARE(thrownBy([&] { s.writeFile(inMissingDir.constData()); }), QString("can not create the file"));
}

TV_TEST_MAIN_CORE(TestMString)
#include "tst_mstring.moc"
