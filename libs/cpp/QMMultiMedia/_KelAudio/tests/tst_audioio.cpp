// The sample-format record, the I/O root and the byte-order readers and
// writers on C streams.
#include "DebugCapture.h"
#include "QMMultiMedia/_KelAudio/Common/AudioIO.h"
#include "TestSupport.h"

#include <cstdio>

using namespace QMMultiMedia;

Q_DECLARE_METATYPE(QMMultiMedia::Settings)

namespace {

// A temporary stream holding the given bytes, positioned at its start.
FILE* streamOf(const QByteArray& bytes)
{
    // Bytes are written and the stream is rewound, so the first read starts at offset 0; the
    // caller owns the stream and closes it with fclose.
    FILE* stream = std::tmpfile();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::rewind(stream);
    return stream;
}

// Flushes first so bytes a writer left in the stdio buffer reach the file, then rewinds and reads
// byte by byte until EOF; the stream is left at its end.
QByteArray contentOf(FILE* stream)
{
    std::fflush(stream);
    std::rewind(stream);
    QByteArray bytes;
    int c;
    while ((c = std::fgetc(stream)) != EOF)
        bytes.append(char(c));
    return bytes;
}

} // namespace

class TestAudioIO : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void recordsCompare_data();
    void recordsCompare();
    void settersNarrow();
    void readers_data();
    void readers();
    void readAtTheEndGivesZero();
    void writers_data();
    void writers();
    void writeFailureGivesZero();
    void swaps();
    void printNamesTheFormat_data();
    void printNamesTheFormat();
};

// Besides the default values, checks that setSettings returns a reference to the object's own
// record and that editing that record leaves the argument untouched, so the argument is copied in.
void TestAudioIO::defaults()
{
    AudioIO io;
    QCOMPARE(io.settings().sampleRate(), 48000);
    QCOMPARE(io.settings().channels(), 2);
    QCOMPARE(io.settings().format(), 1);
    QCOMPARE(io.settings().bitsPerSample(), 16);
    QCOMPARE(QByteArray(io.className()), QByteArray("AudioIO"));

    const Settings other(44100, 1, Settings::FormatS24LE, 24);
    Settings& own = io.setSettings(other);
    QCOMPARE(&own, &io.settings());
    QVERIFY(io.settings() == other);
    io.settings().setChannels(6);
    QCOMPARE(other.channels(), 1);
}

void TestAudioIO::recordsCompare_data()
{
    QTest::addColumn<Settings>("other");
    QTest::addColumn<bool>("equal");
    // Each row differs from a default Settings in one field only, so every field, format included,
    // must take part in == and !=; the same row matches the defaults checked in defaults().
    QTest::newRow("same") << Settings(48000, 2, 1, 16) << true;
    QTest::newRow("format only") << Settings(48000, 2, 16, 16) << false;
    QTest::newRow("bits only") << Settings(48000, 2, 1, 24) << false;
    QTest::newRow("rate only") << Settings(44100, 2, 1, 16) << false;
    QTest::newRow("channels only") << Settings(48000, 1, 1, 16) << false;
}

void TestAudioIO::recordsCompare()
{
    QFETCH(Settings, other);
    QFETCH(bool, equal);
    const Settings base;
    QCOMPARE(base == other, equal);
    QCOMPARE(base != other, !equal);
    Settings copy(other);
    QVERIFY(copy == other);
    // Assigning a record to itself through a reference must leave it equal to what it held.
    Settings& self = copy;
    copy = self;
    QVERIFY(copy == other);
}

void TestAudioIO::settersNarrow()
{
    // Worked numbers: 65538 channels keep 2, that is 65538 - 65536, so channels, format and bits
    // keep their low 16 bits; 70000 becomes 4464, 65560 becomes 24 and -1 becomes 65535, while the
    // sample rate is not narrowed and keeps -5.
    Settings settings(96000, 65538, 70000, 65560);
    QCOMPARE(settings.channels(), 2);
    QCOMPARE(settings.format(), 70000 - 65536);
    QCOMPARE(settings.bitsPerSample(), 24);
    settings.setChannels(-1);
    QCOMPARE(settings.channels(), 65535);
    settings.setSampleRate(-5);
    QCOMPARE(settings.sampleRate(), -5);
}

void TestAudioIO::readers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<quint32>("expected");

    // Each row reads its bytes with the given width and order; for 0x12 0x34, little-endian puts
    // the first byte low and gives 0x3412, big-endian gives 0x1234.
    QTest::newRow("16 little") << QByteArray("\x12\x34", 2) << 2 << false << 0x3412u;
    QTest::newRow("16 big") << QByteArray("\x12\x34", 2) << 2 << true << 0x1234u;
    // The top byte 0xF4 has its high bit set, so the result must come back as an unsigned value
    // with no sign spreading.
    QTest::newRow("32 little") << QByteArray("\x01\x02\x03\xF4", 4) << 4 << false << 0xF4030201u;
    QTest::newRow("32 big") << QByteArray("\x01\x02\x03\xF4", 4) << 4 << true << 0x010203F4u;
    QTest::newRow("8") << QByteArray("\xFE", 1) << 1 << false << 0xFEu;
}

void TestAudioIO::readers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, width);
    QFETCH(bool, bigEndian);
    QFETCH(quint32, expected);

    // Four more bytes follow the value, so a reader that took more than its width would show up in
    // the ftell check below.
    FILE* stream = streamOf(bytes + QByteArray("\x77\x66\x55\x44", 4));
    const quint32 value = width == 1 ? readUInt8(stream)
                          : width == 2 ? readUInt16(stream, bigEndian)
                                       : readUInt32(stream, bigEndian);
    QCOMPARE(value, expected);
    QCOMPARE(std::ftell(stream), long(width));
    std::fclose(stream);
}

// A read that finds fewer bytes than its width returns 0 rather than a partial value; the test
// also expects the later 8-bit read not to see the lone 0xAB and to give 0.
void TestAudioIO::readAtTheEndGivesZero()
{
    FILE* stream = streamOf(QByteArray("\xAB", 1));
    QCOMPARE(readUInt16(stream, false), quint16(0));
    QCOMPARE(readUInt32(stream, true), 0u);
    QCOMPARE(readUInt8(stream), quint8(0));
    std::fclose(stream);
    // Three bytes for a four-byte read cover the short case, not just the empty one.
    stream = streamOf(QByteArray("\x01\x02\x03", 3));
    QCOMPARE(readUInt32(stream, false), 0u);
    std::fclose(stream);
}

void TestAudioIO::writers_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("32 big") << 4 << 0x01020304u << true << QByteArray("\x01\x02\x03\x04", 4);
    QTest::newRow("32 little") << 4 << 0x01020304u << false << QByteArray("\x04\x03\x02\x01", 4);
    // 70000 is 0x11170; only its low 16 bits 0x1170 are written, as 70 11 little-endian and 11 70
    // big-endian; -2 is 0xFFFFFFFE and writes FE FF, and 0x1FF writes FF.
    QTest::newRow("16 keeps the low bits") << 2 << 70000u << false << QByteArray("\x70\x11", 2);
    QTest::newRow("16 big") << 2 << 70000u << true << QByteArray("\x11\x70", 2);
    QTest::newRow("16 negative") << 2 << quint32(-2) << false << QByteArray("\xFE\xFF", 2);
    QTest::newRow("8 keeps the low byte") << 1 << 0x1FFu << false << QByteArray("\xFF", 1);
}

void TestAudioIO::writers()
{
    QFETCH(int, width);
    QFETCH(quint32, value);
    QFETCH(bool, bigEndian);
    QFETCH(QByteArray, expected);

    FILE* stream = std::tmpfile();
    const int written = width == 1 ? writeUInt8(int(value), stream)
                        : width == 2 ? writeUInt16(int(value), stream, bigEndian)
                                     : writeUInt32(value, stream, bigEndian);
    // Every writer is expected to report 1 on success; the bytes are then read back through
    // contentOf.
    QCOMPARE(written, 1);
    QCOMPARE(contentOf(stream), expected);
    std::fclose(stream);
}

void TestAudioIO::writeFailureGivesZero()
{
    // A stream opened for reading cannot be written.
    const QString path = TvTest::isolatedHome() + QStringLiteral("/readonly.bin");
    // Opening with wb creates the file so the following rb open succeeds; each write to the
    // read-only stream must report 0.
    FILE* create = std::fopen(qPrintable(path), "wb");
    std::fclose(create);
    FILE* stream = std::fopen(qPrintable(path), "rb");
    QCOMPARE(writeUInt8(1, stream), 0);
    QCOMPARE(writeUInt16(1, stream, false), 0);
    QCOMPARE(writeUInt32(1, stream, true), 0);
    std::fclose(stream);
}

void TestAudioIO::swaps()
{
    // 0xFF000080 checks that bytes with the high bit set move to their mirrored place unchanged.
    QCOMPARE(swapBytes16(0x1234), quint16(0x3412));
    QCOMPARE(swapBytes32(0x12345678u), 0x78563412u);
    QCOMPARE(swapBytes32(0xFF000080u), 0x800000FFu);
}

void TestAudioIO::printNamesTheFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    // Codes that have no name, such as 3 and 8192, print as Unknown; in every row the number
    // itself still appears in the Format line.
    QTest::newRow("3 is not a code") << 3 << "Unknown";
    QTest::newRow("0") << 0 << "Query";
    QTest::newRow("4") << 4 << "Ima ADPCM";
    QTest::newRow("16") << 16 << "Little endian signed 16 or 32";
    QTest::newRow("4096") << 4096 << "Signed 24 Swapped";
    QTest::newRow("8192") << 8192 << "Unknown";
}

void TestAudioIO::printNamesTheFormat()
{
    QFETCH(int, format);
    QFETCH(QString, name);

    DebugCapture capture;
    Settings(44100, 1, format, 8).print();
    const QStringList lines = capture.text();
    // print writes six lines in this order: the begin marker, channels, bits per sample, sample
    // rate, format and the end marker; DebugCapture collects them.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.first(), QStringLiteral("---- Settings Info Begin -----"));
    QVERIFY2(lines.at(1).startsWith("Channels =") && lines.at(1).endsWith(" 1"), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(2).startsWith("Bits Per Sample =") && lines.at(2).endsWith(" 8"), qPrintable(lines.at(2)));
    QVERIFY2(lines.at(3).startsWith("Sample Rate =") && lines.at(3).endsWith(" 44100"), qPrintable(lines.at(3)));
    // The format line must carry both the numeric code and its name in the form ( name ).
    QVERIFY2(lines.at(4).startsWith("Format =") && lines.at(4).contains(QString::number(format))
                 && lines.at(4).contains("( " + name + " )"),
             qPrintable(lines.at(4)));
    QCOMPARE(lines.last(), QStringLiteral("---- Settings Info End-----"));
}

TV_TEST_MAIN_CORE(TestAudioIO)
#include "tst_audioio.moc"
