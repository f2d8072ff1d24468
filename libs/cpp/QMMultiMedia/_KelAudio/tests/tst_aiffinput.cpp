// The AIFF reader on files built byte by byte: format and sample layout,
// chunk order, the SSND offset, comments, FORM sizes that do not fit the
// file, and the endings it accepts.
#include "AiffBytes.h"
#include "QMMultiMedia/_KelAudio/Common/AiffInput.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <vector>

using namespace QMMultiMedia;
using namespace AiffBytes;

// Registers the sample vector as a metatype so test rows can carry the expected floats in a column
// and QFETCH can take them out again.
Q_DECLARE_METATYPE(std::vector<float>)

namespace {

// Left-justified values of a given width.
std::vector<int> values(std::initializer_list<qint64> list, int bits)
{
    std::vector<int> out;
    for (qint64 v : list)
        out.push_back(int(quint32(v) << (32 - bits)));
    return out;
}

// Lets rows write expected samples as exact fractions such as 0x1234 / 32768.0, each rounded once
// to float, so QCOMPARE on the vectors can match them exactly.
std::vector<float> floats(std::initializer_list<double> list)
{
    std::vector<float> out;
    for (double v : list)
        out.push_back(float(v));
    return out;
}

} // namespace

// Every test function writes into the one temporary directory this object holds, so rows that use
// the same file name overwrite the earlier file.
class TestAiffInput : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function; the directory is created once, so this only confirms it is
    // usable.
    void init() { QVERIFY(m_dir.isValid()); }
    void opens_data();
    void opens();
    void comments_data();
    void comments();
    void sampleCounts_data();
    void sampleCounts();
    void endings_data();
    void endings();
    void reopenClearsTheComment();

private:
    // Gives an empty path when the file cannot be created or fully written; callers pass the
    // result straight to openFile without checking it.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("take.aif"))
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    QTemporaryDir m_dir;
};

void TestAiffInput::opens_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("code");
    // The expected floats are interleaved, one per stored value, and their count is also the
    // expected numberOfSamples.
    QTest::addColumn<std::vector<float>>("expected");

    // Six values make three stereo frames. Each expected float is the value / 32768, so -0x8000
    // reads as exactly -1.0 and 0x7FFF falls just short of 1.0.
    const QByteArray stereo16 = samples(values({0x1234, -2, 0x7FFF, -0x8000, 0, 1}, 16), 16);
    QTest::newRow("16-bit stereo, COMM before SSND")
        << form(comm(2, 3, 16, 44100) + ssnd(stereo16)) << 2 << 16 << 44100 << int(Settings::FormatS16BE)
        << floats({0x1234 / 32768.0, -2 / 32768.0, 0x7FFF / 32768.0, -1.0, 0.0, 1 / 32768.0});

    // 00 00 80 is a tiny positive value most significant byte first.
    const QByteArray mono24 = QByteArray::fromHex("000080" "800000" "400000" "7fffff");
    // Each value is divided by 8388608: 800000 is -8388608, giving -1.0; 400000 is 4194304, giving
    // 0.5; and 7fffff gives 8388607 / 8388608.
    QTest::newRow("24-bit mono, most significant byte first")
        << form(comm(1, 4, 24, 48000) + ssnd(mono24)) << 1 << 24 << 48000 << int(Settings::FormatS24BE)
        << floats({128 / 8388608.0, -1.0, 0.5, 8388607 / 8388608.0});

    // Bytes are read as signed and divided by 128: 0x80 is -128, giving -1.0; 0x40 is 64, giving
    // 0.5; and 0xff is -1, giving -1/128.
    QTest::newRow("8-bit signed") << form(comm(1, 4, 8, 8000) + ssnd(QByteArray::fromHex("80 7f 40 ff")))
                                  << 1 << 8 << 8000 << int(Settings::FormatS8)
                                  << floats({-1.0, 127 / 128.0, 0.5, -1 / 128.0});

    // No code of its own: 32-bit AIFF samples still read big-endian, signed.
    QTest::newRow("32-bit") << form(comm(2, 1, 32, 96000) + ssnd(QByteArray::fromHex("40000000 c0000000")))
                            << 2 << 32 << 96000 << int(Settings::FormatQuery) << floats({0.5, -0.5});

    // 0x4000 / 32768 is 0.5 and 0xc000 is -0.5, so getting exactly these two values shows that the
    // four filler bytes were not read as audio.
    QTest::newRow("SSND offset 4: the audio starts after the filler")
        << form(comm(1, 2, 16, 22050) + ssnd(QByteArray::fromHex("4000 c000"), 4)) << 1 << 16 << 22050
        << int(Settings::FormatS16BE) << floats({0.5, -0.5});

    // The odd annotation chunk is padded; COMM after it is found in place.
    QTest::newRow("SSND first, then an annotation and COMM")
        << form(ssnd(QByteArray::fromHex("2000 e000")) + chunk("ANNO", "odd") + comm(1, 2, 16, 44100)) << 1 << 16
        << 44100 << int(Settings::FormatS16BE) << floats({0.25, -0.25});

    // COMM stores 11025.9, and sampleRate is expected to be 11025, its whole part.
    QTest::newRow("a fractional rate is truncated")
        << form(comm(1, 2, 16, 11025.9) + ssnd(QByteArray::fromHex("0000 0000"))) << 1 << 16 << 11025
        << int(Settings::FormatS16BE) << floats({0.0, 0.0});
}

void TestAiffInput::opens()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(int, rate);
    QFETCH(int, code);
    QFETCH(std::vector<float>, expected);

    AiffInput input;
    QVERIFY(input.openFile(QFile::encodeName(write(bytes)).constData(), false));
    QCOMPARE(input.channels(), channels);
    QCOMPARE(input.bitsPerSample(), bits);
    QCOMPARE(input.sampleRate(), rate);
    QCOMPARE(int(input.settings().format()), code);
    QCOMPARE(input.fileInfo()->numberOfSamples(), quint64(expected.size()));
    // Right after opening, the byte position is at the first sample of the audio.
    QCOMPARE(input.tellByte(), 0);

    // The buffer has four extra slots filled with 9.0, so the read must stop at the audio's end
    // and return fewer samples than were asked for.
    std::vector<float> got(expected.size() + 4, 9.0f);
    QCOMPARE(input.read(got.data(), unsigned(got.size())), int(expected.size()));
    got.resize(expected.size());
    QCOMPARE(got, expected);
    // Once all the audio has been read, a further read returns 0.
    QCOMPARE(input.read(got.data(), 1), 0);
}

void TestAiffInput::comments_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("comment");

    const QByteArray body = comm(1, 2, 16, 44100);
    const QByteArray sound = ssnd(QByteArray::fromHex("4000 c000"));
    QTest::newRow("one comment") << form(body + comt("take 3") + sound) << QStringLiteral("take 3");
    // The 0 byte stays inside the comment as a character, so the comment is not cut at the first
    // zero.
    QTest::newRow("a 0 byte is a character") << form(body + comt(QByteArray("ab\0cd", 5)) + sound)
                                             << QString(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
    // Bytes 0xFC and 0xDF each become one Latin-1 character, so five bytes give a five-character
    // comment.
    QTest::newRow("one character per byte") << form(body + comt("Gr\xfc\xdf" "e") + sound)
                                            << QString::fromLatin1("Gr\xfc\xdf" "e");
    QTest::newRow("odd text, padded, before SSND") << form(body + comt("abc") + sound) << QStringLiteral("abc");
    QTest::newRow("no comments") << form(body + comt(QByteArray(), 0) + sound) << QString();

    // The length claims more than the chunk holds: the text is what is there.
    QByteArray longClaim = comt("hello");
    // Overwrites the two bytes at offset 16 of the COMT bytes with 200, big-endian. This is the
    // text length the comment above describes, while "hello" supplies only 5 bytes.
    longClaim.replace(16, 2, be(200, 2));
    QTest::newRow("text length beyond the chunk") << form(body + longClaim + sound) << QStringLiteral("hello");
}

void TestAiffInput::comments()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, comment);

    AiffInput input;
    QVERIFY(input.openFile(QFile::encodeName(write(bytes)).constData(), false));
    QCOMPARE(input.fileInfo()->comment(), comment);
    // Every row uses the same audio, 4000 c000, so reading 0.5 then -0.5 shows the SSND chunk is
    // still found after any COMT chunk.
    float first[2] = {0, 0};
    QCOMPARE(input.read(first, 2), 2);
    QCOMPARE(first[0], 0.5f);
    QCOMPARE(first[1], -0.5f);
}

void TestAiffInput::sampleCounts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint64>("samples");
    QTest::addColumn<quint64>("dataSize");

    // Six 16-bit values take 12 bytes; with two channels that is three frames.
    const QByteArray sound = samples(values({1, 2, 3, 4, 5, 6}, 16), 16);
    const QByteArray chunks = comm(2, 3, 16, 44100) + ssnd(sound);
    // A FORM size of 100000 lies past the end of the file, yet the counts still come from SSND: 6
    // samples in 12 bytes.
    QTest::newRow("FORM size beyond the file") << form(chunks, 100000) << quint64(6) << quint64(12);

    // The walk goes on to the end of the file when the chunks overrun it.
    QTest::newRow("FORM size short of the chunks")
        << form(comm(2, 3, 16, 44100) + chunk("ANNO", "note") + ssnd(sound), 20) << quint64(6) << quint64(12);

    // A recording cut short keeps the audio it holds.
    QByteArray cut = form(chunks);
    // Cutting 4 bytes removes the last two 16-bit samples, leaving 4 samples in 8 bytes.
    cut.chop(4);
    QTest::newRow("SSND cut short") << cut << quint64(4) << quint64(8);

    // COMM claims more frames than there are; the count follows the audio.
    QByteArray claim = form(comm(2, 1000, 16, 44100) + ssnd(sound), 100000);
    // COMM claims 1000 frames, but the expected counts stay at the 6 samples that are actually
    // present.
    QTest::newRow("COMM claims more frames, FORM beyond the file") << claim << quint64(6) << quint64(12);
}

void TestAiffInput::sampleCounts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint64, samples);
    QFETCH(quint64, dataSize);

    AiffInput input;
    QVERIFY(input.openFile(QFile::encodeName(write(bytes)).constData(), false));
    QCOMPARE(input.fileInfo()->numberOfSamples(), samples);
    QCOMPARE(input.fileInfo()->dataSize(), dataSize);
    std::vector<float> all(32);
    // At 2 bytes per sample, a dataSize of 12 gives 6 samples and 8 gives 4; the 32-slot buffer
    // holds every case in one read.
    QCOMPARE(input.read(all.data(), unsigned(all.size())), int(dataSize / 2));
    QCOMPARE(all[0], 1 / 32768.0f);
}

void TestAiffInput::endings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("skipCheck");
    QTest::addColumn<bool>("opens");

    QTest::newRow(".aif") << "take.aif" << false << true;
    QTest::newRow(".aiff") << "take.aiff" << false << true;
    // The second column is openFile's skip flag. With it false, the uppercase ending is refused.
    QTest::newRow(".AIF compares case-sensitively") << "take.AIF" << false << false;
    QTest::newRow(".AIF with the check skipped") << "take.AIF" << true << true;
    QTest::newRow(".wav") << "take.wav" << false << false;
}

void TestAiffInput::endings()
{
    QFETCH(QString, name);
    QFETCH(bool, skipCheck);
    QFETCH(bool, opens);

    const QString path = write(form(comm(1, 2, 16, 44100) + ssnd(QByteArray::fromHex("4000 c000"))), name);
    AiffInput input;
    QCOMPARE(input.openFile(QFile::encodeName(path).constData(), skipCheck), opens);
    // file() is non-null exactly when openFile reported success.
    QCOMPARE(input.file() != nullptr, opens);
}

void TestAiffInput::reopenClearsTheComment()
{
    const QByteArray sound = ssnd(QByteArray::fromHex("4000 c000"));
    const QString commented = write(form(comm(1, 2, 16, 44100) + comt("first") + sound), "a.aif");
    const QString plain = write(form(comm(1, 2, 16, 44100) + sound), "b.aif");
    AiffInput input;
    QVERIFY(input.openFile(QFile::encodeName(commented).constData(), false));
    QCOMPARE(input.fileInfo()->comment(), QStringLiteral("first"));
    // Opening a second file without COMT on the same object must drop "first" rather than keep the
    // earlier comment.
    QVERIFY(input.openFile(QFile::encodeName(plain).constData(), false));
    QCOMPARE(input.fileInfo()->comment(), QString());
}

TV_TEST_MAIN_CORE(TestAiffInput)
#include "tst_aiffinput.moc"
