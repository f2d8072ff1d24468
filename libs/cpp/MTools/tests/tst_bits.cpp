// The bit array: every operation as one table of (array, operation, result,
// array afterwards, standard error text), so the out-of-range messages are
// checked with the results; printing; copies; the empty array.
#include "MTools/BitArray.h"
#include "StdCapture.h"
#include "TestSupport.h"

#include <functional>
#include <sstream>

using BitOp = std::function<qint32(MTools::Bits&)>;
// Lets each row of operations_data carry the operation as a callable that QTest can store.
Q_DECLARE_METATYPE(BitOp)

class TestBits : public QObject
{
    Q_OBJECT
private slots:
    void operations_data();
    void operations();
    void byteLayout();
    void printing();
    void copies();
};

namespace {
// Patterns are written most significant bit first, as print shows them.
MTools::Bits bits(const QString& pattern)
{
    // Character i of the pattern sets bit size-1-i, so "0100" sets bit 2.
    MTools::Bits b(pattern.size());
    for (int i = 0; i < pattern.size(); ++i)
        b.setBit(quint32(pattern.size() - 1 - i), pattern.at(i) == '1');
    return b;
}

QString shown(const MTools::Bits& b)
{
    // Goes through print, the same most-significant-first form the patterns use, so expected
    // arrays read as written.
    std::ostringstream out;
    b.print(out);
    return QString::fromStdString(out.str());
}

QByteArray times(int n, const char* line)
{
    // Builds the expected standard error text: the message repeated n times, one line each.
    QByteArray text;
    for (int i = 0; i < n; ++i)
        text += QByteArray(line) + '\n';
    return text;
}

// Index and count arguments are unsigned.
quint32 u(quint32 v)
{
    return v;
}

// The exact messages the array writes to standard error; the table compares the captured text byte
// for byte.
const char* const kSetBit = "Bits::setBit(int,int) Position is out of range";
const char* const kGetCode = "Bits::getCode(int) Out Of Range";
} // namespace

void TestBits::operations_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<BitOp>("op");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QByteArray>("stderrText");

    const QString zeros12(12, '0');
    auto row = [](const char* name, const QString& before, BitOp op, int result, const QString& after,
                  const QByteArray& err = QByteArray()) {
        QTest::newRow(name) << before << op << result << after << err;
    };

    // Reads past the end return -1 and print nothing.
    row("getBit past the end", zeros12, [](MTools::Bits& b) { return b.getBit(u(12)); }, -1, zeros12);
    row("setBit past the end", zeros12, [](MTools::Bits& b) { b.setBit(u(12), 1); return 0; }, 0, zeros12,
        times(1, kSetBit));
    // Any non-zero value sets the bit, so -7 stores a 1.
    row("setBit any non-zero", "0000", [](MTools::Bits& b) { b.setBit(u(2), -7); return b.getBit(u(2)); }, 1,
        "0100");
    // fromInt writes only the low 32 bits; bits 32 to 39 keep their ones.
    row("fromInt(5) on 40 keeps 32..39", QString(8, '1') + QString(32, '0'),
        [](MTools::Bits& b) { b.fromInt(5); return 0; }, 0, QString(8, '1') + QString(29, '0') + "101");
    // On a 16-bit array, 16 of the 32 bit writes fall past the end and each prints the setBit
    // message, while the low 16 bits still get 5.
    row("fromInt(5) on 16", QString(16, '1'), [](MTools::Bits& b) { b.fromInt(5); return 0; }, 0,
        QString(13, '0') + "101", times(16, kSetBit));
    // All 32 bits set read back as the signed value -1.
    row("getCode(32) after fromInt(-1)", QString(32, '0'),
        [](MTools::Bits& b) { b.fromInt(-1); return b.getCode(u(32)); }, -1, QString(32, '1'));
    row("getCode(4) after fromInt(-1)", QString(32, '0'),
        [](MTools::Bits& b) { b.fromInt(-1); return b.getCode(u(4)); }, 15, QString(32, '1'));
    // A count of 0, a count of 40, or a count above the array's bit count gives 0 and one message.
    row("getCode(0)", "1111", [](MTools::Bits& b) { return b.getCode(u(0)); }, 0, "1111", times(1, kGetCode));
    row("getCode(40)", QString(40, '1'), [](MTools::Bits& b) { return b.getCode(u(40)); }, 0, QString(40, '1'),
        times(1, kGetCode));
    row("getCode above the bit count", "1111", [](MTools::Bits& b) { return b.getCode(u(5)); }, 0, "1111",
        times(1, kGetCode));
    // Count 36 on 40 bits is accepted silently, but the code comes from the low four bytes only.
    // Bit 33, set beforehand, has no effect, and the 32 ones read as -1.
    row("getCode(36) ignores bytes from 4 on", QString(40, '0'),
        [](MTools::Bits& b) { b.fromInt(-1); b.setBit(u(33), 1); return b.getCode(u(36)); }, -1,
        QString(6, '0') + "1" + "0" + QString(32, '1'));
    // 1011 0000 1111 in the pattern read as 0xB0F.
    row("getCode(12)", "101100001111", [](MTools::Bits& b) { return b.getCode(u(12)); }, 0xB0F, "101100001111");
    // The rotate and shift rows return the last bit that wrapped around or fell off. Take
    // rotateDown(4) on 1000: the bits wrapped are 0, 0, 0, then 1, so the result is 1 and the
    // array is back to 1000.
    row("rotateDown(1) on 1000", "1000", [](MTools::Bits& b) { return b.rotateDown(u(1)); }, 0, "0100");
    row("rotateDown(4) on 1000", "1000", [](MTools::Bits& b) { return b.rotateDown(u(4)); }, 1, "1000");
    // A count above the width keeps rotating: 6 steps on 4 bits land where 2 would, 0011 to 1001
    // to 1100, and the last bit wrapped is 1.
    row("rotateDown(6) on 0011", "0011", [](MTools::Bits& b) { return b.rotateDown(u(6)); }, 1, "1100");
    row("rotateDown(0)", "0011", [](MTools::Bits& b) { return b.rotateDown(u(0)); }, 0, "0011");
    row("rotateDown on 1 bit", "1", [](MTools::Bits& b) { return b.rotateDown(u(3)); }, 1, "1");
    row("shiftDown(1) on 0011", "0011", [](MTools::Bits& b) { return b.shiftDown(u(1)); }, 1, "0001");
    row("shiftDown(2) on 0011", "0011", [](MTools::Bits& b) { return b.shiftDown(u(2)); }, 1, "0000");
    // Past the width the shifted-out bits are zeros, so after 0011 loses its two ones the last bit
    // out, and the result, is 0.
    row("shiftDown(5) on 0011", "0011", [](MTools::Bits& b) { return b.shiftDown(u(5)); }, 0, "0000");
    row("rotateUp(1) on 1000", "1000", [](MTools::Bits& b) { return b.rotateUp(u(1)); }, 1, "0001");
    row("rotateUp(4) on 1000", "1000", [](MTools::Bits& b) { return b.rotateUp(u(4)); }, 0, "1000");
    row("rotateUp(1) on 0011", "0011", [](MTools::Bits& b) { return b.rotateUp(u(1)); }, 0, "0110");
    // Seven steps up on 0011 pass through 0110, 1100, 1001, 0011, 0110 and 1100 to 1001; the top
    // bit of 1100 wraps last, so the result is 1.
    row("rotateUp(7) on 0011", "0011", [](MTools::Bits& b) { return b.rotateUp(u(7)); }, 1, "1001");
    row("rotateUp(0)", "1000", [](MTools::Bits& b) { return b.rotateUp(u(0)); }, 0, "1000");
    row("shiftUp(1) on 1000", "1000", [](MTools::Bits& b) { return b.shiftUp(u(1)); }, 1, "0000");
    row("shiftUp(1) on 0011", "0011", [](MTools::Bits& b) { return b.shiftUp(u(1)); }, 0, "0110");
    row("shiftUp(3) on 0011", "0011", [](MTools::Bits& b) { return b.shiftUp(u(3)); }, 1, "1000");
    row("shiftUp(9) on 1111", "1111", [](MTools::Bits& b) { return b.shiftUp(u(9)); }, 0, "0000");
    // dropLow removes the low bits and shrinks the array: 12 bits become the top 8.
    row("dropLow(4)", "101100001111", [](MTools::Bits& b) { b.dropLow(u(4)); return 0; }, 0, "10110000");
    // Dropping more bits than exist leaves an empty array. The returned reference allows the
    // chained bitCount.
    row("dropLow(50) on 12", zeros12, [](MTools::Bits& b) { return qint32(b.dropLow(u(50)).bitCount()); }, 0,
        "");
    // Appended bits go on top of the existing ones, and the count grows to 8.
    row("append 3 to 5", "00011", [](MTools::Bits& b) { b.append(bits("101")); return qint32(b.bitCount()); },
        8, "10100011");
    // Appending the array to itself must use its contents from before the call, giving two copies.
    row("append itself", "10", [](MTools::Bits& b) { b.append(b); return 0; }, 0, "1010");
    // AND clears bits above the shorter operand, while XOR and OR leave them as they were.
    row("andWith shorter clears above", "11111111", [](MTools::Bits& b) { b.andWith(bits("0101")); return 0; },
        0, "00000101");
    row("xorWith shorter keeps above", "11111111", [](MTools::Bits& b) { b.xorWith(bits("0101")); return 0; },
        0, "11111010");
    row("orWith shorter keeps above", "10000000", [](MTools::Bits& b) { b.orWith(bits("0101")); return 0; }, 0,
        "10000101");
    // A longer operand contributes only its low bits, 1100 here, and the array keeps its 4-bit
    // width.
    row("andWith longer", "0110", [](MTools::Bits& b) { b.andWith(bits("111100")); return 0; }, 0, "0100");
    // Invert flips all 16 bits of the two storage bytes. toInt sees 0xFFFF while print shows only
    // the 12 bits in use.
    row("invert flips the unused top bits", zeros12, [](MTools::Bits& b) { b.invert(); return b.toInt(); },
        0xFFFF, QString(12, '1'));
    // toInt reads the low 32 bits only, so the ones in bits 32 to 39 do not appear in 0x81.
    row("toInt of 40 bits", QString(8, '1') + QString(24, '0') + "10000001",
        [](MTools::Bits& b) { return b.toInt(); }, 0x81, QString(8, '1') + QString(24, '0') + "10000001");

    // The empty array: reads give -1, writes complain, moves do nothing.
    row("0 bits: getBit", "", [](MTools::Bits& b) { return b.getBit(u(0)); }, -1, "");
    row("0 bits: setBit", "", [](MTools::Bits& b) { b.setBit(u(0), 1); return 0; }, 0, "", times(1, kSetBit));
    row("0 bits: getCode", "", [](MTools::Bits& b) { return b.getCode(u(1)); }, 0, "", times(1, kGetCode));
    // On an empty array all 32 bit writes of fromInt miss and each prints the setBit message.
    row("0 bits: fromInt", "", [](MTools::Bits& b) { b.fromInt(9); return b.toInt(); }, 0, "",
        times(32, kSetBit));
    row("0 bits: moves", "", [](MTools::Bits& b) {
        return b.rotateDown(u(3)) + b.shiftDown(u(3)) + b.rotateUp(u(3)) + b.shiftUp(u(3));
    }, 0, "");
    row("0 bits: dropLow, invert, combine", "", [](MTools::Bits& b) {
        b.dropLow(u(1));
        b.invert();
        b.xorWith(bits("1"));
        b.andWith(bits("1"));
        b.orWith(bits("1"));
        b.setBytes(nullptr);
        return qint32(b.bitCount()) + b.byteCount();
    }, 0, "");
    // Appending to an empty array makes the appended bits its whole contents.
    row("0 bits: append", "", [](MTools::Bits& b) { b.append(bits("01")); return 0; }, 0, "01");
}

void TestBits::operations()
{
    QFETCH(QString, before);
    QFETCH(BitOp, op);
    QFETCH(int, result);
    QFETCH(QString, after);
    QFETCH(QByteArray, stderrText);
    MTools::Bits b = bits(before);
    // Capture starts after the array is built, so only the operation's output is compared.
    StdCapture err(stderr);
    const qint32 got = op(b);
    // Ends the capture before any comparison runs.
    const QByteArray written = err.text();
    QCOMPARE(got, result);
    QCOMPARE(shown(b), after);
    QCOMPARE(written, stderrText);
}

void TestBits::byteLayout()
{
    MTools::Bits twelve(12);
    // 12 bits take 2 bytes; a negative size makes an empty array.
    QCOMPARE(twelve.byteCount(), 2);
    QCOMPARE(twelve.toInt(), 0);
    QCOMPARE(MTools::Bits(16).byteCount(), 2);
    QCOMPARE(MTools::Bits(-3).bitCount(), 0u);

    const quint8 raw[] = {0x34, 0x12};
    // Bytes load low byte first: 0x34 holds bits 0 to 7, so toInt gives 0x1234.
    twelve.setBytes(raw);
    QCOMPARE(twelve.toInt(), 0x1234);
    // 0x34 is 0011 0100: bit 2 is set and bit 0 is clear.
    QCOMPARE(twelve.getBit(2), 1);
    QCOMPARE(twelve.getBit(0), 0);
    // toInt above also shows bit 12, from the top of the second byte, but getCode(12) masks it
    // off, leaving 0x234.
    QCOMPARE(twelve.getCode(12), 0x234);
}

void TestBits::printing()
{
    const MTools::Bits one = bits("0001");
    QCOMPARE(shown(one), QString("0001"));
    StdCapture out(stdout);
    // println writes bit 0 first, the reverse of print, so "0001" appears as "1000". An empty
    // array writes only the newline.
    one.println();
    MTools::Bits(0).println();
    QCOMPARE(out.text(), QByteArray("1000\n\n"));
}

void TestBits::copies()
{
    MTools::Bits a = bits("1011");
    // A copy owns its own bits: changing b leaves a untouched.
    MTools::Bits b(a);
    b.setBit(0, 0);
    QCOMPARE(shown(a), QString("1011"));
    QCOMPARE(shown(b), QString("1010"));
    b = a;
    QCOMPARE(shown(b), QString("1011"));
    // Self-assignment must leave the contents intact.
    b = b;
    QCOMPARE(shown(b), QString("1011"));
    MTools::Bits wide(40);
    // Assignment takes the source's size: 40 bits shrink to 4 bits in 1 byte.
    wide = a;
    QCOMPARE(wide.bitCount(), 4u);
    QCOMPARE(wide.byteCount(), 1);
}

TV_TEST_MAIN_CORE(TestBits)
#include "tst_bits.moc"
