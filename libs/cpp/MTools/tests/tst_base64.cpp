/*
 * Checks the Base64 and Base32 codecs in both directions against fixed vectors. It also covers
 * Base32's handling of partial groups, padding and foreign characters, and its length formulas.
 * The text forms that pass through UTF-8 or UTF-16 are checked, as are the big-endian UTF-16 and
 * byte-to-character helpers.
 */
#include "MTools/Base64.h"
#include "TestSupport.h"

class TestBase64 : public QObject
{
    Q_OBJECT
private slots:
    void base64Vectors_data();
    void base64Vectors();
    void base32Vectors_data();
    void base32Vectors();
    void base32Decoding_data();
    void base32Decoding();
    void base32Lengths_data();
    void base32Lengths();
    void textForms();
    void utf16BigEndian();
    void stringFromBytes();
};

// RFC 4648, section 10.
void TestBase64::base64Vectors_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("f") << QByteArray("f") << "Zg==";
    QTest::newRow("fo") << QByteArray("fo") << "Zm8=";
    QTest::newRow("foo") << QByteArray("foo") << "Zm9v";
    QTest::newRow("foob") << QByteArray("foob") << "Zm9vYg==";
    QTest::newRow("fooba") << QByteArray("fooba") << "Zm9vYmE=";
    QTest::newRow("foobar") << QByteArray("foobar") << "Zm9vYmFy";
    // Three arbitrary bytes whose encoding uses both '/' and '+', the two non-alphanumeric Base64
    // characters.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3) << "AP/+";
}

void TestBase64::base64Vectors()
{
    QFETCH(QByteArray, plain);
    QFETCH(QString, encoded);
    QCOMPARE(MTools::toBase64(plain), encoded);
    QCOMPARE(MTools::fromBase64(encoded), plain);
}

void TestBase64::base32Vectors_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("f") << QByteArray("f") << "MY======";
    QTest::newRow("fo") << QByteArray("fo") << "MZXQ====";
    QTest::newRow("foo") << QByteArray("foo") << "MZXW6===";
    QTest::newRow("foob") << QByteArray("foob") << "MZXW6YQ=";
    QTest::newRow("fooba") << QByteArray("fooba") << "MZXW6YTB";
    QTest::newRow("foobar") << QByteArray("foobar") << "MZXW6YTBOI======";
    // Five bytes fill exactly one 8-character group, with no padding; every 5-bit value is 31,
    // shown as '7'.
    QTest::newRow("all bits") << QByteArray("\xff\xff\xff\xff\xff", 5) << "77777777";
    QTest::newRow("zeros") << QByteArray(10, '\0') << "AAAAAAAAAAAAAAAA";
}

void TestBase64::base32Vectors()
{
    QFETCH(QByteArray, plain);
    QFETCH(QString, encoded);
    QCOMPARE(MTools::toBase32(plain), encoded);
    QCOMPARE(MTools::fromBase32(encoded), plain);
    // Decoding must accept lower-case letters as well.
    QCOMPARE(MTools::fromBase32(encoded.toLower()), plain);
    // The encoded length formula must match the real padded output for every row.
    QCOMPARE(quint32(encoded.size()), MTools::base32EncodedLength(quint32(plain.size())));
}

void TestBase64::base32Decoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Text whose length is not a multiple of 8 decodes to nothing at all, not to a partial result.
    QTest::newRow("7 characters") << "MZXW6YT" << QByteArray();
    QTest::newRow("9 characters") << "MZXW6YTBO" << QByteArray();
    QTest::newRow("empty") << QString() << QByteArray();
    // Padding ends the decoding: nothing after it is read.
    QTest::newRow("data after padding") << "MY======MZXW6YTB" << QByteArray("f");
    // Characters outside the alphabet are not rejected; they enter the
    // formulas as 255 and give bytes all the same (low 8 bits of each).
    QTest::newRow("outside alphabet") << "!!!!!!!!" << QByteArray("\x37\xcd\x6f\x9b\xff", 5);
}

void TestBase64::base32Decoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(MTools::fromBase32(text), bytes);
}

void TestBase64::base32Lengths_data()
{
    QTest::addColumn<quint32>("bytes");
    QTest::addColumn<quint32>("unpadded");
    QTest::addColumn<quint32>("padding");
    // Unpadded length is the bit count divided by 5, rounded up: 4 bytes are 32 bits, 6.4 groups,
    // so 7 characters, plus 1 padding character to reach 8. For 6 bytes, 48 bits give 10
    // characters and 6 padding make 16.
    QTest::newRow("0") << 0u << 0u << 0u;
    QTest::newRow("1") << 1u << 2u << 6u;
    QTest::newRow("2") << 2u << 4u << 4u;
    QTest::newRow("3") << 3u << 5u << 3u;
    QTest::newRow("4") << 4u << 7u << 1u;
    QTest::newRow("5") << 5u << 8u << 0u;
    QTest::newRow("6") << 6u << 10u << 6u;
}

void TestBase64::base32Lengths()
{
    QFETCH(quint32, bytes);
    QFETCH(quint32, unpadded);
    QFETCH(quint32, padding);
    QCOMPARE(MTools::base32UnpaddedLength(bytes), unpadded);
    QCOMPARE(MTools::base32PaddingLength(bytes), padding);
    QCOMPARE(MTools::base32EncodedLength(bytes) % 8, 0u);
    // These three checks do not depend on the row. The capacity is an upper bound rather than the
    // exact size: 16 characters decode to at most 10 bytes (the zeros row), yet the capacity is
    // 25.
    QCOMPARE(MTools::base32DecodedCapacity(16), 25u);
    QCOMPARE(MTools::base32DecodedCapacity(12), 0u);
    QCOMPARE(MTools::base32DecodedCapacity(0), 0u);
}

void TestBase64::textForms()
{
    const QString accented = QStringLiteral("caf\u00e9 \u266b");
    // The text forms carry any text through UTF-8 and stop at a NUL.
    QCOMPARE(MTools::textToBase64("Hello"), QStringLiteral("SGVsbG8="));
    QCOMPARE(MTools::textFromBase64(MTools::textToBase64(accented)), accented);
    // The decoded bytes "ab\0cd" come back only as "ab", since the text forms stop at the NUL.
    QCOMPARE(MTools::textFromBase64(MTools::toBase64(QByteArray("ab\0cd", 5))), QStringLiteral("ab"));
    QCOMPARE(MTools::textFromBase32(MTools::textToBase32(accented)), accented);
    QCOMPARE(MTools::textToBase32("foobar"), QStringLiteral("MZXW6YTBOI======"));
    // The UTF-16 forms carry the text unchanged, NULs included.
    const QString withNul = QString("a") + QChar(0) + QChar(0x4200);
    QCOMPARE(MTools::fromBase64Utf16(MTools::toBase64Utf16(withNul)), withNul);
    // "A" in big-endian UTF-16 is the two bytes 00 41, which encode as "AEE=".
    QCOMPARE(MTools::toBase64Utf16("A"), QStringLiteral("AEE="));
}

void TestBase64::utf16BigEndian()
{
    QCOMPARE(MTools::toUtf16BigEndian(QStringLiteral("A\u00e9")), QByteArray("\x00\x41\x00\xe9", 4));
    // With an odd byte count, the lone last byte 0x42 becomes the high byte of a final character
    // whose low byte is zero, giving 0x4200.
    const QString odd = MTools::fromUtf16BigEndian(QByteArray("\x00\x41\x42", 3));
    QCOMPARE(odd.size(), 2);
    QCOMPARE(odd.at(0), QChar('A'));
    QCOMPARE(odd.at(1).unicode(), ushort(0x4200));
    QVERIFY(MTools::fromUtf16BigEndian(QByteArray()).isEmpty());
}

void TestBase64::stringFromBytes()
{
    const char bytes[] = {'A', '\0', char(0xFF)};
    // Each byte becomes one character of the same code, including NUL and 0xFF, with no text
    // decoding.
    const QString s = MTools::stringFromBytes(bytes, 3);
    QCOMPARE(s.size(), 3);
    QCOMPARE(s.at(0).unicode(), ushort('A'));
    QCOMPARE(s.at(1).unicode(), ushort(0));
    QCOMPARE(s.at(2).unicode(), ushort(0xFF));
    QVERIFY(MTools::stringFromBytes(bytes, 0).isEmpty());
    // A negative count is treated like zero.
    QVERIFY(MTools::stringFromBytes(bytes, -4).isEmpty());
}

TV_TEST_MAIN_CORE(TestBase64)
#include "tst_base64.moc"
