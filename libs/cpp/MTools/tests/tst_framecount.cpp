// SMPTE timecode arithmetic: drop-frame numbering, the 24-hour wrap, 2:3
// pulldown, the packed BCD word and the text forms.
#include "MTools/FrameCount.h"
#include "TestSupport.h"

#include <QRegularExpression>

#include <limits>

namespace {

// All four digits go into one string, so a row compares them at once and a failure prints them;
// the -1 the callers preset shows any digit left unwritten.
QString digits(int h, int m, int s, int f)
{
    return QString::asprintf("%d %d %d %d", h, m, s, f);
}

// Matches the debug text that a failed check in FrameCount prints: it must name the FrameCount
// source file and end in the given check number.
QRegularExpression unexpectedError(int check)
{
    return QRegularExpression(QStringLiteral("^unexpected ERROR in .*libs/cpp/MTools/FrameCount.*:%1$").arg(check));
}

} // namespace

class TestFrameCount : public QObject
{
    Q_OBJECT
private slots:
    void timecodeDigits_data();
    void timecodeDigits();
    void timecodeWithoutDigits_data();
    void timecodeWithoutDigits();
    void countOfTimecode_data();
    void countOfTimecode();
    void pulldownOutsideTheTables_data();
    void pulldownOutsideTheTables();
    void formatTimecode_data();
    void formatTimecode();
    void timecodeText();
    void countOfText_data();
    void countOfText();
    void smpteCode();
    void unknownCounts();
    void convertingRates();
    void roundTripOverOneDay_data();
    void roundTripOverOneDay();
};

// Drop-frame numbering at 29.97 skips labels 0 and 1 at the start of every minute except each
// tenth. Ten minutes therefore hold 18000 - 9 × 2 = 17982 frames, and an hour holds six times
// that, 107892.
void TestFrameCount::timecodeDigits_data()
{
    QTest::addColumn<float>("fps");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<bool>("allow24h");
    QTest::addColumn<bool>("pulldown");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("frameOffset");
    QTest::addColumn<QString>("expected");

    const qint64 day30 = 30LL * 86400;
    // 1800 frames would end on 00:01:00;00, but labels 00 and 01 of that minute are skipped, so it
    // reads 00:01:00;02.
    QTest::newRow("29.97 first dropped minute") << 29.97f << qint64(1800) << false << false << 1 << 0 << digits(0, 1, 0, 2);
    QTest::newRow("29.97 tenth minute keeps 0") << 29.97f << qint64(17982) << false << false << 1 << 0 << digits(0, 10, 0, 0);
    QTest::newRow("29.97 one hour") << 29.97f << qint64(107892) << false << false << 1 << 0 << digits(1, 0, 0, 0);
    // A day is 144 ten-minute blocks; with allow24h it shows as 24 hours instead of wrapping to 0.
    QTest::newRow("29.97 one day with 24h") << 29.97f << qint64(17982 * 144) << true << false << 1 << 0 << digits(24, 0, 0, 0);
    QTest::newRow("25 one hour") << 25.0f << qint64(90000) << false << false << 1 << 0 << digits(1, 0, 0, 0);
    // Minus one wraps back to the last frame of the previous day.
    QTest::newRow("25 minus one wraps") << 25.0f << qint64(-1) << false << false << 1 << 0 << digits(23, 59, 59, 24);
    // At 30 a full day wraps to 0 unless allow24h is set. With it every whole number of days, two
    // included, shows as 24:00:00:00, and one frame more starts over at 0.
    QTest::newRow("30 one day") << 30.0f << day30 << false << false << 1 << 0 << digits(0, 0, 0, 0);
    QTest::newRow("30 one day with 24h") << 30.0f << day30 << true << false << 1 << 0 << digits(24, 0, 0, 0);
    QTest::newRow("30 two days with 24h") << 30.0f << 2 * day30 << true << false << 1 << 0 << digits(24, 0, 0, 0);
    QTest::newRow("30 a day and a frame with 24h") << 30.0f << day30 + 1 << true << false << 1 << 0 << digits(0, 0, 0, 1);
    // 23.98 drops the same labels as 29.97 but counts 24 frames a second, so 1440 frames read
    // 00:01:00;02.
    QTest::newRow("23.98 drops at 24") << 23.98f << qint64(1440) << false << false << 1 << 0 << digits(0, 1, 0, 2);
    QTest::newRow("24 plain") << 24.0f << qint64(1440) << false << false << 1 << 0 << digits(0, 1, 0, 0);
    QTest::newRow("negative rate counts like its magnitude") << -25.0f << qint64(90001) << false << false << 1 << 0 << digits(1, 0, 0, 1);
    // Only the low 32 bits of the count are used, so 2^32 + 5 reads as frame 5.
    QTest::newRow("only the low 32 bits count") << 25.0f << (qint64(1) << 32) + 5 << false << false << 1 << 0 << digits(0, 0, 0, 5);
    // With pulldown the count is film frames at 24 a second mapped to 30 video frames, with the
    // phase picking where the cadence starts: at phase 1 film frame 2 is video frame 3.
    QTest::newRow("pulldown phase 1 film 2") << 24.0f << qint64(2) << false << true << 1 << 0 << digits(0, 0, 0, 3);
    // At phase 4 the last film frame of a second carries into the next second, 00:00:01:00.
    QTest::newRow("pulldown phase 4 film 23") << 24.0f << qint64(23) << false << true << 4 << 0 << digits(0, 0, 1, 0);
    // That carry past the last second of a day wraps to 00:00:00:00.
    QTest::newRow("pulldown carry wraps the day") << 24.0f << qint64(24 * 86400 - 1) << false << true << 4 << 0 << digits(0, 0, 0, 0);
    // The offset is added to the video frame, so -1 at the first frame borrows back through the
    // day to 23:59:59:29.
    QTest::newRow("pulldown offset borrows") << 24.0f << qint64(0) << false << true << 1 << -1 << digits(23, 59, 59, 29);
    QTest::newRow("pulldown offset within the second") << 24.0f << qint64(5) << false << true << 2 << 3 << digits(0, 0, 0, 10);
    // With pulldown at 29.97 the count is still read at 24 a second, so 1440 is one minute.
    QTest::newRow("pulldown at 29.97 counts film frames") << 29.97f << qint64(1440) << false << true << 1 << 0 << digits(0, 1, 0, 3);
}

void TestFrameCount::timecodeDigits()
{
    QFETCH(float, fps);
    QFETCH(qint64, count);
    QFETCH(bool, allow24h);
    QFETCH(bool, pulldown);
    QFETCH(int, phase);
    QFETCH(int, frameOffset);
    QFETCH(QString, expected);

    const FrameCount frameCount(count, fps);
    int h = -1, m = -1, s = -1, f = -1;
    frameCount.timecodeFromFrameCount(h, m, s, f, allow24h, frameOffset, pulldown, phase);
    QCOMPARE(digits(h, m, s, f), expected);
}

// Rate 0 yields zeros without a message. A rate of magnitude 0.5, or an unknown count, logs the
// unexpected-error message and also yields zeros.
void TestFrameCount::timecodeWithoutDigits_data()
{
    QTest::addColumn<float>("fps");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("phase");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    QTest::newRow("rate 0") << 0.0f << true << 1 << QString() << digits(0, 0, 0, 0);
    QTest::newRow("rate 0.5") << 0.5f << true << 1 << unexpectedError(352).pattern() << digits(0, 0, 0, 0);
    QTest::newRow("rate -0.5") << -0.5f << true << 1 << unexpectedError(352).pattern() << digits(0, 0, 0, 0);
    QTest::newRow("unknown count") << 25.0f << false << 1 << unexpectedError(349).pattern() << digits(0, 0, 0, 0);
    // A bad phase leaves the film digits.
    QTest::newRow("pulldown phase 7") << 24.0f << true << 7
                                      << QStringLiteral("^FrameCount::timecodeFromFrameCount wrong pulldown phase value: +7$")
                                      << digits(0, 0, 1, 23);
    QTest::newRow("pulldown phase 0") << 24.0f << true << 0
                                      << QStringLiteral("^FrameCount::timecodeFromFrameCount wrong pulldown phase value: +0$")
                                      << digits(0, 0, 1, 23);
}

void TestFrameCount::timecodeWithoutDigits()
{
    QFETCH(float, fps);
    QFETCH(bool, known);
    QFETCH(int, phase);
    QFETCH(QString, message);
    QFETCH(QString, expected);

    // Count 47 at 24 frames a second is one second and 23 frames, the film digits that a bad phase
    // leaves.
    FrameCount frameCount(47, fps);
    if (!known)
        frameCount.clear();
    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(message));
    int h = -1, m = -1, s = -1, f = -1;
    frameCount.timecodeFromFrameCount(h, m, s, f, false, 0, true, phase);
    QCOMPARE(digits(h, m, s, f), expected);
}

// The field output is preset to 9: rows without pulldown leave it at 9, and pulldown rows set it
// to 0, 1 or -1.
void TestFrameCount::countOfTimecode_data()
{
    QTest::addColumn<float>("fps");
    QTest::addColumn<QString>("timecode");
    QTest::addColumn<bool>("pulldown");
    QTest::addColumn<int>("phase");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<int>("field");

    QTest::newRow("29.97 00:01:00;02") << 29.97f << digits(0, 1, 0, 2) << false << 1 << qint64(1800) << 9;
    QTest::newRow("29.97 00:10:00;00") << 29.97f << digits(0, 10, 0, 0) << false << 1 << qint64(17982) << 9;
    QTest::newRow("-29.97 like 29.97") << -29.97f << digits(1, 0, 0, 0) << false << 1 << qint64(107892) << 9;
    QTest::newRow("25 one hour") << 25.0f << digits(1, 0, 0, 0) << false << 1 << qint64(90000) << 9;
    QTest::newRow("-25 like 25") << -25.0f << digits(1, 0, 0, 0) << false << 1 << qint64(90000) << 9;
    QTest::newRow("rate 0 unknown") << 0.0f << digits(1, 0, 0, 0) << false << 1 << FrameCount::Unknown << 9;
    // 19884 hours at 30 frames a second is 2147472000 frames, and adding 11648 makes 2^31. That
    // wraps to -2^31: the sum is kept in 32 bits and the frame digit is not range-checked.
    QTest::newRow("sum wraps at 32 bits") << 30.0f << digits(19884, 0, 0, 11648) << false << 1
                                          << qint64(-2147483648LL) << 9;
    // This is the reverse of the digit tests: video 00:00:01:03 at phase 1 is one film second plus
    // film frame 2, which is 26.
    QTest::newRow("pulldown video 3 phase 1") << 30.0f << digits(0, 0, 1, 3) << true << 1 << qint64(26) << 0;
    QTest::newRow("pulldown video 1 phase 2") << 30.0f << digits(0, 0, 0, 1) << true << 2 << qint64(0) << 1;
    QTest::newRow("pulldown video 29 phase 4") << 30.0f << digits(0, 0, 0, 29) << true << 4 << qint64(22) << 1;
    QTest::newRow("pulldown video 0 phase 4") << 30.0f << digits(0, 0, 0, 0) << true << 4 << qint64(0) << -1;
    QTest::newRow("pulldown video 0 phase 3") << 30.0f << digits(0, 0, 0, 0) << true << 3 << qint64(0) << -1;
    QTest::newRow("pulldown at 29.97 drops at 24") << 29.97f << digits(0, 1, 0, 3) << true << 1 << qint64(1440) << 0;
}

void TestFrameCount::countOfTimecode()
{
    QFETCH(float, fps);
    QFETCH(QString, timecode);
    QFETCH(bool, pulldown);
    QFETCH(int, phase);
    QFETCH(qint64, expected);
    QFETCH(int, field);

    const QStringList parts = timecode.split(' ');
    // Count 0 plays no part; only the rate is used to read the digits.
    const FrameCount frameCount(0, fps);
    int gotField = 9;
    QCOMPARE(frameCount.frameCountFromTimecode(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(),
                                               parts[3].toInt(), pulldown, phase, &gotField),
             expected);
    QCOMPARE(gotField, field);

    // setTimecode must store the same count as the query and keep the rate as given, sign
    // included.
    FrameCount stored;
    stored.setTimecode(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt(), fps, pulldown, phase);
    QCOMPARE(stored.frameCount(), expected);
    QCOMPARE(stored.fps(), fps);
}

// Rows give frame digits and phases that have no pulldown table entry.
void TestFrameCount::pulldownOutsideTheTables_data()
{
    QTest::addColumn<int>("frameDigit");
    QTest::addColumn<int>("phase");

    QTest::newRow("digit 45") << 45 << 1;
    QTest::newRow("digit 30") << 30 << 2;
    QTest::newRow("digit -1") << -1 << 1;
    QTest::newRow("phase 7") << 4 << 7;
    QTest::newRow("phase 0") << 4 << 0;
}

void TestFrameCount::pulldownOutsideTheTables()
{
    QFETCH(int, frameDigit);
    QFETCH(int, phase);

    // The digit stays unmapped, counted at 24 frames per second.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^FrameCount::frameCountFromTimecode wrong pulldown"));
    int field = 9;
    const FrameCount frameCount(0, 30.0f);
    // The unmapped digit is added to one film second, so digit 45 gives 69 and -1 gives 23.
    QCOMPARE(frameCount.frameCountFromTimecode(0, 0, 1, frameDigit, true, phase, &field), qint64(24 + frameDigit));
    QCOMPARE(field, -1);
}

void TestFrameCount::formatTimecode_data()
{
    QTest::addColumn<bool>("drop");
    QTest::addColumn<float>("fps");
    QTest::addColumn<bool>("plusForm");
    QTest::addColumn<QString>("expected");

    // The plus form appears only at 24 and 23.98 without drop; drop uses semicolons throughout,
    // and other rates use colons.
    QTest::newRow("plus form at 24") << false << 24.0f << true << "01:02:03+04";
    QTest::newRow("plus form at 23.98") << false << 23.98f << true << "01:02:03+04";
    QTest::newRow("plus form at 25") << false << 25.0f << true << "01:02:03:04";
    QTest::newRow("plus form at 30") << false << 30.0f << true << "01:02:03:04";
    QTest::newRow("plus form with drop") << true << 24.0f << true << "01;02;03;04";
    QTest::newRow("drop") << true << 29.97f << false << "01;02;03;04";
    QTest::newRow("plain at 24") << false << 24.0f << false << "01:02:03:04";
}

void TestFrameCount::formatTimecode()
{
    QFETCH(bool, drop);
    QFETCH(float, fps);
    QFETCH(bool, plusForm);
    QFETCH(QString, expected);

    QCOMPARE(FrameCount::formatTimecode(1, 2, 3, 4, drop, fps, plusForm), expected);
    // The member form takes its rate from the object and has no plus-form flag, so only the other
    // rows are checked with it.
    if (!plusForm)
        QCOMPARE(FrameCount(0, fps).formatTimecode(1, 2, 3, 4, drop), expected);
}

void TestFrameCount::timecodeText()
{
    // Rate 0 gives an empty text, and the drop rates use semicolons. timecodeText(true) allows 24
    // hours, and (false, true, 4) applies phase 4 pulldown, carrying film frame 23 into the next
    // second as in the digit tests.
    QCOMPARE(FrameCount(1800, 0.0f).timecodeText(), QString());
    QCOMPARE(FrameCount(1800, 29.97f).timecodeText(), QStringLiteral("00;01;00;02"));
    QCOMPARE(FrameCount(1440, 23.98f).timecodeText(), QStringLiteral("00;01;00;02"));
    QCOMPARE(FrameCount(90000, 25.0f).timecodeText(), QStringLiteral("01:00:00:00"));
    QCOMPARE(FrameCount(30 * 86400, 30.0f).timecodeText(true), QStringLiteral("24:00:00:00"));
    QCOMPARE(FrameCount(23, 24.0f).timecodeText(false, true, 4), QStringLiteral("00:00:01:00"));
}

void TestFrameCount::countOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");

    // 4 frames + 3 s × 25 + 2 min × 1500 + 1 h × 90000 = 93079 at 25 frames a second.
    const qint64 at25 = 4 + 3 * 25 + 2 * 1500 + 90000;
    // The text must be exactly eleven characters long. The separators at positions 2, 5 and 8 are
    // skipped, and each two-character pair is read like atoi.
    QTest::newRow("colons") << "01:02:03:04" << at25;
    QTest::newRow("separators are not read") << "01x02x03x04" << at25;
    QTest::newRow("ten characters") << "1:02:03:04" << FrameCount::Unknown;
    QTest::newRow("twelve characters") << "01:02:03:04 " << FrameCount::Unknown;
    QTest::newRow("empty") << "" << FrameCount::Unknown;
    // " 1" reads as 1, "2x" as 2 and "4:" as 4, since atoi skips leading blanks and stops at the
    // first non-digit.
    QTest::newRow("pairs read like atoi") << " 1:2x:03:4:" << qint64(4 + 3 * 25 + 2 * 1500 + 90000);
    QTest::newRow("letters read as 0") << "ab:cd:ef:gh" << qint64(0);
}

void TestFrameCount::countOfText()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);

    // The count of 77 must stay, because reading a text only returns a count.
    const FrameCount frameCount(77, 25.0f);
    QCOMPARE(frameCount.frameCountOfText(text), expected);
    QCOMPARE(frameCount.frameCount(), qint64(77));
}

void TestFrameCount::smpteCode()
{
    FrameCount frameCount;
    // This overload rounds the rate to a whole one: 29.97 to 30, 23.98 to 24 and 60 to 30. 0x100
    // is one second, 30 frames.
    frameCount.setSmpteTimecode(0x00000100u, 29.97f);
    QCOMPARE(frameCount.fps(), 30.0f);
    QCOMPARE(frameCount.frameCount(), qint64(30));
    QCOMPARE(frameCount.smpteTimecode(), 0x00000100u);

    // Bit 6 keeps the drop rate; the code is stored as given.
    frameCount.setSmpteTimecode(29.97f, 0x00010042u);
    QCOMPARE(frameCount.fps(), 29.97f);
    // 0x42 holds bit 6 and frame 2, and 0x01 is one minute: 00:01:00;02 at 29.97 is 1800.
    QCOMPARE(frameCount.frameCount(), qint64(1800));
    QCOMPARE(frameCount.smpteTimecode(), 0x00010042u);

    frameCount.setSmpteTimecode(0x00000100u, 23.98f);
    QCOMPARE(frameCount.fps(), 24.0f);
    frameCount.setSmpteTimecode(0x00000100u, 60.0f);
    QCOMPARE(frameCount.fps(), 30.0f);
    // Tens digits are masked to their widths.
    frameCount.setSmpteTimecode(0xF0F0F0F0u, 25.0f);
    // Each 0xF0 byte has tens 15 and units 0. After masking, the frame and hour tens become 3 and
    // the second and minute tens 7, so 30 h, 70 min, 70 s and 30 frames are counted at 25 without
    // range checks.
    QCOMPARE(frameCount.frameCount(), qint64(30 * 90000 + 70 * 1500 + 70 * 25 + 30));

    frameCount.setFrameCount(93079);
    // 93079 at 25 is 01:02:03:04, packed one BCD byte per field with hours highest and frames
    // lowest.
    QCOMPARE(frameCount.smpteTimecode(), 0x01020304u);
    FrameCount copy(frameCount);
    QCOMPARE(copy.smpteTimecode(), 0x01020304u);

    FrameCount unknown;
    unknown.clear();
    // An unknown count packs to 0 and logs this message.
    QTest::ignoreMessage(QtDebugMsg, "FrameCount::smpteTimecode() wille framecount is unkonwn");
    QCOMPARE(unknown.smpteTimecode(), 0u);
}

// A comparison with an unknown count is false either way and logs the unexpected-error message.
// Reading its count does the same and returns -1, and after clear() the rate reads 30.
void TestFrameCount::unknownCounts()
{
    FrameCount unknown;
    unknown.clear();
    QVERIFY(!unknown.isKnown());
    QCOMPARE(unknown.fps(), 30.0f);
    const FrameCount known(5, 30.0f);

    QTest::ignoreMessage(QtDebugMsg, unexpectedError(276));
    QVERIFY(!(unknown < known));
    QTest::ignoreMessage(QtDebugMsg, unexpectedError(258));
    QVERIFY(!(known > unknown));
    QTest::ignoreMessage(QtDebugMsg, unexpectedError(286));
    QCOMPARE(unknown.frameCount(), qint64(-1));
    QVERIFY(known < FrameCount(6, 30.0f));
    QVERIFY(FrameCount(6, 25.0f) > known);

    // A copy of an unknown count is equal to it; the default count is
    // "known" but holds the unknown value.
    const FrameCount copy(unknown);
    QVERIFY(copy == unknown);
    QVERIFY(!(FrameCount() == unknown));
    FrameCount assigned(9, 25.0f);
    assigned = unknown;
    QVERIFY(assigned == unknown);
    // Setting a count makes an unknown count known again.
    assigned.setFrameCount(9);
    QVERIFY(assigned.isKnown());
    QCOMPARE(assigned.frameCount(), qint64(9));
}

void TestFrameCount::convertingRates()
{
    FrameCount frameCount(100, 25.0f);
    // 100 frames at 25 is 4 s, which is 120 at 30; the target's sign is ignored.
    QCOMPARE(frameCount.convertedFrameCount(30.0f), qint64(120));
    QCOMPARE(frameCount.convertedFrameCount(-30.0f), qint64(120));
    QCOMPARE(FrameCount(101, 30.0f).convertedFrameCount(25.0f), qint64(84)); // 84.17 rounds down

    FrameCount negative(100, -25.0f);
    // A negative source rate counts as its magnitude: 100 at 25 is 200 at 50, and afterwards fps()
    // reads 25.
    QCOMPARE(negative.convertedFrameCount(50.0f), qint64(200));
    QCOMPARE(negative.fps(), 25.0f);
    // A source rate of 0 gives Unknown, and so does a count too large to convert without overflow.
    QCOMPARE(FrameCount(100, 0.0f).convertedFrameCount(30.0f), FrameCount::Unknown);
    QCOMPARE(FrameCount(std::numeric_limits<qint64>::max(), 1.0f).convertedFrameCount(30.0f), FrameCount::Unknown);

    FrameCount unknown;
    unknown.clear();
    QTest::ignoreMessage(QtDebugMsg, unexpectedError(633));
    QCOMPARE(unknown.convertedFrameCount(30.0f), FrameCount::Unknown);

    // setFpsConverting rescales the count, 100 at 25 to 200 at 50, and stores the rate with its
    // sign.
    frameCount.setFpsConverting(-50.0f);
    QCOMPARE(frameCount.fps(), -50.0f);
    QCOMPARE(frameCount.frameCount(), qint64(200));
}

void TestFrameCount::roundTripOverOneDay_data()
{
    QTest::addColumn<float>("fps");
    QTest::addColumn<qint64>("day");
    // Drop-frame days are 144 ten-minute blocks: 10 × 1440 - 9 × 2 = 14382 frames each at 23.98
    // and 17982 at 29.97. The other rates use rate × 86400.
    QTest::newRow("23.98") << 23.98f << qint64(14382) * 144;
    QTest::newRow("24") << 24.0f << qint64(24) * 86400;
    QTest::newRow("25") << 25.0f << qint64(25) * 86400;
    QTest::newRow("29.97") << 29.97f << qint64(17982) * 144;
    QTest::newRow("30") << 30.0f << qint64(30) * 86400;
}

// Every count of one day must survive count to digits to count, up to 2592000 iterations at 30.
// QFAIL runs only on a mismatch, so a passing run logs nothing per frame.
void TestFrameCount::roundTripOverOneDay()
{
    QFETCH(float, fps);
    QFETCH(qint64, day);

    // The calls below use the defaults: no 24 hours, no offset, no pulldown.
    FrameCount frameCount(0, fps);
    int h, m, s, f;
    for (qint64 count = 0; count < day; ++count) {
        frameCount.setFrameCount(count);
        frameCount.timecodeFromFrameCount(h, m, s, f);
        const qint64 back = frameCount.frameCountFromTimecode(h, m, s, f);
        if (back != count)
            QFAIL(qPrintable(QStringLiteral("%1 -> %2 -> %3").arg(count).arg(digits(h, m, s, f)).arg(back)));
    }
    // The day wraps to its start.
    frameCount.setFrameCount(day);
    frameCount.timecodeFromFrameCount(h, m, s, f);
    QCOMPARE(digits(h, m, s, f), digits(0, 0, 0, 0));
}

TV_TEST_MAIN_CORE(TestFrameCount)
#include "tst_framecount.moc"
