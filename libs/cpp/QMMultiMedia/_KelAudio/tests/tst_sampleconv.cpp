// Sample conversion: float <-> integer values with their clamps, values <->
// packed bytes in both orders, and 80-bit extended numbers.
#include "QMMultiMedia/_KelAudio/Common/SampleConversion.h"
#include "TestSupport.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace QMMultiMedia;

namespace {

using FromFloat = std::function<int(const float*, int*, int)>;
using ToFloat = std::function<int(const int*, float*, int)>;

// Pairs the two converters of one sample format with its width and signedness, which roundTrips
// needs to work out the expected values.
struct Kind
{
    const char* name;
    FromFloat fromFloat;
    ToFloat toFloat;
    int bits;
    bool isSigned;
};

} // namespace

// Lets a std::function converter be stored in a QTest data column.
Q_DECLARE_METATYPE(FromFloat)

class TestSampleConv : public QObject
{
    Q_OBJECT
private slots:
    void floatToValue_data();
    void floatToValue();
    void floatToShortMatches();
    void bytesToFloat_data();
    void bytesToFloat();
    void unsigned32ToFloat();
    void packOrder_data();
    void packOrder();
    void bytesStraightToFloat();
    void extended_data();
    void extended();
    void roundTrips();
};

void TestSampleConv::floatToValue_data()
{
    QTest::addColumn<FromFloat>("convert");
    QTest::addColumn<float>("sample");
    QTest::addColumn<int>("expected");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each entry pairs a converter with float inputs and the integers expected: 16, 8 and 24 bits
    // map ±1.0 to ± the largest positive value, but S32 maps −1.0 to the most negative int; the
    // unsigned forms map 0.0 to the midpoint; out-of-range input clamps, NaN gives 0, and 0.5 ×
    // 32767 = 16383.5 rounds to 16384.
    const struct
    {
        const char* name;
        FromFloat convert;
        std::vector<std::pair<float, int>> cases;
    } table[] = {
        {"S16", floatToS16,
         {{1.0f, 32767}, {-1.0f, -32767}, {1.5f, 32767}, {0.99999f, 32767}, {0.5f, 16384}, {-0.00001f, 0},
          {nan, 0}, {-inf, -32767}}},
        {"S32", floatToS32, {{1.0f, 2147483647}, {-1.0f, -2147483647 - 1}, {-2.0f, -2147483647 - 1}, {nan, 0}}},
        {"U8", floatToU8, {{-1.0f, 0}, {0.0f, 128}, {1.0f, 255}, {-3.0f, 0}, {nan, 0}}},
        {"S8", floatToS8, {{-1.0f, -127}, {1.0f, 127}, {0.5f, 64}, {-0.5f, -64}}},
        {"U16", floatToU16, {{-1.0f, 0}, {0.0f, 32768}, {1.0f, 65535}}},
        {"S24", floatToS24, {{-1.0f, -8388607}, {1.0f, 8388607}, {0.25f, 2097152}}},
        {"U24", floatToU24, {{-1.0f, 0}, {0.0f, 8388608}, {1.0f, 16777215}, {inf, 16777215}}},
    };
    for (const auto& kind : table) {
        for (const auto& c : kind.cases)
            QTest::addRow("%s %g", kind.name, double(c.first)) << kind.convert << c.first << c.second;
    }
}

void TestSampleConv::floatToValue()
{
    QFETCH(FromFloat, convert);
    QFETCH(float, sample);
    QFETCH(int, expected);

    // The neighbours must stay untouched: the count is honoured.
    const float source[3] = {sample, sample, sample};
    int destination[3] = {-5, -5, -5};
    // A return of 0 is expected for each case.
    QCOMPARE(convert(source + 1, destination + 1, 1), 0);
    QCOMPARE(destination[1], expected);
    QCOMPARE(destination[0], -5);
    QCOMPARE(destination[2], -5);
}

// floatToShort must give exactly what floatToS16 gives, including for NaN and the out-of-range
// 2.0.
void TestSampleConv::floatToShortMatches()
{
    const float source[] = {1.0f, -1.0f, 0.5f, -0.00001f, std::numeric_limits<float>::quiet_NaN(), 2.0f};
    qint16 shorts[6];
    int ints[6];
    floatToShort(source, shorts, 6);
    floatToS16(source, ints, 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(int(shorts[i]), ints[i]);
}

// Decoding divides by 2^(bits−1): 0x000080 read big-endian in 24 bits gives 128 / 8388608,
// 0x40000000 gives 0.5, and the unsigned forms subtract the midpoint first, so 0x8000 as u16 is
// 0.0 and 0x00 as u8 is −1.0.
void TestSampleConv::bytesToFloat_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("littleEndian");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("expected");

    QTest::newRow("00 80 s16") << QByteArray("\x00\x80", 2) << 2 << true << "s16" << -1.0;
    QTest::newRow("00 80 u16") << QByteArray("\x00\x80", 2) << 2 << true << "u16" << 0.0;
    QTest::newRow("80 00 big s16") << QByteArray("\x80\x00", 2) << 2 << false << "s16" << -1.0;
    QTest::newRow("7F FF FF big s24") << QByteArray("\x7F\xFF\xFF", 3) << 3 << false << "s24" << 8388607.0 / 8388608.0;
    QTest::newRow("00 00 80 little s24") << QByteArray("\x00\x00\x80", 3) << 3 << true << "s24" << -1.0;
    QTest::newRow("00 00 80 big s24") << QByteArray("\x00\x00\x80", 3) << 3 << false << "s24" << 128.0 / 8388608.0;
    QTest::newRow("FF u24") << QByteArray("\xFF\xFF\xFF", 3) << 3 << true << "u24" << 8388607.0 / 8388608.0;
    QTest::newRow("80 s8") << QByteArray("\x80", 1) << 1 << true << "s8" << -1.0;
    QTest::newRow("80 u8") << QByteArray("\x80", 1) << 1 << true << "u8" << 0.0;
    QTest::newRow("00 u8") << QByteArray("\x00", 1) << 1 << true << "u8" << -1.0;
    QTest::newRow("40000000 s32") << QByteArray("\x00\x00\x00\x40", 4) << 4 << true << "s32" << 0.5;
}

void TestSampleConv::bytesToFloat()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, width);
    QFETCH(bool, littleEndian);
    QFETCH(QString, kind);
    QFETCH(double, expected);

    // Starts at −1 so a call that writes nothing fails the range check below.
    int value = -1;
    if (width == 1)
        unpackBytes8(bytes.constData(), &value, 1);
    else if (width == 2)
        unpackBytes16(bytes.constData(), &value, 1, littleEndian);
    else if (width == 3)
        unpackBytes24(bytes.constData(), &value, 1, littleEndian);
    else
        unpackBytes32(bytes.constData(), &value, 1, littleEndian);
    // Unpacking 8, 16 or 24 bits leaves an unsigned value below 2^(8 × width) with no sign
    // extension; signedness is applied by the float converter chosen by kind.
    QVERIFY(width == 4 || (value >= 0 && value < (1 << (8 * width))));

    const QHash<QString, ToFloat> kinds = {{"s8", s8ToFloat},   {"u8", u8ToFloat},   {"s16", s16ToFloat},
                                           {"u16", u16ToFloat}, {"s24", s24ToFloat}, {"u24", u24ToFloat},
                                           {"s32", s32ToFloat}};
    // Starts at 7.0 so a call that writes nothing cannot pass.
    float sample = 7.0f;
    kinds.value(kind)(&value, &sample, 1);
    QCOMPARE(sample, float(expected));
}

void TestSampleConv::unsigned32ToFloat()
{
    // 2^31 and 2^32 − 1 are stored in int as bit patterns; u32ToFloat maps them to 0.0 and 1.0,
    // since (2^32 − 1 − 2^31) / 2^31 rounds to 1.0 in float.
    const int values[] = {0, int(2147483648u), int(4294967295u)};
    float samples[3];
    u32ToFloat(values, samples, 3);
    QCOMPARE(samples[0], -1.0f);
    QCOMPARE(samples[1], 0.0f);
    QCOMPARE(samples[2], 1.0f);
    // As signed, the same 2^31 pattern is the most negative int and gives −1.0.
    s32ToFloat(values, samples, 3);
    QCOMPARE(samples[1], -1.0f);
}

void TestSampleConv::packOrder_data()
{
    QTest::addColumn<bool>("littleEndian");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("big") << false << QByteArray("\x01\x02\x03\x04\xFF\xFF\xFF\xFE", 8);
    QTest::newRow("little") << true << QByteArray("\x04\x03\x02\x01\xFE\xFF\xFF\xFF", 8);
}

void TestSampleConv::packOrder()
{
    QFETCH(bool, littleEndian);
    QFETCH(QByteArray, expected);

    // The count given to the pack functions is the number of output bytes (8 here for two values),
    // while unpackBytes32 below takes the number of values, 2.
    const int values[2] = {0x01020304, -2};
    QByteArray bytes(8, '\0');
    packBytes32(values, bytes.data(), 8, littleEndian);
    QCOMPARE(bytes, expected);
    int back[2] = {0, 0};
    unpackBytes32(bytes.constData(), back, 2, littleEndian);
    QCOMPARE(back[0], values[0]);
    QCOMPARE(back[1], values[1]);

    // 16 bits follow the flag; 24 bits are always least significant first.
    const int shorts[2] = {0x1234, 0x7FFFF};
    QByteArray two(4, '\0');
    packBytes16(shorts, two.data(), 4, littleEndian);
    QCOMPARE(two, littleEndian ? QByteArray("\x34\x12\xFF\xFF", 4) : QByteArray("\x12\x34\xFF\xFF", 4));
    QByteArray three(6, '\0');
    packBytes24(values, three.data(), 6);
    QCOMPARE(three, QByteArray("\x04\x03\x02\xFE\xFF\xFF", 6));
    QByteArray one(2, '\0');
    packBytes8(shorts, one.data(), 2);
    QCOMPARE(one, QByteArray("\x34\xFF", 2));
}

void TestSampleConv::bytesStraightToFloat()
{
    float samples[2];
    // 0x8000 and 0x4000 decode to −1.0 and 0.5 straight from little-endian bytes; the 24-bit call
    // reads big-endian and the 32-bit call little-endian.
    bytes16ToFloat("\x00\x80\x00\x40", samples, 2, true);
    QCOMPARE(samples[0], -1.0f);
    QCOMPARE(samples[1], 0.5f);
    bytes24ToFloat("\x80\x00\x00\x40\x00\x00", samples, 2, false);
    QCOMPARE(samples[0], -1.0f);
    QCOMPARE(samples[1], 0.5f);
    bytes32ToFloat("\x00\x00\x00\x80", samples, 1, true);
    QCOMPARE(samples[0], -1.0f);
    const float source[2] = {0.25f, -3.5f};
    // floatToFloat is expected to copy the values unchanged whichever order flag it gets.
    for (bool littleEndian : {true, false}) {
        floatToFloat(source, samples, 2, littleEndian);
        QCOMPARE(samples[0], 0.25f);
        QCOMPARE(samples[1], -3.5f);
    }
}

// Each row pairs ten bytes with the double that extendedToDouble must return; the zero row is all
// zero bytes and the last two rows expect infinities.
void TestSampleConv::extended_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("44100") << QByteArray("\x40\x0E\xAC\x44\x00\x00\x00\x00\x00\x00", 10) << 44100.0;
    QTest::newRow("48000") << QByteArray("\x40\x0E\xBB\x80\x00\x00\x00\x00\x00\x00", 10) << 48000.0;
    QTest::newRow("-1.5") << QByteArray("\xBF\xFF\xC0\x00\x00\x00\x00\x00\x00\x00", 10) << -1.5;
    QTest::newRow("low mantissa") << QByteArray("\x40\x3E\x00\x00\x00\x00\x00\x00\x00\x01", 10) << 1.0;
    QTest::newRow("both mantissas") << QByteArray("\x40\x1E\x00\x00\x00\x01\x80\x00\x00\x00", 10) << 1.5;
    QTest::newRow("zero") << QByteArray(10, '\0') << 0.0;
    QTest::newRow("+inf") << QByteArray("\x7F\xFF\x12\x34\x00\x00\x00\x00\x00\x00", 10) << inf;
    QTest::newRow("-inf") << QByteArray("\xFF\xFF\x00\x00\x00\x00\x00\x00\x00\x00", 10) << -inf;
}

void TestSampleConv::extended()
{
    QFETCH(QByteArray, bytes);
    QFETCH(double, expected);
    QCOMPARE(extendedToDouble(bytes.constData()), expected);

    // Negative zero keeps its sign.
    const double negativeZero = extendedToDouble(QByteArray("\x80\0\0\0\0\0\0\0\0\0", 10).constData());
    QCOMPARE(negativeZero, 0.0);
    QVERIFY(std::signbit(negativeZero));
}

// Signed kinds get raw unsigned bit patterns, so the expected value is the pattern read as two's
// complement, raised to −(2^(bits−1) − 1); for s16, 32768 becomes −32768, then −1.0, then −32767.
void TestSampleConv::roundTrips()
{
    // value -> float -> value for every 8- and 16-bit value and every
    // 1021st 24-bit value; the most negative signed value clamps.
    const Kind kinds[] = {
        {"s8", floatToS8, s8ToFloat, 8, true},     {"u8", floatToU8, u8ToFloat, 8, false},
        {"s16", floatToS16, s16ToFloat, 16, true}, {"u16", floatToU16, u16ToFloat, 16, false},
        {"s24", floatToS24, s24ToFloat, 24, true}, {"u24", floatToU24, u24ToFloat, 24, false},
    };
    for (const Kind& kind : kinds) {
        const int range = 1 << kind.bits;
        // Every 1021st of the 16777216 24-bit values keeps the loop to about 16432 values.
        const int step = kind.bits == 24 ? 1021 : 1;
        std::vector<int> raw;
        for (int v = 0; v < range; v += step)
            raw.push_back(v);
        // Appended by hand because stepping by 1021 can skip the extremes.
        raw.push_back(range / 2);     // the most negative signed value
        raw.push_back(range / 2 - 1); // and the largest
        raw.push_back(range - 1);
        std::vector<float> samples(raw.size());
        std::vector<int> back(raw.size());
        kind.toFloat(raw.data(), samples.data(), int(raw.size()));
        kind.fromFloat(samples.data(), back.data(), int(raw.size()));
        for (size_t i = 0; i < raw.size(); ++i) {
            int expected = raw[i];
            if (kind.isSigned) {
                expected = raw[i] >= range / 2 ? raw[i] - range : raw[i];
                expected = std::max(expected, -(range / 2 - 1));
            }
            // The failure message traces the whole chain: kind, raw value, float and the value
            // that came back.
            if (back[i] != expected)
                QFAIL(qPrintable(QStringLiteral("%1: %2 -> %3 -> %4").arg(kind.name).arg(raw[i]).arg(double(samples[i])).arg(back[i])));
        }
    }
}

// Supplies main for this test object.
TV_TEST_MAIN_CORE(TestSampleConv)
#include "tst_sampleconv.moc"
