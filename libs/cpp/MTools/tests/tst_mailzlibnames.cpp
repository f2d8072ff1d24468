/*
 * Checks three helpers against fixed expectations: the e-mail QRegExp's exact pattern text and
 * options, plus a table of accepted and rejected addresses; a zlib compressor whose output must
 * inflate back through qUncompress once a length prefix is added; and a helper that strips the
 * last suffix from a file name. Each data function feeds rows to its matching slot through QFETCH,
 * and TV_TEST_MAIN_CORE runs the class.
 */
#include "MTools/EmailPattern.h"
#include "MTools/FileNameSuffix.h"
#include "MTools/ZlibCompress.h"
#include "TestSupport.h"

class TestMailZlibNames : public QObject
{
    Q_OBJECT
private slots:
    void pattern();
    void addresses_data();
    void addresses();
    void zlibRoundTrip();
    void fileNames_data();
    void fileNames();
};

void TestMailZlibNames::pattern()
{
    const QRegExp re = MTools::emailRegExp();
    // The pattern is compared as text, so any edit to the expression in the helper must be
    // mirrored here; the size check guards the literal's escaping.
    const QString expected = QStringLiteral("([a-zA-Z0-9_\\-\\.]+)@([a-zA-Z0-9_.-])+\\.([a-zA-Z]{2,4}|[0-9]{1,3})");
    QCOMPARE(expected.size(), 65);
    QCOMPARE(re.pattern(), expected);
    QCOMPARE(re.caseSensitivity(), Qt::CaseSensitive);
    QCOMPARE(re.patternSyntax(), QRegExp::RegExp);
    QVERIFY(re.isValid());
}

void TestMailZlibNames::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("letters and dots") << "ann.lee@example.com" << true;
    QTest::newRow("upper case") << "ANN@EXAMPLE.COM" << true;
    // The ending may be 2 to 4 letters or 1 to 3 digits, so '123' passes while 'abcde', the mixed
    // 'c0m' and '1234' fail.
    QTest::newRow("digit ending") << "a_b-c@host.123" << true;
    QTest::newRow("sub-domains") << "a@mail.example.info" << true;
    // '+' is not in the local-part class, and exactMatch needs the whole string to match, so this
    // row is rejected.
    QTest::newRow("plus in local part") << "a+b@example.com" << false;
    QTest::newRow("no dot after at") << "a@example" << false;
    QTest::newRow("five-letter ending") << "a@b.abcde" << false;
    QTest::newRow("letters and digits ending") << "a@b.c0m" << false;
    QTest::newRow("four-digit ending") << "a@b.1234" << false;
    QTest::newRow("no local part") << "@example.com" << false;
    QTest::newRow("blank") << "ann lee@example.com" << false;
    QTest::newRow("empty") << "" << false;
}

void TestMailZlibNames::addresses()
{
    QFETCH(QString, address);
    QFETCH(bool, accepted);
    QCOMPARE(MTools::emailRegExp().exactMatch(address), accepted);
}

void TestMailZlibNames::zlibRoundTrip()
{
    QByteArray text;
    // Builds at least 100000 bytes of repetitive lines, then cuts to exactly 100000 so the length
    // prefix below is a known number.
    for (int i = 0; text.size() < 100000; ++i)
        text += "Line " + QByteArray::number(i) + ": the quick brown fox jumps over the lazy dog.\n";
    text.truncate(100000);

    const QByteArray stream = MTools::zlibCompress(text);
    QVERIFY(stream.size() > 2);
    // The stream must begin with a zlib header, not raw deflate or gzip data.
    QCOMPARE(quint8(stream.at(0)), quint8(0x78));
    QCOMPARE(quint8(stream.at(1)), quint8(0xDA));

    // qUncompress expects a 4-byte big-endian length before the zlib data; for 100000 (0x000186A0)
    // the prefix is 00 01 86 A0.
    QByteArray prefixed(4, '\0');
    const quint32 n = quint32(text.size());
    prefixed[0] = char(n >> 24);
    prefixed[1] = char(n >> 16);
    prefixed[2] = char(n >> 8);
    prefixed[3] = char(n);
    QCOMPARE(qUncompress(prefixed + stream), text);

    // Empty input yields an empty array, not a header-only stream.
    QVERIFY(MTools::zlibCompress(QByteArray()).isEmpty());
}

void TestMailZlibNames::fileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // Only the last suffix is removed; a name that is all suffix, like '.profile', gives an empty
    // name, and a trailing dot is dropped.
    QTest::newRow("two suffixes") << "/a/b/archive.tar.gz" << "archive.tar";
    QTest::newRow("no suffix") << "/a/b/readme" << "readme";
    QTest::newRow("hidden file") << "/a/b/.profile" << "";
    // Only the file part of the path counts, so the dot in 'b.c' is ignored.
    QTest::newRow("dot in folder only") << "/a/b.c/readme" << "readme";
    QTest::newRow("relative") << "shot.png" << "shot";
    QTest::newRow("trailing dot") << "/a/name." << "name";
}

void TestMailZlibNames::fileNames()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(MTools::fileNameWithoutSuffix(QFileInfo(path)), name);
}

TV_TEST_MAIN_CORE(TestMailZlibNames)
#include "tst_mailzlibnames.moc"
